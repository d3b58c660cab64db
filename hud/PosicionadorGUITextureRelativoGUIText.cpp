/*
 * Sets the image's lower edge half its own height below the text's pixel_offset.y; if either
 * element is absent, nothing moves.
 */
#include "hud/PosicionadorGUITextureRelativoGUIText.h"

#include "platform/scene/SceneObject.h"

void PosicionadorGUITextureRelativoGUIText::OnStart() {
  if (!este_guitexture) este_guitexture = object().GetComponent<platform::ScreenImage>();
  if (!este_guitexture || !guitext) return;
  platform::Rect& own = este_guitexture->pixel_inset;
  own.y = guitext->pixel_offset.y - own.height * 0.5f;
}
