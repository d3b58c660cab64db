// The consent notice, the first screen of the game: the app uses device identifiers for
// personalised content and ads and shares them with advertising partners. The player
// accepts it once (stored, so later starts only pause on an empty screen); the more-info
// link opens the privacy policy in the browser. It acts once the screen is let go,
// wherever the finger lifts, and accepting wins over the link when both were touched.
#pragma once

#include <string>

#include "platform/math/Math.h"
#include "platform/overlay/Rect.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
class ScreenImage;
class ScreenText;
}  // namespace platform

class AvisoCookies : public platform::Component {
 public:
  static constexpr const char* kAceptado = "true";
  static constexpr double kEsperaYaAceptado = 3;  // s on an empty screen in later starts

  bool boton_ok_pulsado = false;
  bool guitext_mas_info_pulsado = false;
  platform::ScreenImage* boton_ok = nullptr;
  platform::ScreenText* guitext_mas_info = nullptr;  // the link, also its touch area
  platform::ScreenText* guitext_boton_aceptar = nullptr;
  platform::ScreenText* guitext_mensaje_cookies = nullptr;
  bool aviso_cookies_aceptado = false;
  platform::SceneObject* ventana = nullptr;
  std::string direccion_politica_privacidad;  // a setting of the build, given by the scene

  void OnStart() override;
  void OnUpdate() override;
  void AjustarGUI();

  // The link's touch area: its text, made a fingertip tall where the text is shorter.
  platform::Rect ZonaMasInfo() const;

 private:
  void Pulsar(platform::Vector2 p);
  void Aceptar();
  platform::Sequence SalirTrasEspera();
};
