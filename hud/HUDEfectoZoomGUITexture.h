// Zoom-in of a square image (a result-screen star): on each start it jumps to a multiple
// of its resting width and shrinks back into place toward its lower-left corner, then
// plays its impact sound if it has one.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
class ScreenImage;
}  // namespace platform

class HUDEfectoZoomGUITexture : public platform::Component {
 public:
  platform::ScreenImage* guitexture = nullptr;  // set in the scene; else the image on this object
  float size_guitexture_definitiva = 0;  // resting width in pixels, taken at creation
  float smooth = 0;                      // pixels per second
  float multiplicador_inicial = 0;       // start width as a multiple of the resting width
  platform::AudioSource* sonido_efecto_impacto = nullptr;  // may be empty
  bool iniciar_progresion = false;
  float aux = 0;  // width reached while shrinking

  void IniciarParametrosProgresion();

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void SetLado(float lado);
};
