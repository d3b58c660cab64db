// A small physics scene for the tests: an engine with a PhysicsWorld installed, helpers that
// place ground, boxes and a four-wheel test car, and stepping that checks every body's pose
// stays finite.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"

namespace platform::testing {

inline constexpr float kStep = 0.02f;

// Remembers the contact and trigger callbacks its object received.
class ContactRecorder : public Component {
 public:
  void OnCollisionEnter(const Collision& c) override { collisions.push_back(c); }
  void OnTriggerEnter(Collider& other) override { triggers.push_back(&other); }

  std::vector<Collision> collisions;
  std::vector<Collider*> triggers;
};

struct TestCar {
  SceneObject* object = nullptr;
  RigidBody* body = nullptr;
  std::vector<WheelCollider*> wheels;  // front left, front right, rear left, rear right

  void Drive(float motor, float brake = 0) {
    for (WheelCollider* w : wheels) {
      w->motor_torque = motor;
      w->brake_torque = brake;
    }
  }
  void Steer(float degrees) {
    wheels[0]->steer_angle = degrees;
    wheels[1]->steer_angle = degrees;
  }
  float ForwardSpeed() const { return glm::dot(body->Velocity(), object->transform().Forward()); }
};

class PhysicsScene {
 public:
  PhysicsScene() {
    Log::SetQuiet(true);
    auto world = std::make_unique<PhysicsWorld>();
    world_ = world.get();
    engine_.SetPhysics(std::move(world));
  }

  Engine& engine() { return engine_; }
  Scene& scene() { return engine_.scene(); }
  PhysicsWorld& world() { return *world_; }

  // A static box whose top face is at y = top.
  SceneObject* Ground(float top = 0, Vector3 size = Vector3(200, 1, 200), int layer = 0) {
    SceneObject* o = scene().CreateObject("Ground");
    o->SetLayer(layer);
    o->transform().SetPosition(Vector3(0, top - size.y * 0.5f, 0));
    o->AddComponent<BoxCollider>(size);
    return o;
  }

  SceneObject* Box(Vector3 position, Vector3 size = Vector3(1), float mass = 1, int layer = 0) {
    SceneObject* o = scene().CreateObject("Box");
    o->SetLayer(layer);
    o->transform().SetPosition(position);
    o->AddComponent<BoxCollider>(size);
    o->AddComponent<RigidBody>(mass);
    Watch(o);
    return o;
  }

  // A 1200 kg box body on four wheels, just above ground at y = 0, heading +z (or `heading`
  // degrees from it toward +x).
  TestCar Car(Vector3 position = Vector3(0, 0.9f, 0), float heading = 0) {
    TestCar car;
    car.object = scene().CreateObject("Car");
    car.object->transform().SetPositionAndRotation(position, math::Euler(0, heading, 0));
    car.object->AddComponent<BoxCollider>(Vector3(1.8f, 0.5f, 4.0f));
    car.body = car.object->AddComponent<RigidBody>(1200.0f);
    car.body->SetCenterOfMass(Vector3(0, -0.2f, 0));
    const Vector3 mounts[] = {{-0.8f, -0.25f, 1.4f}, {0.8f, -0.25f, 1.4f}, {-0.8f, -0.25f, -1.4f},
                              {0.8f, -0.25f, -1.4f}};
    for (Vector3 mount : mounts) {
      SceneObject* w = scene().CreateObject("Wheel", car.object);
      w->transform().SetLocalPosition(mount);
      WheelCollider* wheel = w->AddComponent<WheelCollider>();
      wheel->radius = 0.35f;
      wheel->suspension_distance = 0.3f;
      car.wheels.push_back(wheel);
    }
    Watch(car.object);
    return car;
  }

  // Physics steps through the engine (one per 0.02 s frame), checking poses as it goes.
  void Run(float seconds) {
    int steps = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < steps; ++i) {
      engine_.Frame(0.02);
      ExpectFinitePoses();
    }
  }

  // Objects whose poses Run checks; the helpers add theirs.
  void Watch(SceneObject* o) { watched_.push_back(o); }

  void ExpectFinitePoses() const {
    for (SceneObject* o : watched_) {
      ASSERT_TRUE(math::IsFinite(o->transform().Position())) << o->Name();
      ASSERT_TRUE(math::IsFinite(o->transform().Rotation())) << o->Name();
    }
  }

 private:
  std::vector<SceneObject*> watched_;
  Engine engine_;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace platform::testing
