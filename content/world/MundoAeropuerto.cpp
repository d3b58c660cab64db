#include "content/world/MundoAeropuerto.h"

#include <algorithm>
#include <cmath>
#include <memory>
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

constexpr float kAnillo = MundoAeropuerto::kAnillo;
constexpr float kMuro = MundoAeropuerto::kMuro;
constexpr float kMitad = MundoAeropuerto::kMitad;
constexpr float kPista = MundoAeropuerto::kAnchoPista;
constexpr float kRodaje = MundoAeropuerto::kAnchoRodaje;
constexpr float kServicio = MundoAeropuerto::kAnchoServicio;
constexpr float kPerimetro = modulo::kAnchoCalle;
constexpr float kArcen = 4;  // paving kept clear beside every road

// Where roads may meet, both ways: every road is cut at each of them it crosses.
const std::vector<float> kLineasX = {-600, -450, -300, -150, 0, 150, 300, 450, 600};
const std::vector<float> kLineasZ = {-600, -450, -300, -100, 120, 280, 420, 600};
constexpr float kPistaNorte = 420, kRodajeNorte = 280, kPlataforma = 120, kAcceso = -100;
constexpr float kPistaEste = 450, kRodajeEste = 300;

ViaMundo EnX(float z, float x0, float x1, float ancho) { return {x0, z, x1, z, kLineasX, TipoSuperficie::asfalto, ancho}; }
ViaMundo EnZ(float x, float z0, float z1, float ancho) { return {x, z0, x, z1, kLineasZ, TipoSuperficie::asfalto, ancho}; }

const std::vector<ViaMundo> kVias = {
    // The perimeter road.
    EnX(kAnillo, -kAnillo, kAnillo, kPerimetro),
    EnX(-kAnillo, -kAnillo, kAnillo, kPerimetro),
    EnZ(kAnillo, -kAnillo, kAnillo, kPerimetro),
    EnZ(-kAnillo, -kAnillo, kAnillo, kPerimetro),
    // Airside: two runways, their taxiways, the links between and the apron lane.
    // The course's gates and the autopilot's lanes are laid for roads as wide as a taxiway:
    // the runways' paint and their grass margins show the rest.
    EnX(kPistaNorte, -kAnillo, kAnillo, kRodaje),
    EnZ(kPistaEste, -kAnillo, kAnillo, kRodaje),
    EnX(kRodajeNorte, -kAnillo, kAnillo, kRodaje),
    EnZ(kRodajeEste, -kAnillo, kAnillo, kRodaje),
    EnX(kPlataforma, -kAnillo, kRodajeEste, kRodaje),
    EnZ(-300, kPlataforma, kPistaNorte, kRodaje),
    EnZ(0, kPlataforma, kPistaNorte, kRodaje),
    // Landside: the terminal's forecourt and its access road, and the narrow service roads
    // between the car parks and the cargo sheds.
    EnX(kAcceso, -kAnillo, kRodajeEste, kPerimetro),
    EnZ(-300, -kAnillo, kAcceso, kPerimetro),
    EnX(-300, -kAnillo, kRodajeEste, kServicio),
    EnX(-450, -kAnillo, kRodajeEste, kServicio),
    EnZ(-450, -kAnillo, -300, kServicio),
    EnZ(-150, -kAnillo, kAcceso, kServicio),
    EnZ(150, -kAnillo, kPlataforma, kServicio),
};

// ---------------------------------------------------------------- ground

// The width of the road along the line `en` (a z when `a_lo_largo_x`) that passes `por`;
// 0 where none does.
float AnchoEn(bool a_lo_largo_x, float en, float por) {
  float ancho = 0;
  for (const ViaMundo& v : kVias) {
    const bool en_x = v.z0 == v.z1;
    if (en_x != a_lo_largo_x || (en_x ? v.z0 : v.x0) != en) continue;
    const float a = en_x ? v.x0 : v.z0, b = en_x ? v.x1 : v.z1;
    const bool pista = en == (en_x ? kPistaNorte : kPistaEste);
    if (por > std::min(a, b) && por < std::max(a, b)) ancho = std::max(ancho, pista ? kPista : v.ancho);
  }
  return ancho;
}

