#include "camera/CarSmoothFollow.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/RigidBody.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "vehicle/EfectosCoche.h"

using platform::Vector3;
namespace math = platform::math;

namespace {

constexpr float kDistanciaInicial = 5.0f;  // m
constexpr float kAlturaInicial = 1.5f;     // m
constexpr float kTiempoSuavizadoMinimo = 0.0001f;  // s
constexpr float kGiroDerrape = 15.0f;              // degrees toward the drift
constexpr float kRapidezGiroDerrape = 5.0f;        // 1/s

float Rumbo(const platform::Transform& t) { return t.EulerAngles().y; }

// One step of critically damped smoothing of an angle in degrees (the goal is first moved
// to within 180° of the current value, so a heading crossing north turns the short way).
// The cubic is a close fit of exp(-x) that stays stable for any frame time. A step that
// would overshoot lands on the goal with its velocity at 0 / dt, which is NaN on a frame
// of zero length (the game paused): the callers guard against that.
float SuavizarAngulo(float actual, float objetivo, float& velocidad, float tiempo_suavizado, float dt) {
  objetivo = actual + math::DeltaAngle(actual, objetivo);
  const float omega = 2.0f / std::max(tiempo_suavizado, kTiempoSuavizadoMinimo);
  const float x = omega * dt;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float c = actual - objetivo;
  const float k = (velocidad + omega * c) * dt;
  velocidad = (velocidad - omega * k) * e;
  float resultado = objetivo + (c + k) * e;
  if ((objetivo > actual) == (resultado > objetivo)) {
    resultado = objetivo;
    velocidad = (resultado - objetivo) / dt;
  }
  return resultado;
}

// Keeps `campo` pointing only at something alive: a new value is watched through its
// handle, and one whose object has been destroyed reads as null.
template <class T, class Owner, class Dueno>
void Vigilar(T*& campo, T*& vigilado, platform::Handle<Owner>& vivo, Dueno dueno) {
  if (campo != vigilado) {
    vigilado = campo;
    vivo = campo ? dueno() : nullptr;
  } else if (campo && (!vivo || vivo->Destroyed())) {
    campo = vigilado = nullptr;
  }
}

}  // namespace

void CarSmoothFollow::OlvidarObjetivosDestruidos() {
  Vigilar(target, target_vigilado_, target_vivo_, [&] { return &target->object(); });
  Vigilar(rigidbody_target, rigidbody_vigilado_, rigidbody_vivo_, [&] { return rigidbody_target; });
  Vigilar(script_efectos_coche_player, efectos_vigilado_, efectos_vivo_, [&] { return script_efectos_coche_player; });
}

void CarSmoothFollow::OnStart() {
  platform::SceneObject* objetivo = platform::Objects::Find("ObjetivoCamaraPlayer");
  target = objetivo ? &objetivo->transform() : nullptr;
  if (platform::SceneObject* player = platform::Objects::FindWithTag("Player")) {
    rigidbody_target = player->GetComponent<platform::RigidBody>();
    script_efectos_coche_player = player->GetComponent<EfectosCoche>();
  }
  if (target) transform().SetRotation(target->Rotation());
  distancia = kDistanciaInicial;
  altura = kAlturaInicial;
}

void CarSmoothFollow::OnPhysicsStep() {
  OlvidarObjetivosDestruidos();
  if (rigidbody_target) velocidad_rigidbody = math::Magnitude(rigidbody_target->Velocity());
}

// After every per-frame update, so the car has already moved this frame.
void CarSmoothFollow::OnLateUpdate() {
  OlvidarObjetivosDestruidos();
  if (!target) return;
  const float dt = platform::Time::DeltaTime();
  altura_objetivo = target->Position().y + altura;
  altura_actual = transform().Position().y;
  SeguirRumbo(dt);
  altura_actual += (altura_objetivo - altura_actual) * math::Clamp01(smooth_altura * dt);
  const Vector3 punto = target->Position();
  posicion_objetivo = Vector3(punto.x, altura_actual, punto.z);
  SuavizarDistancia(dt);
  // The height is absolute: backing away does not lower or raise the camera.
  const float d = distancia_modificable_por_velocidad;
  const float a = angulo_actual * math::kDegToRad;
  posicion_objetivo += Vector3(-d * std::sin(a), 0.0f, -d * std::cos(a));
  transform().SetPosition(posicion_objetivo);
  transform().LookAt(punto);
}

// While the car tumbles high in the air the camera keeps its heading and the target point
// is held level; otherwise the heading eases toward the car's.
void CarSmoothFollow::SeguirRumbo(float dt) {
  if (haciendo_piruetas) {
    target->SetRotation(math::Identity());
    return;
  }
  if (activar_giro_camara_derape) GiroDerrape(dt);
  if (rigidbody_target) {
    target->SetRotation(rigidbody_target->Rotation() * math::AngleAxis(angulo_giro_derrape_, Vector3(0, 1, 0)));
  }
  angulo_objetivo = Rumbo(*target);
  const float actual = Rumbo(transform());
  const float rumbo = SuavizarAngulo(actual, angulo_objetivo, y_velocity, smooth_rotacion, dt);
  // A paused frame can give NaN (see SuavizarAngulo); a NaN heading would put the camera
  // nowhere for good, so the camera keeps its heading and the smoothing starts afresh.
  if (std::isnan(rumbo)) {
    angulo_actual = actual;
    y_velocity = 0;
  } else {
    angulo_actual = rumbo;
  }
}

// The swing is kept apart from the target's rotation, which the car's rotation replaces
// each frame, and added to the car's heading: the view leans into a scoring drift.
void CarSmoothFollow::GiroDerrape(float dt) {
  float meta = 0;
  const EfectosCoche* efectos = script_efectos_coche_player;
  if (efectos && efectos->GetDerrapandoVelocidadMinimaPuntuable()) {
    meta = efectos->GetDerrapandoDerecha() ? kGiroDerrape : -kGiroDerrape;
  }
  angulo_giro_derrape_ = math::Lerp(angulo_giro_derrape_, meta, kRapidezGiroDerrape * dt);
}

// The faster the car, the further back the camera sits.
void CarSmoothFollow::SuavizarDistancia(float dt) {
  const float meta = distancia + velocidad_rigidbody * multiplicador_distancia;
  const float d = SuavizarAngulo(distancia_modificable_por_velocidad, meta, z_velocity, smooth_distancia, dt);
  if (std::isnan(d)) {
    distancia_modificable_por_velocidad = distancia_modificable_por_velocidad_valida;
    // A NaN velocity would keep every later step NaN, freezing the distance after the pause.
    z_velocity = 0;
  } else {
    distancia_modificable_por_velocidad = d;
    distancia_modificable_por_velocidad_valida = d;
  }
}
