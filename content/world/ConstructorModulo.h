// The shared builder of the generated worlds' module templates. A module is described by
// tables in its own frame (metres, centred on the module, x east, z north): road centre
// lines, ground zones, buildings, ramps, trees, cranes, pick-up points and furniture points.
// From them the builder makes, once per module, one mesh per material and the lists of
// static colliders, and registers a template that lays them out: the ground tagged
// "Asfalto", buildings and walls tagged "Muro", dirt and grass tagged "Tierra", ramps, the
// module's road lines (RedViariaModulo), its pick-ups (GestionadorItemsModuloCiudad) and,
// outside the depot, its furniture points (GestionadorElementosModuloCiudad).
#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/math/Math.h"
#include "state/Tipos.h"

namespace modulo {

constexpr float kLado = 127.16f;
constexpr float kMitad = kLado / 2;      // 63.58: the module's edges
constexpr float kEje = kLado / 4;        // 31.79: road centre lines from the module's middle
constexpr float kAnchoCalle = 16;        // asphalt
constexpr float kAcera = 4;              // pavement between asphalt and buildings
constexpr float kBordeCalle = kAnchoCalle / 2;
constexpr float kInterior = kEje - kBordeCalle - kAcera;  // 19.79: half side of the middle block's buildings
constexpr float kExterior = kEje + kBordeCalle + kAcera;  // 43.79: where the edge blocks' buildings start
constexpr float kLoteInterior = kEje - kBordeCalle;       // 23.79: the middle block with its pavement
constexpr float kLoteExterior = kEje + kBordeCalle;       // 39.79: the edge blocks with their pavement
// A jump ramp: a hump whose two faces rise on an arc to a lip, with a short flat top, so a
// car leaves it flying from either side.
constexpr float kRadioRampa = 44;
constexpr float kAnguloRampa = 16;  // degrees at the lip
constexpr float kMesetaRampa = 2;
constexpr float kAnchoRampa = 7;    // one lane
constexpr float kAlturaItems = 1.2f;

}  // namespace modulo

enum class Estilo {
  oficinas,      // glass offices: parapet and rooftop plant
  viviendas,     // plastered flats
  tiendas,       // shop fronts under flats
  esqueleto,     // a bare concrete frame: columns and floor slabs
  obra,          // finished lower floors under a bare frame
  nave,          // a corrugated shed
  contenedores,  // a stack of shipping containers
  muro,          // a plain concrete wall
};

enum class Suelo {
  acera,         // a raised paved block: buildings stand on it
  plaza,         // paving at road level, drivable
  parque,        // grass at road level ("Tierra")
  tierra,        // a dirt yard at road level ("Tierra")
  aparcamiento,  // asphalt with parking bays
  agua,          // a pool behind a low rim ("Muro")
};

struct Calle {
  float x0, z0, x1, z1;  // centre line
  TipoSuperficie superficie = TipoSuperficie::asfalto;
  float ancho = modulo::kAnchoCalle;  // asphalt width: the road network's, and where the edge lines run
};

struct Zona {
  float x0, z0, x1, z1;
  Suelo suelo;
  bool circular = false;  // the disc inscribed in the rectangle
};

struct Edificio {
  float x0, z0, x1, z1;  // footprint
  float alto;
  Estilo estilo;
  int color;  // into the style's palette
  // A world's boundary stops more than it shows: a car thrown high off a ramp or by a crash
  // must not clear it. 0: the collider is as tall as the building.
  float alto_colision = 0;
};

struct Rampa {
  float x, z;      // middle of the hump
  bool a_lo_largo_x;  // climbs along x (else along z)
};

struct Arbol {
  float x, z;
};

struct Grua {
  float x, z;            // the mast
  float alto;
  float pluma;           // jib length
  float velocidad;       // degrees per second the jib turns (RotorPivot)
};

struct Punto {
  float x, z;
  float rumbo = 0;  // heading, degrees: 0 faces +z, 90 faces +x
  float y = 0;
};

struct PuntosMobiliario {
  std::array<Punto, 2> semaforos;
  std::array<Punto, 2> senales;
  std::array<Punto, 4> farolas;
};

struct DescripcionModulo {
  std::span<const Zona> terreno;        // the asphalt ground ("Asfalto"); empty: the whole module square
  std::span<const Calle> calles;
  std::span<const Zona> zonas;
  std::span<const Edificio> edificios;
  std::span<const Rampa> rampas;
  std::span<const Arbol> arboles;
  std::span<const Grua> gruas;
  std::span<const Punto> items;         // pick-up points; y above the road (kAlturaItems if 0)
  const PuntosMobiliario* mobiliario;   // null: no furniture (the depot)
};

class ConstructorModulo {
 public:
  // Registers the module template at `ruta` with a root named `nombre`, and, with furniture,
  // its points template at `ruta_puntos`. The description must outlive the registry.
  static void Registrar(const std::string& ruta, const std::string& nombre, const std::string& ruta_puntos,
                        const DescripcionModulo& descripcion);
};
