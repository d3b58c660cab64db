// The road grid every module shares, as tables: the twelve stretches of the two roads that
// cross the module each way (so every edge is crossed at ±31.79 m from its middle and any
// module meets any neighbour), the nine blocks between them, and the standard furniture and
// pick-up points. Modules that change the grid (a roundabout, a diagonal) give their own.
#pragma once

#include "content/world/ConstructorModulo.h"

namespace rejilla {

using namespace modulo;

constexpr Calle kCalles[] = {
    {-kEje, -kMitad, -kEje, -kEje}, {-kEje, -kEje, -kEje, kEje}, {-kEje, kEje, -kEje, kMitad},
    {kEje, -kMitad, kEje, -kEje},   {kEje, -kEje, kEje, kEje},   {kEje, kEje, kEje, kMitad},
    {-kMitad, -kEje, -kEje, -kEje}, {-kEje, -kEje, kEje, -kEje}, {kEje, -kEje, kMitad, -kEje},
    {-kMitad, kEje, -kEje, kEje},   {-kEje, kEje, kEje, kEje},   {kEje, kEje, kMitad, kEje},
};

// The stretch between the two junctions of one road: where ramps and dirt go.
constexpr Calle Tramo(bool a_lo_largo_x, float eje, TipoSuperficie superficie = TipoSuperficie::asfalto) {
  return a_lo_largo_x ? Calle{-kEje, eje, kEje, eje, superficie} : Calle{eje, -kEje, eje, kEje, superficie};
}

// Block (i, j), i and j in -1, 0, 1 from west to east and south to north, with its pavement.
constexpr float LoteMin(int i) { return i < 0 ? -kMitad : i == 0 ? -kLoteInterior : kLoteExterior; }
constexpr float LoteMax(int i) { return i < 0 ? -kLoteExterior : i == 0 ? kLoteInterior : kMitad; }
constexpr Zona Lote(int i, int j, Suelo suelo) { return {LoteMin(i), LoteMin(j), LoteMax(i), LoteMax(j), suelo}; }

// The same block inside its pavement, where buildings stand (flush with the module edge).
constexpr float BloqueMin(int i) { return i < 0 ? -kMitad : i == 0 ? -kInterior : kExterior; }
constexpr float BloqueMax(int i) { return i < 0 ? -kExterior : i == 0 ? kInterior : kMitad; }

constexpr Zona kLotes[] = {
    Lote(0, 0, Suelo::acera),  Lote(0, 1, Suelo::acera),  Lote(0, -1, Suelo::acera),
    Lote(1, 0, Suelo::acera),  Lote(-1, 0, Suelo::acera), Lote(1, 1, Suelo::acera),
    Lote(-1, 1, Suelo::acera), Lote(1, -1, Suelo::acera), Lote(-1, -1, Suelo::acera),
};

// On the pavements: lights at two junction corners facing the traffic that arrives, signs at
// the other two, lamps on the middle of the four outer pavements leaning over the road.
constexpr float kEsquina = kLoteExterior + 1.5f;  // 41.29
constexpr float kAceraInterior = kLoteInterior - 1.5f;  // 22.29
constexpr PuntosMobiliario kMobiliario = {
    {{{kEsquina, kEsquina, 180}, {-kEsquina, -kEsquina, 0}}},
    {{{-kAceraInterior, kEsquina, 90}, {kAceraInterior, -kEsquina, 270}}},
    {{{0, kLoteExterior + 2, 180},
      {0, -kLoteExterior - 2, 0},
      {kLoteExterior + 2, 0, 270},
      {-kLoteExterior - 2, 0, 90}}},
};

// In the lanes of the middle stretches and of two outer stretches.
constexpr Punto kItems[] = {
    {kEje - 4, -10},      {-kEje + 4, 12},      {-8, kEje + 4},      {12, -kEje - 4},
    {kEje + 4, 52},       {-52, -kEje + 4},
};

}  // namespace rejilla
