// The pre-race screen's watch-video button: pressed and let go as every menu button, it
// asks the rewarded-video holder ("AdVideo") to show a video. The holder answers by name
// with "EstablecerTexturaBotonDesactivado" (whether a video is missing: the button looks
// disabled, yet can still be pressed) and "Recompensar" once a video has paid out: half a
// second later, where this screen grants the double reward, its notice replaces the offer
// and the shared flag is set for the race about to start.
#pragma once

#include "menus/BotonesMenu.h"
#include "platform/math/Math.h"
#include "platform/overlay/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Sequence.h"

namespace platform {
class SceneObject;
class ScreenImage;
}  // namespace platform

class GestionadorRecompensaVideo : public platform::Component {
 public:
  static constexpr const char* kAdVideo = "AdVideo";
  static constexpr double kEsperaRecompensa = 0.5;  // s

  platform::ScreenImage* boton_ver_video = nullptr;
  platform::Texture textura_activado;
  platform::Texture textura_desactivado;
  platform::Vector2 input_position{0};
  platform::SceneObject* HUD_recompensa_efectuada = nullptr;
  platform::SceneObject* HUD_informacion_recompensa = nullptr;
  bool recompensa_mas_experiencia = false;  // whether this screen grants the double reward
  platform::Handle<platform::SceneObject> ad_video;

  void OnCreate() override;
  void OnUpdate() override;

  void EstablecerTexturaBotonDesactivado(bool b);
  void Recompensar();
  void ControlOnOverBotones();

 private:
  platform::Sequence EsperarYRecompensar();

  BotonesMenu botones_;
};
