#include "content/EscenaCapturas.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "content/ExposicionCoche.h"
#include "menus/Escenas.h"
#include "menus/LogicaEscenaCapturas.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

using platform::Color;
using platform::Material;
using platform::MeshBuilder;
using platform::Scene;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;
namespace math = platform::math;

namespace {

// The car set on the scene object, shown for a selection outside the catalogue.
constexpr const char* kCocheDeEscena = "Coches_Player/Clase_1/Coche_Player_0";

// ---- The studio: metres, the car at the origin, the camera on -z looking along +z -------
constexpr Color kFondo{0.16f, 0.17f, 0.20f, 1};  // what the camera clears to, and the fog
constexpr Color kAmbiente{0.46f, 0.47f, 0.52f, 1};
constexpr Color kCiclorama{0.58f, 0.59f, 0.62f, 1};
constexpr Color kTarima{0.30f, 0.31f, 0.35f, 1};
constexpr Color kCanto{0.70f, 0.71f, 0.74f, 1};  // the turntable's rim

// The cove's profile: flat floor from the camera's side up to the bend, a quarter circle,
// then the upright backdrop.
struct Ciclorama {
  static constexpr float ancho = 60;
  static constexpr float suelo_desde = -30;  // z where the floor starts, behind the camera
  static constexpr float curva_desde = 5;    // z where it starts to bend up
  static constexpr float radio = 9;
  static constexpr float alto = 18;
  static constexpr int segmentos_curva = 24;
};
constexpr float kNieblaDesde = 16;
constexpr float kNieblaHasta = 40;

constexpr float kRadioTarima = 3.4f;
constexpr float kAltoTarima = 0.06f;
constexpr float kAnchoCanto = 0.05f;
// A soft dark patch on the turntable, its long side along the car.
constexpr Vector2 kSombra{3.0f, 5.8f};

// Front three quarters: the car turned to show its nose and its right side.
constexpr float kRumboCoche = 145;  // degrees
const Vector3 kLuz{50, 25, 0};      // from above, behind the camera and to its left

const Vector3 kCamara{0, 1.9f, -10.5f};
const Vector3 kMiraCamara{0, 0.8f, 0};
constexpr float kCampoVision = 27;  // vertical, degrees: the largest car fits 4:3 as well as 16:9

std::shared_ptr<Material> Superficie(const char* nombre, Color color) {
  return std::make_shared<Material>(nombre, color);
}

// The profile from the camera's side to the top, as (z, y).
std::vector<Vector2> PerfilCiclorama() {
  std::vector<Vector2> perfil{{Ciclorama::suelo_desde, 0}};
  for (int i = 0; i <= Ciclorama::segmentos_curva; ++i) {
    const float a = 0.5f * math::kPi * static_cast<float>(i) / Ciclorama::segmentos_curva;
    perfil.emplace_back(Ciclorama::curva_desde + Ciclorama::radio * std::sin(a), Ciclorama::radio * (1 - std::cos(a)));
  }
  perfil.emplace_back(Ciclorama::curva_desde + Ciclorama::radio, Ciclorama::alto);
  return perfil;
}

// The profile drawn across the studio's width, its faces toward the car.
std::shared_ptr<platform::Mesh> MallaCiclorama() {
  auto malla = std::make_shared<platform::Mesh>("Ciclorama");
  const float medio = Ciclorama::ancho / 2;
  for (Vector2 p : PerfilCiclorama()) {
    malla->positions.emplace_back(-medio, p.y, p.x);
    malla->positions.emplace_back(medio, p.y, p.x);
  }
  for (uint32_t l = 0; l + 3 < malla->positions.size(); l += 2) {
    const uint32_t r = l + 1, l2 = l + 2, r2 = l + 3;
    malla->indices.insert(malla->indices.end(), {l, l2, r, r, l2, r2});
  }
  malla->RecalculateNormals();
  return malla;
}

void CrearEstudio(Scene& scene) {
  platform::RenderSettings::Reset();
  platform::RenderSettings& r = platform::RenderSettings::Current();
  r.ambient_light = kAmbiente;
  r.fog = true;
  r.fog_mode = platform::FogMode::linear;
  r.fog_color = kFondo;
  r.fog_start_distance = kNieblaDesde;
  r.fog_end_distance = kNieblaHasta;
  SceneObject* ciclorama = scene.CreateObject("Ciclorama");
  ciclorama->AddComponent<platform::MeshRenderer>(MallaCiclorama(), Superficie("Ciclorama", kCiclorama), true);
  ciclorama->AddComponent<platform::BoxCollider>(Vector3(Ciclorama::ancho, 1, 2 * Ciclorama::curva_desde),
                                                 Vector3(0, -0.5f, 0));
  SceneObject* luz = scene.CreateObject("Luz");
  luz->transform().SetRotation(math::Euler(kLuz));
  luz->AddComponent<platform::Light>();
}

// The turntable the car stands on: a low drum with a light rim, its top the car's floor.
void CrearTarima(Scene& scene) {
  SceneObject* canto = scene.CreateObject("CantoTarima");
  canto->transform().SetPosition(Vector3(0, kAltoTarima / 2, 0));
  canto->AddComponent<platform::MeshRenderer>(MeshBuilder::Cylinder(kRadioTarima, kAltoTarima, 96),
                                              Superficie("CantoTarima", kCanto), true);
  canto->AddComponent<platform::BoxCollider>(Vector3(2 * kRadioTarima, kAltoTarima, 2 * kRadioTarima));
  SceneObject* tarima = scene.CreateObject("Tarima");
  tarima->transform().SetPosition(Vector3(0, kAltoTarima + 0.002f, 0));
  tarima->AddComponent<platform::MeshRenderer>(MeshBuilder::Disc(kRadioTarima - kAnchoCanto, 96),
                                               Superficie("Tarima", kTarima), true);
  // Turned with the car, on the turntable's top.
  SceneObject* bajo_coche = scene.CreateObject("BajoCoche");
  bajo_coche->transform().SetPosition(Vector3(0, kAltoTarima, 0));
  bajo_coche->transform().SetRotation(math::Euler(0, kRumboCoche, 0));
  ExposicionCoche::CrearSombra(scene, bajo_coche, "SombraCoche", kSombra);
}

void CrearCamara(Scene& scene) {
  SceneObject* camara = scene.CreateObject("CamaraCapturas");
  camara->SetTag("MainCamera");
  camara->transform().SetPosition(kCamara);
  camara->transform().SetRotation(math::LookRotation(kMiraCamara - kCamara));
  auto* c = camara->AddComponent<platform::Camera>();
  c->clear_flags = platform::CameraClearFlags::solid_color;
  c->background_color = kFondo;
  c->field_of_view = kCampoVision;
}

void Construir(Scene& scene) {
  // A world of its own, in which the car settles on its wheels on the turntable.
  platform::Engine::Current().SetPhysics(std::make_unique<platform::PhysicsWorld>());
  CrearEstudio(scene);
  CrearTarima(scene);
  CrearCamara(scene);
  SceneObject* punto = scene.CreateObject("PuntoInstanciarPlayer");
  punto->transform().SetPosition(Vector3(0, kAltoTarima + 0.05f, 0));
  punto->transform().SetRotation(math::Euler(0, kRumboCoche, 0));
  scene.CreateObject("LogicaEscenaCapturas")->AddComponent<LogicaEscenaCapturas>()->prefab_coche_player =
      kCocheDeEscena;
}

}  // namespace

void RegistrarEscenaCapturas() { platform::Scenes::Register(Escenas::capturas, Construir); }
