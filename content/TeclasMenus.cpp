/*
 * Drives the menus from keys and gamepad by acting once on each press. Actualizar compares the
 * inputs down now with abajo_, the set from the last frame, and passes the new ones to Empezar,
 * which moves the highlight or holds a finger on a button. sostiene_ remembers which control each
 * input is pressing until that input is let go.
 */
#include "content/TeclasMenus.h"

#include "menus/NavegacionMenu.h"
#include "platform/input/Input.h"
#include "platform/overlay/OverlayElement.h"
#include "platform/scene/SceneObject.h"

const std::vector<TeclasMenus::Tecla>& TeclasMenus::Tabla() {
  static const std::vector<Tecla> tabla = {
      {"up", Accion::anterior},         {"left", Accion::anterior},     {"pad:dpup", Accion::anterior},
      {"pad:dpleft", Accion::anterior}, {"down", Accion::siguiente},    {"right", Accion::siguiente},
      {"tab", Accion::siguiente},       {"pad:dpdown", Accion::siguiente}, {"pad:dpright", Accion::siguiente},
      {"return", Accion::pulsar},       {"keypad enter", Accion::pulsar}, {"space", Accion::pulsar},
      {"pad:a", Accion::pulsar},        {"escape", Accion::atras},      {"pad:b", Accion::atras},
  };
  return tabla;
}

// Each input acts on the frame it goes down; a finger it put on a button lifts when it is
// let go, which is the button's release.
void TeclasMenus::Actualizar(const platform::HeldInputs& entradas) {
  dedos_.Update();
  std::set<std::string> abajo;
  for (const Tecla& t : Tabla()) {
    if (!entradas.Down(t.entrada)) continue;
    abajo.insert(t.entrada);
    if (!abajo_.count(t.entrada)) Empezar(t);
  }
  // Runs after the new presses, so an input already let go again has its finger put down and
  // lifted within one call.
  for (auto it = sostiene_.begin(); it != sostiene_.end();) {
    if (entradas.Held(it->first)) {
      ++it;
      continue;
    }
    dedos_.Release(it->second);
    it = sostiene_.erase(it);
  }
  abajo_ = std::move(abajo);
}

void TeclasMenus::Empezar(const Tecla& tecla) {
  NavegacionMenu* nav = NavegacionMenu::DeLaEscena();
  // While a name is typed, Space is a letter of it.
  if (!nav || (platform::Input::TextInputActive() && std::string(tecla.entrada) == "space")) return;
  switch (tecla.accion) {
    case Accion::anterior:
    case Accion::siguiente:
      nav->Mover(tecla.accion == Accion::siguiente ? 1 : -1);
      return;
    case Accion::pulsar:
    case Accion::atras: {
      platform::OverlayElement* boton = tecla.accion == Accion::pulsar ? nav->Resaltado() : nav->Atras();
      if (!boton) return;
      // The name is kept with the input, so the finger lifts from the button it was put on even if
      // the highlight has moved since. Nothing is recorded when Hold fails.
      const std::string control = boton->object().Name();
      if (dedos_.Hold(control)) sostiene_[tecla.entrada] = control;
      return;
    }
  }
}
