/*
 * Records the text's font size at creation, then restarts growth from zero on enable and on start,
 * and stops updating once that size is reached.
 */
#include "hud/EfectoTextoProgresivo.h"

#include "platform/overlay/ScreenText.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

void EfectoTextoProgresivo::OnCreate() {
  gui_text = object().GetComponent<platform::ScreenText>();
  if (!gui_text) return;
  // Must be read before the size is zeroed, or the goal would be lost.
  size_fuente_definitiva = static_cast<float>(gui_text->font_size);
  gui_text->font_size = 0;
}

void EfectoTextoProgresivo::OnEnable() { Reiniciar(); }
void EfectoTextoProgresivo::OnStart() { Reiniciar(); }

void EfectoTextoProgresivo::Reiniciar() {
  if (gui_text) gui_text->font_size = 0;
  aux = 0;
  iniciar_progresion = true;
}

void EfectoTextoProgresivo::OnUpdate() {
  if (!iniciar_progresion || !gui_text) return;
  aux += smooth * platform::Time::DeltaTime();
  // The fraction stays in aux: 3.7 shows as 3.
  gui_text->font_size = static_cast<int>(aux);
  if (static_cast<float>(gui_text->font_size) < size_fuente_definitiva) return;
  gui_text->font_size = static_cast<int>(size_fuente_definitiva);
  iniciar_progresion = false;
  aux = 0;
}
