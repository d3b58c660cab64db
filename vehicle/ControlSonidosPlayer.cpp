/*
 * Gives the player's car its voice by driving audio sources found by name below the car's own
 * object. Creation looks the sources up, starts the gravel and skid loops muted and loads the
 * engine recording, so it has to come before everything else here. From then on the frame update
 * bends the engine's pitch to the engine speed, while outside callers open or close the loops
 * through their mute flags and fire nitro and impact as one-shots. A source that was not found
 * stays null and its sound is skipped.
 */
#include "vehicle/ControlSonidosPlayer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/scene/Random.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "state/VariablesGlobalesCoches.h"
#include "vehicle/RPM.h"
#include "vehicle/SalidaCarrera.h"

namespace {

constexpr int kCualquierCoche = -1;

struct GrabacionMotor {
  TipoClase clase;
  int coche;  // kCualquierCoche: every car of the class not listed before
  const char* grabacion;
  // Floor for the engine pitch, so a slow engine keeps a steady tone. With 0.2 and a divisor of
  // 6000 it holds below 1200 rpm.
  float min_pitch;
};

// The first row that matches the chosen class and car wins.
// clang-format off
const GrabacionMotor kGrabacionesMotor[] = {
  {TipoClase::uno,    1,               "MotorUsadosCochesJuego/SonidoCoche_3", 0.2f},
  {TipoClase::uno,    4,               "MotorUsadosCochesJuego/SonidoCoche_2", 0.2f},
  {TipoClase::uno,    kCualquierCoche, "MotorUsadosCochesJuego/SonidoCoche_1", 0.2f},
  {TipoClase::dos,    0,               "MotorUsadosCochesJuego/SonidoCoche_1", 0.2f},
  {TipoClase::dos,    5,               "MotorUsadosCochesJuego/SonidoCoche_1", 0.2f},
  {TipoClase::dos,    kCualquierCoche, "MotorUsadosCochesJuego/SonidoCoche_0", 0.1f},
  {TipoClase::tres,   0,               "MotorUsadosCochesJuego/SonidoCoche_0", 0.2f},
  {TipoClase::tres,   kCualquierCoche, "MotorUsadosCochesJuego/SonidoCoche_1", 0.2f},
  {TipoClase::cuatro, kCualquierCoche, "MotorUsadosCochesJuego/SonidoCoche_1", 0.2f},
};
// clang-format on

// Class uno's engines rev lower: pitch 1 comes at 5000 rpm instead of 6000.
constexpr float kDivisorPitchClaseUno = 5000;

// Above this engine speed a car on the grid is being revved.
constexpr float kRpmAcelerandoEnParrilla = 2000;
constexpr float kTrompiconMinimo = 0.3f;
constexpr float kTrompiconMaximo = 0.5f;

constexpr double kEsperaArranqueMotor = 1.0;

// Scans from the top, so a car's own row must stand above its class's catch-all row. In class dos,
// car 5 stops at its own row and gets SonidoCoche_1, while car 3 falls through to SonidoCoche_0. A
// class with no row gives null.
const GrabacionMotor* GrabacionPara(TipoClase clase, int coche) {
  for (const GrabacionMotor& fila : kGrabacionesMotor) {
    if (fila.clase == clase && (fila.coche == coche || fila.coche == kCualquierCoche)) return &fila;
  }
  return nullptr;
}

// Depth first among the descendants, active or not.
platform::SceneObject* BuscarDescendiente(const platform::SceneObject& raiz, const std::string& nombre) {
  for (platform::Transform* hijo : raiz.transform().Children()) {
    // A child is tested before its own subtree, and the root never is. With duplicate names the
    // first one met in this order wins.
    if (hijo->object().Name() == nombre) return &hijo->object();
    if (platform::SceneObject* encontrado = BuscarDescendiente(hijo->object(), nombre)) return encontrado;
  }
  return nullptr;
}

}  // namespace

// Only this car's own sound objects: other cars may carry objects of the same names.
platform::AudioSource* ControlSonidosPlayer::BuscarSonido(const std::string& nombre) const {
  platform::SceneObject* objeto = BuscarDescendiente(object(), nombre);
  return objeto ? objeto->GetComponent<platform::AudioSource>() : nullptr;
}

void ControlSonidosPlayer::OnCreate() {
  sonido_motor = BuscarSonido("Sonido_Motor");
  sonido_gravilla = BuscarSonido("Sonido_Gravilla");
  sonido_derrape = BuscarSonido("Sonido_Frenada");
  sonido_impacto = BuscarSonido("Sonido_Impacto");
  sonido_nitro = BuscarSonido("Sonido_Nitro");

  if (sonido_motor) sonido_motor->SetVolume(1);
  // Both loops run from here on, so unmuting is enough to make them heard at once.
  for (auto [fuente, volumen] : {std::pair{sonido_derrape, 0.6f}, std::pair{sonido_gravilla, 0.1f}}) {
    if (!fuente) continue;
    fuente->SetMute(true);
    fuente->SetVolume(volumen);
    fuente->SetLoop(true);
    fuente->Play();
  }
  if (sonido_impacto) {
    sonido_impacto->SetPitch(0.5f);
    // Holds only until the first impact sets a volume from its force.
    sonido_impacto->SetVolume(0.5f);
    sonido_impacto->SetPlayOnEnable(false);
  }

  script_gestionar_salida = SalidaCarrera::Buscar();
  // Must follow the lookups above, because the clip is set on sonido_motor.
  EstablecerGrabacionMotor();
}

