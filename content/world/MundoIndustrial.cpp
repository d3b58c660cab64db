#include "content/world/MundoIndustrial.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "content/world/ConstructorModulo.h"
#include "content/world/DecoradoMundo.h"
#include "content/world/MallaCiudad.h"
#include "content/world/MaterialesCiudad.h"
#include "content/world/ViaMundo.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

using platform::Color;
using platform::Scene;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kAnillo = MundoIndustrial::kAnillo;
constexpr float kMuro = MundoIndustrial::kMuro;
constexpr float kMitad = MundoIndustrial::kMitad;
constexpr float kChaflan = 80;                            // the ring's cut corners, along each side
constexpr float kLineas[] = {-600, -300, 0, 300, 600};   // the ring's sides and the avenues, both ways
constexpr float kVia = -272;                              // the rail line runs along this z
constexpr TipoSuperficie kTierra = TipoSuperficie::tierra;

// ---------------------------------------------------------------- roads

const std::vector<ViaMundo> kVias = {
    // The ring, its corners cut.
    {-520, 600, 520, 600, {-300, 0, 300}},
    {-520, -600, 520, -600, {-300, 0, 100, 200, 300}},
    {600, -520, 600, 520, {-300, 0, 300}},
    {-600, -520, -600, 520, {-300, 0, 150, 300}},
    {-600, 520, -520, 600, {}},
    {520, 600, 600, 520, {}},
    {600, -520, 520, -600, {}},
    {-520, -600, -600, -520, {}},
    // The avenues.
    {-300, -600, -300, 600, {-300, 0, 150, 300}},
    {0, -600, 0, 600, {-450, -300, 0, 300}},
    {300, -600, 300, 600, {-450, -300, 0, 300}},
    {-600, -300, 600, -300, {-300, 0, 100, 200, 300}},
    {-600, 0, 600, 0, {-500, -400, -300, 0, 300}},
    {-600, 300, 600, 300, {-500, -400, -300, 0, 300}},
    // The dirt yards: tracks right through them, every crossing with a way on in each
    // direction, so a course that goes in always comes out. South: a grid of three by three.
    {0, -450, 300, -450, {100, 200}, kTierra},
    {100, -600, 100, -300, {-450}, kTierra},
    {200, -600, 200, -300, {-450}, kTierra},
    // West: two tracks across and a zig-zag between them.
    {-400, 0, -400, 300, {150}, kTierra},
    {-500, 0, -500, 300, {150}, kTierra},
    {-300, 150, -400, 150, {}, kTierra},
    {-400, 150, -450, 185, {}, kTierra},
    {-450, 185, -500, 150, {}, kTierra},
    {-500, 150, -600, 150, {}, kTierra},
};

constexpr Rampa kRampas[] = {{150, -450, true}};

// ---------------------------------------------------------------- blocks

// A 300 m block between two lines each way, numbered from the south-west corner.
struct Cuadra {
  int i, j;
  float x0() const { return kLineas[i]; }
  float z0() const { return kLineas[j]; }
  bool esquina() const { return (i == 0 || i == 3) && (j == 0 || j == 3); }
  bool tierra() const { return (i == 2 && j == 0) || (i == 0 && j == 2); }
  // A point of the block's layout: spread toward the roads, except in a corner block,
  // which keeps clear of the cut corner.
  Vector2 En(Vector2 local) const {
    const float escala = esquina() ? 1 : 1.25f;
    return Vector2(x0(), z0()) + Vector2(150) + (local - Vector2(150)) * escala;
  }
};

enum class Uso { naves, acopio, tanques };

Uso UsoDe(const Cuadra& c) { return static_cast<Uso>((c.i + 2 * c.j) % 3); }

// Buildings in block coordinates (metres from its south-west corner), all within 60..240
// before Cuadra::En spreads them.
using Pieza = PiezaMundo;

