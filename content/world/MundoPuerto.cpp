#include "content/world/MundoPuerto.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "content/world/ConstructorModulo.h"
#include "content/world/MallaCiudad.h"
#include "content/world/MaterialesCiudad.h"
#include "content/world/DecoradoMundo.h"
#include "content/world/ViaMundo.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "vehicle/Agua.h"
#include "world/GestionadorCiudades.h"
#include "world/RedMundo.h"

using platform::Color;
using platform::Scene;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;
using Caja = DecoradoMundo::Caja;
using Decorado = DecoradoMundo;
using Via = ViaMundo;

namespace {

constexpr float kMuelle = MundoPuerto::kMuelle;
constexpr float kBorde = MundoPuerto::kBorde;
constexpr float kMuro = MundoPuerto::kMuro;
constexpr float kMitad = MundoPuerto::kMitad;
constexpr float kNivelAgua = MundoPuerto::kNivelAgua;
constexpr float kLineasX[] = {-600, -300, 0, 300, 600};
constexpr float kLineasZ[] = {-600, -300, 0, 300};
constexpr Color kNeutro{1, 1, 1, 1};
constexpr float kHorizonte = 1600;  // how far the sea reaches
// The ferry's hull: x, and z out from the quay's edge.
constexpr float kFerryX0 = -560, kFerryX1 = -360, kFerryZ0 = 4, kFerryZ1 = 36;

// ---------------------------------------------------------------- roads

constexpr TipoSuperficie kTierra = TipoSuperficie::tierra;

const std::vector<Via> kVias = {
    // The quay road, and the ring behind the yards closing on it, its corners cut.
    {-520, kMuelle, 520, kMuelle, {-410, -300, 0, 300}},
    {-520, -600, 520, -600, {-300, 0, 300}},
    {-600, -520, -600, 220, {-300, -150, 0}},
    {600, -520, 600, 220, {-300, -150, 0}},
    {-600, 220, -520, kMuelle, {}},
    {520, kMuelle, 600, 220, {}},
    {-600, -520, -520, -600, {}},
    {520, -600, 600, -520, {}},
    // The yard roads.
    {-300, -600, -300, kMuelle, {-300, -150, 0}},
    {0, -600, 0, kMuelle, {-300, 0}},
    {300, -600, 300, kMuelle, {-300, -150, 0}},
    {-600, -300, 600, -300, {-500, -400, -300, 0, 300, 360, 480}},
    {-600, 0, 600, 0, {-500, -400, -300, 0, 300, 360, 480}},
    // The bulk yards, gravel east and coal west: tracks right through them, every crossing
    // with a way on in each direction, so a course that goes in always comes out; a zig-zag
    // between the coal yard's tracks, and a short paved gate into the gravel yard.
    {300, -150, 360, -150, {}},
    {360, -150, 600, -150, {480}, kTierra},
    {360, -300, 360, 0, {-150}, kTierra},
    {480, -300, 480, 0, {-150}, kTierra},
    {-500, -300, -500, 0, {-150}, kTierra},
    {-400, -300, -400, 0, {-150}, kTierra},
    {-300, -150, -400, -150, {}, kTierra},
    {-400, -150, -450, -115, {}, kTierra},
    {-450, -115, -500, -150, {}, kTierra},
    {-500, -150, -600, -150, {}, kTierra},
};

// The ferry's ramp on the quay road beside its berth: a car takes it flying along the quay.
constexpr Rampa kRampas[] = {{-410, kMuelle, true}};

// Pick-ups half way between junctions.
constexpr Punto kItems[] = {
    {-150, kMuelle}, {150, kMuelle}, {450, kMuelle}, {-300, -150}, {0, -450}, {300, 150},
    {-450, 0},       {450, -300},    {150, 0},       {-150, -600}, {600, -225}, {-600, 150},
};

// ---------------------------------------------------------------- blocks

// A 300 m block between two road lines each way, numbered from the south-west corner; the
// row by the quay holds container yards, the middle one warehouses between the bulk yards.
struct Cuadra {
  int i, j;
  float x0() const { return kLineasX[i]; }
  float z0() const { return kLineasZ[j]; }
  bool granel() const { return j == 1 && (i == 0 || i == 3); }
};

using Pieza = PiezaMundo;

constexpr Pieza kAlmacenes[] = {
    {40, 40, 260, 130, 13, Estilo::nave, 0},
    {40, 170, 170, 260, 11, Estilo::nave, 1},
    {200, 175, 260, 245, 16, Estilo::oficinas, 2},
};
constexpr Pieza kAduana[] = {
    {70, 70, 230, 140, 9, Estilo::nave, 3},
    {150, 170, 230, 230, 22, Estilo::oficinas, 1},
};

std::vector<Cuadra> Cuadras() {
  std::vector<Cuadra> cuadras;
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 4; ++i) cuadras.push_back({i, j});
  }
  return cuadras;
}

