#include "content/world/PerimetrosCiudad.h"

#include <algorithm>
#include <array>
#include <vector>

#include "content/world/ConstructorModulo.h"
#include "content/world/MundoGenerado.h"
#include "world/GestionadorCiudades.h"

using namespace modulo;

namespace {

// Metres from the grid's centre, on the road surface. The grid's edge is at ±kBorde; the
// ring road runs just outside it with a pavement either side, then the perimeter buildings.
constexpr float kBorde = GestionadorCiudades::kLadoMapa / 2 * kLado;  // 508.64
constexpr float kAnillo = kBorde + kAcera + kBordeCalle;                // ring road centre line
constexpr float kFachada = kAnillo + kBordeCalle + kAcera;              // where the buildings start
constexpr float kFondo = 26;                                            // their depth
constexpr float kFin = kFachada + kFondo;

// The look of each perimeter style: one building after another, their widths and heights
// taken in turn.
struct EstiloPerimetro {
  Estilo estilo;
  std::array<float, 4> anchos;
  std::array<float, 4> altos;
  int colores;
};

constexpr EstiloPerimetro kEstilos[] = {
    {Estilo::oficinas, {{34, 28, 40, 30}}, {{46, 62, 38, 74}}, 6},      // tipo_0: glass towers
    {Estilo::viviendas, {{26, 32, 22, 30}}, {{24, 30, 20, 34}}, 8},     // tipo_1: blocks of flats
    {Estilo::obra, {{30, 24, 36, 28}}, {{32, 44, 28, 50}}, 8},          // tipo_2: half-built blocks
    {Estilo::contenedores, {{24.8f, 37.2f, 24.8f, 49.6f}}, {{13, 10.5f, 13, 13}}, 8},  // tipo_3: a wall of containers
};

struct Perimetro {
  const char* ruta;
  const char* nombre;
  std::vector<TipoEdificiosPerimetro> sucesion;  // the styles in turn along each side
};

const Perimetro kPerimetros[] = {
    {MundoGenerado::kPerimetroCiudad, "Perimetro_Ciudad",
     {TipoEdificiosPerimetro::tipo_0, TipoEdificiosPerimetro::tipo_1, TipoEdificiosPerimetro::tipo_1}},
    {MundoGenerado::kPerimetroCiudadEsqueleto, "Perimetro_Ciudad_Esqueleto",
     {TipoEdificiosPerimetro::tipo_2, TipoEdificiosPerimetro::tipo_1}},
    {MundoGenerado::kPerimetroDepositoContenedores, "Perimetro_Deposito_Contenedores",
     {TipoEdificiosPerimetro::tipo_3}},
};

// Where the grid's roads cross its edge, along one side, west to east (or south to north).
std::vector<float> Salidas() {
  std::vector<float> salidas;
  for (int c = 0; c < GestionadorCiudades::kLadoMapa; ++c) {
    const float centro = (static_cast<float>(c) - 3.5f) * kLado;
    salidas.push_back(centro - kEje);
    salidas.push_back(centro + kEje);
  }
  return salidas;
}

// One side's stretches, in a frame where the side runs along u at distance v from the centre:
// a connector from every road leaving the grid to the ring, and the ring between them.
template <class Punto>
void CallesLado(const std::vector<float>& salidas, Punto punto, std::vector<Calle>& calles) {
  float previa = -kAnillo;
  for (float u : salidas) {
    calles.push_back(Calle{punto(u, kBorde).x, punto(u, kBorde).y, punto(u, kAnillo).x, punto(u, kAnillo).y});
    calles.push_back(
        Calle{punto(previa, kAnillo).x, punto(previa, kAnillo).y, punto(u, kAnillo).x, punto(u, kAnillo).y});
    previa = u;
  }
  calles.push_back(Calle{punto(previa, kAnillo).x, punto(previa, kAnillo).y, punto(kAnillo, kAnillo).x,
                         punto(kAnillo, kAnillo).y});
}

// The inner pavement, broken where the roads leave the grid, and the outer one under the
// buildings' fronts; `interior` and `exterior` are how far along the side each runs.
template <class Rect>
void AcerasLado(const std::vector<float>& salidas, float interior, float exterior, Rect rect,
                std::vector<Zona>& zonas) {
  float previa = -interior;
  for (float u : salidas) {
    zonas.push_back(rect(previa, u - kBordeCalle, kBorde, kBorde + kAcera));
    previa = u + kBordeCalle;
  }
  zonas.push_back(rect(previa, interior, kBorde, kBorde + kAcera));
  zonas.push_back(rect(-exterior, exterior, kFachada - kAcera, kFachada));
}

template <class Rect>
void EdificiosLado(const Perimetro& p, float desde, float hasta, int& turno, Rect rect,
                   std::vector<Edificio>& edificios) {
  for (float u = desde; u < hasta - 0.01f; ++turno) {
    const auto& estilo = kEstilos[static_cast<int>(p.sucesion[turno % p.sucesion.size()])];
    const int k = turno % static_cast<int>(estilo.anchos.size());
    const float fin = std::min(hasta, u + estilo.anchos[k]);
    edificios.push_back(rect(u, fin, estilo.altos[k], estilo.estilo, turno % estilo.colores));
    u = fin;
  }
}

struct Tablas {
  std::vector<Zona> terreno;
  std::vector<Calle> calles;
  std::vector<Zona> zonas;
  std::vector<Edificio> edificios;
};

// The four sides turn about the centre: north (u along x, v = +z), east, south, west.
Tablas CrearTablas(const Perimetro& p) {
  Tablas t;
  const std::vector<float> salidas = Salidas();
  struct Lado {
    float sx, sz;
    bool u_en_x;
  };
  constexpr Lado kLados[] = {{1, 1, true}, {1, 1, false}, {1, -1, true}, {-1, 1, false}};
  int turno = 0;
  for (const Lado& lado : kLados) {
    auto punto = [&](float u, float v) {
      return lado.u_en_x ? platform::Vector2(u, lado.sz * v) : platform::Vector2(lado.sx * v, u);
    };
    auto rect = [&](float u0, float u1, float v0, float v1) {
      const platform::Vector2 a = punto(u0, v0), b = punto(u1, v1);
      return Zona{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), Suelo::acera};
    };
    // North and south take the corners; east and west fit between them.
    const float extremo = lado.u_en_x ? kFin : kBorde;
    Zona suelo = rect(-extremo, extremo, kBorde, kFin);
    suelo.suelo = Suelo::plaza;
    t.terreno.push_back(suelo);
    CallesLado(salidas, punto, t.calles);
    AcerasLado(salidas, lado.u_en_x ? kBorde + kAcera : kBorde, lado.u_en_x ? kFachada : kFachada - kAcera, rect,
               t.zonas);
    const float fachada = lado.u_en_x ? kFin : kFachada;
    EdificiosLado(p, -fachada, fachada, turno,
                  [&](float u0, float u1, float alto, Estilo estilo, int color) {
                    const Zona z = rect(u0, u1, kFachada, kFin);
                    return Edificio{z.x0, z.z0, z.x1, z.z1, alto, estilo, color};
                  },
                  t.edificios);
  }
  return t;
}

}  // namespace

void PerimetrosCiudad::Registrar() {
  static std::vector<Tablas> tablas;
  static std::vector<DescripcionModulo> descripciones;
  if (!tablas.empty()) return;
  tablas.reserve(std::size(kPerimetros));
  descripciones.reserve(std::size(kPerimetros));
  for (const Perimetro& p : kPerimetros) {
    const Tablas& t = tablas.emplace_back(CrearTablas(p));
    const DescripcionModulo& d = descripciones.emplace_back(
        DescripcionModulo{t.terreno, t.calles, t.zonas, t.edificios, {}, {}, {}, {}, nullptr});
    ConstructorModulo::Registrar(p.ruta, p.nombre, "", d);
  }
}
