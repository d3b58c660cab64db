/*
 * Splits the height the image leaves over equally above and below it: 200 px on a 1000 px screen
 * gives y = 400.
 */
#include "hud/PosicionadorGUITextureCentrado.h"

#include "platform/input/Screen.h"
#include "platform/scene/SceneObject.h"

void PosicionadorGUITextureCentrado::OnCreate() {
  if (!este_guitexture) este_guitexture = object().GetComponent<platform::ScreenImage>();
  if (!este_guitexture) return;
  platform::Rect& own = este_guitexture->pixel_inset;
  own.y = (static_cast<float>(platform::Screen::Height()) - own.height) * 0.5f;
}
