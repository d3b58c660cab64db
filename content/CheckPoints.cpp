#include "content/CheckPoints.h"

#include <memory>

#include "hud/HUDCheckpoint.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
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

void Pieza(platform::Scene& s, SceneObject* gate, const char* nombre, Vector3 centro, Vector3 tamano, Color color) {
  SceneObject* pieza = s.CreateObject(nombre, gate);
  pieza->transform().SetLocalPosition(centro);
  auto material = std::make_shared<platform::Material>(nombre, color);
  pieza->AddComponent<platform::MeshRenderer>(platform::MeshBuilder::Box(tamano), std::move(material));
}

SceneObject* Construir(platform::Scene& s, const Aspecto& a) {
  SceneObject* gate = s.CreateObject(a.nombre);
  auto* volumen = gate->AddComponent<platform::BoxCollider>(kVolumen, Vector3(0, kVolumen.y / 2, 0));
  volumen->is_trigger = true;
  gate->AddComponent<ChechPoint>()->col = volumen;
  auto* etiqueta = gate->AddComponent<HUDCheckpoint>();
  etiqueta->texto_a_mostrar = kNombreEtiqueta;
  etiqueta->mostrar_distancia = true;
  etiqueta->distancia_desactivar = kDistanciaOcultarEtiqueta;
  const float x = kLuz / 2 + kGrosorPoste / 2;
  const Vector3 poste{kGrosorPoste, kAlturaPoste, kGrosorPoste};
  Pieza(s, gate, "PosteIzquierdo", Vector3(-x, kAlturaPoste / 2, 0), poste, a.postes);
  Pieza(s, gate, "PosteDerecho", Vector3(x, kAlturaPoste / 2, 0), poste, a.postes);
  Pieza(s, gate, "Pancarta", Vector3(0, kAlturaPoste - kAltoPancarta / 2, 0),
        Vector3(kLuz + 2 * kGrosorPoste, kAltoPancarta, 0.2f), a.pancarta);
  return gate;
}

}  // namespace

void CheckPoints::Registrar() {
  for (const Aspecto& a : kAspectos) {
    platform::Resources::RegisterTemplate(a.plantilla, [&a](platform::Scene& s) { return Construir(s, a); });
  }
}
