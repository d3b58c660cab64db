#include "camera/LenteVelocidad.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "vehicle/ControlCochePlayer.h"

namespace math = platform::math;

namespace {

constexpr float kMsAKmh = 3.6f;
// The view starts widening past town speed and is fully open at the top of a fast car.
constexpr float kInicioEnsanche = 60 / kMsAKmh;   // m/s
constexpr float kFinEnsanche = 230 / kMsAKmh;     // m/s
constexpr float kEnsancheMaximo = 8;              // degrees
constexpr float kRapidezLente = 3;                // 1/s: the lens follows the speed, it never jumps
// The shake is for the top end only, and faint: a few centimetres.
constexpr float kInicioTemblor = 200 / kMsAKmh;   // m/s
constexpr float kFinTemblor = 260 / kMsAKmh;      // m/s
constexpr float kAmplitudTemblor = 0.035f;        // m
constexpr double kFrecuenciaTemblor[] = {13.0, 17.0};  // Hz, off-beat so it never reads as a swing

// 0 below `desde`, 1 above `hasta`, eased in between.
float Rampa(float v, float desde, float hasta) {
  const float t = math::Clamp01((v - desde) / (hasta - desde));
  return t * t * (3 - 2 * t);
}

}  // namespace

float LenteVelocidad::CampoObjetivo(float base, float velocidad) {
  return base + kEnsancheMaximo * Rampa(velocidad, kInicioEnsanche, kFinEnsanche);
}

float LenteVelocidad::FuerzaTemblor(float velocidad) { return Rampa(velocidad, kInicioTemblor, kFinTemblor); }

void LenteVelocidad::OnStart() {
  if (!camara) camara = object().GetComponent<platform::Camera>();
  if (camara) campo_base = camara->field_of_view;
  if (platform::SceneObject* player = platform::Objects::FindWithTag("Player")) {
    script_control_coche_player = player->GetComponent<ControlCochePlayer>();
  }
}

float LenteVelocidad::Velocidad() const {
  const ControlCochePlayer* control = script_control_coche_player.get();
  return control ? control->GetVelocidadRigidbody() : 0.0f;
}

// Before the follow moves the camera: it must find the pose it left, not the shaken one.
void LenteVelocidad::OnUpdate() {
  transform().SetPosition(transform().Position() - temblor_);
  temblor_ = platform::Vector3(0);
}

void LenteVelocidad::OnLateUpdate() {
  if (!camara) return;
  const float dt = platform::Time::DeltaTime();
  const float velocidad = Velocidad();
  const float objetivo = CampoObjetivo(campo_base, velocidad);
  camara->field_of_view += (objetivo - camara->field_of_view) * math::Clamp01(kRapidezLente * dt);
  const float fuerza = FuerzaTemblor(velocidad);
  if (fuerza <= 0) return;
  fase_ += dt;
  const double a = 2 * M_PI * kFrecuenciaTemblor[0] * fase_;
  const double b = 2 * M_PI * kFrecuenciaTemblor[1] * fase_;
  temblor_ = transform().Up() * static_cast<float>(std::sin(a)) * (kAmplitudTemblor * fuerza) +
             transform().Right() * static_cast<float>(std::sin(b)) * (kAmplitudTemblor * fuerza * 0.6f);
  transform().SetPosition(transform().Position() + temblor_);
}
