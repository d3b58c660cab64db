#include "content/CheckPoints.h"

#include <memory>
#include <string>

#include "hud/HUDCheckpoint.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "race/ChechPoint.h"

using platform::Color;
using platform::SceneObject;
using platform::Vector3;

namespace {

// Metres; the gate's origin stands on the road's centre line, facing along the road.
constexpr float kLuz = 18;         // between the posts: the whole road and its kerbs
constexpr float kAlturaPoste = 6;
constexpr float kGrosorPoste = 0.5f;
constexpr float kAltoPancarta = 1.2f;
constexpr Vector3 kVolumen{kLuz, 8, 3};  // the trigger, deep enough for one physics step at 90 m/s
// The on-screen label over the next gate: its name and, under it, the metres to go, until
// the car is nearly through.
constexpr const char* kNombreEtiqueta = "CHECKPOINT";
constexpr float kDistanciaOcultarEtiqueta = 8;

struct Aspecto {
  const char* nombre;
  const char* plantilla;
  Color postes;
  Color pancarta;
};

constexpr Aspecto kAspectos[] = {
    {"CheckPoint", CheckPoints::kPlantilla, {0.95f, 0.95f, 0.95f, 1}, {1.0f, 0.62f, 0.1f, 1}},
    {"CheckPointVersus", CheckPoints::kPlantillaVersus, {0.95f, 0.95f, 0.95f, 1}, {0.15f, 0.45f, 1.0f, 1}},
};

// What every gate of one look shares: made once, drawn by each instance.
struct Piezas {
  std::shared_ptr<platform::Mesh> poste = platform::MeshBuilder::Box(Vector3(kGrosorPoste, kAlturaPoste, kGrosorPoste));
  std::shared_ptr<platform::Mesh> pancarta =
      platform::MeshBuilder::Box(Vector3(kLuz + 2 * kGrosorPoste, kAltoPancarta, 0.2f));
  std::shared_ptr<platform::Material> color_postes;
  std::shared_ptr<platform::Material> color_pancarta;

  explicit Piezas(const Aspecto& a)
      : color_postes(std::make_shared<platform::Material>(std::string(a.nombre) + "Postes", a.postes)),
        color_pancarta(std::make_shared<platform::Material>(std::string(a.nombre) + "Pancarta", a.pancarta)) {}
};

void Pieza(platform::Scene& s, SceneObject* gate, const char* nombre, Vector3 centro,
           const std::shared_ptr<platform::Mesh>& malla, const std::shared_ptr<platform::Material>& material) {
  SceneObject* pieza = s.CreateObject(nombre, gate);
  pieza->transform().SetLocalPosition(centro);
  pieza->AddComponent<platform::MeshRenderer>(malla, material);
}

SceneObject* Construir(platform::Scene& s, const Aspecto& a, const Piezas& p) {
  SceneObject* gate = s.CreateObject(a.nombre);
  auto* volumen = gate->AddComponent<platform::BoxCollider>(kVolumen, Vector3(0, kVolumen.y / 2, 0));
  volumen->is_trigger = true;
  gate->AddComponent<ChechPoint>()->col = volumen;
  auto* etiqueta = gate->AddComponent<HUDCheckpoint>();
  etiqueta->texto_a_mostrar = kNombreEtiqueta;
  etiqueta->mostrar_distancia = true;
  etiqueta->distancia_desactivar = kDistanciaOcultarEtiqueta;
  const float x = kLuz / 2 + kGrosorPoste / 2;
  Pieza(s, gate, "PosteIzquierdo", Vector3(-x, kAlturaPoste / 2, 0), p.poste, p.color_postes);
  Pieza(s, gate, "PosteDerecho", Vector3(x, kAlturaPoste / 2, 0), p.poste, p.color_postes);
  Pieza(s, gate, "Pancarta", Vector3(0, kAlturaPoste - kAltoPancarta / 2, 0), p.pancarta, p.color_pancarta);
  return gate;
}

}  // namespace

void CheckPoints::Registrar() {
  for (const Aspecto& a : kAspectos) {
    auto piezas = std::make_shared<const Piezas>(a);
    platform::Resources::RegisterTemplate(a.plantilla,
                                          [&a, piezas](platform::Scene& s) { return Construir(s, a, *piezas); });
  }
}
