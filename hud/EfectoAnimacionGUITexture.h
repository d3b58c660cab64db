// A flip-book image: shows its pictures in turn, one every retardo_animacion seconds of
// game time, round and round.
#pragma once

#include <vector>

#include "platform/overlay/Texture.h"
#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
}  // namespace platform

class EfectoAnimacionGUITexture : public platform::Component {
 public:
  std::vector<platform::Texture> array_texturas;
  float retardo_animacion = 0;  // seconds per picture
  double tiempo = 0;            // game time of the next picture
  int contador = 0;             // the next picture
  platform::ScreenImage* este_guitexture = nullptr;  // the image on this object, taken at creation

  void OnCreate() override;
  void OnUpdate() override;
};
