#include "vehicle/Colisionador.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "vehicle/ControlSonidosPlayer.h"
#include "vehicle/EfectosCoche.h"

// Hits against racing AI cars and walls that count, in m/s of relative speed. A hit on an
// AI car faster than the top bound is left to the AI car's own impact handling.
namespace {

constexpr float kVelocidadMinimaImpacto = 20.0f;
constexpr float kVelocidadMaximaImpactoIA = 80.0f;
constexpr double kDuracionChispas = 0.5;

float Velocidad(const platform::Collision& col) { return platform::math::Magnitude(col.relative_velocity); }

bool Etiqueta(const platform::Collision& col, const char* tag) { return col.object && col.object->CompareTag(tag); }

}  // namespace

void Colisionador::OnCreate() { rigidbody_player = object().GetComponent<platform::RigidBody>(); }

// A hard hit stuns a racing AI car too; any touch stops a traffic car.
void Colisionador::OnCollisionEnter(const platform::Collision& collision) {
  if (Velocidad(collision) >= kVelocidadMinimaImpacto) {
    StartSequence(EstablecerParametrosImpacto(1, collision));
    if (Etiqueta(collision, "PlayerIA")) collision.object->SendMessage(kMensajeImpactoIA, kImpactoIA);
  }
  if (Etiqueta(collision, "PlayerIASimple")) collision.object->SendMessage(kMensajeParar);
}

platform::Sequence Colisionador::EstablecerParametrosImpacto(float t, platform::Collision col) {
  const float v = Velocidad(col);
  bool cuenta_como_impacto = false;
  if (Etiqueta(col, "PlayerIA") && !impactando) {
    cuenta_como_impacto = v >= kVelocidadMinimaImpacto && v <= kVelocidadMaximaImpactoIA;
    if (!cuenta_como_impacto) co_return;
  } else if (Etiqueta(col, "Muro") && !impactando) {
    cuenta_como_impacto = v > kVelocidadMinimaImpacto;
    if (!cuenta_como_impacto) co_return;
  }
  if (script_control_sonidos_player) script_control_sonidos_player->EfectoSonidoImpacto(v);
  StartSequence(ActivarParticulasImpacto(col));
  if (!cuenta_como_impacto) co_return;
  impactando = true;
  co_await platform::WaitSeconds(t);
  impactando = false;
}

platform::Sequence Colisionador::ActivarParticulasImpacto(platform::Collision col) {
  platform::SceneObject* chispas = script_efectos_coche ? script_efectos_coche->GetChispasImpacto() : nullptr;
  if (!chispas || col.contacts.empty()) co_return;
  const platform::ContactPoint& contacto = col.contacts.front();
  chispas->transform().SetPositionAndRotation(
      contacto.point, platform::math::LookRotation(platform::Vector3(0, 1, 0), contacto.normal));
  chispas->SetActive(true);
  co_await platform::WaitSeconds(kDuracionChispas);
  chispas->SetActive(false);
}
