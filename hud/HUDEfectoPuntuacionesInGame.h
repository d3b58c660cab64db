// Animates one stunt score pop-up: a bar that grows open from nothing while the stunt
// runs, holds its score text, and shrinks away in another colour when told to close.
// The race HUD (GUICarrera) drives it; the race rules ask it whether it is closing.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
class ScreenImage;
class ScreenText;
}  // namespace platform

class HUDEfectoPuntuacionesInGame : public platform::Component {
 public:
  // Set on the pop-up's scene object.
  platform::ScreenText* guitext = nullptr;
  platform::ScreenImage* fondo = nullptr;
  platform::Color color_fondo_normal{0.5f, 0.5f, 0.5f, 0.5f};
  platform::Color color_fondo_desaparecer{0.5f, 0.5f, 0.5f, 0.5f};
  float smooth = 0;  // pixels per second, growing and shrinking
  platform::AudioSource* efecto_sonido = nullptr;  // played once fully open; may be empty

  float ancho_original = 0;  // the bar's width as placed, taken before the first frame
  float aux = 0;             // width reached while growing
  bool aparecer = false;
  bool desaparecer = false;
  bool desaparicion_a_la_espera = false;  // a close is pending

  bool GetAparecer() const { return aparecer; }
  bool GetDesaparecer() const { return desaparecer; }
  bool GetDesaparicionALaEspera() const { return desaparicion_a_la_espera; }
  void SetDesaparicionALaEspera(bool b) { desaparicion_a_la_espera = b; }
  void Aparecer() { aparecer = true; }
  // Snaps the bar fully open in the closing colour, hides the text and starts shrinking.
  void Desaparecer();

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Crecer();
  void Encoger();
};
