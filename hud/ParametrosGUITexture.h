// The placement of a screen image, as fractions of the screen: x and both sizes of the
// width W, y of the height H. Applied once when the component is created, so an element
// keeps its shape and relative place on every screen; the setters only store a value
// until SituarGUITexture runs again.
#pragma once

#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Component.h"

class ParametrosGUITexture : public platform::Component {
 public:
  float posicion_x = 0;  // lower-left x, fraction of W
  float posicion_y = 0;  // lower-left y, fraction of H
  int posicion_z = 0;    // depth
  float escala_x = 0;    // width, fraction of W
  float escala_y = 0;    // height, fraction of W (not of H), so shapes hold on any screen
  platform::ScreenImage* este_guitexture = nullptr;  // the image on the same object

  void OnCreate() override;

  void SituarGUITexture();
  // The rule itself, for any image and placement values.
  static void SituarGUITexture(platform::ScreenImage& imagen, float posicion_x, float posicion_y, int posicion_z,
                               float escala_x, float escala_y);
  void SetPosicion_X(float p) { posicion_x = p; }
  void SetPosicion_Y(float p) { posicion_y = p; }
  void SetPosicion_Z(int p) { posicion_z = p; }
  void SetEscala_X(float e) { escala_x = e; }
  void SetEscala_Y(float e) { escala_y = e; }
};
