/*
 * Offsets the image from the background's lower edge by half the height difference, which is
 * negative when the image is the taller one.
 */
#include "hud/PosicionadorGUITextureRelativoFondo.h"

#include "platform/scene/SceneObject.h"

void PosicionadorGUITextureRelativoFondo::OnCreate() {
  if (!este_guitexture) este_guitexture = object().GetComponent<platform::ScreenImage>();
  if (!este_guitexture || !fondo_guitexture) return;
  const platform::Rect& fondo = fondo_guitexture->pixel_inset;
  platform::Rect& own = este_guitexture->pixel_inset;
  own.y = fondo.y + (fondo.height - own.height) * 0.5f;
}
