/*
 * Builds the meshes of the posts and pick-ups once, at registration, and leaves behind templates
 * that share them. Registrar walks two tables whose rows pair a template path with a name and a
 * function that makes the geometry. A post's function writes into one mesh per material and a
 * pick-up's returns a single mesh. The registered lambdas keep those meshes by shared pointer but
 * refer back to the table row, so the rows have to outlive the templates.
 */
#include "content/world/ElementosCiudad.h"

#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/world/MallaCiudad.h"
#include "content/world/MaterialesCiudad.h"
#include "content/world/MundoGenerado.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "world/Item.h"
#include "world/RotorPivot.h"

using platform::Color;
using platform::MeshBuilder;
using platform::Scene;
using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr Color kPoste{0.22f, 0.23f, 0.25f, 1};

glm::mat4 En(Vector3 p) { return glm::translate(glm::mat4(1), p); }
// Discs and cylinders stand on +y; turned to face +z.
glm::mat4 DeFrente(Vector3 p) { return glm::rotate(En(p), glm::radians(90.0f), Vector3(1, 0, 0)); }

// `colision` is the size of the box; its centre is worked out when the template is placed.
struct Mueble {
  const char* ruta;
  const char* nombre;
  Vector3 colision;  // the post's box, standing on the point
  std::function<void(MallasPorMaterial&)> dibujar;
};

// Only what can be seen: posts without their ends (on the ground, into a housing or an
// arm), lamps and signs as their faces.
void Semaforo(MallasPorMaterial& m) {
  // The open top of the post ends at 3.1, exactly where the housing's underside begins; change one
  // height and the other has to follow.
  m[MaterialCiudad::metal].Poste({0, 0, 0}, 0.09f, 3.1f, kPoste, 8);
  m[MaterialCiudad::metal].Caja({-0.24f, 3.1f, -0.16f}, {0.24f, 4.4f, 0.16f}, {0.12f, 0.12f, 0.12f, 1}, {1, 1});
  const Color luces[] = {{0.35f, 0.05f, 0.05f, 1}, {0.35f, 0.25f, 0.05f, 1}, {0.2f, 1.0f, 0.35f, 1}};
  // The lamps sit at 4.1, 3.7 and 3.3, and 0.03 in front of the housing's face at z 0.16, so the
  // two surfaces do not fight for the same depth.
  for (int i = 0; i < 3; ++i) m[MaterialCiudad::luces].DiscoVertical({0, 4.1f - 0.4f * i, 0.19f}, 0.13f, luces[i], 12);
}

void SenalTrafico(MallasPorMaterial& m) {
  const Color rojo{0.85f, 0.12f, 0.12f, 1};
  m[MaterialCiudad::metal].Poste({0, 0, 0}, 0.05f, 2.55f, kPoste, 6);
  m[MaterialCiudad::metal].DiscoVertical({0, 2.55f, 0.08f}, 0.42f, rojo, 16);
  // A disc has a single face, so the back of the sign is a second one, turned to -z.
  m[MaterialCiudad::metal].DiscoVertical({0, 2.55f, 0.04f}, 0.42f, rojo, 16, -1);
  // Lies 0.015 ahead of the red disc and is 0.10 smaller in radius, which leaves the red showing
  // as a ring.
  m[MaterialCiudad::metal].DiscoVertical({0, 2.55f, 0.095f}, 0.32f, {0.96f, 0.96f, 0.96f, 1}, 16);
}

void Farola(MallasPorMaterial& m) {
  m[MaterialCiudad::metal].Poste({0, 0, 0}, 0.1f, 7.85f, kPoste, 8);
  m[MaterialCiudad::metal].Caja({-0.06f, 7.85f, 0}, {0.06f, 8.0f, 2.4f}, kPoste, {1, 1});
  // The lamp hangs under the arm: its top, 7.85, is the arm's underside, and it reaches 0.2 past
  // the arm's end.
  m[MaterialCiudad::luces].Caja({-0.25f, 7.65f, 1.9f}, {0.25f, 7.85f, 2.6f}, {1.0f, 0.92f, 0.7f, 1}, {1, 1});
}

// The rows hold std::function, so they are filled during static initialisation; Registrar should
// not be called from another file's static initialiser.
const Mueble kMuebles[] = {
    {MundoGenerado::kSemaforo, "Semaforo", {0.5f, 4.4f, 0.4f}, Semaforo},
    {MundoGenerado::kSenalTrafico, "Senal_Trafico", {0.2f, 2.6f, 0.2f}, SenalTrafico},
    {MundoGenerado::kFarola, "Farola", {0.3f, 8, 0.3f}, Farola},
};

struct Recogible {
  const char* ruta;
  const char* nombre;
  TipoItem tipo;
  std::function<std::shared_ptr<platform::Mesh>()> modelo;
};

