#include "ai/ColisionadorIA.h"

#include <variant>

#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float kVelocidadMinimaImpacto = 20.0f;  // m/s of relative speed
constexpr float kDuracionImpacto = 1.5f;          // s

}  // namespace

void ColisionadorIA::OnCreate() {
  rigidbody_ia = object().GetComponent<platform::RigidBody>();
  RegisterMessage(kMensajeImpacto, [this](const platform::MessageArgument& argumento) {
    const float* t = std::get_if<float>(&argumento);
    StartSequence(EstablecerParametrosImpactoIA(t ? *t : kDuracionImpacto, false));
  });
}

void ColisionadorIA::OnCollisionEnter(const platform::Collision& collision) {
  if (!collision.object || !collision.object->CompareTag("PlayerIA")) return;
  if (platform::math::Magnitude(collision.relative_velocity) < kVelocidadMinimaImpacto) return;
  StartSequence(EstablecerParametrosImpactoIA(kDuracionImpacto, true));
}

// Only the hit that began the stun times it: later hits neither extend nor restart it.
platform::Sequence ColisionadorIA::EstablecerParametrosImpactoIA(float t, bool) {
  if (impactando) co_return;
  impactando = true;
  co_await platform::WaitSeconds(t);
  impactando = false;
}