constexpr Pieza kNaves[] = {
    {60, 60, 240, 130, 14, Estilo::nave, 0},
    {60, 165, 170, 240, 10, Estilo::nave, 1},
    {195, 175, 240, 225, 9, Estilo::oficinas, 2},
};
constexpr Pieza kAcopio[] = {
    {60, 60, 200, 78, 8, Estilo::contenedores, 1},
    {60, 98, 200, 116, 5, Estilo::contenedores, 3},
    {60, 155, 240, 240, 12, Estilo::nave, 2},
    {220, 60, 240, 125, 7, Estilo::oficinas, 4},
};
// The tanks stand in a low bund wall with a pump house.
constexpr Pieza kTanques[] = {
    {60, 60, 180, 61.5f, 1.2f, Estilo::muro, 1},
    {60, 198.5f, 180, 200, 1.2f, Estilo::muro, 1},
    {60, 61.5f, 61.5f, 198.5f, 1.2f, Estilo::muro, 1},
    {200, 180, 240, 240, 6, Estilo::nave, 3},
};
constexpr Vector2 kTanquesEn[] = {{90, 95}, {150, 95}, {90, 165}, {150, 165}};
constexpr float kRadioTanque = 22;
constexpr Vector2 kChimeneasEn[] = {{220, 148}};
// Behind the wall, rising out of the sheds: the skyline seen from the ring road.
constexpr Vector2 kChimeneasFuera[] = {{-450, 652}, {150, 652}, {652, 350}, {652, -250},
                                       {-300, -652}, {400, -652}, {-652, -100}, {-652, 420}};
constexpr Grua kGruaAcopio = {130, 136, 34, 30, 6};

std::span<const Pieza> Piezas(Uso uso) {
  switch (uso) {
    case Uso::naves: return kNaves;
    case Uso::acopio: return kAcopio;
    case Uso::tanques: return kTanques;
  }
  return {};
}

std::vector<Cuadra> Cuadras() {
  std::vector<Cuadra> cuadras;
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) cuadras.push_back({i, j});
  }
  return cuadras;
}

// Concrete yards leave a strip of asphalt either side of every road; a corner block keeps
// clear of the cut corner, a dirt yard is all dirt.
Zona Patio(const Cuadra& c) {
  const float margen = c.esquina() ? 50 : 12;
  return {c.x0() + margen, c.z0() + margen, c.x0() + 300 - margen, c.z0() + 300 - margen,
          c.tierra() ? Suelo::tierra : Suelo::plaza};
}

// The boundary: a wall all round, and behind it a row of sheds seen over it.
void Perimetro(std::vector<Edificio>& edificios) {
  constexpr float kGrosor = 3, kAltoMuro = 6, kFrente = kMuro + 8, kFondo = kMitad - 4;
  constexpr std::array<float, 4> kAnchos{60, 45, 80, 50}, kAltos{14, 20, 11, 17};
  const float fin = kMuro + kGrosor;
  edificios.push_back({-fin, kMuro, fin, fin, kAltoMuro, Estilo::muro, 0, kAltoBorde});
  edificios.push_back({-fin, -fin, fin, -kMuro, kAltoMuro, Estilo::muro, 0, kAltoBorde});
  edificios.push_back({kMuro, -kMuro, fin, kMuro, kAltoMuro, Estilo::muro, 0, kAltoBorde});
  edificios.push_back({-fin, -kMuro, -kMuro, kMuro, kAltoMuro, Estilo::muro, 0, kAltoBorde});
  int turno = 0;
  for (int lado = 0; lado < 4; ++lado) {
    // North and south run the whole width; east and west fit between them.
    const float extremo = lado < 2 ? kFondo : kFrente - 2;
    const float signo = lado % 2 == 0 ? 1.0f : -1.0f;
    for (float u = -extremo; u < extremo - 0.01f; ++turno) {
      const float u1 = std::min(extremo, u + kAnchos[turno % 4]);
      const float v0 = signo * kFrente, v1 = signo * kFondo;
      const float a0 = std::min(v0, v1), a1 = std::max(v0, v1);
      edificios.push_back(lado < 2 ? Edificio{u, a0, u1, a1, kAltos[turno % 4], Estilo::nave, turno}
                                   : Edificio{a0, u, a1, u1, kAltos[turno % 4], Estilo::nave, turno});
      u = u1;
    }
  }
}

// Pick-ups on the avenues, half way between junctions.
constexpr Punto kItems[] = {
    {-300, -450}, {-300, 450}, {0, -150}, {0, 225}, {300, -450}, {300, 450},
    {-450, 0},    {450, 0},    {-150, 300}, {450, 300}, {-450, -300}, {225, -300},
};

using Tablas = TablasMundo;

Tablas CrearTablas() {
  Tablas t;
  t.terreno.push_back({-kMitad, -kMitad, kMitad, kMitad, Suelo::plaza});
  t.calles = ViaMundo::Calles(kVias);
  for (const Cuadra& c : Cuadras()) {
    t.zonas.push_back(Patio(c));
    if (c.tierra()) continue;
    const Uso uso = UsoDe(c);
    for (const Pieza& p : Piezas(uso)) {
      const Vector2 a = c.En({p.u0, p.v0}), b = c.En({p.u1, p.v1});
      t.edificios.push_back({a.x, a.y, b.x, b.y, p.alto, p.estilo, p.color + c.i + c.j});
    }
    if (uso == Uso::acopio) {
      Grua g = kGruaAcopio;
      const Vector2 mastil = c.En({g.x, g.z});
      g.x = mastil.x;
      g.z = mastil.y;
      t.gruas.push_back(g);
    }
  }
  Perimetro(t.edificios);
  return t;
}

