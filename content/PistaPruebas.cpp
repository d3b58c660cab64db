#include "content/PistaPruebas.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/CamaraExterior.h"
#include "content/PistaPruebasDecorado.h"
#include "content/HUDControlesCoche.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureImage.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "race/ConfiguradorPartida.h"
#include "race/GestionarSalida.h"
#include "vehicle/Agua.h"
#include "vehicle/SistemaVoltearCoche.h"

using platform::BoxCollider;
using platform::MeshCollider;
using platform::Scene;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// Layout, metres, y up and z down the runway. The cars start at the origin heading +z; the
// runway is long enough for the fastest car to top out and then run a full nitro boost.
struct Caja {
  const char* nombre;
  const char* etiqueta;
  Vector3 centro;
  Vector3 tamano;
};

constexpr Caja kCajas[] = {
    {"Asfalto", "Asfalto", {100, -0.5f, 2950}, {400, 1, 6100}},
    {"AsfaltoOeste", "Asfalto", {-160, -0.5f, 3070}, {120, 1, 5860}},
    {"MuroOeste", "Muro", {-220.5f, 1.5f, 2950}, {1, 3, 6102}},
    {"MuroEste", "Muro", {300.5f, 1.5f, 2950}, {1, 3, 6102}},
    {"MuroSur", "Muro", {40, 1.5f, -100.5f}, {522, 3, 1}},
    {"MuroNorte", "Muro", {40, 1.5f, 6000.5f}, {522, 3, 1}},
};

struct Colores {
  static constexpr platform::Color tierra{0.55f, 0.40f, 0.25f, 1};
  static constexpr platform::Color muro{0.75f, 0.75f, 0.72f, 1};
  static constexpr platform::Color rampa{0.85f, 0.45f, 0.15f, 1};
  static constexpr platform::Color agua{0.15f, 0.35f, 0.70f, 0.6f};
};

// The rutted dirt patch west of the runway, flush with it at its edges. Its ruts are what
// separates a long-travel off-road suspension from a stiff road one.
struct Tierra {
  static constexpr float x_min = -220, x_max = -100, z_min = -100, z_max = 140;
  static constexpr float paso = 1.0f;           // grid spacing
  static constexpr float margen = 4.0f;         // the ruts fade in over this much from each edge
  static constexpr float amplitud_surco = 0.07f;  // two crossing waves, each 0..2 × amplitude
  static constexpr float amplitud_bache = 0.05f;
  static constexpr float onda_surco = 3.7f;
  static constexpr float onda_bache = 5.3f;
};

// The kicker: a circular arc of this radius rising until the lip stands at this angle, so a
// car taking it at 30 m/s leaves the lip about 4 m up and climbs well past 5 m.
struct Rampa {
  static constexpr float radio = 66;
  static constexpr float angulo_labio = 20;  // degrees
  static constexpr float ancho = 12;
  static constexpr int segmentos = 16;
  static constexpr Vector3 posicion{200, 0, 250};
};

// The water pool, a trigger the car drives into.
constexpr Vector3 kCentroAgua{260, 1, 220};
constexpr Vector3 kTamanoAgua{40, 2, 40};

constexpr Vector3 kPuntoSalida{0, 0.05f, 0};

float AlturaTierra(float x, float z) {
  float borde = std::fmin(std::fmin(x - Tierra::x_min, Tierra::x_max - x), std::fmin(z - Tierra::z_min, Tierra::z_max - z));
  float fundido = std::fmax(0.0f, std::fmin(1.0f, borde / Tierra::margen));
  const float k = 2 * platform::math::kPi;
  float surco = Tierra::amplitud_surco * (1 + std::sin(k * (x + 0.4f * z) / Tierra::onda_surco));
  float bache = Tierra::amplitud_bache * (1 + std::sin(k * (z - 0.3f * x) / Tierra::onda_bache + 1.3f));
  return fundido * (surco + bache);
}

std::shared_ptr<platform::Mesh> Malla(std::vector<Vector3> vertices, std::vector<uint32_t> triangulos) {
  auto malla = std::make_shared<platform::Mesh>();
  malla->positions = std::move(vertices);
  malla->indices = std::move(triangulos);
  malla->RecalculateNormals();
  return malla;
}

// Everything on the ground stands still, so the renderer may batch it.
void Mostrar(SceneObject* objeto, std::shared_ptr<platform::Mesh> malla, platform::Color color, bool dos_caras = false) {
  auto material = std::make_shared<platform::Material>(objeto->Name(), color);
  material->double_sided = dos_caras;
  if (color.a < 1) material->blend = platform::Material::Blend::alpha;
  objeto->AddComponent<platform::MeshRenderer>(std::move(malla), std::move(material), true);
}

void AnadirCaja(Scene& scene, const Caja& caja) {
  SceneObject* objeto = scene.CreateObject(caja.nombre);
  objeto->SetTag(caja.etiqueta);
  objeto->transform().SetPosition(caja.centro);
  objeto->AddComponent<BoxCollider>(caja.tamano);
  if (std::string(caja.etiqueta) == "Muro") {
    Mostrar(objeto, platform::MeshBuilder::Box(caja.tamano), Colores::muro);
    return;
  }
  objeto->AddComponent<platform::MeshRenderer>(platform::MeshBuilder::Box(caja.tamano),
                                               PistaPruebasDecorado::Asfalto(caja.nombre, caja.tamano), true);
}

