/*
 * Fills the caption once, at start, and leaves an object without a screen text alone.
 */
#include "hud/GUILoading.h"

#include "platform/overlay/ScreenText.h"
#include "platform/scene/SceneObject.h"
#include "text/TextoJuego.h"

void GUILoading::OnStart() {
  if (auto* texto = object().GetComponent<platform::ScreenText>()) texto->text = TextoJuego::cargando;
}