// The ring's corners, whose cut roads run 80 m along each side: what stands in a corner
// block keeps this far from the corner (along x plus along z).
constexpr Vector2 kEsquinas[] = {{-600, -600}, {600, -600}, {-600, kMuelle}, {600, kMuelle}};
constexpr float kLibreEsquina = 135;

bool LibreDeEsquinas(const Edificio& e) {
  for (Vector2 c : kEsquinas) {
    const float dx = std::min(std::fabs(e.x0 - c.x), std::fabs(e.x1 - c.x));
    const float dz = std::min(std::fabs(e.z0 - c.y), std::fabs(e.z1 - c.y));
    if (dx + dz < kLibreEsquina) return false;
  }
  return true;
}

// Rows of container stacks, two to a row with a lane between, one to three boxes high.
void Contenedores(const Cuadra& c, std::vector<Edificio>& edificios) {
  constexpr float kAltoCaja = 2.6f, kFondo = 12, kPaso = 30;
  int n = c.i * 3;
  for (float v = 40; v + kFondo <= 262; v += kPaso) {
    for (auto [u0, u1] : {std::pair{40.0f, 140.0f}, std::pair{160.0f, 260.0f}}) {
      const float alto = kAltoCaja * static_cast<float>(1 + n % 3);
      const Edificio pila{c.x0() + u0, c.z0() + v, c.x0() + u1, c.z0() + v + kFondo, alto, Estilo::contenedores, n++};
      if (LibreDeEsquinas(pila)) edificios.push_back(pila);
    }
  }
}

void Piezas(const Cuadra& c, std::span<const Pieza> piezas, std::vector<Edificio>& edificios) {
  for (const Pieza& p : piezas) {
    edificios.push_back(
        {c.x0() + p.u0, c.z0() + p.v0, c.x0() + p.u1, c.z0() + p.v1, p.alto, p.estilo, p.color + c.i});
  }
}

// The wall on the three land sides, and behind it a row of sheds seen over it.
void Perimetro(std::vector<Edificio>& edificios) {
  constexpr float kGrosor = 3, kAltoMuro = 6, kFrente = kMuro + 8, kFondo = kMitad - 4;
  constexpr std::array<float, 4> kAnchos{60, 45, 80, 50}, kAltos{14, 20, 11, 17};
  const float fin = kMuro + kGrosor;
  edificios.push_back({-fin, -fin, fin, -kMuro, kAltoMuro, Estilo::muro, 0, kAltoBorde});
  edificios.push_back({kMuro, -kMuro, fin, kBorde, kAltoMuro, Estilo::muro, 0, kAltoBorde});
  edificios.push_back({-fin, -kMuro, -kMuro, kBorde, kAltoMuro, Estilo::muro, 0, kAltoBorde});
  int turno = 0;
  for (float u = -kFondo; u < kFondo - 0.01f; ++turno) {
    const float u1 = std::min(kFondo, u + kAnchos[turno % 4]);
    edificios.push_back({u, -kFondo, u1, -kFrente, kAltos[turno % 4], Estilo::nave, turno});
    u = u1;
  }
}

using Tablas = TablasMundo;

