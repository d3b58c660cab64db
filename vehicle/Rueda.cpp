/*
 * Casts a ray down each wheel's suspension on every physics step to place the model, then eases
 * its rotation toward the steered pose and spins the tyre object. Position and steering come from
 * the wheel collider, while the amount of spin comes from the car body's speed. With solo_giro set
 * or no collider, only the spin runs.
 */
#include "vehicle/Rueda.h"

#include <vector>

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

using platform::Quaternion;
using platform::Vector3;

namespace {

// The model turns twice as far as its physics wheel steers, so the steering reads at a glance.
constexpr float kFactorGiroModelo = 2.0f;

// Linear interpolation of rotations, normalised, along the shorter way round.
Quaternion Nlerp(const Quaternion& a, Quaternion b, float t) {
  t = platform::math::Clamp01(t);
  // A quaternion and its negative are the same rotation; flipping one when the dot product is
  // negative avoids the long way round.
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                   a.z + (b.z - a.z) * t));
}

}  // namespace

void Rueda::OnStart() {
  if (!rigidbody_car) rigidbody_car = object().GetComponentInParent<platform::RigidBody>();
}

void Rueda::OnPhysicsStep() {
  const float dt = platform::Time::DeltaTime();
  if (!solo_giro && wheel_collider_rueda) SeguirSuspension(dt);
  Girar(dt);
}

void Rueda::SeguirSuspension(float dt) {
  const platform::Transform& rueda = wheel_collider_rueda->transform();
  centro_collider_rueda = rueda.TransformPoint(wheel_collider_rueda->center);
  const Vector3 arriba = rueda.Up();
  const float recorrido = wheel_collider_rueda->suspension_distance;
  const float radio = wheel_collider_rueda->radius;
  // With a travel of 0.2 and a radius of 0.3 the ray is 0.5 long; ground at 0.35 puts the model
  // 0.05 below the collider's centre.
  if (BuscarSuelo(centro_collider_rueda, -arriba, recorrido + radio)) {
    transform().SetPosition(hit.point + arriba * radio);
  } else {
    // Nothing within reach, so the wheel hangs at full travel.
    transform().SetPosition(centro_collider_rueda - arriba * recorrido);
  }
  const Quaternion objetivo =
      rueda.Rotation() * platform::math::AngleAxis(kFactorGiroModelo * wheel_collider_rueda->steer_angle, {0, 1, 0});
  // A smooth of 10 and a step of 0.02 s close 0.2 of the remaining gap.
  transform().SetRotation(Nlerp(transform().Rotation(), objetivo, smooth * dt));
}

// The car's own body is not ground for its wheels.
bool Rueda::BuscarSuelo(Vector3 origen, Vector3 abajo, float distancia) {
  for (const platform::RaycastHit& h : platform::Physics::RaycastAll(origen, abajo, distancia)) {
    if (rigidbody_car && h.rigidbody == rigidbody_car) continue;
    hit = h;
    return true;
  }
  // A miss leaves hit holding the previous contact.
  return false;
}

void Rueda::Girar(float dt) {
  if (!rueda_rotacion_x) return;
  const float velocidad = rigidbody_car ? platform::math::Magnitude(rigidbody_car->Velocity()) : 0.0f;
  const bool adelante = wheel_collider_rueda && wheel_collider_rueda->Rpm() > 0;
  // Speed has no sign, so the direction comes from the wheel's rpm. At 10 m/s, 200 degrees per
  // metre and 0.02 s give 40 degrees.
  const float grados = velocidad * velocidad_giro * dt;
  rueda_rotacion_x->transform().Rotate({adelante ? grados : -grados, 0, 0});
}
