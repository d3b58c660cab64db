/*
 * Pushes its fields on each update to the text itself and then to the linked parameter component,
 * so both hold the same placement.
 */
#include "hud/PosicionadorGUIText.h"

#include "hud/ParametrosGUIText.h"
#include "platform/scene/SceneObject.h"

void PosicionadorGUIText::OnUpdate() {
  if (!este_guitext) este_guitext = object().GetComponent<platform::ScreenText>();
  if (este_guitext) {
    // Anchor and depth are set here because the shared rule leaves both untouched.
    este_guitext->anchor = platform::Vector2(0);
    este_guitext->depth = posicion_z;
    ParametrosGUIText::SituarGUIText(*este_guitext, posicion_x, posicion_y, size_fuente);
  }
  if (!script_parametros_gui_text) return;
  script_parametros_gui_text->SetPosicion_X(posicion_x);
  script_parametros_gui_text->SetPosicion_Y(posicion_y);
  script_parametros_gui_text->SetSizeFuente(size_fuente);
}