Tablas CrearTablas() {
  Tablas t;
  t.terreno.push_back({-kMitad, -kMitad, kMitad, kBorde, Suelo::plaza});
  t.calles = ViaMundo::Calles(kVias);
  for (const Cuadra& c : Cuadras()) {
    t.zonas.push_back({c.x0() + 12, c.z0() + 12, c.x0() + 288, c.z0() + 288, c.granel() ? Suelo::tierra : Suelo::plaza});
    if (c.granel()) continue;
    if (c.j == 2 || (c.j == 0 && c.i % 2 == 1)) {
      Contenedores(c, t.edificios);
    } else {
      Piezas(c, c.j == 1 ? std::span<const Pieza>(kAlmacenes) : std::span<const Pieza>(kAduana), t.edificios);
    }
  }
  Perimetro(t.edificios);
  // On the plan: the quay's apron over the rim of the roads, the sea, the breakwater and
  // the ferry at its berth.
  t.plano = {
      {{{-kMuro, kMuelle}, {kMuro, kBorde}}, PlanoMiniMapa::kManzana},
      {{{-kHorizonte, kBorde}, {kHorizonte, kHorizonte}}, PlanoMiniMapa::kAgua},
      {{{-kMitad, kMuro}, {kMitad, kMuro + 8}}, PlanoMiniMapa::kEdificio},
      {{{kFerryX0, kBorde + kFerryZ0}, {kFerryX1, kBorde + kFerryZ1}}, PlanoMiniMapa::kEdificio},
  };
  return t;
}

// ---------------------------------------------------------------- props

// The sea to the horizon, the quay's face over it and the breakwater closing it.
void Mar(MallasPorMaterial& m, Decorado& d) {
  m[MaterialCiudad::agua].Suelo({-kHorizonte, kBorde}, {kHorizonte, kHorizonte}, kNivelAgua, kNeutro,
                                MaterialesCiudad::Metros(MaterialCiudad::agua));
  m[MaterialCiudad::hormigon].Caja({-kMitad, kNivelAgua - 2, kBorde - 0.5f}, {kMitad, -0.02f, kBorde},
                                   {0.55f, 0.55f, 0.52f, 1}, {4, 4});
  m[MaterialCiudad::marcas].Franja({-kMuro, kBorde - 0.6f}, {kMuro, kBorde - 0.6f}, 0.4f, 0.03f,
                                   {0.95f, 0.80f, 0.10f, 1}, 1);
  const Vector3 a(-kMitad, kNivelAgua - 3, kMuro), b(kMitad, 3, kMuro + 8);
  m[MaterialCiudad::hormigon].Caja(a, b, {0.62f, 0.60f, 0.56f, 1}, {4, 4});
  d.muros.push_back({(a + b) * 0.5f, b - a});
}

// Rails laid level with the quay: the cranes' pair and a railway between them.
void Carriles(MallasPorMaterial& m) {
  constexpr Color kAcero{0.62f, 0.62f, 0.64f, 1};
  for (float z : {kMuelle + 12, kBorde - 8}) {
    m[MaterialCiudad::metal].Franja({-kMuro, z}, {kMuro, z}, 0.2f, 0.045f, kAcero, 1);
  }
  constexpr float kVia = (kMuelle + kBorde) / 2;
  m[MaterialCiudad::hormigon].Franja({-kMuro, kVia}, {kMuro, kVia}, 3.4f, 0.025f, {0.55f, 0.48f, 0.42f, 1}, 4);
  for (float lado : {-0.72f, 0.72f}) {
    m[MaterialCiudad::metal].Franja({-kMuro, kVia + lado}, {kMuro, kVia + lado}, 0.12f, 0.045f, kAcero, 1);
  }
}

// A ship-to-shore gantry crane on the quay rails: four legs, the portal, and the boom
// reaching out over the water and back over the quay road.
void Portico(float x, Color color, MallasPorMaterial& m, Decorado& d) {
  constexpr float kAlto = 34, kAncho = 9, kPata = 1.2f;
  constexpr float kPatas[] = {kMuelle + 12, kBorde - 8};
  constexpr float kHasta = kBorde + 55, kDesde = kMuelle - 20;
  auto caja = [&](Vector3 p, Vector3 q, Color c) { m[MaterialCiudad::metal].Caja(p, q, c, {1, 1}); };
  for (float z : kPatas) {
    for (float lado : {-kAncho, kAncho}) {
      caja({x + lado - kPata, 0, z - kPata}, {x + lado + kPata, kAlto, z + kPata}, color);
      d.muros.push_back({{x + lado, kAlto / 2, z}, {2 * kPata, kAlto, 2 * kPata}});
    }
    caja({x - kAncho, kAlto - 2, z - kPata}, {x + kAncho, kAlto, z + kPata}, color);
  }
  for (float lado : {-kAncho, kAncho}) {
    caja({x + lado - 0.8f, kAlto, kDesde}, {x + lado + 0.8f, kAlto + 3, kHasta}, color);
  }
  caja({x - 4, kAlto + 3, kPatas[0]}, {x + 4, kAlto + 8, kPatas[0] + 10}, {0.90f, 0.90f, 0.88f, 1});
  caja({x - 3, kAlto - 4, kBorde + 10}, {x + 3, kAlto, kBorde + 16}, {0.25f, 0.25f, 0.28f, 1});
}