// A cell between two lines each way: grass airside, paving at the terminal and the sheds,
// parking bays in front of the terminal. Each side keeps clear of the road along it.
struct Celda {
  float x0, z0, x1, z1;
  Vector2 Centro() const { return {(x0 + x1) / 2, (z0 + z1) / 2}; }
  Suelo Uso() const {
    const Vector2 c = Centro();
    if (c.y > kPlataforma || c.x > kRodajeEste) return Suelo::parque;
    if (c.y > -300 && c.y < kAcceso && c.x < -150) return Suelo::aparcamiento;
    if (c.y < -450 && c.x < -150) return Suelo::parque;
    return Suelo::plaza;
  }
  Zona Terreno() const {
    const Vector2 c = Centro();
    auto margen = [](float ancho) { return ancho > 0 ? ancho / 2 + kArcen : 0; };
    return {x0 + margen(AnchoEn(false, x0, c.y)), z0 + margen(AnchoEn(true, z0, c.x)),
            x1 - margen(AnchoEn(false, x1, c.y)), z1 - margen(AnchoEn(true, z1, c.x)), Uso()};
  }
};

std::vector<Celda> Celdas() {
  std::vector<Celda> celdas;
  for (size_t j = 1; j < kLineasZ.size(); ++j) {
    for (size_t i = 1; i < kLineasX.size(); ++i) {
      celdas.push_back({kLineasX[i - 1], kLineasZ[j - 1], kLineasX[i], kLineasZ[j]});
    }
  }
  return celdas;
}

// Grass between the perimeter road and the fence.
void Franjas(std::vector<Zona>& zonas) {
  constexpr float a = kAnillo + kPerimetro / 2 + kArcen, b = kMuro;
  zonas.push_back({-b, a, b, b, Suelo::parque});
  zonas.push_back({-b, -b, b, -a, Suelo::parque});
  zonas.push_back({a, -a, b, a, Suelo::parque});
  zonas.push_back({-b, -a, -a, a, Suelo::parque});
}

// ---------------------------------------------------------------- buildings

constexpr Edificio kEdificios[] = {
    // The terminal: a long glass hall with a lower pier toward the apron.
    {-570, -80, -170, 10, 16, Estilo::oficinas, 0},
    {-545, 10, -195, 28, 8, Estilo::oficinas, 1},
    // The tower's base block.
    {-125, -80, -40, -35, 9, Estilo::oficinas, 2},
    // Hangars facing the apron.
    {20, -75, 130, 55, 24, Estilo::nave, 0},
    {170, -75, 280, 55, 24, Estilo::nave, 1},
    // Cargo sheds and a fuel depot's office among the service roads.
    {-130, -435, -20, -320, 11, Estilo::nave, 2},
    {15, -435, 130, -320, 13, Estilo::nave, 3},
    {170, -435, 280, -320, 10, Estilo::nave, 0},
    {-130, -580, -20, -465, 9, Estilo::nave, 1},
    {15, -580, 130, -465, 12, Estilo::contenedores, 2},
    {170, -580, 280, -465, 11, Estilo::nave, 3},
    {170, -280, 280, -125, 7, Estilo::oficinas, 3},
    // The hotel and the multi-storey car park across the forecourt.
    {-580, -435, -465, -315, 30, Estilo::oficinas, 3},
    {-435, -435, -315, -315, 12, Estilo::esqueleto, 0},
    {15, -280, 130, -200, 6, Estilo::oficinas, 4},
};

// The perimeter fence, all round: as thick as the other worlds' boundary walls, since a car
// that misses the ring road's corner at full speed went through one of 0.6 m.
void Valla(std::vector<Edificio>& edificios) {
  constexpr float kGrosor = 3, kAlto = 3.5f, fin = kMuro + kGrosor;
  edificios.push_back({-fin, kMuro, fin, fin, kAlto, Estilo::muro, 1, kAltoBorde});
  edificios.push_back({-fin, -fin, fin, -kMuro, kAlto, Estilo::muro, 1, kAltoBorde});
  edificios.push_back({kMuro, -kMuro, fin, kMuro, kAlto, Estilo::muro, 1, kAltoBorde});
  edificios.push_back({-fin, -kMuro, -kMuro, kMuro, kAlto, Estilo::muro, 1, kAltoBorde});
}

