// One physics step of a race's field: four AI cars (the real template, drivers and all)
// racing along a long route of waypoints on flat ground, and a police car (the real
// template) chasing a stand-in for the player at the head of the field. Reported in µs per step.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/ControlCocheIA.h"
#include "ai/ControlCocheIAPolicia.h"
#include "ai/Waypoint.h"
#include "content/CocheIA.h"
#include "content/CochePolicia.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace {

using platform::Vector3;

constexpr double kPaso = 0.02;
constexpr int kWaypoints = 200;
constexpr float kTramo = 150;  // m between waypoints, the route weaving gently across x

void Escena(platform::Scene& scene) {
  platform::SceneObject* suelo = scene.CreateObject("Suelo");
  suelo->transform().SetPosition(Vector3(0, -0.5f, kWaypoints * kTramo / 2));
  suelo->AddComponent<platform::BoxCollider>(Vector3(2000, 1, kWaypoints * kTramo + 2000));
  Waypoint* anterior = nullptr;
  for (int i = 0; i < kWaypoints; ++i) {
    platform::SceneObject* o = scene.CreateObject("WaypointRutaIA_" + std::to_string(i));
    o->transform().SetPosition(Vector3(i % 2 ? 10.0f : -10.0f, 0, (i + 1) * kTramo));
    auto* w = o->AddComponent<Waypoint>();
    if (anterior) anterior->next = w;
    anterior = w;
  }
  anterior->waypoint_final = true;
  platform::SceneObject* player = scene.CreateObject("CochePlayer");
  player->SetTag("Player");
  player->transform().SetPosition(Vector3(-10, 0, 400));
}

void BM_CuatroCochesIA(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  platform::Engine engine;
  engine.SetPhysics(std::make_unique<platform::PhysicsWorld>());
  CocheIA::Registrar();
  CochePolicia::Registrar();
  platform::Scenes::Register("BENCH_COCHES_IA", Escena);
  engine.LoadScene("BENCH_COCHES_IA");
  std::vector<ControlCocheIA*> coches;
  // A staggered grid, each car on its own lane (0, 2 left, 2 right, 4 left) 15 m apart.
  const float carriles[4] = {0, -2, 2, -4};
  for (int i = 0; i < 4; ++i) {
    const Vector3 sitio(carriles[i] - 10, 0, -15.0f * static_cast<float>(i));
    platform::SceneObject* o = engine.scene().Instantiate(CocheIA::kPlantilla, sitio, platform::math::Identity());
    coches.push_back(o->GetComponent<ControlCocheIA>());
    coches.back()->SetCarril(i);
  }
  auto* policia = engine.scene()
                      .Instantiate(CochePolicia::kPlantilla, Vector3(-10, 0, -80), platform::math::Identity())
                      ->GetComponent<ControlCocheIAPolicia>();
  // Up to racing speed before timing.
  for (int i = 0; i < 10 * 50; ++i) engine.Frame(kPaso);
  for (auto _ : state) engine.Frame(kPaso);
  float velocidad = 0;
  for (const ControlCocheIA* c : coches) velocidad += c->GetVelocidadRigidbody() / 4;
  state.counters["mean_speed_m_s"] = velocidad;
  state.counters["police_speed_m_s"] = policia->GetVelocidadRigidbody();
}

BENCHMARK(BM_CuatroCochesIA)->Unit(benchmark::kMicrosecond);

}  // namespace