std::shared_ptr<platform::Mesh> Moneda() {
  MallaCiudad m("Moneda");
  // The second cylinder is narrower but thicker (0.22 against 0.18), so its ends stand out from
  // the first's instead of sharing their plane.
  m.Anadir(*MeshBuilder::Cylinder(0.7f, 0.18f, 20), DeFrente({0, 0, 0}), {1.0f, 0.80f, 0.15f, 1});
  m.Anadir(*MeshBuilder::Cylinder(0.45f, 0.22f, 20), DeFrente({0, 0, 0}), {1.0f, 0.92f, 0.45f, 1});
  return m.Terminar();
}

std::shared_ptr<platform::Mesh> Ficha() {
  MallaCiudad m("Ficha");
  m.Anadir(*MeshBuilder::Cylinder(0.65f, 0.25f, 6), DeFrente({0, 0, 0}), {0.25f, 0.85f, 1.0f, 1});
  m.Anadir(*MeshBuilder::Cylinder(0.35f, 0.3f, 6), DeFrente({0, 0, 0}), {0.85f, 0.35f, 1.0f, 1});
  return m.Terminar();
}

std::shared_ptr<platform::Mesh> Bombona(Color color) {
  MallaCiudad m("Bombona");
  m.Anadir(*MeshBuilder::Cylinder(0.32f, 1.0f, 12), En({0, 0, 0}), color);
  m.Anadir(*MeshBuilder::Cylinder(0.14f, 0.25f, 8), En({0, 0.6f, 0}), {0.8f, 0.8f, 0.8f, 1});
  return m.Terminar();
}

const Recogible kRecogibles[] = {
    {MundoGenerado::kItemCreditos, "Item_Creditos", TipoItem::creditos, Moneda},
    {MundoGenerado::kItemFichas, "Item_Fichas", TipoItem::fichas, Ficha},
    {MundoGenerado::kItemNitro0, "Item_Nitro_0", TipoItem::nitro_0, [] { return Bombona({0.2f, 0.45f, 1.0f, 1}); }},
    {MundoGenerado::kItemNitro1, "Item_Nitro_1", TipoItem::nitro_1, [] { return Bombona({1.0f, 0.45f, 0.15f, 1}); }},
};

constexpr float kGiroItems = 120;  // degrees per second
// Far wider than the models, whose largest radius is 0.7, so a car need not hit the model itself.
constexpr Vector3 kVolumenItems{3, 3, 3};

void RegistrarMueble(const Mueble& mueble) {
  std::vector<std::pair<MaterialCiudad, std::shared_ptr<platform::Mesh>>> mallas;
  MallasPorMaterial escritura(mueble.nombre);
  mueble.dibujar(escritura);
  escritura.Terminar([&](MaterialCiudad m, std::shared_ptr<platform::Mesh> malla) { mallas.emplace_back(m, malla); });
  // `mueble` is captured by reference, which holds only because the rows are static; `mallas` is
  // copied, so each placed post shares the same meshes.
  platform::Resources::RegisterTemplate(mueble.ruta, [&mueble, mallas](Scene& scene) {
    SceneObject* raiz = scene.CreateObject(mueble.nombre);
    raiz->SetTag("Muro");
    // The root is at the foot of the post, so the box is raised by half its height: 4.4 high gives
    // a centre at 2.2.
    raiz->AddComponent<platform::BoxCollider>(mueble.colision, Vector3(0, mueble.colision.y / 2, 0));
    for (const auto& [material, malla] : mallas) {
      raiz->AddComponent<platform::MeshRenderer>(malla, MaterialesCiudad::Get(material), true);
    }
    return raiz;
  });
}

void RegistrarRecogible(const Recogible& r) {
  const auto malla = r.modelo();
  platform::Resources::RegisterTemplate(r.ruta, [&r, malla](Scene& scene) {
    SceneObject* raiz = scene.CreateObject(r.nombre);
    raiz->AddComponent<platform::BoxCollider>(kVolumenItems)->is_trigger = true;
    raiz->AddComponent<Item>()->tipo_item = r.tipo;
    // The spin is given to a child, so the root that carries the trigger and the Item keeps its
    // own heading.
    SceneObject* modelo = scene.CreateObject("Modelo", raiz);
    modelo->AddComponent<platform::MeshRenderer>(malla, MaterialesCiudad::Get(MaterialCiudad::item));
    auto* giro = modelo->AddComponent<RotorPivot>();
    giro->pivot = modelo;
    giro->velocidad_rotacion = kGiroItems;
    return raiz;
  });
}

}  // namespace

void ElementosCiudad::Registrar() {
  for (const Mueble& m : kMuebles) RegistrarMueble(m);
  for (const Recogible& r : kRecogibles) RegistrarRecogible(r);
}
