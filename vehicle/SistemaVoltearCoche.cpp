#include "vehicle/SistemaVoltearCoche.h"

#include "platform/input/Input.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "vehicle/EfectosCoche.h"

namespace {

// A pose above this height is a ramp or a roof, not the road to come back to.
constexpr float kAlturaMaximaPosicionCorrecta = 1.0f;

}  // namespace

void SistemaVoltearCoche::OnStart() {
  player = platform::Objects::FindWithTag("Player");
  if (!player) return;
  rb_player = player->GetComponent<platform::RigidBody>();
  script_efectos_coche = player->GetComponent<EfectosCoche>();
  posicion_correcta = player->transform().Position();
  rotacion_correcta = player->transform().Rotation();
}

void SistemaVoltearCoche::OnUpdate() {
  for (const platform::Touch& touch : platform::Input::Touches()) {
    if (touch.phase != platform::TouchPhase::began) continue;
    input_position = touch.position;
    if (boton_voltear_coche && boton_voltear_coche->HitTest(input_position)) boton_voltear_coche_pulsado = true;
  }
  // Acting on release, once every finger is off, keeps a thumb resting on a pedal from
  // turning a half-finished tap into a recovery.
  if (platform::Input::TouchCount() == 0 && boton_voltear_coche_pulsado) {
    boton_voltear_coche_pulsado = false;
    if (script_efectos_coche && !script_efectos_coche->GetSobreSuelo()) RecuperarPosicionCorrecta();
  }
  tiempo_guardar_posicion += platform::Time::DeltaTime();
  if (tiempo_guardar_posicion > retardo_guardar_posicion) {
    tiempo_guardar_posicion = 0;
    GuardarPosicionCorrecta();
  }
}

void SistemaVoltearCoche::GuardarPosicionCorrecta() {
  if (!player || !script_efectos_coche || !script_efectos_coche->GetSobreSuelo()) return;
  const platform::Vector3 posicion = player->transform().Position();
  if (posicion.y >= kAlturaMaximaPosicionCorrecta) return;
  posicion_correcta = posicion;
  rotacion_correcta = player->transform().Rotation();
}

void SistemaVoltearCoche::RecuperarPosicionCorrecta() {
  if (!player) return;
  player->transform().SetPositionAndRotation(posicion_correcta, rotacion_correcta);
  if (rb_player) rb_player->SetVelocity(platform::Vector3(0));
}
