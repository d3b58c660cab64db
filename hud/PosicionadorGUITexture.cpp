/*
 * Pushes its fields on each update to the image through the static placement rule, then to the
 * linked parameter component, so both hold the same values.
 */
#include "hud/PosicionadorGUITexture.h"

#include "hud/ParametrosGUITexture.h"
#include "platform/scene/SceneObject.h"

void PosicionadorGUITexture::OnUpdate() {
  if (!este_guitexture) este_guitexture = object().GetComponent<platform::ScreenImage>();
  if (este_guitexture) {
    ParametrosGUITexture::SituarGUITexture(*este_guitexture, posicion_x, posicion_y, posicion_z, escala_x, escala_y);
  }
  // The image has been laid out by now even when no parameter component is linked.
  if (!script_parametros_gui_texture) return;
  script_parametros_gui_texture->SetPosicion_X(posicion_x);
  script_parametros_gui_texture->SetPosicion_Y(posicion_y);
  script_parametros_gui_texture->SetPosicion_Z(posicion_z);
  script_parametros_gui_texture->SetEscala_X(escala_x);
  script_parametros_gui_texture->SetEscala_Y(escala_y);
}
