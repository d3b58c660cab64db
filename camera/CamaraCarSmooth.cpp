#include "camera/CamaraCarSmooth.h"

#include <cmath>

#include "platform/physics/RigidBody.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

using platform::Quaternion;
using platform::Vector3;
namespace math = platform::math;

namespace {

// The blend factor grows this much per degree of gap and second.
constexpr float kFactorGiro = 100.0f;

// Normalised linear blend along the shorter arc.
Quaternion Nlerp(Quaternion a, Quaternion b, float t) {
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(a * (1.0f - t) + b * t);
}

}  // namespace

void CamaraCarSmooth::OnStart() {
  platform::SceneObject* player = platform::Objects::FindWithTag("Player");
  target = player ? &player->transform() : nullptr;
  if (!target) return;
  const Vector3 propio = transform().EulerAngles();
  transform().SetEulerAngles(Vector3(propio.x, target->EulerAngles().y, propio.z));
}

void CamaraCarSmooth::OnPhysicsStep() {
  if (!target) return;
  if (const auto* rb = target->object().GetComponent<platform::RigidBody>()) {
    velocidad_rigidbody_target = math::Magnitude(rb->Velocity());
  }
}

// The gap is taken the short way round and by its size, so the camera follows turns to
// either side and across north alike.
void CamaraCarSmooth::OnLateUpdate() {
  if (!target) return;
  const float dt = platform::Time::DeltaTime();
  diferencia_angulos_camara_target = math::DeltaAngle(target->EulerAngles().y, transform().EulerAngles().y);
  aux = smooth_rotacion * (std::fabs(diferencia_angulos_camara_target) * dt * kFactorGiro);
  transform().SetRotation(Nlerp(transform().Rotation(), target->Rotation(), math::Clamp01(aux)));
  transform().SetPosition(target->Position() + Vector3(0, altura, 0) - transform().Forward() * distancia);
}
