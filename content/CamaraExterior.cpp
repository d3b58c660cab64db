#include "content/CamaraExterior.h"

#include "camera/CarSmoothFollow.h"
#include "camera/EfectosCamara.h"
#include "camera/LenteVelocidad.h"
#include "content/HUDCarrera.h"
#include "content/PistaPruebasDecorado.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Component.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr float kSuavizadoAltura = 3;       // 1/s
constexpr float kSuavizadoDistancia = 0.3f;  // s
constexpr float kAlturaSalida = CamaraExterior::kAltura + 1.5f;

// The start point is only placed when its course is laid out, as the scene wakes; the
// camera takes its first place from it before anything is drawn.
class SituarCamaraEnSalida : public platform::Component {
 public:
  void OnStart() override {
    const SceneObject* salida = platform::Objects::Find("PuntoInstanciarPlayer");
    // Without a start point the camera keeps the place it was created with.
    if (!salida) return;
    const platform::Transform& punto = salida->transform();
    // For a level start at the origin facing +z, this and the 3 m lift put the camera at (0, 3,
    // -5).
    const Vector3 atras = punto.Forward() * -CamaraExterior::kDistancia;
    transform().SetPositionAndRotation(punto.Position() + atras + Vector3(0, kAlturaSalida, 0), punto.Rotation());
  }
};

}  // namespace

platform::Camera* CamaraExterior::Crear(platform::Scene& scene) {
  platform::RenderSettings::Reset();
  SceneObject* sol = scene.CreateObject("Luz_1");
  sol->transform().SetEulerAngles(Vector3(50, 30, 0));
  sol->AddComponent<platform::Light>();
  SceneObject* camara = scene.CreateObject("CamaraExterior");
  camara->SetTag("MainCamera");
  auto* vista = camara->AddComponent<platform::Camera>();
  vista->culling_mask &= ~(1u << HUDCarrera::kCapaMiniMapa);
  camara->AddComponent<SituarCamaraEnSalida>();
  auto* seguir = camara->AddComponent<CarSmoothFollow>();
  seguir->SetDistancia(kDistancia);
  seguir->SetAltura(kAltura);
  seguir->smooth_altura = kSuavizadoAltura;
  seguir->smooth_distancia = kSuavizadoDistancia;
  seguir->activar_giro_camara_derape = true;
  camara->AddComponent<EfectosCamara>();
  camara->AddComponent<LenteVelocidad>();  // after the follow: it works on the pose the follow gives
  PistaPruebasDecorado::Cielo();
  return vista;
}
