/*
 * Holds the layout of the city modules as constant tables and hands them to ConstructorModulo
 * under numbered paths and names. A module has its own tables for what sets it apart, while
 * kCalles, kLotes, kItems and kMobiliario serve the modules that keep the shared layout. One row
 * of kModulos ties a module's tables together, and empty braces leave a field at its default.
 * Registrar walks the rows in order, so a row's position is the module number. The tables sit in
 * an unnamed namespace, so the skeleton city's tables can reuse names such as kModulos.
 */
#include "content/world/ModulosCiudad.h"

#include <iterator>

#include "content/world/ConstructorModulo.h"
#include "content/world/MundoGenerado.h"
#include "content/world/RejillaModulo.h"

using namespace rejilla;

namespace {

// Metres in the module's frame; blocks and buildings as rejilla lays them out: the middle
// block's buildings within +-19.79, the edge blocks' from 43.79 to the edge at 63.58.

// 0: a square with a fountain and trees, flats round it.
constexpr Zona kZonasPlaza[] = {
    Lote(0, 0, Suelo::plaza),
    Lote(0, 1, Suelo::acera),  Lote(0, -1, Suelo::acera), Lote(1, 0, Suelo::acera),  Lote(-1, 0, Suelo::acera),
    Lote(1, 1, Suelo::acera),  Lote(-1, 1, Suelo::acera), Lote(1, -1, Suelo::acera), Lote(-1, -1, Suelo::acera),
    {-7, -7, 7, 7, Suelo::agua},
};
// A row gives the low corner, the high corner, the height, the style and one more number. Three
// buildings fill a 39.58 m side with 1.5 m gaps: -19.79 to -7.6, -6.1 to 6.1, 7.6 to 19.79. Edge
// blocks are 19.79 m deep, half the middle block. No row touches the middle block, which is left
// to the fountain.
constexpr Edificio kEdificiosPlaza[] = {
    {-19.79, 43.79, -7.6, 63.58, 21, Estilo::viviendas, 6},
    {-6.1, 43.79, 6.1, 63.58, 20, Estilo::viviendas, 0},
    {7.6, 43.79, 19.79, 63.58, 16.5, Estilo::viviendas, 7},
    {-19.79, -63.58, -7.6, -43.79, 24, Estilo::viviendas, 2},
    {-6.1, -63.58, 6.1, -43.79, 14.5, Estilo::viviendas, 7},
    {7.6, -63.58, 19.79, -43.79, 18, Estilo::viviendas, 3},
    {43.79, -19.79, 63.58, -7.6, 25.5, Estilo::viviendas, 5},
    {43.79, -6.1, 63.58, 6.1, 14.5, Estilo::viviendas, 2},
    {43.79, 7.6, 63.58, 19.79, 21, Estilo::viviendas, 6},
    {-63.58, -19.79, -43.79, -7.6, 19, Estilo::viviendas, 4},
    {-63.58, -6.1, -43.79, 6.1, 19.5, Estilo::viviendas, 4},
    {-63.58, 7.6, -43.79, 19.79, 22, Estilo::viviendas, 2},
    {43.79, 43.79, 63.58, 63.58, 11.5, Estilo::tiendas, 1},
    {-63.58, 43.79, -43.79, 63.58, 14, Estilo::tiendas, 4},
    {43.79, -63.58, 63.58, -43.79, 11, Estilo::tiendas, 4},
    {-63.58, -63.58, -43.79, -43.79, 9, Estilo::tiendas, 1},
};
// A ring about 14 m from the centre: (10, 10) lies 14.1 m out. The water ends at 7, so the
// diagonal trees keep 3 m from it on both axes.
constexpr Arbol kArbolesPlaza[] = {
    {14, 0}, {-14, 0}, {0, 14}, {0, -14}, {10, 10}, {-10, 10}, {10, -10}, {-10, -10},
};

// 1: the financial district: towers in the middle block, offices round it.
constexpr Edificio kEdificiosFinanciero[] = {
    {-19.79, -19.79, -1, 19.79, 82, Estilo::oficinas, 3},
    {1, -19.79, 19.79, -1, 64, Estilo::oficinas, 0},
    {1, 1, 19.79, 19.79, 50, Estilo::oficinas, 5},
    {-19.79, 43.79, -0.75, 63.58, 39, Estilo::oficinas, 4},
    {0.75, 43.79, 19.79, 63.58, 47, Estilo::oficinas, 3},
    {-19.79, -63.58, -0.75, -43.79, 39, Estilo::oficinas, 4},
    {0.75, -63.58, 19.79, -43.79, 34, Estilo::oficinas, 4},
    {43.79, -19.79, 63.58, -0.75, 39.5, Estilo::oficinas, 4},
    {43.79, 0.75, 63.58, 19.79, 46, Estilo::oficinas, 0},
    {-63.58, -19.79, -43.79, -0.75, 39, Estilo::oficinas, 1},
    {-63.58, 0.75, -43.79, 19.79, 32, Estilo::oficinas, 5},
    {43.79, 43.79, 63.58, 63.58, 35.5, Estilo::oficinas, 4},
    {-63.58, 43.79, -43.79, 63.58, 40, Estilo::oficinas, 3},
    {43.79, -63.58, 63.58, -43.79, 36, Estilo::oficinas, 4},
    {-63.58, -63.58, -43.79, -43.79, 36, Estilo::oficinas, 4},
};

// 2: flats on tree-lined pavements.
constexpr Edificio kEdificiosResidencial[] = {
    {-19.79, -19.79, -0.75, -0.75, 22.5, Estilo::viviendas, 5},
    {0.75, -19.79, 19.79, -0.75, 19.5, Estilo::viviendas, 0},
    {-19.79, 0.75, -0.75, 19.79, 28, Estilo::viviendas, 7},
    {0.75, 0.75, 19.79, 19.79, 20.5, Estilo::viviendas, 7},
    {-19.79, 43.79, -7.6, 63.58, 20.5, Estilo::viviendas, 3},
    {-6.1, 43.79, 6.1, 63.58, 18.5, Estilo::viviendas, 2},
    {7.6, 43.79, 19.79, 63.58, 23.5, Estilo::viviendas, 5},
    {-19.79, -63.58, -7.6, -43.79, 14, Estilo::viviendas, 3},
    {-6.1, -63.58, 6.1, -43.79, 12.5, Estilo::viviendas, 3},
    {7.6, -63.58, 19.79, -43.79, 13, Estilo::viviendas, 5},
    {43.79, -19.79, 63.58, -7.6, 20, Estilo::viviendas, 1},
    {43.79, -6.1, 63.58, 6.1, 12, Estilo::viviendas, 0},
    {43.79, 7.6, 63.58, 19.79, 22, Estilo::viviendas, 3},
    {-63.58, -19.79, -43.79, -7.6, 13, Estilo::viviendas, 6},
    {-63.58, -6.1, -43.79, 6.1, 23.5, Estilo::viviendas, 1},
    {-63.58, 7.6, -43.79, 19.79, 20, Estilo::viviendas, 2},
    {43.79, 43.79, 63.58, 63.58, 17.5, Estilo::viviendas, 2},
    {-63.58, 43.79, -43.79, 63.58, 20, Estilo::viviendas, 0},
    {43.79, -63.58, 63.58, -43.79, 18, Estilo::viviendas, 1},
    {-63.58, -63.58, -43.79, -43.79, 17, Estilo::viviendas, 6},
};
// The trees stand at 21.79, 2 m outside the middle block's walls at 19.79, three on each side.
// Moving those walls outwards means moving the trees too.
constexpr Arbol kArbolesResidencial[] = {
    {21.79f, -14}, {21.79f, 0}, {21.79f, 14}, {-21.79f, -14}, {-21.79f, 0}, {-21.79f, 14},
    {-14, 21.79f}, {0, 21.79f}, {14, 21.79f}, {-14, -21.79f}, {0, -21.79f}, {14, -21.79f},
};

// 3: shops, and a car park with a row of them in the middle block.
constexpr Zona kZonasComercial[] = {
    {-kLoteInterior, -kLoteInterior, kLoteInterior, 8, Suelo::aparcamiento},
    {-kLoteInterior, 8, kLoteInterior, kLoteInterior, Suelo::acera},
    Lote(0, 1, Suelo::acera),  Lote(0, -1, Suelo::acera), Lote(1, 0, Suelo::acera),  Lote(-1, 0, Suelo::acera),
    Lote(1, 1, Suelo::acera),  Lote(-1, 1, Suelo::acera), Lote(1, -1, Suelo::acera), Lote(-1, -1, Suelo::acera),
};
// The first row is the long shop building in the middle block. It starts at 11 while the paving
// starts at 8, which leaves 3 m of pavement between the car park and the shop fronts. The two
// middle zones share the line at 8, so they have to move together. The corner blocks hold flats,
// taller than the shops around them.
constexpr Edificio kEdificiosComercial[] = {
    {-19.79, 11, 19.79, 19.79, 8, Estilo::tiendas, 2},
    {-19.79, 43.79, -7.6, 63.58, 10.5, Estilo::tiendas, 5},
    {-6.1, 43.79, 6.1, 63.58, 14.5, Estilo::tiendas, 1},
    {7.6, 43.79, 19.79, 63.58, 13, Estilo::tiendas, 5},
    {-19.79, -63.58, -7.6, -43.79, 10, Estilo::tiendas, 1},
    {-6.1, -63.58, 6.1, -43.79, 13, Estilo::tiendas, 1},
    {7.6, -63.58, 19.79, -43.79, 10, Estilo::tiendas, 4},
    {43.79, -19.79, 63.58, -7.6, 14, Estilo::tiendas, 5},
    {43.79, -6.1, 63.58, 6.1, 11, Estilo::tiendas, 3},
    {43.79, 7.6, 63.58, 19.79, 10, Estilo::tiendas, 5},
    {-63.58, -19.79, -43.79, -7.6, 12.5, Estilo::tiendas, 0},
    {-63.58, -6.1, -43.79, 6.1, 15, Estilo::tiendas, 1},
    {-63.58, 7.6, -43.79, 19.79, 9.5, Estilo::tiendas, 2},
    {43.79, 43.79, 63.58, 63.58, 20.5, Estilo::viviendas, 6},
    {-63.58, 43.79, -43.79, 63.58, 21.5, Estilo::viviendas, 4},
    {43.79, -63.58, 63.58, -43.79, 17, Estilo::viviendas, 3},
    {-63.58, -63.58, -43.79, -43.79, 18, Estilo::viviendas, 6},
};

// 4: a park with a pond, and a jump on the east road.
constexpr Zona kZonasParque[] = {
    Lote(0, 0, Suelo::parque),
    Lote(0, 1, Suelo::acera),  Lote(0, -1, Suelo::acera), Lote(1, 0, Suelo::acera),  Lote(-1, 0, Suelo::acera),
    Lote(1, 1, Suelo::acera),  Lote(-1, 1, Suelo::acera), Lote(1, -1, Suelo::acera), Lote(-1, -1, Suelo::acera),
    {-4, 4, 10, 14, Suelo::agua},
};
constexpr Edificio kEdificiosParque[] = {
    {-19.79, 43.79, -7.6, 63.58, 13, Estilo::viviendas, 3},
    {-6.1, 43.79, 6.1, 63.58, 14.5, Estilo::viviendas, 4},
    {7.6, 43.79, 19.79, 63.58, 15, Estilo::viviendas, 1},
    {-19.79, -63.58, -7.6, -43.79, 18.5, Estilo::viviendas, 4},
    {-6.1, -63.58, 6.1, -43.79, 16.5, Estilo::viviendas, 6},
    {7.6, -63.58, 19.79, -43.79, 16, Estilo::viviendas, 1},
    {43.79, -19.79, 63.58, -0.75, 14.5, Estilo::viviendas, 5},
    {43.79, 0.75, 63.58, 19.79, 15.5, Estilo::viviendas, 4},
    {-63.58, -19.79, -43.79, -7.6, 15.5, Estilo::viviendas, 2},
    {-63.58, -6.1, -43.79, 6.1, 13.5, Estilo::viviendas, 4},
    {-63.58, 7.6, -43.79, 19.79, 13.5, Estilo::viviendas, 1},
    {43.79, 43.79, 63.58, 63.58, 17, Estilo::viviendas, 5},
    {-63.58, 43.79, -43.79, 63.58, 16, Estilo::viviendas, 4},
    {43.79, -63.58, 63.58, -43.79, 17.5, Estilo::viviendas, 6},
    {-63.58, -63.58, -43.79, -43.79, 19, Estilo::viviendas, 7},
};
// The trees are placed by hand and keep off the pond, which covers -4 to 10 by 4 to 14. The tree
// at (6, -4), for example, has its first coordinate in the pond's range but lies 8 m south of its
// edge.
constexpr Arbol kArbolesParque[] = {
    {-16, 16}, {-8, 18}, {-17, 6}, {-12, -4}, {-18, -14}, {-6, -16}, {4, -12}, {14, -17},
    {16, -6}, {17, 4}, {16, 18}, {-2, -2}, {-10, 10}, {6, -4},
};
// The ramp stands halfway along the east road, 4 m outside its axis. The flag is false for roads
// that run north to south and true for those that run east to west; it has to match the road the
// ramp stands on.
constexpr Rampa kRampasParque[] = {{kEje + 4, 0, false}};
// The last item shares the ramp's position and carries a fourth number, 5, which the other items
// leave at its default. If the ramp moves, this item has to move with it. The item at kEje - 4 is
// on the other side of the same road's axis.
constexpr Punto kItemsParque[] = {
    {kEje - 4, -10}, {-kEje + 4, 12}, {-8, kEje + 4}, {12, -kEje - 4}, {-52, -kEje + 4}, {kEje + 4, 0, 0, 5},
};

// 5: the jumps street: a jump on two of the middle stretches.
constexpr Edificio kEdificiosSaltos[] = {
    {-17.79, -17.79, 17.79, 17.79, 47.5, Estilo::oficinas, 0},
    {-19.79, 43.79, -0.75, 63.58, 30, Estilo::oficinas, 0},
    {0.75, 43.79, 19.79, 63.58, 26.5, Estilo::oficinas, 1},
    {-19.79, -63.58, -0.75, -43.79, 25, Estilo::oficinas, 5},
    {0.75, -63.58, 19.79, -43.79, 26.5, Estilo::oficinas, 5},
    {43.79, -19.79, 63.58, -0.75, 35, Estilo::oficinas, 1},
    {43.79, 0.75, 63.58, 19.79, 26, Estilo::oficinas, 3},
    {-63.58, -19.79, -43.79, -0.75, 32, Estilo::oficinas, 2},
    {-63.58, 0.75, -43.79, 19.79, 29, Estilo::oficinas, 2},
    {43.79, 43.79, 63.58, 63.58, 11, Estilo::tiendas, 1},
    {-63.58, 43.79, -43.79, 63.58, 13.5, Estilo::tiendas, 2},
    {43.79, -63.58, 63.58, -43.79, 11, Estilo::tiendas, 5},
    {-63.58, -63.58, -43.79, -43.79, 12, Estilo::tiendas, 1},
};
// One ramp on the west road and one on the north road. Both are offset by 4 m towards the middle
// block, unlike the park's ramp, which lies on the outer side.
constexpr Rampa kRampasSaltos[] = {{-kEje + 4, 0, false}, {0, kEje - 4, true}};
// The last two items repeat the two ramp positions and carry the 5; the first four lie along the
// roads, away from the ramps.
constexpr Punto kItemsSaltos[] = {
    {kEje - 4, -10}, {12, -kEje - 4}, {kEje + 4, 52}, {-52, -kEje + 4}, {-kEje + 4, 0, 0, 5}, {0, kEje - 4, 0, 5},
};

// 6: a roundabout through the four junctions, its island a park round a monument.
constexpr Calle kCallesGlorieta[] = {
    {31.79f, 31.79f, 41.54f, 17.2f},   {41.54f, 17.2f, 44.96f, 0},          {44.96f, 0, 41.54f, -17.2f},
    {41.54f, -17.2f, 31.79f, -31.79f}, {31.79f, -31.79f, 17.2f, -41.54f},   {17.2f, -41.54f, 0, -44.96f},
    {0, -44.96f, -17.2f, -41.54f},     {-17.2f, -41.54f, -31.79f, -31.79f}, {-31.79f, -31.79f, -41.54f, -17.2f},
    {-41.54f, -17.2f, -44.96f, 0},     {-44.96f, 0, -41.54f, 17.2f},        {-41.54f, 17.2f, -31.79f, 31.79f},
    {-31.79f, 31.79f, -17.2f, 41.54f}, {-17.2f, 41.54f, 0, 44.96f},         {0, 44.96f, 17.2f, 41.54f},
    {17.2f, 41.54f, 31.79f, 31.79f},   {kEje, kMitad, kEje, kEje},          {-kEje, kMitad, -kEje, kEje},
    {kEje, -kMitad, kEje, -kEje},      {-kEje, -kMitad, -kEje, -kEje},      {kMitad, kEje, kEje, kEje},
    {kMitad, -kEje, kEje, -kEje},      {-kMitad, kEje, -kEje, kEje},        {-kMitad, -kEje, -kEje, -kEje},
};
constexpr Zona kZonasGlorieta[] = {
    {-33, -33, 33, 33, Suelo::parque, true},
    Lote(1, 1, Suelo::acera),
    Lote(-1, 1, Suelo::acera),
    Lote(1, -1, Suelo::acera),
    Lote(-1, -1, Suelo::acera),
    {-kLoteInterior, 55, kLoteInterior, kMitad, Suelo::plaza},
    {-kLoteInterior, -kMitad, kLoteInterior, -55, Suelo::plaza},
    {55, -kLoteInterior, kMitad, kLoteInterior, Suelo::plaza},
    {-kMitad, -kLoteInterior, -55, kLoteInterior, Suelo::plaza},
};
// The 5 m square column at the centre is the monument. The other rows are only the corner blocks:
// the side blocks stay empty because the ring's line runs through their usual strip, while a
// corner tower starts 61.9 m from the centre.
constexpr Edificio kEdificiosGlorieta[] = {
    {-2.5, -2.5, 2.5, 2.5, 24, Estilo::muro, 1},
    {43.79, 43.79, 63.58, 63.58, 48.5, Estilo::oficinas, 3},
    {-63.58, 43.79, -43.79, 63.58, 47, Estilo::oficinas, 1},
    {43.79, -63.58, 63.58, -43.79, 50.5, Estilo::oficinas, 3},
    {-63.58, -63.58, -43.79, -43.79, 60.5, Estilo::oficinas, 5},
};
// Two rings of four: 20 m out on the axes and about 17 m out on the diagonals. Both are well
// inside the island's 33 m and clear of the monument, which reaches 2.5 m.
constexpr Arbol kArbolesGlorieta[] = {
    {20, 0}, {-20, 0}, {0, 20}, {0, -20}, {12, 12}, {-12, 12}, {12, -12}, {-12, -12},
};
// Replaces the shared kMobiliario, because this module has no straight middle roads. The third
// number is a bearing in degrees, clockwise from north: the corner pair points at the centre (225
// from the north-east), the others point outwards. Those others lie 30 m from the centre, since
// 21.2 on both axes gives 29.98, which keeps them 3 m inside the island's edge.
constexpr PuntosMobiliario kMobiliarioGlorieta = {
    {{{kEsquina, kEsquina, 225}, {-kEsquina, -kEsquina, 45}}},
    {{{0, 30, 0}, {0, -30, 180}}},
    {{{21.2f, 21.2f, 45}, {-21.2f, 21.2f, 315}, {21.2f, -21.2f, 135}, {-21.2f, -21.2f, 225}}},
};
// The first four items lie at 48.96, which is the ring's 44.96 plus 4 m, so they sit just outside
// its centre line. Changing the ring's radius means changing these numbers too. The last two use
// the same 4 m offset on the approach roads.
constexpr Punto kItemsGlorieta[] = {
    {0, 48.96f}, {48.96f, 0}, {0, -48.96f}, {-48.96f, 0}, {kEje + 4, 52}, {-52, -kEje + 4},
};

// 7: the square in the middle of the city, open to drive across, towers round it and a jump
// on two of the roads that frame it.
constexpr Zona kZonasPlazaCentral[] = {
    Lote(0, 0, Suelo::plaza),
    Lote(0, 1, Suelo::acera),  Lote(0, -1, Suelo::acera), Lote(1, 0, Suelo::acera),  Lote(-1, 0, Suelo::acera),
    Lote(1, 1, Suelo::acera),  Lote(-1, 1, Suelo::acera), Lote(1, -1, Suelo::acera), Lote(-1, -1, Suelo::acera),
};
// The skyline rises away from the square: the side towers are 38.5 to 54 m high and the corner
// ones 62 to 85.5 m. The middle block has no row, which keeps it open to drive across.
constexpr Edificio kEdificiosPlazaCentral[] = {
    {-19.79, 43.79, -0.75, 63.58, 45.5, Estilo::oficinas, 2},
    {0.75, 43.79, 19.79, 63.58, 54, Estilo::oficinas, 2},
    {-19.79, -63.58, -0.75, -43.79, 38.5, Estilo::oficinas, 5},
    {0.75, -63.58, 19.79, -43.79, 49, Estilo::oficinas, 5},
    {43.79, -19.79, 63.58, -0.75, 40.5, Estilo::oficinas, 0},
    {43.79, 0.75, 63.58, 19.79, 40, Estilo::oficinas, 5},
    {-63.58, -19.79, -43.79, -0.75, 43.5, Estilo::oficinas, 4},
    {-63.58, 0.75, -43.79, 19.79, 51, Estilo::oficinas, 5},
    {43.79, 43.79, 63.58, 63.58, 85.5, Estilo::oficinas, 5},
    {-63.58, 43.79, -43.79, 63.58, 72, Estilo::oficinas, 4},
    {43.79, -63.58, 63.58, -43.79, 62, Estilo::oficinas, 1},
    {-63.58, -63.58, -43.79, -43.79, 64.5, Estilo::oficinas, 5},
};
// The jumps are on the south and east roads, both on the side next to the square.
constexpr Rampa kRampasPlazaCentral[] = {{0, -kEje + 4, true}, {kEje - 4, 0, false}};
// The fifth and sixth items belong to the two ramps and repeat their positions. The last two lie
// in the square itself, at (-12, 8) and (-12, -16), and rely on the middle block having no
// buildings.
constexpr Punto kItemsPlazaCentral[] = {
    {kEje - 4, -10}, {-kEje + 4, 12}, {-8, kEje + 4}, {12, -kEje - 4},
    {0, -kEje + 4, 0, 5}, {kEje - 4, 0, 0, 5}, {-12, 8}, {-12, -16},
};

// 8: the stadium.
constexpr Edificio kEdificiosEstadio[] = {
    {-19.79, -19.79, 19.79, 19.79, 16, Estilo::nave, 2},
    {-19.79, 43.79, -7.6, 63.58, 16, Estilo::viviendas, 7},
    {-6.1, 43.79, 6.1, 63.58, 17.5, Estilo::viviendas, 3},
    {7.6, 43.79, 19.79, 63.58, 23.5, Estilo::viviendas, 7},
    {-19.79, -63.58, -7.6, -43.79, 16, Estilo::viviendas, 4},
    {-6.1, -63.58, 6.1, -43.79, 18.5, Estilo::viviendas, 4},
    {7.6, -63.58, 19.79, -43.79, 16, Estilo::viviendas, 1},
    {43.79, -19.79, 63.58, -7.6, 17, Estilo::viviendas, 2},
    {43.79, -6.1, 63.58, 6.1, 22.5, Estilo::viviendas, 3},
    {43.79, 7.6, 63.58, 19.79, 15.5, Estilo::viviendas, 3},
    {-63.58, -19.79, -43.79, -7.6, 21.5, Estilo::viviendas, 3},
    {-63.58, -6.1, -43.79, 6.1, 22, Estilo::viviendas, 7},
    {-63.58, 7.6, -43.79, 19.79, 16, Estilo::viviendas, 4},
    {43.79, 43.79, 63.58, 63.58, 28.5, Estilo::oficinas, 2},
    {-63.58, 43.79, -43.79, 63.58, 36, Estilo::oficinas, 1},
    {43.79, -63.58, 63.58, -43.79, 33.5, Estilo::oficinas, 3},
    {-63.58, -63.58, -43.79, -43.79, 31.5, Estilo::oficinas, 4},
};

// 9: a building site: a dirt yard with a crane, a dirt stretch with a jump on the south road
// and another jump on the west road.
constexpr Calle kCallesSolar[] = {
    {-kEje, -kMitad, -kEje, -kEje}, {-kEje, -kEje, -kEje, kEje}, {-kEje, kEje, -kEje, kMitad},
    {kEje, -kMitad, kEje, -kEje},   {kEje, -kEje, kEje, kEje},   {kEje, kEje, kEje, kMitad},
    {-kMitad, -kEje, -kEje, -kEje}, Tramo(true, -kEje, TipoSuperficie::tierra), {kEje, -kEje, kMitad, -kEje},
    {-kMitad, kEje, -kEje, kEje},   {-kEje, kEje, kEje, kEje},   {kEje, kEje, kMitad, kEje},
};
// The middle lot is dirt and the eight around it are paved. The dirt road stretch is set apart
// from this, by the Tramo entry in kCallesSolar, which stands for the middle stretch of the south
// road.
constexpr Zona kZonasSolar[] = {
    Lote(0, 0, Suelo::tierra),
    Lote(0, 1, Suelo::acera),  Lote(0, -1, Suelo::acera), Lote(1, 0, Suelo::acera),  Lote(-1, 0, Suelo::acera),
    Lote(1, 1, Suelo::acera),  Lote(-1, 1, Suelo::acera), Lote(1, -1, Suelo::acera), Lote(-1, -1, Suelo::acera),
};
// The yard has no rows, which leaves room for the crane. Unfinished styles fill the four sides,
// bare frames on the east one and half-built blocks on the rest; finished flats stand only on the
// corners.
constexpr Edificio kEdificiosSolar[] = {
    {-19.79, 43.79, -0.75, 63.58, 26, Estilo::obra, 1},
    {0.75, 43.79, 19.79, 63.58, 24, Estilo::obra, 6},
    {-19.79, -63.58, -0.75, -43.79, 22, Estilo::obra, 4},
    {0.75, -63.58, 19.79, -43.79, 25, Estilo::obra, 4},
    {43.79, -19.79, 63.58, -0.75, 17, Estilo::esqueleto, 3},
    {43.79, 0.75, 63.58, 19.79, 19.5, Estilo::esqueleto, 2},
    {-63.58, -19.79, -43.79, -0.75, 28, Estilo::obra, 5},
    {-63.58, 0.75, -43.79, 19.79, 29, Estilo::obra, 0},
    {43.79, 43.79, 63.58, 63.58, 17.5, Estilo::viviendas, 3},
    {-63.58, 43.79, -43.79, 63.58, 19.5, Estilo::viviendas, 3},
    {43.79, -63.58, 63.58, -43.79, 14.5, Estilo::viviendas, 7},
    {-63.58, -63.58, -43.79, -43.79, 16.5, Estilo::viviendas, 1},
};
// The first ramp stands on the dirt stretch of the south road, the second on the west road. Both
// are 4 m from the axis, towards the yard.
constexpr Rampa kRampasSolar[] = {{0, -kEje + 4, true}, {-kEje + 4, 0, false}};
// The crane's base is at (14, -14), in the south-east part of the yard. Its third number, 40, is
// above the tallest building row, 29.
constexpr Grua kGruasSolar[] = {{14, -14, 40, 28, 5}};
// The last two items follow the ramps in the same order. Keep each pair at the same position when
// editing either table.
constexpr Punto kItemsSolar[] = {
    {kEje - 4, -10}, {-8, kEje + 4}, {kEje + 4, 52}, {-52, -kEje + 4}, {0, -kEje + 4, 0, 5}, {-kEje + 4, 0, 0, 5},
};

// 10: a dirt shortcut across a park, corner to corner, and a jump on the east road.
constexpr Calle kCallesDiagonal[] = {
    {-kEje, -kMitad, -kEje, -kEje}, {-kEje, -kEje, -kEje, kEje}, {-kEje, kEje, -kEje, kMitad},
    {kEje, -kMitad, kEje, -kEje},   {kEje, -kEje, kEje, kEje},   {kEje, kEje, kEje, kMitad},
    {-kMitad, -kEje, -kEje, -kEje}, {-kEje, -kEje, kEje, -kEje}, {kEje, -kEje, kMitad, -kEje},
    {-kMitad, kEje, -kEje, kEje},   {-kEje, kEje, kEje, kEje},   {kEje, kEje, kMitad, kEje},
    {-kEje, -kEje, kEje, kEje, TipoSuperficie::tierra},
};
// The whole middle lot is park, and the shortcut is a road laid over it: the last entry of
// kCallesDiagonal, from the south-west junction to the north-east one.
constexpr Zona kZonasDiagonal[] = {
    Lote(0, 0, Suelo::parque),
    Lote(0, 1, Suelo::acera),  Lote(0, -1, Suelo::acera), Lote(1, 0, Suelo::acera),  Lote(-1, 0, Suelo::acera),
    Lote(1, 1, Suelo::acera),  Lote(-1, 1, Suelo::acera), Lote(1, -1, Suelo::acera), Lote(-1, -1, Suelo::acera),
};
// No building stands in the middle block, as the shortcut crosses it from corner to corner. Shops
// line the four sides and flats stand on the corners.
constexpr Edificio kEdificiosDiagonal[] = {
    {-19.79, 43.79, -7.6, 63.58, 15.5, Estilo::tiendas, 5},
    {-6.1, 43.79, 6.1, 63.58, 14.5, Estilo::tiendas, 1},
    {7.6, 43.79, 19.79, 63.58, 11, Estilo::tiendas, 5},
    {-19.79, -63.58, -7.6, -43.79, 15, Estilo::tiendas, 0},
    {-6.1, -63.58, 6.1, -43.79, 15, Estilo::tiendas, 4},
    {7.6, -63.58, 19.79, -43.79, 15.5, Estilo::tiendas, 0},
    {43.79, -19.79, 63.58, -7.6, 12, Estilo::tiendas, 0},
    {43.79, -6.1, 63.58, 6.1, 9.5, Estilo::tiendas, 2},
    {43.79, 7.6, 63.58, 19.79, 12.5, Estilo::tiendas, 4},
    {-63.58, -19.79, -43.79, -7.6, 12, Estilo::tiendas, 1},
    {-63.58, -6.1, -43.79, 6.1, 10.5, Estilo::tiendas, 5},
    {-63.58, 7.6, -43.79, 19.79, 15.5, Estilo::tiendas, 2},
    {43.79, 43.79, 63.58, 63.58, 19.5, Estilo::viviendas, 1},
    {-63.58, 43.79, -43.79, 63.58, 22.5, Estilo::viviendas, 7},
    {43.79, -63.58, 63.58, -43.79, 20, Estilo::viviendas, 3},
    {-63.58, -63.58, -43.79, -43.79, 21.5, Estilo::viviendas, 0},
};
// The trees come in pairs mirrored through the centre, such as (-15, 10) and (15, -10), one on
// each side of the shortcut. The line runs where both coordinates are equal; the nearest tree,
// (-17, 2), is 19 / 1.414, about 13.4 m, away from it.
constexpr Arbol kArbolesDiagonal[] = {
    {-15, 10}, {-10, 16}, {-17, 2}, {-4, 17}, {15, -10}, {10, -16}, {17, -2}, {4, -17},
};
// On the east road, 4 m from the axis on the park side, halfway between the two junctions.
constexpr Rampa kRampasDiagonal[] = {{kEje - 4, 0, false}};
// The item at (3, 3) lies on the dirt shortcut, whose line has equal coordinates. The last one
// goes with the ramp and has to share its position.
constexpr Punto kItemsDiagonal[] = {
    {-kEje + 4, 12}, {-8, kEje + 4}, {12, -kEje - 4}, {-52, -kEje + 4}, {3, 3}, {kEje - 4, 0, 0, 5},
};

// One row per module number.
const DescripcionModulo kModulos[] = {
    {{}, kCalles, kZonasPlaza, kEdificiosPlaza, {}, kArbolesPlaza, {}, kItems, &kMobiliario},
    {{}, kCalles, kLotes, kEdificiosFinanciero, {}, {}, {}, kItems, &kMobiliario},
    {{}, kCalles, kLotes, kEdificiosResidencial, {}, kArbolesResidencial, {}, kItems, &kMobiliario},
    {{}, kCalles, kZonasComercial, kEdificiosComercial, {}, {}, {}, kItems, &kMobiliario},
    {{}, kCalles, kZonasParque, kEdificiosParque, kRampasParque, kArbolesParque, {}, kItemsParque, &kMobiliario},
    {{}, kCalles, kLotes, kEdificiosSaltos, kRampasSaltos, {}, {}, kItemsSaltos, &kMobiliario},
    {{}, kCallesGlorieta, kZonasGlorieta, kEdificiosGlorieta, {}, kArbolesGlorieta, {}, kItemsGlorieta,
     &kMobiliarioGlorieta},
    {{}, kCalles, kZonasPlazaCentral, kEdificiosPlazaCentral, kRampasPlazaCentral, {}, {}, kItemsPlazaCentral,
     &kMobiliario},
    {{}, kCalles, kLotes, kEdificiosEstadio, {}, {}, {}, kItems, &kMobiliario},
    {{}, kCallesSolar, kZonasSolar, kEdificiosSolar, kRampasSolar, {}, kGruasSolar, kItemsSolar, &kMobiliario},
    {{}, kCallesDiagonal, kZonasDiagonal, kEdificiosDiagonal, kRampasDiagonal, kArbolesDiagonal, {}, kItemsDiagonal,
     &kMobiliario},
};
// Stops the build when rows and module count differ, as Registrar would then read past the table
// or leave a module out. It cannot notice rows in the wrong order, so a swap would give a module
// another one's number.
static_assert(std::size(kModulos) == MundoGenerado::kModulosCiudad);

}  // namespace

// Nothing here remembers an earlier call: each call passes all the rows on again.
void ModulosCiudad::Registrar() {
  for (int n = 0; n < MundoGenerado::kModulosCiudad; ++n) {
    // The number goes into the path, the name and the points name alike. For n = 6 the name is
    // "Modulo_Ciudad_6" and the points name is "ModulosCiudad/Puntos_Elementos_Modulo_Ciudad_6".
    const std::string nombre = "Modulo_Ciudad_" + std::to_string(n);
    ConstructorModulo::Registrar(MundoGenerado::RutaModuloCiudad(n), nombre,
                                 "ModulosCiudad/Puntos_Elementos_" + nombre, kModulos[n]);
  }
}
