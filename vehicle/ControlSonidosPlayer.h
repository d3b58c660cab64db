// The player car's five sounds: engine, gravel, tyre skid, impact and nitro. Picks the
// engine recording for the chosen car, pitches it with the engine speed, makes it stutter
// while the player revs on the start grid, and is the sound switch the surface detector,
// the collision handler, the nitro and the scene's sound settings call.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"

namespace platform {
class AudioSource;
}  // namespace platform

class RPM;
class SalidaCarrera;

class ControlSonidosPlayer : public platform::Component {
 public:
  platform::AudioSource* sonido_motor = nullptr;     // "Sonido_Motor"
  platform::AudioSource* sonido_gravilla = nullptr;  // "Sonido_Gravilla"
  platform::AudioSource* sonido_derrape = nullptr;   // "Sonido_Frenada"
  platform::AudioSource* sonido_impacto = nullptr;   // "Sonido_Impacto"
  platform::AudioSource* sonido_nitro = nullptr;     // "Sonido_Nitro"
  float min_pitch = 0.2f;  // set at creation from the chosen car
  float max_pitch = 1.5f;
  float divisor_pitch = 6000;  // engine speed that plays at pitch 1
  RPM* script_rpm = nullptr;   // set on the car template
  SalidaCarrera* script_gestionar_salida = nullptr;  // "GameLogic"
  float tiempo = 0;  // game time of the next grid stutter

  void SetMuteSonidoGravilla(bool b);
  void SetMuteSonidoDerrape(bool b);
  void ActivarSonidoNitro();
  void DesactivarSonidoNitro();
  void EfectoSonidoImpacto(float fuerza_impacto);
  // Switches the five sound objects on (and starts engine, gravel, skid and impact) or off.
  void ActivarEfectos(bool b);

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  platform::AudioSource* BuscarSonido(const std::string& nombre) const;
  void EstablecerGrabacionMotor();
  void SituarMotorEnMitad();
  bool SonidoNitroActivo() const;
  platform::Sequence ArrancarMotor();
};
