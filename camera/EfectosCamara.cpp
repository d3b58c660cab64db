#include "camera/EfectosCamara.h"

#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "vehicle/ControlCochePlayer.h"
#include "vehicle/EfectosCoche.h"

namespace math = platform::math;

namespace {

constexpr float kSubida = 2.0f;               // m above the start height while in the air
constexpr float kRapidezSubida = 0.5f;        // 1/s
constexpr float kVelocidadBache = 20.0f;      // m/s: landing faster than this bumps the view
constexpr float kBajada = 0.5f;               // m below the start height at the bottom of the bump
constexpr float kFondoBache = 0.45f;          // m: near enough the bottom to turn back
constexpr float kRapidezBajada = 20.0f;       // 1/s
constexpr float kRapidezVuelta = 5.0f;        // 1/s

float Acercar(float y, float meta, float f) { return y + (meta - y) * math::Clamp01(f); }

}  // namespace

void EfectosCamara::OnStart() {
  if (platform::SceneObject* player = platform::Objects::FindWithTag("Player")) {
    script_control_coche_player = player->GetComponent<ControlCochePlayer>();
    script_efectos_coche_player = player->GetComponent<EfectosCoche>();
  }
  if (!punto_objetivo_camara) punto_objetivo_camara = platform::Objects::Find("ObjetivoCamaraPlayer");
  if (punto_objetivo_camara) posicion_inicial = punto_objetivo_camara->transform().LocalPosition();
}

void EfectosCamara::OnUpdate() {
  if (!punto_objetivo_camara) return;
  platform::Transform& punto = punto_objetivo_camara->transform();
  const platform::Vector3 local = punto.LocalPosition();
  const float dt = platform::Time::DeltaTime();
  const EfectosCoche* efectos = script_efectos_coche_player;
  const bool saltando = efectos && efectos->GetSaltando();
  const bool sobre_suelo = efectos && efectos->GetSobreSuelo();
  float y = local.y;
  if (saltando && !sobre_suelo) {
    subir_objetivo_camara = true;
    punto_a_origen = false;
  }
  if (sobre_suelo) {
    subir_objetivo_camara = false;
    y = Aterrizaje(y, dt);
  } else if (subir_objetivo_camara) {
    y = Acercar(y, posicion_inicial.y + kSubida, kRapidezSubida * dt);
  } else {
    y = Aterrizaje(y, dt);
  }
  if (punto_a_origen) y = Acercar(y, posicion_inicial.y, kRapidezVuelta * dt);
  punto.SetLocalPosition(platform::Vector3(local.x, y, local.z));
}

// A fast landing dips the point toward half a metre below its start, then lets it return.
float EfectosCamara::Aterrizaje(float y, float dt) {
  const float velocidad = script_control_coche_player ? script_control_coche_player->GetVelocidadRigidbody() : 0.0f;
  if (punto_a_origen || velocidad <= kVelocidadBache) {
    punto_a_origen = true;
    return y;
  }
  y = Acercar(y, posicion_inicial.y - kBajada, kRapidezBajada * dt);
  if (y < posicion_inicial.y - kFondoBache) punto_a_origen = true;
  return y;
}