// ---------------------------------------------------------------- props

using Decorado = DecoradoMundo;

constexpr Color kNeutro{1, 1, 1, 1};

void Chimenea(Vector2 p, float alto, MallasPorMaterial& m, Decorado& d) {
  const float radio = alto / 18;
  m[MaterialCiudad::hormigon].Poste({p.x, 0, p.y}, radio, alto, {0.85f, 0.83f, 0.80f, 1}, 14);
  constexpr Color kBandas[] = {{0.80f, 0.16f, 0.12f, 1}, {0.95f, 0.95f, 0.92f, 1}, {0.80f, 0.16f, 0.12f, 1}};
  for (int k = 0; k < 3; ++k) {
    m[MaterialCiudad::metal].Poste({p.x, alto - 9 + 3 * static_cast<float>(k), p.y}, radio + 0.1f, 3, kBandas[k], 14);
  }
  d.muros.push_back({{p.x, alto / 2, p.y}, {2 * radio, alto, 2 * radio}});
}

void Tanque(Vector2 p, MallasPorMaterial& m, Decorado& d) {
  constexpr float kAlto = 16;
  constexpr Color kBlanco{0.88f, 0.88f, 0.86f, 1};
  m[MaterialCiudad::metal].Poste({p.x, 0, p.y}, kRadioTanque, kAlto, kBlanco, 24);
  m[MaterialCiudad::metal].Disco(p, kRadioTanque, kAlto, {0.70f, 0.72f, 0.72f, 1}, 1, 24);
  m[MaterialCiudad::metal].Poste({p.x, kAlto, p.y}, 1.2f, 1.5f, {0.4f, 0.4f, 0.42f, 1}, 8);
  // A box inside the round wall, so a car meets the tank close to where it is drawn.
  const float lado = kRadioTanque * 1.6f;
  d.muros.push_back({{p.x, kAlto / 2, p.y}, {lado, kAlto, lado}});
}

// Pipes carried over a road on two pairs of portals. `en_x`: the pipes run along x (over a
// road running along z).
void PuenteTuberias(Vector2 centro, bool en_x, MallasPorMaterial& m, Decorado& d) {
  constexpr float kLargo = 32, kAlto = 7, kSoportes[] = {-28, -13, 13, 28};
  constexpr Color kAcero{0.45f, 0.47f, 0.50f, 1};
  constexpr Color kTubos[] = {{0.70f, 0.72f, 0.74f, 1}, {0.90f, 0.75f, 0.15f, 1}, {0.30f, 0.50f, 0.35f, 1}};
  auto punto = [&](float a, float y, float b) {
    return en_x ? Vector3(centro.x + a, y, centro.y + b) : Vector3(centro.x + b, y, centro.y + a);
  };
  auto caja = [&](float a0, float y0, float b0, float a1, float y1, float b1, Color c) {
    const Vector3 p = punto(a0, y0, b0), q = punto(a1, y1, b1);
    m[MaterialCiudad::metal].Caja(glm::min(p, q), glm::max(p, q), c, {1, 1});
  };
  for (float a : kSoportes) {
    for (float b : {-1.5f, 1.5f}) {
      caja(a - 0.3f, 0, b - 0.3f, a + 0.3f, kAlto, b + 0.3f, kAcero);
      const Vector3 pie = punto(a, kAlto / 2, b);
      d.muros.push_back({pie, Vector3(0.6f, kAlto, 0.6f)});
    }
    caja(a - 0.3f, kAlto - 0.4f, -1.8f, a + 0.3f, kAlto, 1.8f, kAcero);
  }
  for (int k = 0; k < 3; ++k) {
    const float b = -1.1f + 1.1f * static_cast<float>(k);
    caja(-kLargo, kAlto, b - 0.35f, kLargo, kAlto + 0.7f, b + 0.35f, kTubos[k]);
  }
}

constexpr Vector2 kPuentes[] = {{0, 150}, {300, -150}, {-150, 0}, {150, 300}};
constexpr bool kPuentesEnX[] = {true, true, false, false};