void AnadirTierra(Scene& scene) {
  const int nx = static_cast<int>((Tierra::x_max - Tierra::x_min) / Tierra::paso) + 1;
  const int nz = static_cast<int>((Tierra::z_max - Tierra::z_min) / Tierra::paso) + 1;
  std::vector<Vector3> vertices;
  vertices.reserve(static_cast<size_t>(nx) * nz);
  for (int i = 0; i < nx; ++i) {
    for (int j = 0; j < nz; ++j) {
      float x = Tierra::x_min + i * Tierra::paso;
      float z = Tierra::z_min + j * Tierra::paso;
      vertices.emplace_back(x, AlturaTierra(x, z), z);
    }
  }
  std::vector<uint32_t> triangulos;
  triangulos.reserve(static_cast<size_t>(nx - 1) * (nz - 1) * 6);
  for (int i = 0; i + 1 < nx; ++i) {
    for (int j = 0; j + 1 < nz; ++j) {
      uint32_t a = i * nz + j, b = a + 1, c = a + nz, d = c + 1;
      triangulos.insert(triangulos.end(), {a, b, c, c, b, d});
    }
  }
  SceneObject* objeto = scene.CreateObject("Tierra");
  objeto->SetTag("Tierra");
  Mostrar(objeto, Malla(vertices, triangulos), Colores::tierra);
  objeto->AddComponent<MeshCollider>(std::move(vertices), std::move(triangulos));
}

void AnadirRampa(Scene& scene) {
  std::vector<Vector3> vertices;
  const float medio = Rampa::ancho / 2;
  for (int i = 0; i <= Rampa::segmentos; ++i) {
    float fi = Rampa::angulo_labio * platform::math::kDegToRad * i / Rampa::segmentos;
    float z = Rampa::radio * std::sin(fi);
    float y = Rampa::radio * (1 - std::cos(fi));
    vertices.emplace_back(-medio, y, z);
    vertices.emplace_back(medio, y, z);
  }
  const uint32_t labio = 2 * Rampa::segmentos;
  const float fondo = vertices[labio].z;
  vertices.emplace_back(-medio, 0.0f, fondo);
  vertices.emplace_back(medio, 0.0f, fondo);
  const uint32_t pie_izquierdo = labio + 2, pie_derecho = labio + 3;
  std::vector<uint32_t> triangulos;
  for (uint32_t i = 0; i < static_cast<uint32_t>(Rampa::segmentos); ++i) {
    uint32_t l = 2 * i, r = l + 1, l2 = l + 2, r2 = l + 3;
    triangulos.insert(triangulos.end(), {l, l2, r, r, l2, r2});                   // driving surface
    triangulos.insert(triangulos.end(), {pie_izquierdo, l2, l, pie_derecho, r, r2});  // the two sides
  }
  triangulos.insert(triangulos.end(), {labio, pie_izquierdo, labio + 1, labio + 1, pie_izquierdo, pie_derecho});
  SceneObject* objeto = scene.CreateObject("Rampa");
  objeto->SetTag("Asfalto");
  objeto->transform().SetPosition(Rampa::posicion);
  Mostrar(objeto, Malla(vertices, triangulos), Colores::rampa, true);
  objeto->AddComponent<MeshCollider>(std::move(vertices), std::move(triangulos));
}

void AnadirAgua(Scene& scene) {
  SceneObject* objeto = scene.CreateObject("Agua");
  objeto->transform().SetPosition(kCentroAgua);
  objeto->AddComponent<BoxCollider>(kTamanoAgua)->is_trigger = true;
  objeto->AddComponent<Agua>();
  SceneObject* superficie = scene.CreateObject("SuperficieAgua", objeto);
  superficie->transform().SetLocalPosition(Vector3(0, 0.02f - kCentroAgua.y, 0));
  Mostrar(superficie, platform::MeshBuilder::Plane(Vector2(kTamanoAgua.x, kTamanoAgua.z)), Colores::agua);
}

// The car comes last: its controller looks up the HUD controls and "GameLogic" when it is
// created, and the set-up creates it when its own object wakes, in creation order.
void Construir(Scene& scene) {
  ConfiguradorPartida::ComprobarSeleccion();
  // Every physics component below joins the world current when the build ends and they wake.
  platform::Engine::Current().SetPhysics(std::make_unique<platform::PhysicsWorld>());
  CamaraExterior::Crear(scene);
  for (const Caja& caja : kCajas) AnadirCaja(scene, caja);
  AnadirTierra(scene);
  AnadirRampa(scene);
  AnadirAgua(scene);
  PistaPruebasDecorado::Construir(scene);
  scene.CreateObject("PuntoInstanciarPlayer")->transform().SetPosition(kPuntoSalida);
  HUDControlesCoche hud = HUDControlesCoche::Crear(scene);
  SceneObject* game_logic = scene.CreateObject("GameLogic");
  game_logic->AddComponent<GestionarSalida>();
  game_logic->AddComponent<SistemaVoltearCoche>()->boton_voltear_coche = hud.boton_voltear_coche;
  scene.CreateObject("ConfiguradorPartida")->AddComponent<ConfiguradorPartida>();
}

}  // namespace

void PistaPruebas::Registrar() { platform::Scenes::Register(kNombre, Construir); }
