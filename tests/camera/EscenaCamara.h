// A race scene cut down to what the cameras look at: a real engine and physics world, a
// player car (a floating box body tagged "Player" carrying the camera's target point
// "ObjetivoCamaraPlayer") and the chase camera "CamaraExterior". The car flies without
// gravity or drag, so a test sets its speed and heading and they stay as set.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "camera/CarSmoothFollow.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/AudioListener.h"
#include "platform/store/Preferences.h"
#include "tests/state/EstadoGlobalGuardado.h"
#include "vehicle/ControlCochePlayer.h"
#include "vehicle/EfectosCoche.h"

namespace prueba_camara {

using platform::Quaternion;
using platform::SceneObject;
using platform::Vector3;
namespace math = platform::math;

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr float kAlturaObjetivo = 1.0f;  // the target point above the car's origin
inline constexpr float kSmoothRotacion = 0.15f; // what the car's controller writes while driving
inline constexpr float kSmoothAltura = 3.0f;    // 1/s
inline constexpr float kSmoothDistancia = 0.5f; // s
inline constexpr float kMultiplicadorSinNitro = 0.02f;

struct CochePrueba {
  SceneObject* objeto = nullptr;
  platform::RigidBody* rb = nullptr;
  SceneObject* objetivo = nullptr;  // "ObjetivoCamaraPlayer"
  // Switched off, so the flags and speed a test writes stay as written.
  EfectosCoche* efectos = nullptr;
  ControlCochePlayer* control = nullptr;
};

class EscenaCamara : public ::testing::Test {
 protected:
  EscenaCamara() {
    platform::Log::SetQuiet(true);
    platform::Input::Reset();
    engine_.SetPhysics(std::make_unique<platform::PhysicsWorld>());
    engine_.SetFrameStart([] { platform::Input::BeginFrame(); });
    platform::Preferences::Install(platform::PreferencesStore::InMemory());
  }
  ~EscenaCamara() override {
    platform::Input::Reset();
    platform::AudioListener::SetVolume(1);
  }

  platform::Scene& scene() { return engine_.scene(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame(kFrame);
  }
  void Segundos(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

  CochePrueba Coche(Vector3 posicion = Vector3(0), float rumbo = 0) {
    CochePrueba c;
    c.objeto = scene().CreateObject("CochePlayer");
    c.objeto->SetTag("Player");
    c.objeto->transform().SetPositionAndRotation(posicion, math::Euler(0, rumbo, 0));
    c.rb = c.objeto->AddComponent<platform::RigidBody>(1200.0f);
    c.rb->SetUseGravity(false);
    c.rb->SetDrag(0);
    c.rb->SetAngularDrag(0);
    c.objeto->AddComponent<platform::BoxCollider>(Vector3(1.8f, 1.0f, 4.0f));
    c.efectos = c.objeto->AddComponent<EfectosCoche>();
    c.efectos->SetEnabled(false);
    c.control = c.objeto->AddComponent<ControlCochePlayer>();
    c.control->SetEnabled(false);
    c.objetivo = scene().CreateObject("ObjetivoCamaraPlayer", c.objeto);
    c.objetivo->transform().SetLocalPosition(Vector3(0, kAlturaObjetivo, 0));
    return c;
  }

  // The chase camera with the scene's tuning; the controller's smoothing is written once
  // here since no controller drives it.
  CarSmoothFollow* Camara() {
    auto* camara = scene().CreateObject("CamaraExterior")->AddComponent<CarSmoothFollow>();
    camara->smooth_altura = kSmoothAltura;
    camara->smooth_distancia = kSmoothDistancia;
    camara->multiplicador_distancia = kMultiplicadorSinNitro;
    camara->SetSmoothRotacion(kSmoothRotacion);
    return camara;
  }

  // The car flies at `velocidad` along its heading.
  static void Lanzar(const CochePrueba& c, float velocidad) {
    c.rb->SetVelocity(c.objeto->transform().Forward() * velocidad);
  }

  static float Rumbo(const platform::Transform& t) { return t.EulerAngles().y; }
  static float DistanciaHorizontal(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

  platform::Engine engine_;
  EstadoGlobalGuardado estado_;
};

}  // namespace prueba_camara
