/*
 * Keeps buttons and their pressed flags in two parallel lists, in the order added, which is also
 * the order in which they are tried. Pasar takes one frame's touches through pressing, the hover
 * look, releasing and the immediate buttons. Pressing only sets flags; the later steps clear them
 * and run the actions, so the flag is what joins a touch's beginning to its end in another frame.
 */
#include "menus/BotonesMenu.h"

#include "platform/overlay/ScreenImage.h"
#include "platform/scene/SceneObject.h"

using platform::ScreenImage;
using platform::TouchPhase;
using platform::Vector2;

size_t BotonesMenu::Anadir(Boton boton) {
  botones_.push_back(std::move(boton));
  pulsados_.push_back(false);
  return botones_.size() - 1;
}

bool BotonesMenu::Toca(const ScreenImage* imagen, Vector2 p) {
  return imagen && imagen->object().ActiveInHierarchy() && imagen->ScreenRect().Contains(p);
}

void BotonesMenu::SetAlfa(ScreenImage* imagen, float alfa) {
  if (imagen) imagen->color.a = alfa;
}

void BotonesMenu::Pasar(const std::vector<platform::Touch>& toques, bool bloqueado) {
  // Blocking stops new presses only; a button pressed earlier can still be released and act.
  if (!bloqueado) {
    for (const platform::Touch& t : toques) {
      if (t.phase == TouchPhase::began) Pulsar(t.position);
    }
  }
  ControlOnOverBotones(toques);
  for (const platform::Touch& t : toques) {
    if (t.phase == TouchPhase::ended) Soltar(t.position);
  }
  Inmediatos();
}

bool BotonesMenu::Pulsable(const Boton& b, Vector2 p) const { return Toca(b.imagen, p) && (!b.puede || b.puede()); }

// The first button under the touch takes it; if that is an element of an array, the
// other elements of the same array under the touch are pressed with it.
void BotonesMenu::Pulsar(Vector2 p) {
  for (size_t i = 0; i < botones_.size(); ++i) {
    if (!Pulsable(botones_[i], p)) continue;
    const int grupo = botones_[i].grupo;
    // Starting at i misses nothing, since every button before it has just failed Pulsable.
    for (size_t k = i; k < botones_.size(); ++k) {
      if (k != i && (grupo < 0 || botones_[k].grupo != grupo || !Pulsable(botones_[k], p))) continue;
      pulsados_[k] = true;
      if (botones_[k].cambia_aspecto) SetAlfa(botones_[k].imagen, kAlfaPulsado);
    }
    return;
  }
}

void BotonesMenu::ControlOnOverBotones(const std::vector<platform::Touch>& toques) {
  for (const platform::Touch& t : toques) {
    for (Boton& b : botones_) {
      if (b.cambia_aspecto && b.imagen && !b.imagen->ScreenRect().Contains(t.position)) SetAlfa(b.imagen, kAlfaNormal);
    }
  }
}

void BotonesMenu::Soltar(Vector2 p) {
  for (size_t i = 0; i < botones_.size(); ++i) {
    // Immediate buttons are left to Inmediatos, so the ending touch passes on to the next pressed
    // one.
    if (!pulsados_[i] || botones_[i].inmediato) continue;
    const int grupo = botones_[i].grupo;
    for (size_t k = i; k < botones_.size(); ++k) {
      if (k == i || (grupo >= 0 && botones_[k].grupo == grupo && pulsados_[k])) Dejar(k, p);
    }
    return;
  }
}

void BotonesMenu::Dejar(size_t i, Vector2 p) {
  Boton& b = botones_[i];
  // Cleared before the action runs, so Pulsado already answers false inside it.
  pulsados_[i] = false;
  if (b.cambia_aspecto) SetAlfa(b.imagen, kAlfaNormal);
  if (b.imagen && b.imagen->ScreenRect().Contains(p) && b.accion) b.accion();
}

// Arrows and the like act at once, one a frame, the first pressed in order.
void BotonesMenu::Inmediatos() {
  for (size_t i = 0; i < botones_.size(); ++i) {
    if (!botones_[i].inmediato || !pulsados_[i]) continue;
    pulsados_[i] = false;
    if (botones_[i].accion) botones_[i].accion();
    // Other immediate buttons still flagged wait for later frames, one in each.
    return;
  }
}
