// The nitro: a charge earned by stunts, shown as a HUD bar, spent by a boost that lowers
// the car's speed drag (the controller switches to the nitro drag divisor while it runs).
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"

namespace platform {
class SceneObject;
class ScreenImage;
}  // namespace platform

class CamaraPersecucion;
class ControlSonidosPlayer;

class Nitro : public platform::Component {
 public:
  std::vector<platform::SceneObject*> nitro;  // flame objects, set on the template; only [0] is switched
  bool nitro_activada = false;
  float nivel_carga_nitro = 0;  // 0..about 100
  platform::ScreenImage* barra_nitro = nullptr;  // "BarraNitro"
  float factor_nivel_nitro = 0;  // bar pixels per unit of charge
  CamaraPersecucion* script_car_smooth_follow = nullptr;  // "CamaraExterior"
  ControlSonidosPlayer* script_sonidos = nullptr;  // set on the car template

  bool GetNitroActivada() const { return nitro_activada; }
  float GetNivelNitro() const { return nivel_carga_nitro; }
  // Game time of the last touch on the nitro control that found the tank empty (negative
  // if none yet): the HUD shows the player why nothing happened.
  double GetHoraPulsacionSinCarga() const { return hora_pulsacion_sin_carga_; }

  // One boost: on at once, off after 10 s or when the charge runs out.
  platform::Sequence ActivarNitro();
  void DesactivarNitro();
  void CargarNitro(float tiempo_salto);
  void DescargarNitro();
  // The nitro control was touched with no charge: no boost, only the moment is kept.
  void PulsarSinCarga();

  void OnStart() override;
  void OnUpdate() override;

 private:
  void MostrarCarga();
  void Llama(bool activa);
  void Camara(float multiplicador);

  int boost_actual_ = 0;  // numbers the boosts, so a boost's timer ends only its own boost
  double hora_pulsacion_sin_carga_ = -1;
};
