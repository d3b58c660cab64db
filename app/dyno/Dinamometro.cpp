#include "app/dyno/Dinamometro.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/PistaPruebas.h"
#include "platform/input/ControlFingers.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "race/GestionarSalida.h"
#include "state/VariablesGlobalesCoches.h"
#include "vehicle/ControlCochePlayer.h"
#include "vehicle/Nitro.h"

using platform::Vector3;

namespace {

constexpr float kKmh = 3.6f;
constexpr float k100 = 100 / kKmh;  // m/s
// Braking starts from a steady 100 km/h: slowed below this first, then driven back up.
constexpr float kAntesDeFrenar = 95 / kKmh;
// Top speed is reached when two more seconds at full throttle add less than this.
constexpr float kGananciaMinima = 0.2f / kKmh;
constexpr double kVentanaVelocidadMaxima = 2;  // s
constexpr float kParado = 0.05f;  // m/s of forward speed
constexpr double kTiempoMaximoTramo = 60;  // s of game time for any one phase
constexpr float kCargaCompleta = 100;

constexpr const char* kAcelerador = "ControlACELERADOR";
constexpr const char* kFreno = "ControlFRENAR";
constexpr const char* kNitro = "ControlNITRO";

// One car on a freshly loaded test ground, driven by fingers on its controls.
class Prueba {
 public:
  Prueba(int clase, int coche, double paso) : paso_(paso) {
    platform::Input::Reset();
    VariablesGlobalesCoches::tipo_clase_seleccionada = static_cast<TipoClase>(clase - 1);
    VariablesGlobalesCoches::coche_seleccionado = coche;
    engine_.SetFrameStart([this] {
      dedos_.Update();
      platform::Input::BeginFrame();
    });
    engine_.LoadScene(PistaPruebas::kNombre);
    coche_ = platform::Objects::FindWithTag("Player");
    if (coche_) {
      control_ = coche_->GetComponent<ControlCochePlayer>();
      nitro_ = coche_->GetComponent<Nitro>();
      cuerpo_ = coche_->GetComponent<platform::RigidBody>();
    }
    if (platform::SceneObject* game_logic = platform::Objects::Find("GameLogic")) {
      salida_ = game_logic->GetComponent<GestionarSalida>();
    }
    Frame();  // the controls take their places before the first frame
  }

  bool Lista() const { return control_ && nitro_ && cuerpo_ && salida_; }

  // Holds the accelerator on the grid; returns the moment the start is given.
  double Salida() {
    dedos_.Hold(kAcelerador);
    return Mientras([&] { return !salida_->GetSalidaPermitida(); }) ? Ahora() : -1;
  }

  // Seconds from `desde` until the car passes `objetivo`, between frames by interpolation.
  double TiempoHasta(float objetivo, double desde) {
    float antes = Velocidad();
    double t_antes = Ahora();
    while (Velocidad() < objetivo) {
      if (Ahora() - t_antes > kTiempoMaximoTramo) return -1;
      antes = Velocidad();
      t_antes = Ahora();
      Frame();
    }
    double fraccion = Velocidad() > antes ? (objetivo - antes) / (Velocidad() - antes) : 1.0;
    return t_antes + fraccion * paso_ - desde;
  }

  // Full throttle until the speed settles; its value then.
  float VelocidadEstable() {
    const double inicio = Ahora();
    float referencia = Velocidad();
    double t_referencia = Ahora();
    while (Ahora() - inicio < kTiempoMaximoTramo) {
      Frame();
      if (Ahora() - t_referencia < kVentanaVelocidadMaxima) continue;
      if (Velocidad() - referencia < kGananciaMinima) break;
      referencia = Velocidad();
      t_referencia = Ahora();
    }
    return Velocidad();
  }

