/*
 * Adds half the background's height to its lower edge; without an own text or a background,
 * nothing moves.
 */
#include "hud/PosicionadorGUITextRelativoFondo.h"

#include "platform/overlay/ScreenText.h"
#include "platform/scene/SceneObject.h"

void PosicionadorGUITextRelativoFondo::OnStart() {
  auto* own = object().GetComponent<platform::ScreenText>();
  if (!own || !fondo_guitexture) return;
  const platform::Rect& fondo = fondo_guitexture->pixel_inset;
  own->pixel_offset.y = fondo.y + fondo.height * 0.5f;
}
