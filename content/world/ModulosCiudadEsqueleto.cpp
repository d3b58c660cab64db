/*
 * Describes the unfinished city's modules as constant tables and registers them with
 * ConstructorModulo, one numbered template for each row of kModulos. Most modules share
 * kZonasPatio, whose middle block is an open dirt yard, and then differ in buildings, cranes,
 * ramps and roads. A jump takes entries in two tables that must agree: the ramp, and an item at
 * the same position. Registrar uses the row index as the module number, so the order of the rows
 * matters.
 */
#include "content/world/ModulosCiudadEsqueleto.h"

#include <iterator>

#include "content/world/ConstructorModulo.h"
#include "content/world/MundoGenerado.h"
#include "content/world/RejillaModulo.h"

using namespace rejilla;

namespace {

// Metres in the module's frame, on the shared road grid (see rejilla).

// The middle block as a dirt yard, the rest paved blocks.
constexpr Zona kZonasPatio[] = {
    Lote(0, 0, Suelo::tierra),
    Lote(0, 1, Suelo::acera),  Lote(0, -1, Suelo::acera), Lote(1, 0, Suelo::acera),  Lote(-1, 0, Suelo::acera),
    Lote(1, 1, Suelo::acera),  Lote(-1, 1, Suelo::acera), Lote(1, -1, Suelo::acera), Lote(-1, -1, Suelo::acera),
};

// 0: bare frames everywhere.
constexpr Edificio kEdificiosArmazones[] = {
    {-19.79, -19.79, -0.75, 19.79, 35.5, Estilo::esqueleto, 2},
    {0.75, -19.79, 19.79, 19.79, 37, Estilo::esqueleto, 1},
    {-19.79, 43.79, -0.75, 63.58, 39.5, Estilo::esqueleto, 0},
    {0.75, 43.79, 19.79, 63.58, 28, Estilo::esqueleto, 1},
    {-19.79, -63.58, -7.6, -43.79, 32, Estilo::obra, 7},
    {-6.1, -63.58, 6.1, -43.79, 18, Estilo::obra, 3},
    {7.6, -63.58, 19.79, -43.79, 18.5, Estilo::obra, 2},
    {43.79, -19.79, 63.58, -0.75, 38, Estilo::esqueleto, 3},
    {43.79, 0.75, 63.58, 19.79, 39.5, Estilo::esqueleto, 2},
    {-63.58, -19.79, -43.79, -0.75, 25.5, Estilo::obra, 1},
    {-63.58, 0.75, -43.79, 19.79, 23.5, Estilo::obra, 3},
    {43.79, 43.79, 63.58, 63.58, 27.5, Estilo::esqueleto, 2},
    {-63.58, 43.79, -43.79, 63.58, 26.5, Estilo::obra, 1},
    {43.79, -63.58, 63.58, -43.79, 25.5, Estilo::esqueleto, 0},
    {-63.58, -63.58, -43.79, -43.79, 24.5, Estilo::esqueleto, 2},
};

// 1: half-built blocks round a yard with a crane and stacked materials.
constexpr Edificio kEdificiosObras[] = {
    {-16, -16, -8, -10, 2.5, Estilo::muro, 2},
    {8, 10, 18, 16, 1.8, Estilo::muro, 3},
    {-19.79, 43.79, -0.75, 63.58, 24, Estilo::obra, 1},
    {0.75, 43.79, 19.79, 63.58, 36, Estilo::obra, 2},
    {-19.79, -63.58, -0.75, -43.79, 35, Estilo::obra, 2},
    {0.75, -63.58, 19.79, -43.79, 39, Estilo::obra, 3},
    {43.79, -19.79, 63.58, -0.75, 35.5, Estilo::esqueleto, 1},
    {43.79, 0.75, 63.58, 19.79, 26.5, Estilo::esqueleto, 0},
    {-63.58, -19.79, -43.79, -7.6, 34.5, Estilo::obra, 2},
    {-63.58, -6.1, -43.79, 6.1, 27.5, Estilo::obra, 7},
    {-63.58, 7.6, -43.79, 19.79, 32.5, Estilo::obra, 3},
    {43.79, 43.79, 63.58, 63.58, 28, Estilo::esqueleto, 0},
    {-63.58, 43.79, -43.79, 63.58, 19, Estilo::obra, 6},
    {43.79, -63.58, 63.58, -43.79, 21.5, Estilo::obra, 3},
    {-63.58, -63.58, -43.79, -43.79, 21.5, Estilo::esqueleto, 2},
};
// The crane stands at the centre of the yard, between the two material stacks, whose nearest edges
// are 8 m to either side. Its third number, 48, is above the tallest building row, 39.
constexpr Grua kGruasObras[] = {{0, 0, 48, 30, 6}};

// 2: low frames round a yard of stacked materials.
constexpr Edificio kEdificiosArmazonesBajos[] = {
    {-18, 6, -6, 12, 2.2, Estilo::muro, 2},
    {4, -16, 16, -10, 3, Estilo::muro, 3},
    {6, 8, 12, 18, 1.5, Estilo::muro, 1},
    {-19.79, 43.79, -7.6, 63.58, 11, Estilo::esqueleto, 1},
    {-6.1, 43.79, 6.1, 63.58, 11.5, Estilo::esqueleto, 1},
    {7.6, 43.79, 19.79, 63.58, 15, Estilo::esqueleto, 0},
    {-19.79, -63.58, -0.75, -43.79, 11, Estilo::esqueleto, 2},
    {0.75, -63.58, 19.79, -43.79, 18.5, Estilo::esqueleto, 3},
    {43.79, -19.79, 63.58, -7.6, 13.5, Estilo::obra, 0},
    {43.79, -6.1, 63.58, 6.1, 15.5, Estilo::obra, 2},
    {43.79, 7.6, 63.58, 19.79, 15, Estilo::obra, 7},
    {-63.58, -19.79, -43.79, -0.75, 17.5, Estilo::esqueleto, 1},
    {-63.58, 0.75, -43.79, 19.79, 18.5, Estilo::esqueleto, 1},
    {43.79, 43.79, 63.58, 63.58, 16.5, Estilo::esqueleto, 2},
    {-63.58, 43.79, -43.79, 63.58, 13, Estilo::esqueleto, 0},
    {43.79, -63.58, 63.58, -43.79, 19.5, Estilo::esqueleto, 3},
    {-63.58, -63.58, -43.79, -43.79, 12, Estilo::obra, 0},
};

// 3: the building site: a yard with a crane, a dirt stretch with a jump on the north road.
constexpr Calle kCallesZonaObras[] = {
    {-kEje, -kMitad, -kEje, -kEje}, {-kEje, -kEje, -kEje, kEje}, {-kEje, kEje, -kEje, kMitad},
    {kEje, -kMitad, kEje, -kEje},   {kEje, -kEje, kEje, kEje},   {kEje, kEje, kEje, kMitad},
    {-kMitad, -kEje, -kEje, -kEje}, {-kEje, -kEje, kEje, -kEje}, {kEje, -kEje, kMitad, -kEje},
    {-kMitad, kEje, -kEje, kEje},   Tramo(true, kEje, TipoSuperficie::tierra), {kEje, kEje, kMitad, kEje},
};
// The first row is a low stack of materials in the yard, 12 by 10 m and 2.4 m high. It keeps to
// the south-east part, because the crane's base is in the north-west. No other row enters the
// middle block.
constexpr Edificio kEdificiosZonaObras[] = {
    {6, -18, 18, -8, 2.4, Estilo::muro, 2},
    {-19.79, 43.79, -0.75, 63.58, 28, Estilo::obra, 3},
    {0.75, 43.79, 19.79, 63.58, 31.5, Estilo::obra, 4},
    {-19.79, -63.58, -0.75, -43.79, 26.5, Estilo::obra, 2},
    {0.75, -63.58, 19.79, -43.79, 33.5, Estilo::obra, 5},
    {43.79, -19.79, 63.58, -0.75, 33.5, Estilo::obra, 7},
    {43.79, 0.75, 63.58, 19.79, 26, Estilo::obra, 1},
    {-63.58, -19.79, -43.79, -0.75, 24, Estilo::esqueleto, 2},
    {-63.58, 0.75, -43.79, 19.79, 27.5, Estilo::esqueleto, 0},
    {43.79, 43.79, 63.58, 63.58, 23.5, Estilo::esqueleto, 3},
    {-63.58, 43.79, -43.79, 63.58, 24, Estilo::esqueleto, 2},
    {43.79, -63.58, 63.58, -43.79, 25.5, Estilo::obra, 3},
    {-63.58, -63.58, -43.79, -43.79, 17, Estilo::esqueleto, 0},
};
// Halfway along the north road, 4 m outside its axis, on the stretch that the Tramo entry turns to
// dirt. The flag is true because this road runs east to west.
constexpr Rampa kRampasZonaObras[] = {{0, kEje + 4, true}};
// The base at (-14, 14) is in the yard's north-west part, clear of the stack. The third number,
// 40, is above the tallest building row, 33.5.
constexpr Grua kGruasZonaObras[] = {{-14, 14, 40, 26, -4}};
// The last item repeats the ramp's position and adds the fourth number, 5; move the two together.
// The others lie along the roads, and none is in the yard.
constexpr Punto kItemsZonaObras[] = {
    {kEje - 4, -10}, {-kEje + 4, 12}, {12, -kEje - 4}, {kEje + 4, 52}, {-52, -kEje + 4}, {0, kEje + 4, 0, 5},
};

// 4: a tall frame tower with a crane beside it, and a dirt stretch with a jump on the east road.
constexpr Calle kCallesTorreArmazon[] = {
    {-kEje, -kMitad, -kEje, -kEje}, {-kEje, -kEje, -kEje, kEje}, {-kEje, kEje, -kEje, kMitad},
    {kEje, -kMitad, kEje, -kEje},   Tramo(false, kEje, TipoSuperficie::tierra), {kEje, kEje, kEje, kMitad},
    {-kMitad, -kEje, -kEje, -kEje}, {-kEje, -kEje, kEje, -kEje}, {kEje, -kEje, kMitad, -kEje},
    {-kMitad, kEje, -kEje, kEje},   {-kEje, kEje, kEje, kEje},   {kEje, kEje, kMitad, kEje},
};
// Unlike kZonasPatio, the middle lot is paved, since the tower fills most of it. The dirt lot is
// the north-east corner, Lote(1, 1), where the crane stands.
constexpr Zona kZonasTorreArmazon[] = {
    Lote(0, 0, Suelo::acera),  Lote(0, 1, Suelo::acera),  Lote(0, -1, Suelo::acera), Lote(1, 0, Suelo::acera),
    Lote(-1, 0, Suelo::acera), Lote(1, 1, Suelo::tierra), Lote(-1, 1, Suelo::acera), Lote(1, -1, Suelo::acera),
    Lote(-1, -1, Suelo::acera),
};
// The tower is 34 m square and 72 m high, with its walls 2.79 m inside the usual 19.79 line. There
// is no row for the north-east corner block: the crane's base is there, so a building added from
// 43.79 to 63.58 on both axes would swallow it.
constexpr Edificio kEdificiosTorreArmazon[] = {
    {-17, -17, 17, 17, 72, Estilo::esqueleto, 0},
    {-19.79, 43.79, -7.6, 63.58, 21.5, Estilo::esqueleto, 0},
    {-6.1, 43.79, 6.1, 63.58, 26, Estilo::esqueleto, 0},
    {7.6, 43.79, 19.79, 63.58, 26.5, Estilo::esqueleto, 2},
    {-19.79, -63.58, -0.75, -43.79, 27.5, Estilo::obra, 1},
    {0.75, -63.58, 19.79, -43.79, 20, Estilo::obra, 4},
    {43.79, -19.79, 63.58, -0.75, 19, Estilo::esqueleto, 1},
    {43.79, 0.75, 63.58, 19.79, 15.5, Estilo::esqueleto, 2},
    {-63.58, -19.79, -43.79, -7.6, 22.5, Estilo::esqueleto, 1},
    {-63.58, -6.1, -43.79, 6.1, 24.5, Estilo::esqueleto, 0},
    {-63.58, 7.6, -43.79, 19.79, 25, Estilo::esqueleto, 2},
    {-63.58, 43.79, -43.79, 63.58, 18, Estilo::obra, 0},
    {43.79, -63.58, 63.58, -43.79, 22.5, Estilo::esqueleto, 1},
    {-63.58, -63.58, -43.79, -43.79, 20.5, Estilo::esqueleto, 2},
};
// On the dirt stretch of the east road, 4 m outside its axis. The flag is false because the road
// runs north to south, like the false passed to Tramo for that stretch.
constexpr Rampa kRampasTorreArmazon[] = {{kEje + 4, 0, false}};
// The base at (53, 53) is near the middle of the empty corner lot. The third number is 80, so that
// it passes the 72 m tower; raising the tower calls for a look at this value too.
constexpr Grua kGruasTorreArmazon[] = {{53, 53, 80, 34, 5}};
// The first item is at -40, where the other lists that use this side of the east road have -10, so
// it lies 40 m along the road from the jump. The last one goes with the ramp and shares its
// position.
constexpr Punto kItemsTorreArmazon[] = {
    {kEje - 4, -40}, {-kEje + 4, 12}, {-8, kEje + 4}, {12, -kEje - 4}, {-52, -kEje + 4}, {kEje + 4, 0, 0, 5},
};

// 5: an open yard between frames, with jumps on two of its roads.
constexpr Edificio kEdificiosExplanada[] = {
    {8, -18, 18, -12, 2, Estilo::muro, 3},
    {-19.79, 43.79, -0.75, 63.58, 24.5, Estilo::esqueleto, 1},
    {0.75, 43.79, 19.79, 63.58, 27, Estilo::esqueleto, 1},
    {-19.79, -63.58, -7.6, -43.79, 21.5, Estilo::esqueleto, 2},
    {-6.1, -63.58, 6.1, -43.79, 25, Estilo::esqueleto, 2},
    {7.6, -63.58, 19.79, -43.79, 26, Estilo::esqueleto, 0},
    {43.79, -19.79, 63.58, -0.75, 22.5, Estilo::obra, 0},
    {43.79, 0.75, 63.58, 19.79, 19, Estilo::obra, 7},
    {-63.58, -19.79, -43.79, -0.75, 22.5, Estilo::esqueleto, 0},
    {-63.58, 0.75, -43.79, 19.79, 22, Estilo::esqueleto, 3},
    {43.79, 43.79, 63.58, 63.58, 14.5, Estilo::obra, 3},
    {-63.58, 43.79, -43.79, 63.58, 22, Estilo::esqueleto, 0},
    {43.79, -63.58, 63.58, -43.79, 15.5, Estilo::esqueleto, 1},
    {-63.58, -63.58, -43.79, -43.79, 18.5, Estilo::obra, 7},
};
// One ramp on the west road and one on the south road, both 4 m outside the axis, so away from the
// yard. The flags differ because the two roads run in different directions.
constexpr Rampa kRampasExplanada[] = {{-kEje - 4, 0, false}, {0, -kEje - 4, true}};
// The base is in the yard's south-west part, 20 m from the low stack that starts at 8. Its third
// number, 36, is above the tallest building row, 27.
constexpr Grua kGruasExplanada[] = {{-12, -12, 36, 24, 7}};
// The item at (6, 6) lies in the open yard, clear of both the stack and the crane's base. The last
// two repeat the ramp positions in the same order and have to follow them.
constexpr Punto kItemsExplanada[] = {
    {kEje - 4, -10}, {-8, kEje + 4}, {kEje + 4, 52}, {6, 6}, {-kEje - 4, 0, 0, 5}, {0, -kEje - 4, 0, 5},
};

// One row per module number.
const DescripcionModulo kModulos[] = {
    {{}, kCalles, kLotes, kEdificiosArmazones, {}, {}, {}, kItems, &kMobiliario},
    {{}, kCalles, kZonasPatio, kEdificiosObras, {}, {}, kGruasObras, kItems, &kMobiliario},
    {{}, kCalles, kZonasPatio, kEdificiosArmazonesBajos, {}, {}, {}, kItems, &kMobiliario},
    {{}, kCallesZonaObras, kZonasPatio, kEdificiosZonaObras, kRampasZonaObras, {}, kGruasZonaObras, kItemsZonaObras,
     &kMobiliario},
    {{}, kCallesTorreArmazon, kZonasTorreArmazon, kEdificiosTorreArmazon, kRampasTorreArmazon, {}, kGruasTorreArmazon,
     kItemsTorreArmazon, &kMobiliario},
    {{}, kCalles, kZonasPatio, kEdificiosExplanada, kRampasExplanada, {}, kGruasExplanada, kItemsExplanada,
     &kMobiliario},
};
// Registrar counts up to the constant, not to the table's size, so a mismatch would read past the
// end or drop a module; this makes it a build error. The order of the rows is not checked.
static_assert(std::size(kModulos) == MundoGenerado::kModulosCiudadEsqueleto);

}  // namespace

// Each call passes all the rows on again, as no flag is kept here.
void ModulosCiudadEsqueleto::Registrar() {
  for (int n = 0; n < MundoGenerado::kModulosCiudadEsqueleto; ++n) {
    // For n = 4 this gives "Modulo_Ciudad_Esqueleto_4", and the points name below becomes
    // "ModulosCiudadEsqueleto/Puntos_Elementos_Modulo_Ciudad_Esqueleto_4". The longer prefix keeps
    // these names apart from the finished city's, whose numbers also start at 0.
    const std::string nombre = "Modulo_Ciudad_Esqueleto_" + std::to_string(n);
    ConstructorModulo::Registrar(MundoGenerado::RutaModuloCiudadEsqueleto(n), nombre,
                                 "ModulosCiudadEsqueleto/Puntos_Elementos_" + nombre, kModulos[n]);
  }
}
