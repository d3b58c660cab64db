// One physics step of a race: six cars (a body and four wheels each) on a static world of
// 10,000 triangles. Goal: at most 150 µs per step on one core. Two cases: cars circling at
// town speed, and cars at 40 m/s (fast enough that every body is swept each step).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"

namespace {

using namespace platform;

constexpr float kCell = 2.0f;  // metres

// A grid of columns × rows quads (two triangles each) centred on the origin, with gentle
// bumps `bumps` metres high across the x axis (level along z, so cars keep their lanes).
void AddTerrain(Scene& scene, int columns, int rows, float bumps) {
  std::vector<Vector3> vertices;
  std::vector<uint32_t> triangles;
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= columns; ++c) {
      float x = (c - columns / 2) * kCell, z = (r - rows / 2) * kCell;
      vertices.emplace_back(x, bumps * std::sin(x / 7.0f), z);
    }
  }
  auto at = [columns](int r, int c) { return static_cast<uint32_t>(r * (columns + 1) + c); };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      triangles.insert(triangles.end(), {at(r, c), at(r + 1, c), at(r + 1, c + 1)});
      triangles.insert(triangles.end(), {at(r, c), at(r + 1, c + 1), at(r, c + 1)});
    }
  }
  scene.CreateObject("Terrain")->AddComponent<MeshCollider>(std::move(vertices), std::move(triangles));
}

struct Car {
  SceneObject* object;
  RigidBody* body;
  std::vector<WheelCollider*> wheels;
};

Car AddCar(Scene& scene, Vector3 position, Quaternion rotation, float motor, float steer, float drag) {
  Car car;
  car.object = scene.CreateObject("Car");
  car.object->transform().SetPositionAndRotation(position, rotation);
  car.object->AddComponent<BoxCollider>(Vector3(1.8f, 0.5f, 4.0f));
  car.body = car.object->AddComponent<RigidBody>(1200.0f);
  car.body->SetCenterOfMass(Vector3(0, -0.2f, 0));
  car.body->SetDrag(drag);
  const Vector3 mounts[] = {{-0.8f, -0.25f, 1.4f}, {0.8f, -0.25f, 1.4f}, {-0.8f, -0.25f, -1.4f},
                            {0.8f, -0.25f, -1.4f}};
  for (int i = 0; i < 4; ++i) {
    SceneObject* w = scene.CreateObject("Wheel", car.object);
    w->transform().SetLocalPosition(mounts[i]);
    auto* wheel = w->AddComponent<WheelCollider>();
    wheel->radius = 0.35f;
    wheel->motor_torque = motor;
    wheel->steer_angle = i < 2 ? steer : 0.0f;
    car.wheels.push_back(wheel);
  }
  return car;
}

class Race {
 public:
  Race() {
    Log::SetQuiet(true);
    auto owned = std::make_unique<PhysicsWorld>();
    world_ = owned.get();
    engine_.SetPhysics(std::move(owned));
  }
  Scene& scene() { return engine_.scene(); }
  PhysicsWorld& world() { return *world_; }
  std::vector<Car> cars;

  // Shows the cars were really driving on the terrain while they were timed.
  void Report(benchmark::State& state) const {
    int grounded = 0;
    float speed = 0;
    for (const Car& car : cars) {
      speed += glm::length(car.body->Velocity()) / static_cast<float>(cars.size());
      for (const WheelCollider* w : car.wheels) grounded += w->IsGrounded();
    }
    state.counters["grounded_wheels"] = grounded;
    state.counters["mean_speed"] = speed;
  }

 private:
  Engine engine_;
  PhysicsWorld* world_ = nullptr;
};

// 100 × 50 quads; each car circles (radius about 8 m) on its own patch.
void BM_SixCarsCircling(benchmark::State& state) {
  Race race;
  AddTerrain(race.scene(), 100, 50, 0.3f);
  for (int i = 0; i < 6; ++i) {
    Vector3 start(-70.0f + (i % 3) * 60.0f, 1.2f, i < 3 ? -15.0f : 15.0f);
    race.cars.push_back(AddCar(race.scene(), start, math::Identity(), 300, 20, 0.3f));
  }
  for (int i = 0; i < 150; ++i) race.world().Step(0.02);  // land and get going
  for (auto _ : state) race.world().Step(0.02);
  race.Report(state);
}
BENCHMARK(BM_SixCarsCircling)->Unit(benchmark::kMicrosecond);

// 250 × 20 quads, a 500 m strip, smoother (at 40 m/s the circling patch's bumps make cars
// hop off it); the cars run along x and are put back at the start when they reach the end.
void BM_SixCarsAtSpeed(benchmark::State& state) {
  Race race;
  AddTerrain(race.scene(), 250, 20, 0.05f);
  const Quaternion along_x = math::Euler(0, 90, 0);
  for (int i = 0; i < 6; ++i) {
    race.cars.push_back(AddCar(race.scene(), Vector3(-230, 1.2f, -15.0f + i * 6.0f), along_x, 250, 0, 0.05f));
    race.cars.back().body->SetVelocity(Vector3(40, 0, 0));
  }
  for (int i = 0; i < 100; ++i) race.world().Step(0.02);
  for (auto _ : state) {
    race.world().Step(0.02);
    for (Car& car : race.cars) {
      Vector3 p = car.object->transform().Position();
      if (p.x > 230) car.object->transform().SetPosition(Vector3(-230, p.y, p.z));
    }
  }
  race.Report(state);
}
BENCHMARK(BM_SixCarsAtSpeed)->Unit(benchmark::kMicrosecond);

}  // namespace
