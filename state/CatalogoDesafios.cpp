/*
 * Holds the level design of three classes as constant tables and answers lookups by class and
 * challenge index or by free-mode button. Buscar picks the table through TablaDe and then checks
 * the index, while EscenarioModoLibre reads a separate list. A row's position is its challenge
 * index, and the same index is part of the stored unlock and star keys, so inserting or reordering
 * rows would attach saved progress to other challenges. A table with fewer than 18 rows would
 * still compile, its tail reading as time trials in ciudad with zero distances.
 */
#include "state/CatalogoDesafios.h"

#include <array>

namespace {

using M = TipoModoDesafio;
using E = TipoEscenarioDesafio;
using TablaClase = std::array<FilaDesafio, CatalogoDesafios::desafios_por_clase>;

// Short names that keep each table row on one line.
constexpr M crono = M::objetivo_cronometrado;
constexpr M versus = M::versus;

// Class uno ("Class B").
constexpr TablaClase kClaseUno = {{
    {crono, E::ciudad, 4060, 0},
    {crono, E::industrial, 2028, 572},
    {versus, E::ciudad, 0, 0},
    {crono, E::ciudad, 0, 680},
    {versus, E::industrial, 0, 0},
    {crono, E::ciudad, 1400, 200},
    {crono, E::ciudad, 765, 400},
    {versus, E::ciudad, 0, 0},
    {crono, E::industrial, 1850, 200},
    {crono, E::ciudad, 0, 1000},
    {versus, E::ciudad, 0, 0},
    {crono, E::ciudad, 3476, 1894},
    {versus, E::ciudad, 0, 0},
    {versus, E::industrial, 0, 0},
    {crono, E::ciudad, 1350, 250},
    {crono, E::industrial, 2480, 980},
    {crono, E::ciudad, 650, 600},
    {versus, E::industrial, 0, 0},
}};

// Class dos ("Class A").
constexpr TablaClase kClaseDos = {{
    {crono, E::ciudad_esqueleto, 230, 960},
    {versus, E::deposito_contenedores, 0, 0},
    {versus, E::aeropuerto, 0, 0},
    {crono, E::deposito_contenedores, 1130, 550},
    {crono, E::ciudad_esqueleto, 320, 1320},
    {crono, E::deposito_contenedores, 200, 750},
    {crono, E::deposito_contenedores, 950, 750},
    {crono, E::deposito_contenedores, 1000, 800},
    {crono, E::ciudad_esqueleto, 1400, 800},
    {crono, E::ciudad_esqueleto, 100, 1600},
    {crono, E::aeropuerto, 3300, 1000},
    {crono, E::aeropuerto, 2000, 400},
    {crono, E::aeropuerto, 2000, 1250},
    {versus, E::ciudad, 0, 0},
    {versus, E::deposito_contenedores, 0, 0},
    {versus, E::aeropuerto, 0, 0},
    {versus, E::ciudad_esqueleto, 0, 0},
    {crono, E::deposito_contenedores, 200, 2900},
}};

// Class tres ("Class S"): the menus unlock only 0..13; the last four rows are kept
// because the race scene still answers for them.
constexpr TablaClase kClaseTres = {{
    {crono, E::puerto, 2230, 330},
    {crono, E::puerto, 1840, 900},
    {crono, E::puerto, 470, 900},
    {crono, E::puerto, 1125, 735},
    {crono, E::puerto, 2050, 450},
    {crono, E::aeropuerto, 1500, 0},
    {crono, E::aeropuerto, 1000, 0},
    {crono, E::aeropuerto, 890, 0},
    {crono, E::aeropuerto, 4600, 0},
    {crono, E::ciudad, 3476, 1596},
    {versus, E::ciudad_esqueleto, 1043, 0},
    {versus, E::ciudad_esqueleto, 0, 0},
    {crono, E::puerto, 0, 250},
    {versus, E::ciudad_esqueleto, 0, 0},
    {versus, E::ciudad, 0, 0},
    {versus, E::aeropuerto, 0, 0},
    {versus, E::ciudad_esqueleto, 0, 0},
    {crono, E::ciudad, 0, 0},
}};

// Free-mode buttons, in button order.
constexpr std::array<E, CatalogoDesafios::escenarios_modo_libre> kModoLibre = {
    E::ciudad, E::ciudad_esqueleto, E::industrial, E::aeropuerto, E::deposito_contenedores, E::puerto,
};

// Returns a pointer rather than a reference so that a class without a table, such as cuatro, can
// be reported as null.
const TablaClase* TablaDe(TipoClase clase) {
  switch (clase) {
    case TipoClase::uno: return &kClaseUno;
    case TipoClase::dos: return &kClaseDos;
    case TipoClase::tres: return &kClaseTres;
    default: return nullptr;
  }
}

}  // namespace

// The class is tested before the table is dereferenced. (uno, 1) gives the industrial time trial
// with distances 2028 and 572; (uno, 18) and (cuatro, 0) give null. The row is static, so callers
// may keep the pointer.
const FilaDesafio* CatalogoDesafios::Buscar(TipoClase clase, int32_t indice_desafio) {
  const TablaClase* tabla = TablaDe(clase);
  if (tabla == nullptr || indice_desafio < 0 || indice_desafio >= desafios_por_clase) return nullptr;
  return &(*tabla)[static_cast<size_t>(indice_desafio)];
}

// Button order differs from the enum's numbering, so the index must go through the list and not be
// cast: button 1 is ciudad_esqueleto, whose value is 3, and button 5 is puerto, whose value is 1.
std::optional<TipoEscenarioDesafio> CatalogoDesafios::EscenarioModoLibre(int32_t indice) {
  if (indice < 0 || indice >= escenarios_modo_libre) return std::nullopt;
  return kModoLibre[static_cast<size_t>(indice)];
}
