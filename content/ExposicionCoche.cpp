#include "content/ExposicionCoche.h"

#include <cmath>
#include <memory>
#include <string>

#include "camera/GiroCamaraMenu.h"
#include "camera/MantenerRotacionPosicionEntreEscenas.h"
#include "camera/ModificadorAnguloCamara.h"
#include "content/TexturasMenu.h"
#include "menus/RuedaCochesExposicion.h"
#include "platform/input/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "state/VariablesGlobalesCoches.h"
#include "vehicle/Rueda.h"

using platform::Color;
using platform::Material;
using platform::MeshBuilder;
using platform::Scene;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;
namespace math = platform::math;

namespace {

// ---- The room --------------------------------------------------------------------------
constexpr Color kAmbiente{0.42f, 0.44f, 0.50f, 1};
constexpr Color kSuelo{0.10f, 0.11f, 0.14f, 1};
constexpr Color kTarima{0.20f, 0.21f, 0.25f, 1};  // the turntable the car stands on
constexpr float kRadioSuelo = 40;
// The floor fades into the backdrop before its edge.
constexpr float kNieblaDesde = 12;
constexpr float kNieblaHasta = 30;
constexpr float kRadioTarima = 3.8f;
constexpr float kAlturaTarima = 0.004f;  // over the floor, so the two never fight for a pixel
const Vector3 kLuz{52, -35, 0};          // degrees: from above, ahead and to the left

struct Sombra {
  const char* nombre;
  Vector2 tamano;  // metres across and along the car
};
constexpr Sombra kSombraTurismos{"SombraTurismos", {2.7f, 5.6f}};
constexpr Sombra kSombraOffroads{"SombraOffroads", {3.0f, 5.8f}};
constexpr float kAlturaSombra = 0.01f;

// ---- The camera --------------------------------------------------------------------------
// The container turns at the car's middle; the arm holds the camera off to the front, a
// little above, looking down at the car. The paint panel's viewpoint swings the car to the
// left of the screen, clear of the panel on the right.
const Vector3 kCentroCoche{0, 0.6f, 0};
const Vector3 kBrazo{0, 1.1f, 9.0f};
const Vector3 kMiraBrazo{0, 0.35f, 0};                    // over the car's middle, which so shows a little low
const Vector3 kPuntoVistaModificaciones{0, 0.1f, -1.2f};  // in the arm's frame
constexpr float kAnguloModificaciones = 10;               // degrees of heading
constexpr float kVelocidadCambioAngulo = 2.5f;
// The view's height on a 16:9 screen; narrower screens keep its width and see taller.
constexpr float kCampoVision = 30;
constexpr float kAspectoBase = 16.0f / 9.0f;

std::shared_ptr<Material> Superficie(const char* nombre, Color color) {
  return std::make_shared<Material>(nombre, color);
}

void CrearSala(Scene& scene, SceneObject* raiz, Color fondo) {
  platform::RenderSettings::Reset();
  platform::RenderSettings& r = platform::RenderSettings::Current();
  r.ambient_light = kAmbiente;
  r.fog = true;
  r.fog_mode = platform::FogMode::linear;
  r.fog_color = fondo;
  r.fog_start_distance = kNieblaDesde;
  r.fog_end_distance = kNieblaHasta;
  SceneObject* suelo = scene.CreateObject("Suelo", raiz);
  suelo->AddComponent<platform::MeshRenderer>(MeshBuilder::Disc(kRadioSuelo, 64), Superficie("Suelo", kSuelo), true);
  suelo->AddComponent<platform::BoxCollider>(Vector3(2 * kRadioSuelo, 1, 2 * kRadioSuelo), Vector3(0, -0.5f, 0));
  SceneObject* tarima = scene.CreateObject("Tarima", raiz);
  tarima->transform().SetLocalPosition(Vector3(0, kAlturaTarima, 0));
  tarima->AddComponent<platform::MeshRenderer>(MeshBuilder::Disc(kRadioTarima, 64), Superficie("Tarima", kTarima),
                                               true);
  SceneObject* luz = scene.CreateObject("Luz", raiz);
  luz->transform().SetRotation(math::Euler(kLuz));
  luz->AddComponent<platform::Light>();
}

float CampoVision() {
  const float aspecto = static_cast<float>(platform::Screen::Width()) / static_cast<float>(platform::Screen::Height());
  if (aspecto >= kAspectoBase) return kCampoVision;
  const float mitad = std::tan(kCampoVision * 0.5f * math::kDegToRad) * kAspectoBase / aspecto;
  return 2 * std::atan(mitad) * math::kRadToDeg;
}

// The car's middle is seen this far under the view's axis; the container's turn about the
// vertical changes nothing of it.
float AnguloBajoElEje() {
  const Vector3 eje = kMiraBrazo - kBrazo;
  const Vector3 coche = -kBrazo;  // the container stands at the car's middle
  const auto inclinacion = [](Vector3 v) { return std::atan2(-v.y, std::hypot(v.x, v.z)); };
  return inclinacion(coche) - inclinacion(eje);
}

// The camera ends at the container's local origin so that ModificadorAnguloCamara, which
// brings it back to its parent's origin, has the arm as that parent. It clears to the menu
// camera's colour and turns at its rate, as on every menu screen.
SceneObject* CrearCamara(Scene& scene, ExposicionCoche& e, const platform::Camera& menu, float giro) {
  SceneObject* contenedor = scene.CreateObject("ContenedorCamara");
  contenedor->transform().SetPosition(kCentroCoche);
  contenedor->AddComponent<MantenerRotacionPosicionEntreEscenas>();
  contenedor->AddComponent<GiroCamaraMenu>()->velocidad_giro = giro;
  SceneObject* brazo = scene.CreateObject("BrazoCamara", contenedor);
  brazo->transform().SetLocalPosition(kBrazo);
  brazo->transform().SetLocalRotation(math::LookRotation(kMiraBrazo - kBrazo));
  SceneObject* camara = scene.CreateObject("CamaraGaraje", brazo);
  camara->SetTag("MainCamera");
  auto* c = camara->AddComponent<platform::Camera>();
  c->clear_flags = menu.clear_flags;
  c->background_color = menu.background_color;
  c->field_of_view = CampoVision();
  SceneObject* punto = scene.CreateObject("PuntoVistaModificaciones", brazo);
  punto->transform().SetLocalPosition(kPuntoVistaModificaciones);
  e.modificador_angulo_camara = camara->AddComponent<ModificadorAnguloCamara>();
  e.modificador_angulo_camara->angulo_modificaciones_coche = kAnguloModificaciones;
  e.modificador_angulo_camara->velocidad_cambio_angulo = kVelocidadCambioAngulo;
  e.modificador_angulo_camara->posicion_objetivo_camara = &punto->transform();
  return contenedor;
}

// ---- The cars ------------------------------------------------------------------------------

// What shows the car and what holds it on its wheels; everything else of the template
// (driving, sounds, effects, its report) would act in the race's place.
bool DeExposicion(const platform::Component& c) {
  return dynamic_cast<const platform::MeshRenderer*>(&c) || dynamic_cast<const platform::Collider*>(&c) ||
         dynamic_cast<const platform::RigidBody*>(&c) || dynamic_cast<const platform::WheelCollider*>(&c) ||
         dynamic_cast<const RuedaCochesExposicion*>(&c);
}

// The race's wheel model spins and steers with its physics wheel; on show it only stands
// on the floor where its physics wheel puts it.
void Desmontar(Scene& scene, SceneObject& o) {
  if (const auto* rueda = o.GetComponent<Rueda>()) {
    o.AddComponent<RuedaCochesExposicion>()->wheel_collider_rueda = rueda->wheel_collider_rueda;
  }
  for (const auto& c : o.Components()) {
    if (!DeExposicion(*c)) scene.Destroy(c.get());
  }
  for (platform::Transform* hijo : o.transform().Children()) Desmontar(scene, hijo->object());
}

std::string Ruta(int indice_clase, int indice_coche) {
  return "Coches_Player/Clase_" + std::to_string(indice_clase) + "/Coche_Player_" + std::to_string(indice_coche);
}

// What is left of a car template on show: how it looks and what holds it on its wheels.
SceneObject* ModeloExpuesto(Scene& scene, int indice_clase, int indice_coche) {
  SceneObject* coche = scene.Instantiate(Ruta(indice_clase, indice_coche));
  if (!coche) return nullptr;
  coche->SetName("CocheExposicion_" + std::to_string(indice_clase) + "_" + std::to_string(indice_coche));
  coche->SetTag("Untagged");  // nothing in the menus is the player
  Desmontar(scene, *coche);
  // Held where it stands: a car on show neither rolls nor settles.
  if (auto* cuerpo = coche->GetComponent<platform::RigidBody>()) cuerpo->SetKinematic(true);
  return coche;
}

}  // namespace

