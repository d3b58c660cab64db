/*
 * Swaps the texture of the image found at creation whenever game time passes the next due moment,
 * and does nothing without an image or pictures.
 */
#include "hud/EfectoAnimacionGUITexture.h"

#include "platform/overlay/ScreenImage.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

void EfectoAnimacionGUITexture::OnCreate() { este_guitexture = object().GetComponent<platform::ScreenImage>(); }

void EfectoAnimacionGUITexture::OnUpdate() {
  const double ahora = platform::Time::GameTime();
  if (ahora <= tiempo || array_texturas.empty() || !este_guitexture) return;
  // The pictures may have been swapped for fewer in the meantime.
  if (contador < 0 || contador >= static_cast<int>(array_texturas.size())) contador = 0;
  este_guitexture->texture = array_texturas[contador];
  // Counted from now, so a long frame delays later pictures instead of skipping them.
  tiempo = ahora + retardo_animacion;
  contador = (contador + 1) % static_cast<int>(array_texturas.size());
}