// Pick-ups along the runways and taxiways, away from the junctions.
constexpr Punto kItems[] = {
    {-450, kPistaNorte}, {150, kPistaNorte},  {kPistaEste, -450}, {kPistaEste, 60},
    {-150, kRodajeNorte}, {450 - 80, kRodajeNorte}, {kRodajeEste, -200}, {kRodajeEste, 200},
    {-450, kPlataforma}, {-225, kAcceso}, {-525, -300}, {0, -450},
};

using Tablas = TablasMundo;

Tablas CrearTablas() {
  Tablas t;
  t.terreno.push_back({-kMitad, -kMitad, kMitad, kMitad, Suelo::plaza});
  t.calles = ViaMundo::Calles(kVias);
  for (const Celda& c : Celdas()) t.zonas.push_back(c.Terreno());
  Franjas(t.zonas);
  t.edificios.assign(std::begin(kEdificios), std::end(kEdificios));
  Valla(t.edificios);
  return t;
}

// ---------------------------------------------------------------- props

constexpr Color kBlanco{0.93f, 0.94f, 0.95f, 1};
constexpr Color kGris{0.55f, 0.57f, 0.60f, 1};

// An airliner standing on the apron, its nose at `nariz`, pointing along `hacia` (a unit
// vector along x or z): fuselage, wings with their engines, fin and tailplane.
void Avion(Vector2 nariz, Vector2 hacia, Color librea, MallasPorMaterial& m, DecoradoMundo& d) {
  const Vector2 lado(hacia.y, -hacia.x);
  // a: metres back from the nose, b: metres to the side.
  auto punto = [&](float a, float y, float b) {
    const Vector2 p = nariz - hacia * a + lado * b;
    return Vector3(p.x, y, p.y);
  };
  auto caja = [&](float a0, float y0, float b0, float a1, float y1, float b1, Color c, bool choca) {
    const Vector3 p = glm::min(punto(a0, y0, b0), punto(a1, y1, b1)), q = glm::max(punto(a0, y0, b0), punto(a1, y1, b1));
    m[MaterialCiudad::metal].Caja(p, q, c, {1, 1});
    if (choca) d.muros.push_back({(p + q) * 0.5f, q - p});
  };
  caja(0, 1.2f, -2, 36, 5.2f, 2, kBlanco, true);            // fuselage
  caja(2, 4.2f, -1.9f, 5, 4.9f, 1.9f, {0.15f, 0.18f, 0.22f, 1}, false);  // cockpit windows
  caja(8, 4.8f, -2.05f, 34, 5.0f, 2.05f, librea, false);   // the airline's stripe
  caja(13, 2.0f, -17, 20, 2.6f, 17, kBlanco, true);        // wings
  for (float b : {-8.0f, 8.0f}) caja(11, 0.6f, b - 1.2f, 16, 2.0f, b + 1.2f, kGris, true);  // engines
  caja(29, 5.2f, -0.3f, 36, 12, 0.3f, librea, false);      // fin
  caja(31, 5.0f, -6.5f, 36, 5.5f, 6.5f, kBlanco, false);   // tailplane
  caja(3, 0, -0.4f, 4, 1.2f, 0.4f, kGris, false);          // nose gear
}

// Airliners at the terminal's gates, each with its air bridge, and two by the hangars.
void Aviones(MallasPorMaterial& m, DecoradoMundo& d) {
  constexpr Color kLibreas[] = {{0.10f, 0.25f, 0.60f, 1}, {0.75f, 0.12f, 0.12f, 1}, {0.10f, 0.50f, 0.35f, 1},
                                {0.90f, 0.55f, 0.10f, 1}, {0.35f, 0.15f, 0.50f, 1}};
  int n = 0;
  for (float x : {-510.0f, -440.0f, -370.0f, -300.0f, -230.0f}) {
    Avion({x, 40}, {0, -1}, kLibreas[n++ % 5], m, d);
    const Vector3 a(x + 2, 3.5f, 28), b(x + 5, 6.5f, 46);
    m[MaterialCiudad::metal].Caja(a, b, kGris, {1, 1});
    d.muros.push_back({(a + b) * 0.5f, b - a});
  }
  Avion({75, 62}, {0, -1}, kLibreas[3], m, d);
  Avion({225, 62}, {0, -1}, kLibreas[1], m, d);
}

