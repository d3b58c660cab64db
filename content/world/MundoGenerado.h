// The generated urban scenarios of the race scene: registers the module templates of the
// city (11), the skeleton city (6) and the container depot (8), their furniture-points
// templates, the street furniture, the pick-ups and the perimeters; and builds, inside a
// scene builder, the three scenario roots with their perimeters, the furniture container
// and the city generator with every template filled in.
//
// Every module is a 127.16 m square tile centred on its origin. Roads cross each edge at
// the same two places, centre lines 31.79 m either side of the edge's middle, 16 m of
// asphalt wide, so any module meets any neighbour; the global roads thus run straight
// across the map every 63.58 m. The perimeter adds a ring road just outside the grid,
// closed by a wall of buildings.
#pragma once

#include <array>
#include <string>

#include "platform/math/Math.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

class GestionadorCiudades;

struct MundoGenerado {
  static constexpr int kModulosCiudad = 11;
  static constexpr int kModulosCiudadEsqueleto = 6;
  static constexpr int kModulosDepositoContenedores = 8;

  static constexpr const char* kSemaforo = "ElementosCiudad/Semaforo";
  static constexpr const char* kSenalTrafico = "ElementosCiudad/Senal_Trafico";
  static constexpr const char* kFarola = "ElementosCiudad/Farola";
  static constexpr const char* kItemCreditos = "Items/Item_Creditos";
  static constexpr const char* kItemFichas = "Items/Item_Fichas";
  static constexpr const char* kItemNitro0 = "Items/Item_Nitro_0";
  static constexpr const char* kItemNitro1 = "Items/Item_Nitro_1";
  static constexpr const char* kPerimetroCiudad = "ModulosCiudad/Perimetro_Ciudad";
  static constexpr const char* kPerimetroCiudadEsqueleto = "ModulosCiudadEsqueleto/Perimetro_Ciudad_Esqueleto";
  static constexpr const char* kPerimetroDepositoContenedores =
      "ModulosDepositoContenedores/Perimetro_Deposito_Contenedores";

  // "ModulosCiudad/Modulo_Ciudad_<n>", "ModulosCiudadEsqueleto/Modulo_Ciudad_Esqueleto_<n>",
  // "ModulosDepositoContenedores/Modulo_Deposito_Contenedores_<n>".
  static std::string RutaModuloCiudad(int n);
  static std::string RutaModuloCiudadEsqueleto(int n);
  static std::string RutaModuloDepositoContenedores(int n);

  // Every template and shared material above; safe to call again.
  static void Registrar();

  // Inside a scene builder, with the physics world already installed: the roots
  // "EscenarioCiudad", "EscenarioCiudadEsqueleto" and "EscenarioDepositoContenedores" at
  // `ancla`, each holding its perimeter, the furniture container "ElementosCiudad" (its
  // children go to layer 8) and "GestionadorCiudades" building the whole 8 x 8 map. The
  // city is built when the scene wakes, in creation order: create this before anything
  // that looks at the world when it is created.
  static MundoGenerado Crear(platform::Scene& scene, platform::Vector3 ancla = platform::Vector3(0));

  platform::SceneObject* escenario_ciudad = nullptr;
  platform::SceneObject* escenario_ciudad_esqueleto = nullptr;
  platform::SceneObject* escenario_deposito_contenedores = nullptr;
  platform::SceneObject* elementos_ciudad = nullptr;
  GestionadorCiudades* gestionador = nullptr;
};