constexpr float kPorticos[] = {-230, -80, 70, 220, 370, 520};

// The ferry at its berth beside the ramp: hull, decks, bridge and funnel, in the water.
void Ferry(MallasPorMaterial& m, Decorado& d) {
  constexpr float kX0 = kFerryX0, kX1 = kFerryX1, kZ0 = kBorde + kFerryZ0, kZ1 = kBorde + kFerryZ1;
  const Vector3 a(kX0, kNivelAgua - 3, kZ0), b(kX1, 5, kZ1);
  m[MaterialCiudad::chapa].Caja(a, b, {0.15f, 0.25f, 0.55f, 1}, {MaterialesCiudad::Metros(MaterialCiudad::chapa), 4});
  d.muros.push_back({(a + b) * 0.5f, b - a});
  m[MaterialCiudad::fachada_oficinas].Caja({kX0 + 20, 5, kZ0 + 3}, {kX1 - 30, 14, kZ1 - 3},
                                           {0.95f, 0.95f, 0.95f, 1}, {3.5f, 3.5f});
  m[MaterialCiudad::fachada_oficinas].Caja({kX1 - 70, 14, kZ0 + 6}, {kX1 - 40, 20, kZ1 - 6},
                                           {0.95f, 0.95f, 0.95f, 1}, {3.5f, 3.5f});
  m[MaterialCiudad::metal].Poste({kX0 + 60, 14, (kZ0 + kZ1) / 2}, 3, 8, {0.80f, 0.15f, 0.12f, 1}, 12);
}

std::shared_ptr<Decorado> CrearDecorado() {
  auto d = std::make_shared<Decorado>();
  MallasPorMaterial m("Decorado_Puerto");
  Mar(m, *d);
  Carriles(m);
  constexpr Color kColores[] = {{0.20f, 0.40f, 0.70f, 1}, {0.85f, 0.35f, 0.12f, 1}};
  for (size_t k = 0; k < std::size(kPorticos); ++k) Portico(kPorticos[k], kColores[k % 2], m, *d);
  Ferry(m, *d);
  m.Terminar([&](MaterialCiudad material, std::shared_ptr<platform::Mesh> malla) {
    d->mallas.emplace_back(material, std::move(malla));
  });
  return d;
}

// Built on the first scene that shows the port and shared by every later one.
const Decorado& ElDecorado() {
  static const std::shared_ptr<Decorado> decorado = CrearDecorado();
  return *decorado;
}

// The volume under the sea's surface, out to the breakwater: whatever the car falls in it.
void VolumenAgua(Scene& scene, SceneObject* raiz) {
  constexpr float kHondo = 10, kTecho = kNivelAgua - 0.3f;
  SceneObject* agua = scene.CreateObject("Agua", raiz);
  agua->transform().SetLocalPosition(
      {0, GestionadorCiudades::kAlturaModulos + kTecho - kHondo / 2, (kBorde + kMitad) / 2});
  agua->AddComponent<platform::BoxCollider>(Vector3(2 * kMitad, kHondo, kMitad - kBorde))->is_trigger = true;
  agua->AddComponent<Agua>();
}

}  // namespace

void MundoPuerto::Registrar() { RegistrarMundo(kPlantilla, "Puerto", CrearTablas, kRampas, kItems); }

SceneObject* MundoPuerto::Crear(Scene& scene) {
  Registrar();
  SceneObject* raiz = ElDecorado().Montar(scene, "EscenarioPuerto", TipoEscenarioDesafio::puerto, kPlantilla);
  VolumenAgua(scene, raiz);
  return raiz;
}