// The control tower: a concrete shaft, a glass cab and a roof with its mast.
void Torre(MallasPorMaterial& m, DecoradoMundo& d) {
  constexpr Vector2 p{-80, 0};
  constexpr float kFuste = 44, kCabina = 7;
  m[MaterialCiudad::hormigon].Poste({p.x, 0, p.y}, 4, kFuste, {0.85f, 0.84f, 0.80f, 1}, 16);
  m[MaterialCiudad::hormigon].Poste({p.x, kFuste, p.y}, 7.5f, 1, {0.80f, 0.80f, 0.78f, 1}, 16);
  m[MaterialCiudad::metal].Poste({p.x, kFuste + 1, p.y}, 7, kCabina, {0.20f, 0.35f, 0.40f, 1}, 16);
  m[MaterialCiudad::hormigon].Poste({p.x, kFuste + 1 + kCabina, p.y}, 8, 1, {0.80f, 0.80f, 0.78f, 1}, 16);
  m[MaterialCiudad::hormigon].Disco(p, 8, kFuste + 2 + kCabina, {0.70f, 0.70f, 0.68f, 1}, 1, 16);
  m[MaterialCiudad::metal].Poste({p.x, kFuste + 2 + kCabina, p.y}, 0.2f, 8, {0.8f, 0.2f, 0.2f, 1}, 6);
  d.muros.push_back({{p.x, kFuste / 2, p.y}, {8, kFuste, 8}});
}

// A runway's paint: edge lines, threshold bars at both ends and touchdown blocks either side
// of the centre line. `en_x`: the runway runs along x at `en`.
void PinturaPista(bool en_x, float en, MallasPorMaterial& m) {
  constexpr float kY = 0.03f, kBarra = 30, kDesdeFin = kAnillo - kPerimetro / 2 - 20;
  auto franja = [&](float u0, float v, float u1, float ancho) {
    const Vector2 a = en_x ? Vector2(u0, en + v) : Vector2(en + v, u0);
    const Vector2 b = en_x ? Vector2(u1, en + v) : Vector2(en + v, u1);
    m[MaterialCiudad::marcas].Franja(a, b, ancho, kY, kBlanco, 1);
  };
  for (float v : {-kPista / 2 + 0.8f, kPista / 2 - 0.8f}) franja(-kDesdeFin, v, kDesdeFin, 0.9f);
  for (float signo : {-1.0f, 1.0f}) {
    const float fin = signo * kDesdeFin, dentro = fin - signo * kBarra;
    for (int k = 0; k < 6; ++k) {
      const float v = 3.5f + 3.2f * static_cast<float>(k);
      franja(fin, v, dentro, 1.8f);
      franja(fin, -v, dentro, 1.8f);
    }
    for (float paso : {60.0f, 150.0f, 240.0f}) {
      const float u = fin - signo * (kBarra + paso);
      for (float v : {-9.0f, 9.0f}) franja(u, v, u - signo * 22, 3);
    }
  }
}

DecoradoMundo CrearDecorado() {
  DecoradoMundo d;
  MallasPorMaterial m("Decorado_Aeropuerto");
  Aviones(m, d);
  Torre(m, d);
  PinturaPista(true, kPistaNorte, m);
  PinturaPista(false, kPistaEste, m);
  m.Terminar([&](MaterialCiudad material, std::shared_ptr<platform::Mesh> malla) {
    d.mallas.emplace_back(material, std::move(malla));
  });
  return d;
}

// Built on the first scene that shows the airport and shared by every later one.
const DecoradoMundo& ElDecorado() {
  static const DecoradoMundo decorado = CrearDecorado();
  return decorado;
}

}  // namespace

void MundoAeropuerto::Registrar() { RegistrarMundo(kPlantilla, "Aeropuerto", CrearTablas, {}, kItems); }

SceneObject* MundoAeropuerto::Crear(Scene& scene) {
  Registrar();
  return ElDecorado().Montar(scene, "EscenarioAeropuerto", TipoEscenarioDesafio::aeropuerto, kPlantilla);
}
