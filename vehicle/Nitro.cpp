#include "vehicle/Nitro.h"

#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "vehicle/CamaraPersecucion.h"
#include "vehicle/ControlSonidosPlayer.h"

namespace {

constexpr float kCargaLlena = 100.0f;
constexpr float kCargaPorSegundo = 20.0f;    // × the rate factor: a 5 s drift fills the bar
constexpr float kDescargaPorSegundo = 10.0f; // a full bar lasts 10 s of boost
constexpr double kDuracionBoost = 10.0;      // s
// The chase camera hangs further back during a boost, to sell the speed.
constexpr float kDistanciaCamaraNitro = 0.035f;
constexpr float kDistanciaCamaraNormal = 0.02f;

}  // namespace

void Nitro::OnStart() {
  script_car_smooth_follow = CamaraPersecucion::Buscar();
  if (platform::SceneObject* barra = platform::Objects::Find("BarraNitro")) {
    barra_nitro = barra->GetComponent<platform::ScreenImage>();
  }
  // The bar's full width is whatever the screen layout gave it.
  if (barra_nitro) factor_nivel_nitro = barra_nitro->pixel_inset.width / kCargaLlena;
  nivel_carga_nitro = 0;
  MostrarCarga();
}

void Nitro::OnUpdate() {
  if (nitro_activada && nivel_carga_nitro <= 0) DesactivarNitro();
}

// Each boost's timer ends only that boost: one that ran dry early must not cut short the
// next boost fired within its ten seconds.
platform::Sequence Nitro::ActivarNitro() {
  const int boost = ++boost_actual_;
  if (script_sonidos) script_sonidos->ActivarSonidoNitro();
  Llama(true);
  Camara(kDistanciaCamaraNitro);
  nitro_activada = true;
  co_await platform::WaitSeconds(kDuracionBoost);
  if (boost == boost_actual_) DesactivarNitro();
}

void Nitro::DesactivarNitro() {
  if (script_sonidos) script_sonidos->DesactivarSonidoNitro();
  Llama(false);
  Camara(kDistanciaCamaraNormal);
  nitro_activada = false;
}

void Nitro::CargarNitro(float tiempo_salto) {
  if (nivel_carga_nitro >= kCargaLlena) return;
  nivel_carga_nitro += tiempo_salto * kCargaPorSegundo * platform::Time::DeltaTime();
  MostrarCarga();
}

void Nitro::DescargarNitro() {
  if (nivel_carga_nitro <= 0) return;
  nivel_carga_nitro -= kDescargaPorSegundo * platform::Time::DeltaTime();
  MostrarCarga();
}

void Nitro::PulsarSinCarga() { hora_pulsacion_sin_carga_ = platform::Time::GameTime(); }

void Nitro::MostrarCarga() {
  if (barra_nitro) barra_nitro->pixel_inset.width = nivel_carga_nitro * factor_nivel_nitro;
}

void Nitro::Llama(bool activa) {
  if (!nitro.empty() && nitro[0]) nitro[0]->SetActive(activa);
}

void Nitro::Camara(float multiplicador) {
  if (script_car_smooth_follow) script_car_smooth_follow->SetMultiplicadorDistanciaCamara(multiplicador);
}