float ExposicionCoche::AlturaCocheEnPantalla() {
  const float mitad = std::tan(CampoVision() * 0.5f * math::kDegToRad);
  return 0.5f - std::tan(AnguloBajoElEje()) / (2 * mitad);
}

ExposicionCoche ExposicionCoche::Crear(Scene& scene, SceneObject& camara_menu) {
  ExposicionCoche e;
  const platform::Camera* menu = camara_menu.GetComponent<platform::Camera>();
  const GiroCamaraMenu* giro = camara_menu.GetComponent<GiroCamaraMenu>();
  if (!menu || !giro) return e;
  // A world of its own: the cars' wheels find the floor in it, and nothing of the last race.
  platform::Engine::Current().SetPhysics(std::make_unique<platform::PhysicsWorld>());
  SceneObject* sala = scene.CreateObject("Exposicion");
  CrearSala(scene, sala, menu->background_color);
  e.sombra_turismos = CrearSombra(scene, sala, kSombraTurismos.nombre, kSombraTurismos.tamano);
  e.sombra_offroads = CrearSombra(scene, sala, kSombraOffroads.nombre, kSombraOffroads.tamano);
  for (int clase = 1; clase <= kClases; ++clase) {
    for (int coche = 0; coche < VariablesGlobalesCoches::GetNumeroCochesClase(clase); ++coche) {
      // A car whose template is missing keeps its place in the class, shown as nothing.
      SceneObject* modelo = ModeloExpuesto(scene, clase, coche);
      if (modelo) {
        modelo->transform().SetParent(&sala->transform(), false);
        modelo->SetActive(false);
      }
      e.modelos[static_cast<size_t>(clase - 1)].push_back(modelo);
    }
  }
  e.contenedor_camara = CrearCamara(scene, e, *menu, giro->velocidad_giro);
  scene.Destroy(&camara_menu);
  return e;
}

// The shadow picture's long side runs along its x: a quarter turn puts it along the car.
SceneObject* ExposicionCoche::CrearSombra(Scene& scene, SceneObject* padre, const char* nombre, Vector2 tamano) {
  SceneObject* sombra = scene.CreateObject(nombre, padre);
  sombra->transform().SetLocalPosition(Vector3(0, kAlturaSombra, 0));
  sombra->transform().SetLocalRotation(math::Euler(0, 90, 0));
  auto material = Superficie(nombre, Color{1, 1, 1, 1});
  material->shading = Material::Shading::unlit;
  material->blend = Material::Blend::alpha;
  material->SetMainTexture(TexturasMenu::Get().sombra_coche);
  sombra->AddComponent<platform::MeshRenderer>(MeshBuilder::Plane(Vector2(tamano.y, tamano.x)), material);
  return sombra;
}
