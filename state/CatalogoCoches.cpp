/*
 * Looks up car prices, upgrade prices and garage figures in tables fixed at compile time. Clase
 * turns a class index into its table, Ficha checks the car index against that table's length, and
 * Precio and Figura both go through Ficha, so the bounds check lives in one place. Nothing here
 * changes at run time, so calls may come in any order.
 */
#include "state/CatalogoCoches.h"

#include <array>
#include <span>

namespace {

// Top speed (km/h), acceleration (s), grip (t), nitro (mts).
using Figuras = std::array<float, CatalogoCoches::parametros_por_coche>;

struct FichaCoche {
  PrecioCoche precio;
  Figuras figuras;
};

constexpr FichaCoche kClase1[] = {
    {{0, 0}, {255, 6.5f, 3.0f, 80}},
    {{15000, 250}, {265, 5.6f, 2.9f, 82}},
    {{32000, 400}, {258, 5.8f, 3.0f, 81}},
    {{41000, 500}, {257, 5.6f, 2.9f, 78}},
    {{55000, 520}, {267, 6.5f, 3.0f, 76}},
    {{63000, 700}, {258, 6.5f, 3.0f, 80}},
};

constexpr FichaCoche kClase2[] = {
    {{75000, 700}, {313, 2.5f, 3.0f, 68}},
    {{120000, 1200}, {321, 2.4f, 2.9f, 55}},
    {{100000, 1000}, {310, 3.1f, 3.0f, 62}},
    {{140000, 1400}, {312, 2.8f, 2.9f, 55}},
    {{200000, 2300}, {320, 2.6f, 2.9f, 54}},
    {{220000, 2500}, {322, 2.6f, 2.9f, 50}},
};

constexpr FichaCoche kClase3[] = {
    {{210000, 2300}, {340, 2.5f, 3.0f, 60}},
    {{340000, 4000}, {335, 2.4f, 2.9f, 50}},
};

constexpr FichaCoche kClase4[] = {
    {{450000, 5000}, {234, 4.6f, 3.0f, 61}},
    {{480000, 5100}, {232, 4.4f, 3.0f, 62}},
};

// Price of leaving level L, for L = 0..9; the same for every class, car and upgrade.
constexpr std::array<int32_t, CatalogoCoches::nivel_mejora_maximo> kCostesMejora = {
    1000, 3000, 8000, 15000, 30000, 40000, 55000, 60000, 68000, 75000,
};

// The span carries the table's own length, because classes 1 and 2 hold six cars while 3 and 4
// hold two. An unknown class gives an empty span, so NumeroCoches answers 0 and Ficha rejects
// every index.
std::span<const FichaCoche> Clase(int32_t indice_clase) {
  switch (indice_clase) {
    case 1: return kClase1;
    case 2: return kClase2;
    case 3: return kClase3;
    case 4: return kClase4;
    default: return {};
  }
}

// The pointer leads into static storage and stays valid for the whole run. (3, 1) finds the
// 340000-credit car; (3, 2) is past the end and gives null.
const FichaCoche* Ficha(int32_t indice_clase, int32_t indice_coche) {
  const auto coches = Clase(indice_clase);
  if (indice_coche < 0 || static_cast<size_t>(indice_coche) >= coches.size()) return nullptr;
  return &coches[static_cast<size_t>(indice_coche)];
}

}  // namespace

int32_t CatalogoCoches::NumeroCoches(int32_t indice_clase) {
  return static_cast<int32_t>(Clase(indice_clase).size());
}

const PrecioCoche* CatalogoCoches::Precio(int32_t indice_clase, int32_t indice_coche) {
  const FichaCoche* ficha = Ficha(indice_clase, indice_coche);
  return ficha ? &ficha->precio : nullptr;
}

// Level 0 costs 1000 and level 9 costs 75000. At level 10 there is no next step, so 0 means
// nothing left to buy, not a free upgrade.
int32_t CatalogoCoches::CosteMejora(int32_t nivel_actual) {
  if (nivel_actual < 0 || nivel_actual >= nivel_mejora_maximo) return 0;
  return kCostesMejora[static_cast<size_t>(nivel_actual)];
}

float CatalogoCoches::Figura(int32_t indice_clase, int32_t indice_coche, int32_t parametro) {
  const FichaCoche* ficha = Ficha(indice_clase, indice_coche);
  if (ficha == nullptr || parametro < 0 || parametro >= parametros_por_coche) return 0;
  return ficha->figuras[static_cast<size_t>(parametro)];
}