  // A full charge fired from the nitro control with the accelerator held: the best speed
  // during the boost. Stunts charge the nitro in a race; here the bar is filled directly.
  float VelocidadNitro() {
    nitro_->nivel_carga_nitro = kCargaCompleta;
    dedos_.Hold(kNitro);
    Frame();
    dedos_.Release(kNitro);
    float maxima = Velocidad();
    const double inicio = Ahora();
    while (nitro_->GetNitroActivada() && Ahora() - inicio < kTiempoMaximoTramo) {
      Frame();
      maxima = std::max(maxima, Velocidad());
    }
    return maxima;
  }

  // Slows to just under 100 km/h, drives back up to it and then holds the brake: metres
  // run until the car stands.
  float Frenada() {
    dedos_.Release(kAcelerador);
    dedos_.Hold(kFreno);
    if (!Mientras([&] { return Velocidad() > kAntesDeFrenar; })) return -1;
    dedos_.Release(kFreno);
    dedos_.Hold(kAcelerador);
    if (!Mientras([&] { return Velocidad() < k100; })) return -1;
    dedos_.Release(kAcelerador);
    dedos_.Hold(kFreno);
    const Vector3 inicio = coche_->transform().Position();
    if (!Mientras([&] { return VelocidadAdelante() > kParado; })) return -1;
    Vector3 recorrido = coche_->transform().Position() - inicio;
    recorrido.y = 0;
    return platform::math::Magnitude(recorrido);
  }

 private:
  void Frame() { engine_.Frame(paso_); }
  double Ahora() const { return platform::Time::GameTime(); }
  float Velocidad() const { return control_->GetVelocidadRigidbody(); }
  float VelocidadAdelante() const { return glm::dot(cuerpo_->Velocity(), coche_->transform().Forward()); }

  // Runs frames while `seguir` holds; false if it still held after the longest phase.
  template <class Condicion>
  bool Mientras(Condicion seguir) {
    const double inicio = Ahora();
    while (seguir()) {
      if (Ahora() - inicio > kTiempoMaximoTramo) return false;
      Frame();
    }
    return true;
  }

  platform::Engine engine_;
  platform::ControlFingers dedos_;
  double paso_;
  platform::SceneObject* coche_ = nullptr;
  ControlCochePlayer* control_ = nullptr;
  Nitro* nitro_ = nullptr;
  platform::RigidBody* cuerpo_ = nullptr;
  GestionarSalida* salida_ = nullptr;
};

}  // namespace

std::string MedicionCoche::Json() const {
  char linea[512];
  std::snprintf(linea, sizeof linea,
                "{\"class\":%d,\"car\":%d,\"top_speed_headline_kmh\":%.1f,\"top_speed_kmh\":%.1f,"
                "\"top_speed_nitro_kmh\":%.1f,\"accel_headline_s\":%.2f,\"accel_0_100_s\":%.2f,"
                "\"brake_100_0_m\":%.1f}",
                clase, coche, velocidad_maxima_anunciada, velocidad_maxima, velocidad_maxima_nitro,
                aceleracion_anunciada, aceleracion, frenada);
  return linea;
}

MedicionCoche Dinamometro::Medir(int clase, int coche) const {
  MedicionCoche m;
  m.clase = clase;
  m.coche = coche;
  m.velocidad_maxima_anunciada = VariablesGlobalesCoches::ModificadoresParametrosCoche(clase, coche, 0);
  m.aceleracion_anunciada = VariablesGlobalesCoches::ModificadoresParametrosCoche(clase, coche, 1);
  m.aceleracion = m.frenada = -1;
  Prueba prueba(clase, coche, paso_frame_);
  if (!prueba.Lista()) return m;
  const double salida = prueba.Salida();
  if (salida < 0) return m;
  m.aceleracion = static_cast<float>(prueba.TiempoHasta(k100, salida));
  m.velocidad_maxima = prueba.VelocidadEstable() * kKmh;
  m.velocidad_maxima_nitro = prueba.VelocidadNitro() * kKmh;
  m.frenada = prueba.Frenada();
  return m;
}
