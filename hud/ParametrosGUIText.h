// The placement of a screen text, as fractions of the screen: the pixel offset's x and
// the font size of the width W, the offset's y of the height H. Applied once when the
// component is created; the setters only store a value until SituarGUIText runs again.
#pragma once

#include "platform/overlay/ScreenText.h"
#include "platform/scene/Component.h"

class ParametrosGUIText : public platform::Component {
 public:
  float posicion_x = 0;   // pixel offset x, fraction of W
  float posicion_y = 0;   // pixel offset y, fraction of H
  float size_fuente = 0;  // font size, fraction of W
  platform::ScreenText* este_guitext = nullptr;  // the text on the same object

  void OnCreate() override;

  void SituarGUIText();
  // The rule itself, for any text and placement values.
  static void SituarGUIText(platform::ScreenText& texto, float posicion_x, float posicion_y, float size_fuente);
  void SetPosicion_X(float p) { posicion_x = p; }
  void SetPosicion_Y(float p) { posicion_y = p; }
  void SetSizeFuente(float s) { size_fuente = s; }
};
