// Builds the urban scenarios of the race scene when the scene is created: chooses the map
// of the selected scenario (city, skeleton city or container depot), lays one module
// template per cell of its 8 x 8 grid at a pitch of 127.16 m centred on the anchor
// `ciudad`, and, except in the container depot, dresses every module that offers furniture
// points with its traffic lights, traffic signs and street lamps. The maps are level data:
// the same scenario always gives the same city.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "world/RedViaria.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

class GestionadorElementosModuloCiudad;

class GestionadorCiudades : public platform::Component {
 public:
  static constexpr int kLadoMapa = 8;
  static constexpr float kTamanoModulo = 127.16f;  // module pitch, metres
  static constexpr float kFactorCalculoCentro = 445.06f;  // 3.5 modules: grid centre to the centre of a corner module
  static constexpr float kAlturaModulos = 0.12f;

  using Mapa = std::array<int32_t, kLadoMapa * kLadoMapa>;

  // Row-major, row 0 first (the far edge in +z), column 0 the first value of a row (-x).
  static constexpr Mapa kMapaCiudad = {
      1, 4, 1, 2, 8, 2, 1, 2,
      1, 1, 2, 3, 1, 3, 0, 0,
      2, 3, 0, 2, 5, 2, 2, 1,
      9, 3, 3, 7, 2, 1, 3, 1,
      2, 1, 1, 2, 3, 2, 1, 10,
      1, 2, 3, 3, 6, 1, 0, 2,
      3, 2, 3, 1, 3, 2, 3, 3,
      1, 3, 2, 2, 0, 2, 2, 0,
  };
  static constexpr Mapa kMapaDepositoContenedores = {
      0, 2, 0, 3, 0, 2, 0, 3,
      0, 1, 0, 1, 3, 1, 0, 0,
      2, 3, 3, 1, 3, 2, 3, 3,
      3, 0, 3, 4, 5, 1, 3, 1,
      1, 2, 1, 6, 7, 0, 1, 3,
      3, 0, 2, 1, 0, 0, 2, 0,
      2, 3, 0, 3, 3, 1, 3, 3,
      1, 3, 2, 0, 2, 3, 0, 2,
  };
  static constexpr Mapa kMapaCiudadEsqueleto = {
      1, 2, 1, 2, 0, 2, 0, 1,
      0, 0, 1, 0, 0, 1, 1, 2,
      1, 1, 0, 2, 1, 2, 3, 2,
      1, 1, 3, 0, 1, 2, 2, 2,
      0, 0, 1, 0, 3, 4, 5, 0,
      2, 0, 2, 1, 2, 0, 2, 2,
      0, 1, 0, 2, 0, 1, 1, 1,
      1, 2, 0, 1, 2, 0, 2, 1,
  };

  // Template resource paths, indexed by the module numbers of the maps.
  std::vector<std::string> array_prefabs_modulos_ciudad;                 // 0..10
  std::vector<std::string> array_prefabs_modulos_deposito_contenedores;  // 0..7
  std::vector<std::string> array_prefabs_modulos_ciudad_esqueleto;       // 0..5
  std::string prefab_semaforo;
  std::string prefab_senal_trafico;
  std::string prefab_farola;
  platform::Transform* contenedor_elementos_ciudad = nullptr;  // parent of all street furniture
  int numero_elementos_ciudad = 0;  // rows and columns to build, set on the scene object (8: the whole map)
  platform::Transform* ciudad = nullptr;  // anchor of the grid and parent of city modules
  platform::Transform* ciudad_esqueleto = nullptr;
  platform::Transform* deposito_contenedores = nullptr;
  float factor_calculo_centro = 0;
  std::array<std::array<int32_t, kLadoMapa>, kLadoMapa> matriz_modulos_ciudad{};  // [row][column]
  bool es_escenario_deposito_contenedores = false;
  bool es_escenario_ciudad_esqueleto = false;
  Mapa mapa_ciudad = kMapaCiudad;
  Mapa mapa_deposito_contenedores = kMapaDepositoContenedores;
  Mapa mapa_ciudad_esqueleto = kMapaCiudadEsqueleto;
  platform::SceneObject* modulo_ciudad = nullptr;   // the module last instantiated
  platform::SceneObject* elemento_ciudad = nullptr;  // the furniture piece last instantiated
  platform::Handle<platform::SceneObject> player;

  // Lays the grid out (see the header comment). A cell whose number has no template is
  // left empty, with a log line, and the rest of the city is still built; at most 8 rows
  // and columns are built.
  void CrearCiudad();
  // Two traffic lights, two traffic signs and four street lamps at the module's points.
  void InstanciarElementosCiudad(GestionadorElementosModuloCiudad* script_modulo);

  // Where the cell's module stands: row 0 at +z, columns toward +x, the grid centred on the anchor.
  platform::Vector3 PosicionModulo(int fila, int columna) const;
  // The parent the chosen scenario's modules go under (null if it was not set).
  platform::Transform* RaizEscenario() const;
  // The road network of the built map, in world coordinates: every module's roads plus any
  // other road pieces placed under the scenario root. Deterministic for a given map.
  RedViaria GetRedViaria() const;

  void OnCreate() override;
  void OnStart() override;

 private:
  const std::vector<std::string>& PrefabsEscenario() const;
  void CopiarMapa(const Mapa& mapa);
};
