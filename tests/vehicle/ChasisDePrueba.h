// The body and four physics wheels shared by the vehicle tests' small cars: a 1.8 × 0.6 × 4 m
// box on wheels 0.8 m either side and 1.3 m fore and aft, named as the car templates name them.
#pragma once

#include <array>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace chasis_prueba {

struct Chasis {
  platform::SceneObject* coche;
  platform::RigidBody* cuerpo;
  std::array<platform::WheelCollider*, 4> ruedas;  // front right, front left, rear right, rear left
};

inline Chasis Construir(platform::Scene& s, float masa, bool gravedad, float radio, float suspension) {
  using platform::Vector3;
  platform::SceneObject* coche = s.CreateObject("CochePlayer");
  coche->SetTag("Player");
  auto* cuerpo = coche->AddComponent<platform::RigidBody>(masa);
  cuerpo->SetUseGravity(gravedad);
  coche->AddComponent<platform::BoxCollider>(Vector3(1.8f, 0.6f, 4.0f), Vector3(0, 0.1f, 0));
  struct Montaje {
    const char* nombre;
    Vector3 posicion;
  };
  const Montaje montajes[4] = {
      {"FrontRightWheelColliderPlayer", {0.8f, -0.2f, 1.3f}},
      {"FrontLeftWheelColliderPlayer", {-0.8f, -0.2f, 1.3f}},
      {"RearRightWheelColliderPlayer", {0.8f, -0.2f, -1.3f}},
      {"RearLeftWheelColliderPlayer", {-0.8f, -0.2f, -1.3f}},
  };
  Chasis chasis{coche, cuerpo, {}};
  for (int i = 0; i < 4; ++i) {
    platform::SceneObject* o = s.CreateObject(montajes[i].nombre, coche);
    o->transform().SetLocalPosition(montajes[i].posicion);
    chasis.ruedas[i] = o->AddComponent<platform::WheelCollider>();
    chasis.ruedas[i]->radius = radio;
    chasis.ruedas[i]->suspension_distance = suspension;
  }
  return chasis;
}

}  // namespace chasis_prueba
