/*
 * Registers one template per traffic car. Registration only stores a builder together with an
 * empty set of meshes and materials; the first copy built from a template fills that set, and
 * later copies reuse it while getting their own scene objects, body and collider. Dimensions come
 * from one table row per car, and heights are measured from the road level kSuelo, not from the
 * object's origin. The finished car hands its body object and both axles to ControlCocheIASimple,
 * which moves them from then on.
 */
#include "content/CochesTrafico.h"

#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "ai/ControlCocheIASimple.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

using platform::Color;
using platform::Mesh;
using platform::MeshBuilder;
using platform::Scene;
using platform::SceneObject;
using platform::Vector3;

namespace {

// Metres; the cabin's length and centre are shares of the car's length, its height a share
// of the body's height above the ground clearance.
struct Aspecto {
  float largo, ancho, alto, libre, radio_rueda, batalla, masa;
  // A negative cabina_z moves the cabin towards the rear, since the front axle sits at +z: -0.08
  // on a 3.90 m car puts its centre 0.31 m behind the middle.
  float cabina_largo, cabina_z, cabina_alto;
  Color pintura;
  bool rotulo_taxi;
};

constexpr Aspecto kAspectos[] = {
    // largo  ancho  alto   libre  radio  batalla masa   cab_l  cab_z   cab_h  pintura                  taxi
    {3.90f, 1.70f, 1.45f, 0.15f, 0.30f, 2.45f, 1100, 0.55f, -0.08f, 0.45f, {0.20f, 0.35f, 0.70f, 1}, false},
    {4.80f, 1.90f, 2.20f, 0.18f, 0.33f, 3.00f, 1900, 0.80f, -0.05f, 0.55f, {0.92f, 0.92f, 0.90f, 1}, false},
    {4.50f, 1.80f, 1.45f, 0.15f, 0.31f, 2.70f, 1350, 0.48f, -0.04f, 0.45f, {0.98f, 0.80f, 0.10f, 1}, true},
    {11.0f, 2.50f, 3.00f, 0.30f, 0.50f, 6.00f, 9000, 0.92f, 0.00f, 0.55f, {0.80f, 0.15f, 0.12f, 1}, false},
};
// Registrar pairs row i with name i. This checks only the count, so a reordered row would still
// compile and give a car another one's shape.
static_assert(std::size(kAspectos) == CochesTrafico::kPlantillas.size());

constexpr Color kCristal{0.07f, 0.09f, 0.12f, 1};
constexpr Color kNeumatico{0.08f, 0.08f, 0.08f, 1};
constexpr Color kRotulo{0.95f, 0.95f, 0.93f, 1};
// Roof thickness, taken out of the cabin's share so that the car's total height stays at alto.
constexpr float kTecho = 0.06f;

// Turns first and moves second, so a part rotates about its own centre and not about the car's
// origin.
glm::mat4 En(Vector3 p, Vector3 giro = Vector3(0)) {
  return glm::translate(glm::mat4(1), p) * glm::mat4_cast(platform::math::Euler(giro));
}

// Built on a template's first copy and shared by the rest.
struct Mallas {
  std::shared_ptr<Mesh> carroceria, cristales, eje;
  std::shared_ptr<platform::Material> pintura, cristal, neumatico;
};

// Copies the mesh to the heap, because the pieces are assembled in locals of Construir and must
// outlive it.
std::shared_ptr<Mesh> Compartida(Mesh& malla, const std::string& nombre) {
  auto m = std::make_shared<Mesh>(malla);
  m->name = nombre;
  m->Changed();
  return m;
}

float AltoCaja(const Aspecto& a) { return (a.alto - a.libre) * (1 - a.cabina_alto); }

Mallas Construir(const Aspecto& a, const std::string& nombre) {
  Mesh carroceria, cristales, eje;
  const float caja = AltoCaja(a), base = CochesTrafico::kSuelo + a.libre + caja;
  const float cabina = a.alto - a.libre - caja - kTecho, cl = a.largo * a.cabina_largo, cz = a.largo * a.cabina_z;
  carroceria.Append(*MeshBuilder::Box({a.ancho, caja, a.largo}), En({0, base - caja / 2, 0}));
  cristales.Append(*MeshBuilder::Box({a.ancho * 0.92f, cabina, cl}), En({0, base + cabina / 2, cz}));
  carroceria.Append(*MeshBuilder::Box({a.ancho * 0.94f, kTecho, cl + 0.04f}), En({0, base + cabina + kTecho / 2, cz}));
  if (a.rotulo_taxi) {
    // The sign belongs to the body mesh, so it brings its own colour; 0.08 is half its height,
    // which rests it on the roof.
    carroceria.Append(*MeshBuilder::Box({0.6f, 0.16f, 0.25f}), En({0, base + cabina + kTecho + 0.08f, cz}), kRotulo);
  }
  // Both wheels of an axle in one mesh centred on the axle, which the control spins.
  for (float lado : {-1.0f, 1.0f}) {
    // The 90 degree turn lays the cylinder along the axle. Its centre is 0.1 inside the body's
    // side and its half width is 0.11, so the tyre shows 0.01 outside.
    eje.Append(*MeshBuilder::Cylinder(a.radio_rueda, 0.22f, 16), En({lado * (a.ancho / 2 - 0.1f), 0, 0}, {0, 0, 90}));
  }
  return {Compartida(carroceria, nombre + "/Carroceria"), Compartida(cristales, nombre + "/Cristales"),
          Compartida(eje, nombre + "/Ruedas"), std::make_shared<platform::Material>(nombre + "/Pintura", a.pintura),
          std::make_shared<platform::Material>(nombre + "/Cristal", kCristal),
          std::make_shared<platform::Material>(nombre + "/Neumatico", kNeumatico)};
}

SceneObject* Pieza(Scene& scene, SceneObject* padre, const char* nombre, std::shared_ptr<Mesh> malla,
                   std::shared_ptr<platform::Material> material, Vector3 sitio = Vector3(0)) {
  SceneObject* o = scene.CreateObject(nombre, padre);
  o->transform().SetLocalPosition(sitio);
  o->AddComponent<platform::MeshRenderer>(std::move(malla), std::move(material));
  return o;
}

SceneObject* ConstruirCoche(Scene& scene, const Aspecto& a, const std::string& nombre, Mallas& mallas) {
  // An empty body mesh means that no copy has been built yet. The result goes through the
  // reference into the set held by the registration, so it lasts beyond this call.
  if (!mallas.carroceria) mallas = Construir(a, nombre);
  SceneObject* coche = scene.CreateObject(nombre.substr(nombre.find('/') + 1));
  coche->SetTag(CochesTrafico::kTag);
  auto* cuerpo = coche->AddComponent<platform::RigidBody>(a.masa);
  cuerpo->SetKinematic(true);
  cuerpo->SetUseGravity(false);
  const float alto = a.alto - a.libre;
  // One full-length box from the ground clearance to the roof, so the space above the bonnet
  // collides too, while a taxi's sign sticks out of it.
  coche->AddComponent<platform::BoxCollider>(Vector3(a.ancho, alto, a.largo),
                                             Vector3(0, CochesTrafico::kSuelo + a.libre + alto / 2, 0));
  // The wheels hang under the body, so hiding the body far away hides them too.
  SceneObject* mesh = scene.CreateObject("Mesh", coche);
  Pieza(scene, mesh, "Carroceria", mallas.carroceria, mallas.pintura);
  Pieza(scene, mesh, "Cristales", mallas.cristales, mallas.cristal);
  // One radius above the road, so the tyres touch it: -0.33 + 0.30 = -0.03 in the first row.
  const float eje_y = CochesTrafico::kSuelo + a.radio_rueda;
  auto* control = coche->AddComponent<ControlCocheIASimple>();
  control->mesh = mesh;
  control->ruedas_delanteras =
      Pieza(scene, mesh, "RuedasDelanteras", mallas.eje, mallas.neumatico, {0, eje_y, a.batalla / 2});
  control->ruedas_traseras =
      Pieza(scene, mesh, "RuedasTraseras", mallas.eje, mallas.neumatico, {0, eje_y, -a.batalla / 2});
  return coche;
}

}  // namespace

void CochesTrafico::Registrar() {
  for (size_t i = 0; i < std::size(kAspectos); ++i) {
    const std::string nombre = kPlantillas[i];
    // Each template has its own set, held by shared pointer so that copies of the stored builder
    // still refer to the same meshes.
    auto mallas = std::make_shared<Mallas>();
    platform::Resources::RegisterTemplate(
        nombre, [i, nombre, mallas](Scene& scene) { return ConstruirCoche(scene, kAspectos[i], nombre, *mallas); });
  }
}