void ControlSonidosPlayer::EstablecerGrabacionMotor() {
  const TipoClase clase = VariablesGlobalesCoches::tipo_clase_seleccionada;
  const GrabacionMotor* fila = GrabacionPara(clase, VariablesGlobalesCoches::coche_seleccionado);
  // Without a row the source keeps its own clip, and min_pitch and divisor_pitch keep their
  // defaults.
  if (!fila) return;
  if (sonido_motor) sonido_motor->SetClip(platform::Resources::Get<platform::AudioClip>(fila->grabacion));
  min_pitch = fila->min_pitch;
  if (clase == TipoClase::uno) divisor_pitch = kDivisorPitchClaseUno;
}

void ControlSonidosPlayer::OnEnable() { StartSequence(ArrancarMotor()); }

platform::Sequence ControlSonidosPlayer::ArrancarMotor() {
  co_await platform::WaitSeconds(kEsperaArranqueMotor);
  if (sonido_motor) sonido_motor->Play();
}

void ControlSonidosPlayer::OnStart() { SituarMotorEnMitad(); }

// Needs the clip already chosen, as the target is half its length: a 20 s recording jumps to 10 s.
void ControlSonidosPlayer::SituarMotorEnMitad() {
  if (sonido_motor && sonido_motor->Clip()) sonido_motor->SetPlaybackPosition(sonido_motor->Clip()->Length() / 2);
}

// With no start gate in the scene the race counts as started: no grid stutter.
void ControlSonidosPlayer::OnUpdate() {
  const float rpm = script_rpm ? script_rpm->GetRpm() : 0.0f;
  const bool en_parrilla = script_gestionar_salida && !script_gestionar_salida->GetSalidaPermitida();
  const double ahora = platform::Time::GameTime();
  // tiempo starts at 0, so the first jump comes as soon as the revs pass the threshold. Revs held
  // there repeat it: a jump at 12.0 s that draws 0.4 blocks the next until 12.4 s.
  if (en_parrilla && ahora > tiempo && rpm > kRpmAcelerandoEnParrilla) {
    SituarMotorEnMitad();
    tiempo = static_cast<float>(ahora + platform::Random::Range(kTrompiconMinimo, kTrompiconMaximo));
  }
  // The sign of the engine speed is dropped before clamping. With a divisor of 6000, 3000 rpm
  // gives 0.5, 600 rpm gives 0.1 and is raised to a 0.2 floor, and 12000 rpm gives 2 and is cut to
  // 1.5.
  if (sonido_motor) sonido_motor->SetPitch(std::min(std::max(std::fabs(rpm / divisor_pitch), min_pitch), max_pitch));
}

void ControlSonidosPlayer::SetMuteSonidoGravilla(bool b) {
  if (sonido_gravilla) sonido_gravilla->SetMute(b);
}

void ControlSonidosPlayer::SetMuteSonidoDerrape(bool b) {
  if (sonido_derrape) sonido_derrape->SetMute(b);
}

// Also false when a parent of the nitro object is switched off.
bool ControlSonidosPlayer::SonidoNitroActivo() const {
  return sonido_nitro && sonido_nitro->object().ActiveInHierarchy();
}

void ControlSonidosPlayer::ActivarSonidoNitro() {
  if (SonidoNitroActivo()) sonido_nitro->PlayOneShot(sonido_nitro->Clip(), 1.0f);
}

void ControlSonidosPlayer::DesactivarSonidoNitro() {
  if (SonidoNitroActivo()) sonido_nitro->Stop();
}

// The nitro object stands for all five: they are only ever switched together.
void ControlSonidosPlayer::EfectoSonidoImpacto(float fuerza_impacto) {
  if (!SonidoNitroActivo() || !sonido_impacto) return;
  // Set before the one-shot so that this hit sounds at its own strength: a force of 25 plays at
  // 0.5.
  sonido_impacto->SetVolume(fuerza_impacto / 50);
  sonido_impacto->PlayOneShot(sonido_impacto->Clip());
}

void ControlSonidosPlayer::ActivarEfectos(bool b) {
  for (platform::AudioSource* fuente : {sonido_motor, sonido_gravilla, sonido_derrape, sonido_impacto, sonido_nitro}) {
    if (fuente) fuente->object().SetActive(b);
  }
  if (!b) return;
  // Nitro is left out because it sounds only on request. Mute flags are untouched, so gravel and
  // skid return muted or audible as last set.
  for (platform::AudioSource* fuente : {sonido_motor, sonido_gravilla, sonido_derrape, sonido_impacto}) {
    if (fuente) fuente->Play();
  }
}
