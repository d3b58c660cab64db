#include "hud/ParametrosGUIText.h"

#include "hud/PosicionadorGUIText.h"
#include "platform/input/Screen.h"
#include "platform/scene/SceneObject.h"

using platform::Screen;

void ParametrosGUIText::OnCreate() {
  if (!este_guitext) este_guitext = object().GetComponent<platform::ScreenText>();
  SituarGUIText();
  // The positioner only helps while laying a screen out; in play it would fight the rule.
  if (auto* positioner = object().GetComponent<PosicionadorGUIText>()) positioner->SetEnabled(false);
}

void ParametrosGUIText::SituarGUIText() {
  if (este_guitext) SituarGUIText(*este_guitext, posicion_x, posicion_y, size_fuente);
}

// A text's size is its font size alone (it has no screen-proportional scale to clear),
// and its anchor stays where the scene put it, since the alignment around it is the
// scene's choice.
void ParametrosGUIText::SituarGUIText(platform::ScreenText& texto, float posicion_x, float posicion_y,
                                      float size_fuente) {
  const float w = static_cast<float>(Screen::Width());
  const float h = static_cast<float>(Screen::Height());
  texto.font_size = static_cast<int>(size_fuente * w);
  texto.pixel_offset.x = posicion_x * w;
  texto.pixel_offset.y = posicion_y * h;
}
