#include "hud/ParametrosGUITexture.h"

#include "hud/PosicionadorGUITexture.h"
#include "platform/input/Screen.h"
#include "platform/scene/SceneObject.h"

using platform::Screen;

void ParametrosGUITexture::OnCreate() {
  if (!este_guitexture) este_guitexture = object().GetComponent<platform::ScreenImage>();
  SituarGUITexture();
  // The positioner only helps while laying a screen out; in play it would fight the rule.
  if (auto* positioner = object().GetComponent<PosicionadorGUITexture>()) positioner->SetEnabled(false);
}

void ParametrosGUITexture::SituarGUITexture() {
  if (este_guitexture) SituarGUITexture(*este_guitexture, posicion_x, posicion_y, posicion_z, escala_x, escala_y);
}

// Anchored at the lower-left corner with no screen-proportional scale, the pixel inset is
// the element's true place and size.
void ParametrosGUITexture::SituarGUITexture(platform::ScreenImage& imagen, float posicion_x, float posicion_y,
                                            int posicion_z, float escala_x, float escala_y) {
  const float w = static_cast<float>(Screen::Width());
  const float h = static_cast<float>(Screen::Height());
  imagen.anchor = platform::Vector2(0);
  imagen.depth = posicion_z;
  imagen.scale = platform::Vector2(0);
  platform::Rect& inset = imagen.pixel_inset;
  inset.width = escala_x * w;
  inset.height = escala_y * w;
  inset.x = posicion_x * w;
  inset.y = posicion_y * h;
}
