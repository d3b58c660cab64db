/*
 * Drives a traffic car directly through its transform. Each frame it turns part of the way toward
 * the active waypoint, advances along its own forward axis and, once close enough, takes the next
 * waypoint from the current one. It then refreshes the distance to the player, which decides wheel
 * spin and body visibility. A stop raises one shared flag that freezes car and wheels until a
 * timed sequence clears it.
 */
#include "ai/ControlCocheIASimple.h"

#include <limits>

#include "ai/Waypoint.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

using platform::Quaternion;
using platform::Time;
using platform::Vector3;

void ControlCocheIASimple::OnCreate() {
  RegisterMessage(kMensajeParar, [this](const platform::MessageArgument&) { SetParar(); });
}

// Switching the car's block off stops its timed sequences: a car switched off while
// stopped would otherwise never move again.
void ControlCocheIASimple::OnEnable() {
  // A stop whose timer is still running is left to end by itself.
  if (parar && RunningSequences() == 0) ReestablecerMovimiento();
}

// The car runs at one height for good: it only ever turns about the vertical and moves
// along its own forward axis.
void ControlCocheIASimple::OnStart() {
  player = platform::Objects::FindWithTag("Player");
  Vector3 p = transform().Position();
  p.y = kAltura;
  transform().SetPosition(p);
}

void ControlCocheIASimple::OnUpdate() {
  Waypoint* objetivo = active_waypoint.get();
  if (objetivo) {
    const Vector3 destino = objetivo->transform().Position();
    MoverseHacia(destino);
    // Height counts here although the steering ignores it: with the default 5, a waypoint 4 above
    // the car is reached only within 3 horizontally.
    if (glm::length(destino - transform().Position()) < distancia_minima_punto) {
      active_waypoint = objetivo->ActivarSiguienteWaypoint();
    }
  }
  GiroRuedas();
}

void ControlCocheIASimple::MoverseHacia(Vector3 position) {
  if (Time::TimeScale() == 0 || parar) return;
  platform::Transform& t = transform();
  const Vector3 direccion = Vector3(position.x, t.Position().y, position.z) - t.Position();
  const float dt = Time::DeltaTime();
  if (glm::length(direccion) > 0) {
    const Quaternion hacia = platform::math::LookRotation(direccion);
    // At the default 2, a 0.02 s frame closes 4% of the remaining turn, so the car follows a
    // curve.
    const Quaternion girada = platform::math::Slerp(t.Rotation(), hacia, velocidad_rotacion_actual * dt);
    t.SetRotation(platform::math::Euler(0, platform::math::EulerAngles(girada).y, 0));
  }
  t.SetPosition(t.Position() + t.Forward() * (velocidad * dt));
}

void ControlCocheIASimple::GiroRuedas() {
  const platform::SceneObject* p = player.get();
  // Infinity fails both distance tests below: without a player the wheels rest and the body is
  // hidden.
  distancia_al_player = p ? glm::length(p->transform().Position() - transform().Position())
                          : std::numeric_limits<float>::infinity();
  if (!parar && distancia_al_player < kDistanciaGiroRuedas && ruedas_delanteras) {
    ruedas_delanteras->transform().Rotate(Vector3(kGiroRuedas * Time::DeltaTime(), 0, 0));
    if (ruedas_traseras) ruedas_traseras->transform().SetLocalRotation(ruedas_delanteras->transform().LocalRotation());
  }
  const bool visible = distancia_al_player < kDistanciaMostrarMesh;
  if (mesh && mesh->ActiveSelf() != visible) mesh->SetActive(visible);
}

void ControlCocheIASimple::SetWaypointActivo(Waypoint* wp) { active_waypoint = wp; }

void ControlCocheIASimple::SetParar() { StartSequence(Parar()); }

platform::Sequence ControlCocheIASimple::Parar() {
  parar = true;
  // With hits at 0 s and 3 s the car moves again at 5 s; the second wake at 8 s merely clears the
  // flag again.
  co_await platform::WaitSeconds{kTiempoParado};
  ReestablecerMovimiento();
}
