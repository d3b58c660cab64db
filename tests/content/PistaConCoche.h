// A player car on the test ground as a race gets it: the scene loaded by name, the car
// chosen from the cross-scene state and set up by the race set-up, and fingers on its
// on-screen controls. Simulated time only.
#pragma once

#include <cmath>
#include <cstdlib>
#include <optional>

#include "content/Content.h"
#include "content/PistaPruebas.h"
#include "platform/input/ControlFingers.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "race/GestionarSalida.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/state/EstadoGlobalGuardado.h"
#include "vehicle/ControlCochePlayer.h"
#include "vehicle/EfectosCoche.h"
#include "vehicle/Nitro.h"
#include "vehicle/ParametrosCoche.h"
#include "vehicle/SistemaVoltearCoche.h"

namespace pista {

constexpr const char* kAcelerador = "ControlACELERADOR";
constexpr const char* kFreno = "ControlFRENAR";
constexpr const char* kIzquierda = "ControlIZQUIERDA";
constexpr const char* kDerecha = "ControlDERECHA";

// 0 along +z, 90 along +x.
inline float Rumbo(platform::Vector3 adelante) {
  float grados = std::atan2(adelante.x, adelante.z) * platform::math::kRadToDeg;
  return grados < 0 ? grados + 360 : grados;
}

class PistaConCoche {
 public:
  static constexpr double kFrame = 1.0 / 60;

  PistaConCoche(int clase, int coche) {
    setenv("ALSOFT_DRIVERS", "null", 0);  // the car's sounds play into silence
    platform::Log::SetQuiet(true);
    platform::Input::Reset();
    platform::Screen::SetSize(1280, 720);
    RegisterContent();
    VariablesGlobalesCoches::tipo_clase_seleccionada = static_cast<TipoClase>(clase - 1);
    VariablesGlobalesCoches::coche_seleccionado = coche;
    engine.SetFrameStart([this] {
      dedos.Update();
      platform::Input::BeginFrame();
    });
    engine.LoadScene(PistaPruebas::kNombre);
    objeto = platform::Objects::FindWithTag("Player");
    if (objeto) {
      control = objeto->GetComponent<ControlCochePlayer>();
      efectos = objeto->GetComponent<EfectosCoche>();
      parametros = objeto->GetComponent<ParametrosCoche>();
      nitro = objeto->GetComponent<Nitro>();
      cuerpo = objeto->GetComponent<platform::RigidBody>();
    }
    if (platform::SceneObject* game_logic = platform::Objects::Find("GameLogic")) {
      salida = game_logic->GetComponent<GestionarSalida>();
      voltear = game_logic->GetComponent<SistemaVoltearCoche>();
    }
  }
  ~PistaConCoche() { platform::Input::Reset(); }

  bool Completo() const { return control && efectos && parametros && nitro && cuerpo && salida && voltear; }

  // Puts the car somewhere else before it has moved, heading +z.
  void Colocar(platform::Vector3 posicion) {
    objeto->transform().SetPositionAndRotation(posicion, platform::math::Identity());
  }

  void Frame() { engine.Frame(kFrame); }
  void Segundos(double s) {
    for (double fin = Ahora() + s; Ahora() < fin;) Frame();
  }
  // Frames until `hecho` holds; false if it still did not after `maximo` seconds.
  template <class Condicion>
  bool Hasta(Condicion hecho, double maximo) {
    for (double fin = Ahora() + maximo; !hecho();) {
      if (Ahora() > fin) return false;
      Frame();
    }
    return true;
  }
  // Runs `s` seconds of frames, calling `cada_frame` before each.
  template <class Accion>
  void Durante(double s, Accion cada_frame) {
    for (double fin = Ahora() + s; Ahora() < fin;) {
      cada_frame();
      Frame();
    }
  }
  // Off the throttle at a ramp's lip, frames until the car has jumped and is back on the
  // ground; the peak height above the ground below, or nothing if it did not land in time.
  std::optional<float> SaltarHastaAterrizar(double maximo = 10) {
    dedos.Release(kAcelerador);
    float altura = 0;
    bool saltando = false;
    const bool aterrizo = Hasta(
        [&] {
          altura = std::fmax(altura, efectos->GetAlturaDesdeSuelo());
          saltando = saltando || efectos->GetSaltando();
          return saltando && efectos->GetSobreSuelo();
        },
        maximo);
    if (!aterrizo) return std::nullopt;
    return altura;
  }
  bool EsperarSalida() {
    Frame();  // the controls take their places before the first frame
    return Hasta([&] { return salida->GetSalidaPermitida(); }, 10);
  }
  // Full throttle up to `v` m/s, then on and off to hold it.
  void Crucero(float v) {
    if (Velocidad() < v) {
      dedos.Hold(kAcelerador);
    } else {
      dedos.Release(kAcelerador);
    }
  }

  double Ahora() const { return platform::Time::GameTime(); }
  float Velocidad() const { return control->GetVelocidadRigidbody(); }
  platform::Vector3 Posicion() const { return objeto->transform().Position(); }
  float Rumbo() const { return pista::Rumbo(objeto->transform().Forward()); }
  // How far the car leans off upright, degrees.
  float Inclinacion() const {
    return std::acos(std::fmin(1.0f, objeto->transform().Up().y)) * platform::math::kRadToDeg;
  }

 private:
  EstadoGlobalGuardado estado_;

 public:
  platform::Engine engine;
  platform::ControlFingers dedos;
  platform::SceneObject* objeto = nullptr;
  ControlCochePlayer* control = nullptr;
  EfectosCoche* efectos = nullptr;
  ParametrosCoche* parametros = nullptr;
  Nitro* nitro = nullptr;
  platform::RigidBody* cuerpo = nullptr;
  GestionarSalida* salida = nullptr;
  SistemaVoltearCoche* voltear = nullptr;
};

}  // namespace pista
