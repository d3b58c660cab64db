/*
 * Turns authored worlds' tables into what the module builder and the minimap take. Roads are split
 * into stretches at their cuts, a world's tables are made once and kept in a registry by path, and
 * its zones and buildings become coloured rectangles. A path must be registered before its tables
 * can be looked up.
 */
#include "content/world/ViaMundo.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "content/world/MaterialesCiudad.h"

using platform::Vector2;

namespace {

void Tramos(const ViaMundo& v, std::vector<Calle>& calles) {
  // Cuts are coordinates on this axis, x when both spans are equal.
  const bool en_x = std::fabs(v.x1 - v.x0) >= std::fabs(v.z1 - v.z0);
  const float a = en_x ? v.x0 : v.z0, b = en_x ? v.x1 : v.z1;
  std::vector<float> paradas{a};
  for (float c : v.cortes) {
    // Strict bounds: a cut exactly at either end would add a stretch of no length.
    if (c > std::min(a, b) && c < std::max(a, b)) paradas.push_back(c);
  }
  std::sort(paradas.begin() + 1, paradas.end(), [&](float p, float q) { return (p < q) == (a < b); });
  paradas.push_back(b);
  auto punto = [&](float t) {
    // The cut's share of the long axis places it on both: from (0, 0) to (100, 50), a cut at 40
    // gives f = 0.4 and the point (40, 20).
    const float f = (t - a) / (b - a);
    return Vector2(v.x0 + (v.x1 - v.x0) * f, v.z0 + (v.z1 - v.z0) * f);
  };
  for (size_t i = 1; i < paradas.size(); ++i) {
    const Vector2 p = punto(paradas[i - 1]), q = punto(paradas[i]);
    calles.push_back({p.x, p.y, q.x, q.y, v.superficie, v.ancho});
  }
}

struct Registro {
  TablasMundo tablas;
  DescripcionModulo descripcion;
};

// The builder keeps views of the tables: each world's stay where they are made.
std::map<std::string, Registro>& Registrados() {
  static std::map<std::string, Registro> registrados;
  return registrados;
}

// The plan's colour of a kind of ground, or none where the blocks' own colour says it.
std::optional<platform::Color> ColorPlano(Suelo suelo) {
  switch (suelo) {
    case Suelo::parque: return PlanoMiniMapa::kHierba;
    case Suelo::tierra: return PlanoMiniMapa::kExplanada;
    case Suelo::agua: return PlanoMiniMapa::kAgua;
    case Suelo::acera:
    case Suelo::plaza:
    case Suelo::aparcamiento: return std::nullopt;
  }
  return std::nullopt;
}

PlanoMiniMapa::Limites Rectangulo(float x0, float z0, float x1, float z1) {
  return {{std::min(x0, x1), std::min(z0, z1)}, {std::max(x0, x1), std::max(z0, z1)}};
}

}  // namespace

std::vector<Calle> ViaMundo::Calles(std::span<const ViaMundo> vias) {
  std::vector<Calle> calles;
  for (const ViaMundo& v : vias) Tramos(v, calles);
  return calles;
}

void RegistrarMundo(const char* ruta, const char* nombre, TablasMundo (*crear)(), std::span<const Rampa> rampas,
                    std::span<const Punto> items) {
  // A repeated path keeps its first tables; crear is not called again.
  if (Registrados().count(ruta)) return;
  MaterialesCiudad::Registrar();
  Registro& r = Registrados()[ruta];
  r.tablas = crear();
  // The tables must be filled before this, and their vectors not resized later, or the views would
  // dangle. Map entries stay put as other worlds are added.
  r.descripcion = {r.tablas.terreno, r.tablas.calles, r.tablas.zonas, r.tablas.edificios, rampas, {},
                   r.tablas.gruas,   items,          nullptr};
  ConstructorModulo::Registrar(ruta, nombre, "", r.descripcion);
}

// The pointer stays good, since entries are never erased.
const TablasMundo* TablasRegistradas(const char* ruta) {
  const auto r = Registrados().find(ruta);
  return r == Registrados().end() ? nullptr : &r->second.tablas;
}

std::vector<PlanoMiniMapa::Mancha> ManchasPlano(const TablasMundo& tablas) {
  std::vector<PlanoMiniMapa::Mancha> manchas;
  for (const Zona& z : tablas.zonas) {
    // Patches are rectangles, so round zones are left out.
    if (z.circular) continue;
    if (const auto color = ColorPlano(z.suelo)) manchas.push_back({Rectangulo(z.x0, z.z0, z.x1, z.z1), *color});
  }
  for (const Edificio& e : tablas.edificios) {
    manchas.push_back({Rectangulo(e.x0, e.z0, e.x1, e.z1), PlanoMiniMapa::kEdificio});
  }
  manchas.insert(manchas.end(), tablas.plano.begin(), tablas.plano.end());
  return manchas;
}
