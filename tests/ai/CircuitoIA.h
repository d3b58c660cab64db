// A proving ground for the racing AI: a real engine and physics world, a flat ground, a
// "GameLogic" object with the start gate, a route of waypoints built with the scene (so each
// knows its successor before it wakes), a stand-in for the player's car, and the real AI car
// template. The gate stays closed until the test opens it; one frame is one physics step.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/ColisionadorIA.h"
#include "ai/ControlCocheIA.h"
#include "ai/EfectosCocheIA.h"
#include "ai/ParametrosCocheIA.h"
#include "ai/Waypoint.h"
#include "content/CocheIA.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/Preferences.h"
#include "race/GestionarSalida.h"
#include "tests/state/EstadoGlobalGuardado.h"

namespace circuito_ia {

using platform::Quaternion;
using platform::SceneObject;
using platform::Vector3;

inline constexpr double kPaso = 0.02;  // one frame, one physics step

struct PuntoRuta {
  Vector3 posicion;
  bool frenada = false;
  TipoFrenada tipo = TipoFrenada::leve;
};

struct Rival {
  SceneObject* objeto = nullptr;
  platform::RigidBody* rb = nullptr;
  ControlCocheIA* control = nullptr;
  ParametrosCocheIA* parametros = nullptr;
  EfectosCocheIA* efectos = nullptr;
  ColisionadorIA* colisionador = nullptr;

  std::vector<platform::WheelCollider*> Ruedas() const {
    return {control->rueda_delantera_izquierda, control->rueda_delantera_derecha, control->rueda_trasera_izquierda,
            control->rueda_trasera_derecha};
  }
};

struct Pista {
  GestionarSalida* salida = nullptr;
  SceneObject* player = nullptr;
};

// A flat ground, "GameLogic" with the start gate, and the player's stand-in (tag "Player")
// at `player` facing `rumbo` degrees.
inline Pista PrepararPista(platform::Scene& scene, Vector3 player, float rumbo) {
  SceneObject* suelo = scene.CreateObject("Suelo");
  suelo->transform().SetPosition(Vector3(0, -0.5f, 0));
  suelo->AddComponent<platform::BoxCollider>(Vector3(4000, 1, 4000));
  Pista pista;
  pista.salida = scene.CreateObject("GameLogic")->AddComponent<GestionarSalida>();
  pista.player = scene.CreateObject("CochePlayer");
  pista.player->SetTag("Player");
  pista.player->transform().SetPositionAndRotation(player, platform::math::Euler(0, rumbo, 0));
  return pista;
}

class CircuitoIA : public ::testing::Test {
 protected:
  CircuitoIA() {
    platform::Log::SetQuiet(true);
    platform::Input::Reset();
    platform::Preferences::Install(platform::PreferencesStore::InMemory());
    engine_.SetPhysics(std::make_unique<platform::PhysicsWorld>());
    ::CocheIA::Registrar();
  }

  // The scene with a route through `ruta` (the last point final), the player's stand-in at
  // `player` facing `rumbo_player` degrees.
  void Cargar(std::vector<PuntoRuta> ruta, Vector3 player = Vector3(0, 0, -2000), float rumbo_player = 0) {
    platform::Scenes::Register("PRUEBA_COCHES_IA", [=, this](platform::Scene& scene) {
      salida_ = PrepararPista(scene, player, rumbo_player).salida;
      waypoints_.clear();
      for (size_t i = 0; i < ruta.size(); ++i) {
        SceneObject* o = scene.CreateObject("WaypointRutaIA_" + std::to_string(i));
        o->transform().SetPosition(ruta[i].posicion);
        auto* w = o->AddComponent<Waypoint>();
        w->waypoint_punto_frenada = ruta[i].frenada;
        w->tipo_frenada = ruta[i].tipo;
        if (!waypoints_.empty()) waypoints_.back()->next = w;
        waypoints_.push_back(w);
      }
      waypoints_.back()->waypoint_final = true;
    });
    engine_.LoadScene("PRUEBA_COCHES_IA");
    Pasos(1);  // the gate closes itself on its first frame
  }

  Rival Coche(Vector3 posicion = Vector3(0), float rumbo = 0) {
    SceneObject* o = engine_.scene().Instantiate(::CocheIA::kPlantilla, posicion, platform::math::Euler(0, rumbo, 0));
    return {o,
            o->GetComponent<platform::RigidBody>(),
            o->GetComponent<ControlCocheIA>(),
            o->GetComponent<ParametrosCocheIA>(),
            o->GetComponent<EfectosCocheIA>(),
            o->GetComponent<ColisionadorIA>()};
  }

  // A car settled on its wheels behind the closed gate.
  Rival CocheAsentado(Vector3 posicion = Vector3(0), float rumbo = 0) {
    Rival c = Coche(posicion, rumbo);
    Segundos(1);
    return c;
  }

  void AbrirSalida() { salida_->salida_permitida = true; }
  SceneObject* Player() { return platform::Objects::FindWithTag("Player"); }

  void Pasos(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame(kPaso);
  }
  void Segundos(double s) { Pasos(static_cast<int>(s / kPaso + 0.5)); }
  double Tiempo() { return engine_.time().game_time; }

  std::vector<Waypoint*> waypoints_;

 private:
  EstadoGlobalGuardado estado_global_;
  platform::Engine engine_;
  GestionarSalida* salida_ = nullptr;
};

}  // namespace circuito_ia
