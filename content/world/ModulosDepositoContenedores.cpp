/*
 * Holds the depot's module layouts as constant tables and hands them to ConstructorModulo as
 * templates. Each module has its own table of buildings, and where needed tables of dirt lots,
 * jumps, cranes and pick-ups; kModulos gathers them into one row per module, and Registrar walks
 * those rows. All modules share kCalles for their roads, and those without a jump or a yard also
 * share kItems. The tables depend on each other only through coordinates: a block given as dirt
 * must have no building, and a jump must match its pick-up, so edit a module's tables together.
 */
#include "content/world/ModulosDepositoContenedores.h"

#include <iterator>

#include "content/world/ConstructorModulo.h"
#include "content/world/MundoGenerado.h"
#include "content/world/RejillaModulo.h"

using namespace rejilla;

namespace {

// Metres in the module's frame, on the shared road grid (see rejilla). The depot's blocks are
// plain asphalt yards: containers and sheds stand on them, 4 m back from the roads.

// 0: stacks everywhere.
constexpr Edificio kContenedoresApilados[] = {
    {-19.79, -19.79, -0.75, 19.79, 9, Estilo::contenedores, 0},
    {0.75, -19.79, 19.79, 19.79, 8, Estilo::contenedores, 3},
    {-19.79, 43.79, -0.75, 63.58, 6, Estilo::contenedores, 5},
    {0.75, 43.79, 19.79, 63.58, 6.5, Estilo::contenedores, 7},
    {-19.79, -63.58, -0.75, -43.79, 10, Estilo::contenedores, 2},
    {0.75, -63.58, 19.79, -43.79, 5.5, Estilo::contenedores, 3},
    {43.79, -19.79, 63.58, -0.75, 8.5, Estilo::contenedores, 7},
    {43.79, 0.75, 63.58, 19.79, 10, Estilo::contenedores, 0},
    {-63.58, -19.79, -43.79, -0.75, 6, Estilo::contenedores, 5},
    {-63.58, 0.75, -43.79, 19.79, 5.5, Estilo::contenedores, 5},
    {43.79, 43.79, 63.58, 52.94, 5.5, Estilo::contenedores, 1},
    {43.79, 54.44, 63.58, 63.58, 6, Estilo::contenedores, 0},
    {-63.58, 43.79, -43.79, 52.94, 7.5, Estilo::contenedores, 5},
    {-63.58, 54.44, -43.79, 63.58, 7, Estilo::contenedores, 5},
    {43.79, -63.58, 63.58, -54.44, 5.5, Estilo::contenedores, 2},
    {43.79, -52.94, 63.58, -43.79, 6, Estilo::contenedores, 4},
    {-63.58, -63.58, -43.79, -54.44, 7, Estilo::contenedores, 4},
    {-63.58, -52.94, -43.79, -43.79, 6.5, Estilo::contenedores, 2},
};

// 1: sheds on the outer blocks, stacks in the middle.
constexpr Edificio kContenedoresNaves[] = {
    {-19.79, -19.79, -0.75, 19.79, 7.5, Estilo::contenedores, 3},
    {0.75, -19.79, 19.79, 19.79, 11, Estilo::contenedores, 6},
    {-19.79, 43.79, 19.79, 63.58, 12.5, Estilo::nave, 2},
    {-19.79, -63.58, 19.79, -43.79, 12, Estilo::nave, 3},
    {43.79, -19.79, 63.58, 19.79, 13.5, Estilo::nave, 0},
    {-63.58, -19.79, -43.79, 19.79, 13, Estilo::nave, 0},
    {43.79, 43.79, 63.58, 52.94, 6.5, Estilo::contenedores, 2},
    {43.79, 54.44, 63.58, 63.58, 8, Estilo::contenedores, 5},
    {-63.58, 43.79, -43.79, 52.94, 5.5, Estilo::contenedores, 0},
    {-63.58, 54.44, -43.79, 63.58, 5.5, Estilo::contenedores, 0},
    {43.79, -63.58, 63.58, -43.79, 9.5, Estilo::nave, 2},
    {-63.58, -63.58, -43.79, -54.44, 7.5, Estilo::contenedores, 3},
    {-63.58, -52.94, -43.79, -43.79, 5, Estilo::contenedores, 5},
};

// 2: stacks round a dirt yard, a jump on the north road.
constexpr Zona kZonasPatio[] = {Lote(0, 0, Suelo::tierra)};
// Each row gives the low x and z, the high x and z, then the height: the first is a stack 19.04 m
// by 19.79 m and 9 m high. No row covers the middle block, from -19.79 to 19.79 both ways, because
// kZonasPatio makes it the dirt yard. Paired stacks leave a 1.5 m gap, as from -0.75 to 0.75. From
// 19.79 to 43.79 is 24 m: the 4 m setback on either side and 16 m of road.
constexpr Edificio kContenedoresPatio[] = {
    {-19.79, 43.79, -0.75, 63.58, 9, Estilo::contenedores, 0},
    {0.75, 43.79, 19.79, 63.58, 9.5, Estilo::contenedores, 3},
    {-19.79, -63.58, -0.75, -43.79, 6.5, Estilo::contenedores, 1},
    {0.75, -63.58, 19.79, -43.79, 9, Estilo::contenedores, 1},
    {43.79, -19.79, 63.58, -0.75, 8.5, Estilo::contenedores, 0},
    {43.79, 0.75, 63.58, 19.79, 5, Estilo::contenedores, 3},
    {-63.58, -19.79, -43.79, 19.79, 11, Estilo::nave, 0},
    {43.79, 43.79, 63.58, 52.94, 6.5, Estilo::contenedores, 6},
    {43.79, 54.44, 63.58, 63.58, 5.5, Estilo::contenedores, 4},
    {-63.58, 43.79, -43.79, 52.94, 7.5, Estilo::contenedores, 0},
    {-63.58, 54.44, -43.79, 63.58, 7.5, Estilo::contenedores, 2},
    {43.79, -63.58, 63.58, -54.44, 7, Estilo::contenedores, 5},
    {43.79, -52.94, 63.58, -43.79, 6, Estilo::contenedores, 3},
    {-63.58, -63.58, -43.79, -54.44, 8, Estilo::contenedores, 5},
    {-63.58, -52.94, -43.79, -43.79, 5.5, Estilo::contenedores, 6},
};
// The jump sits 4 m off the road's line, on the side toward the yard. The flag is true here
// because the north road runs along x; the jumps on roads along z below have false.
constexpr Rampa kRampasPatio[] = {{0, kEje - 4, true}};
// The entry with four values repeats the jump's x and z, so move both together. The last one, at
// 0, 0, lies in the open yard; the rest are on the roads.
constexpr Punto kItemsPatio[] = {
    {kEje - 4, -10}, {-kEje + 4, 12}, {12, -kEje - 4}, {kEje + 4, 52}, {-52, -kEje + 4}, {0, kEje - 4, 0, 5}, {0, 0},
};

// 3: high stacks, two cranes in the aisle between the middle ones.
constexpr Edificio kContenedoresAltos[] = {
    {-19.79, -19.79, -4, 19.79, 12, Estilo::contenedores, 2},
    {4, -19.79, 19.79, 19.79, 13.5, Estilo::contenedores, 5},
    {-19.79, 43.79, -0.75, 63.58, 12, Estilo::contenedores, 1},
    {0.75, 43.79, 19.79, 63.58, 11.5, Estilo::contenedores, 7},
    {-19.79, -63.58, -0.75, -43.79, 12, Estilo::contenedores, 6},
    {0.75, -63.58, 19.79, -43.79, 11.5, Estilo::contenedores, 6},
    {43.79, -19.79, 63.58, -0.75, 11, Estilo::contenedores, 0},
    {43.79, 0.75, 63.58, 19.79, 12.5, Estilo::contenedores, 1},
    {-63.58, -19.79, -43.79, -0.75, 11, Estilo::contenedores, 1},
    {-63.58, 0.75, -43.79, 19.79, 10.5, Estilo::contenedores, 7},
    {43.79, 43.79, 63.58, 52.94, 8.5, Estilo::contenedores, 6},
    {43.79, 54.44, 63.58, 63.58, 10, Estilo::contenedores, 4},
    {-63.58, 43.79, -43.79, 52.94, 9.5, Estilo::contenedores, 6},
    {-63.58, 54.44, -43.79, 63.58, 8, Estilo::contenedores, 0},
    {43.79, -63.58, 63.58, -54.44, 8.5, Estilo::contenedores, 0},
    {43.79, -52.94, 63.58, -43.79, 10.5, Estilo::contenedores, 4},
    {-63.58, -63.58, -43.79, -54.44, 9, Estilo::contenedores, 1},
    {-63.58, -52.94, -43.79, -43.79, 9.5, Estilo::contenedores, 1},
};
// Both stand on x = 0, 24 m apart along z. They fit because this module's middle stacks stop at x
// = -4 and 4 rather than -0.75 and 0.75, which leaves an 8 m aisle; widening those stacks would
// run them into the cranes.
constexpr Grua kGruasAltos[] = {{0, -12, 38, 30, 3}, {0, 12, 44, 30, -3}};

// 4-7 lie together in the middle of the map (4 north-west, 5 north-east, 6 south-west, 7
// south-east): the blocks where they meet are one dirt yard that spans the four, crossed by
// the roads, with jumps on the roads round it.
constexpr Zona kZonasPatioNoroeste[] = {Lote(1, 0, Suelo::tierra), Lote(0, -1, Suelo::tierra),
                                        Lote(1, -1, Suelo::tierra)};
// Nothing stands on the east, south and south-east blocks, the three that kZonasPatioNoroeste
// turns to dirt. A building added there would block the shared yard.
constexpr Edificio kContenedoresPatioNoroeste[] = {
    {-19.79, -19.79, -0.75, 19.79, 7.5, Estilo::contenedores, 1},
    {0.75, -19.79, 19.79, 19.79, 6, Estilo::contenedores, 3},
    {-19.79, 43.79, -0.75, 63.58, 6.5, Estilo::contenedores, 3},
    {0.75, 43.79, 19.79, 63.58, 5.5, Estilo::contenedores, 0},
    {-63.58, -19.79, -43.79, 19.79, 10.5, Estilo::nave, 2},
    {43.79, 43.79, 63.58, 52.94, 7, Estilo::contenedores, 6},
    {43.79, 54.44, 63.58, 63.58, 7, Estilo::contenedores, 5},
    {-63.58, 43.79, -43.79, 63.58, 9.5, Estilo::nave, 2},
    {-63.58, -63.58, -43.79, -54.44, 7.5, Estilo::contenedores, 2},
    {-63.58, -52.94, -43.79, -43.79, 5.5, Estilo::contenedores, 1},
};
// On the east road, which runs along z, hence false. Adding 4 to kEje moves it to the yard's side,
// since here the yard lies beyond the road and not in the middle block.
constexpr Rampa kRampasPatioNoroeste[] = {{kEje + 4, 0, false}};
// The first is the jump's own pick-up. The next three put one in each dirt block, at 52 m from the
// middle along x, z or both, and the last two lie on the north and south roads.
constexpr Punto kItemsPatioNoroeste[] = {{kEje + 4, 0, 0, 5}, {52, 0},        {0, -52},
                                         {52, -52},           {-8, kEje + 4}, {-52, -kEje + 4}};

// The north-west module's lots mirrored in x: west, south and south-west, so the dirt faces that
// module across their common edge.
constexpr Zona kZonasPatioNoreste[] = {Lote(-1, 0, Suelo::tierra), Lote(0, -1, Suelo::tierra),
                                       Lote(-1, -1, Suelo::tierra)};
// The west, south and south-west blocks stay empty for the yard. The outer blocks are 19.79 m
// deep, half the middle one's 39.58 m.
constexpr Edificio kContenedoresPatioNoreste[] = {
    {-19.79, -19.79, -0.75, 19.79, 6.5, Estilo::contenedores, 7},
    {0.75, -19.79, 19.79, 19.79, 6.5, Estilo::contenedores, 4},
    {-19.79, 43.79, -0.75, 63.58, 7, Estilo::contenedores, 1},
    {0.75, 43.79, 19.79, 63.58, 8, Estilo::contenedores, 1},
    {43.79, -19.79, 63.58, 19.79, 11, Estilo::nave, 0},
    {43.79, 43.79, 63.58, 63.58, 12, Estilo::nave, 0},
    {-63.58, 43.79, -43.79, 52.94, 7.5, Estilo::contenedores, 1},
    {-63.58, 54.44, -43.79, 63.58, 5.5, Estilo::contenedores, 2},
    {43.79, -63.58, 63.58, -54.44, 5.5, Estilo::contenedores, 6},
    {43.79, -52.94, 63.58, -43.79, 5, Estilo::contenedores, 6},
};
// Mirrors the north-west jump: the west road, 4 m toward the yard, so both terms are negative.
constexpr Rampa kRampasPatioNoreste[] = {{-kEje - 4, 0, false}};
// Same pattern as the north-west module: one on the jump, one in each of the three dirt blocks,
// then two on the east and north roads.
constexpr Punto kItemsPatioNoreste[] = {{-kEje - 4, 0, 0, 5}, {-52, 0},        {0, -52},
                                        {-52, -52},           {kEje - 4, -10}, {8, kEje + 4}};

// East, north and north-east: the second number of a Lote counts blocks along z, with north
// positive, so this is the north-west set mirrored in z.
constexpr Zona kZonasPatioSuroeste[] = {Lote(1, 0, Suelo::tierra), Lote(0, 1, Suelo::tierra),
                                        Lote(1, 1, Suelo::tierra)};
// The east, north and north-east blocks have no row, which keeps the yard open.
constexpr Edificio kContenedoresPatioSuroeste[] = {
    {-19.79, -19.79, -0.75, 19.79, 10.5, Estilo::contenedores, 6},
    {0.75, -19.79, 19.79, 19.79, 5, Estilo::contenedores, 3},
    {-19.79, -63.58, -0.75, -43.79, 9, Estilo::contenedores, 2},
    {0.75, -63.58, 19.79, -43.79, 8.5, Estilo::contenedores, 0},
    {-63.58, -19.79, -43.79, -0.75, 5, Estilo::contenedores, 5},
    {-63.58, 0.75, -43.79, 19.79, 9, Estilo::contenedores, 0},
    {-63.58, 43.79, -43.79, 52.94, 7.5, Estilo::contenedores, 2},
    {-63.58, 54.44, -43.79, 63.58, 6.5, Estilo::contenedores, 4},
    {43.79, -63.58, 63.58, -54.44, 6.5, Estilo::contenedores, 1},
    {43.79, -52.94, 63.58, -43.79, 6, Estilo::contenedores, 7},
    {-63.58, -63.58, -43.79, -43.79, 9.5, Estilo::nave, 3},
};
// The southern modules have their jump on the north road instead of a side road, so the flag is
// true, and kEje + 4 again puts it on the yard's side.
constexpr Rampa kRampasPatioSuroeste[] = {{0, kEje + 4, true}};
// The jump's pick-up, one for each dirt block, then one each on the south and west roads.
constexpr Punto kItemsPatioSuroeste[] = {{0, kEje + 4, 0, 5}, {52, 0},         {0, 52}, {52, 52},
                                         {12, -kEje - 4},     {-kEje + 4, -12}};

// West, north and north-west, which closes the yard: each of the four modules gives the three
// blocks nearest the point where they all meet.
constexpr Zona kZonasPatioSureste[] = {Lote(-1, 0, Suelo::tierra), Lote(0, 1, Suelo::tierra),
                                       Lote(-1, 1, Suelo::tierra)};
// The west, north and north-west blocks are left out for the yard. As elsewhere, a shed fills its
// block in one piece while stacks are split in two.
constexpr Edificio kContenedoresPatioSureste[] = {
    {-19.79, -19.79, -0.75, 19.79, 7, Estilo::contenedores, 6},
    {0.75, -19.79, 19.79, 19.79, 8.5, Estilo::contenedores, 5},
    {-19.79, -63.58, -0.75, -43.79, 6.5, Estilo::contenedores, 6},
    {0.75, -63.58, 19.79, -43.79, 7.5, Estilo::contenedores, 0},
    {43.79, -19.79, 63.58, -0.75, 10, Estilo::contenedores, 0},
    {43.79, 0.75, 63.58, 19.79, 10.5, Estilo::contenedores, 0},
    {43.79, 43.79, 63.58, 52.94, 6, Estilo::contenedores, 7},
    {43.79, 54.44, 63.58, 63.58, 7, Estilo::contenedores, 0},
    {43.79, -63.58, 63.58, -43.79, 11.5, Estilo::nave, 2},
    {-63.58, -63.58, -43.79, -54.44, 6.5, Estilo::contenedores, 3},
    {-63.58, -52.94, -43.79, -43.79, 5.5, Estilo::contenedores, 5},
};
// The same place in its module as the south-west jump, on the north road toward the yard.
constexpr Rampa kRampasPatioSureste[] = {{0, kEje + 4, true}};
// Must follow the jump and the lots above: the first entry sits on the jump, the next three in the
// dirt blocks, and the last two on the east and south roads.
constexpr Punto kItemsPatioSureste[] = {{0, kEje + 4, 0, 5}, {-52, 0},        {0, 52},
                                        {-52, 52},           {kEje - 4, -10}, {-12, -kEje - 4}};

// One row per module number. No furniture in the depot.
const DescripcionModulo kModulos[] = {
    {{}, kCalles, {}, kContenedoresApilados, {}, {}, {}, kItems, nullptr},
    {{}, kCalles, {}, kContenedoresNaves, {}, {}, {}, kItems, nullptr},
    {{}, kCalles, kZonasPatio, kContenedoresPatio, kRampasPatio, {}, {}, kItemsPatio, nullptr},
    {{}, kCalles, {}, kContenedoresAltos, {}, {}, kGruasAltos, kItems, nullptr},
    {{}, kCalles, kZonasPatioNoroeste, kContenedoresPatioNoroeste, kRampasPatioNoroeste, {}, {}, kItemsPatioNoroeste,
     nullptr},
    {{}, kCalles, kZonasPatioNoreste, kContenedoresPatioNoreste, kRampasPatioNoreste, {}, {}, kItemsPatioNoreste,
     nullptr},
    {{}, kCalles, kZonasPatioSuroeste, kContenedoresPatioSuroeste, kRampasPatioSuroeste, {}, {}, kItemsPatioSuroeste,
     nullptr},
    {{}, kCalles, kZonasPatioSureste, kContenedoresPatioSureste, kRampasPatioSureste, {}, {}, kItemsPatioSureste,
     nullptr},
};
// The loop in Registrar runs to this constant, not to the table's size, so a missing row would be
// read past the end. The check catches a wrong count but not a wrong order, and the order matters:
// rows 4-7 only form one yard in their own corners.
static_assert(std::size(kModulos) == MundoGenerado::kModulosDepositoContenedores);

}  // namespace

// Registers one template per row, in row order.
void ModulosDepositoContenedores::Registrar() {
  for (int n = 0; n < MundoGenerado::kModulosDepositoContenedores; ++n) {
    // The same n picks the path, the name and the row, so they can't drift apart: n = 3 registers
    // "Modulo_Deposito_Contenedores_3" with the crane layout. Reordering kModulos therefore
    // changes what an existing path stands for.
    ConstructorModulo::Registrar(MundoGenerado::RutaModuloDepositoContenedores(n),
                                 "Modulo_Deposito_Contenedores_" + std::to_string(n), "", kModulos[n]);
  }
}