// Two rails on a bed of ballast, level with the ground so cars cross them, and a train
// standing on them between two avenues.
void Ferrocarril(MallasPorMaterial& m, Decorado& d) {
  const float extremo = kMuro;
  m[MaterialCiudad::hormigon].Franja({-extremo, kVia}, {extremo, kVia}, 3.4f, 0.025f, {0.55f, 0.48f, 0.42f, 1}, 4);
  for (float lado : {-0.72f, 0.72f}) {
    m[MaterialCiudad::metal].Franja({-extremo, kVia + lado}, {extremo, kVia + lado}, 0.12f, 0.045f,
                                    {0.62f, 0.62f, 0.64f, 1}, 1);
  }
  constexpr float kDesde = -240, kHasta = -60, kVagon = 14, kHueco = 1;
  constexpr Color kVagones[] = {{0.55f, 0.22f, 0.16f, 1}, {0.30f, 0.34f, 0.40f, 1}, {0.50f, 0.42f, 0.20f, 1}};
  int n = 0;
  for (float x = kDesde; x + kVagon <= kHasta; x += kVagon + kHueco, ++n) {
    m[MaterialCiudad::chapa].Caja({x, 0.9f, kVia - 1.5f}, {x + kVagon, 4.2f, kVia + 1.5f}, kVagones[n % 3],
                                  {MaterialesCiudad::Metros(MaterialCiudad::chapa), 3.3f});
    m[MaterialCiudad::metal].Caja({x + 1, 0, kVia - 1.1f}, {x + kVagon - 1, 0.9f, kVia + 1.1f},
                                  {0.15f, 0.15f, 0.15f, 1}, {1, 1});
  }
  d.muros.push_back({{(kDesde + kHasta) / 2, 2.1f, kVia}, {kHasta - kDesde, 4.2f, 3}});
}

// A wire fence round a block's yard, open at the corners for the gates.
void Vallas(const Cuadra& c, MallasPorMaterial& m, Decorado& d) {
  constexpr float kLinea = 20, kDesde = 50, kHasta = 250, kAlto = 2.2f, kGrosor = 0.1f;
  constexpr Color kVerde{0.30f, 0.40f, 0.32f, 1};
  for (float v : {kLinea, 300 - kLinea}) {
    for (bool en_x : {true, false}) {
      const Vector3 a = en_x ? Vector3(c.x0() + kDesde, 0, c.z0() + v - kGrosor / 2)
                             : Vector3(c.x0() + v - kGrosor / 2, 0, c.z0() + kDesde);
      const Vector3 b = en_x ? Vector3(c.x0() + kHasta, kAlto, c.z0() + v + kGrosor / 2)
                             : Vector3(c.x0() + v + kGrosor / 2, kAlto, c.z0() + kHasta);
      m[MaterialCiudad::metal].Caja(a, b, kVerde, {1, 1});
      d.muros.push_back({(a + b) * 0.5f, b - a});
    }
  }
}

std::shared_ptr<Decorado> CrearDecorado() {
  auto d = std::make_shared<Decorado>();
  MallasPorMaterial m("Decorado_Industrial");
  for (const Cuadra& c : Cuadras()) {
    if (c.tierra()) continue;
    if (!c.esquina()) Vallas(c, m, *d);
    if (UsoDe(c) == Uso::naves) {
      for (Vector2 p : kChimeneasEn) Chimenea(c.En(p), 48, m, *d);
    }
    if (UsoDe(c) == Uso::tanques) {
      for (Vector2 p : kTanquesEn) Tanque(c.En(p), m, *d);
    }
  }
  for (Vector2 p : kChimeneasFuera) Chimenea(p, 62, m, *d);
  for (size_t k = 0; k < std::size(kPuentes); ++k) PuenteTuberias(kPuentes[k], kPuentesEnX[k], m, *d);
  Ferrocarril(m, *d);
  m.Terminar([&](MaterialCiudad material, std::shared_ptr<platform::Mesh> malla) {
    d->mallas.emplace_back(material, std::move(malla));
  });
  return d;
}

// Built on the first scene that shows the zone and shared by every later one.
const Decorado& ElDecorado() {
  static const std::shared_ptr<Decorado> decorado = CrearDecorado();
  return *decorado;
}

}  // namespace

void MundoIndustrial::Registrar() { RegistrarMundo(kPlantilla, "Zona_Industrial", CrearTablas, kRampas, kItems); }

SceneObject* MundoIndustrial::Crear(Scene& scene) {
  Registrar();
  return ElDecorado().Montar(scene, "EscenarioIndustrial", TipoEscenarioDesafio::industrial, kPlantilla);
}
