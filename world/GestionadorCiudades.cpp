/*
 * Picks a number map for the current scenario, copies it into a grid and instantiates one module
 * per cell under that scenario's root. The two flags set in OnCreate select the map, the template
 * list and the root alike, so they must be settled before building starts. Furniture is placed
 * from points on each module, and the road network is read from the chosen root, so GetRedViaria
 * depends on the city having been built.
 */
#include "world/GestionadorCiudades.h"

#include <algorithm>

#include "platform/scene/Log.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "world/GestionadorElementosModuloCiudad.h"
#include "world/RedMundo.h"

using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

void GestionadorCiudades::OnCreate() {
  matriz_modulos_ciudad = {};
  const TipoEscenarioDesafio escenario = RedMundo::EscenarioActual();
  // The port, the industrial zone and the airport have their own worlds; under them the city
  // map is still built (hidden with its root).
  es_escenario_deposito_contenedores = escenario == TipoEscenarioDesafio::deposito_contenedores;
  es_escenario_ciudad_esqueleto = escenario == TipoEscenarioDesafio::ciudad_esqueleto;
  if (es_escenario_deposito_contenedores) {
    CopiarMapa(mapa_deposito_contenedores);
  } else if (es_escenario_ciudad_esqueleto) {
    CopiarMapa(mapa_ciudad_esqueleto);
  } else {
    CopiarMapa(mapa_ciudad);
  }
  // Needed before CrearCiudad: PosicionModulo uses it, and its initial 0 would put the corner cell
  // on the anchor instead of the grid's centre.
  factor_calculo_centro = kFactorCalculoCentro;
  CrearCiudad();
}

void GestionadorCiudades::OnStart() { player = platform::Objects::FindWithTag("Player"); }

void GestionadorCiudades::CopiarMapa(const Mapa& mapa) {
  for (int fila = 0; fila < kLadoMapa; ++fila) {
    for (int columna = 0; columna < kLadoMapa; ++columna) {
      // Row 2, column 3 reads index 2 * 8 + 3 = 19, which is 2 in kMapaCiudad.
      matriz_modulos_ciudad[fila][columna] = mapa[fila * kLadoMapa + columna];
    }
  }
}

// A module number means a different template in each list, so the list must match the map that was
// copied.
const std::vector<std::string>& GestionadorCiudades::PrefabsEscenario() const {
  if (es_escenario_deposito_contenedores) return array_prefabs_modulos_deposito_contenedores;
  if (es_escenario_ciudad_esqueleto) return array_prefabs_modulos_ciudad_esqueleto;
  return array_prefabs_modulos_ciudad;
}

Transform* GestionadorCiudades::RaizEscenario() const {
  if (es_escenario_deposito_contenedores) return deposito_contenedores;
  if (es_escenario_ciudad_esqueleto) return ciudad_esqueleto;
  return ciudad;
}

// Measures from `ciudad` in every scenario, even when the modules go under another root, and
// ignores the anchor's height. Relative to it, column 0 stands at x = -445.06 and column 7 at
// 890.12 - 445.06 = 445.06.
Vector3 GestionadorCiudades::PosicionModulo(int fila, int columna) const {
  const Vector3 ancla = ciudad ? ciudad->Position() : Vector3(0);
  return {columna * kTamanoModulo - factor_calculo_centro + ancla.x, kAlturaModulos,
          factor_calculo_centro - fila * kTamanoModulo + ancla.z};
}

// The grid holds 8 x 8 cells: a larger count would read past it, so it is held to 8.
void GestionadorCiudades::CrearCiudad() {
  // A smaller count builds the first rows and columns without recentring them: with 4, x runs from
  // -445.06 to -63.58. Zero or less builds nothing.
  const int lado = std::min(numero_elementos_ciudad, kLadoMapa);
  const std::vector<std::string>& prefabs = PrefabsEscenario();
  platform::Scene& scene = object().scene();
  for (int fila = 0; fila < lado; ++fila) {
    for (int columna = 0; columna < lado; ++columna) {
      const int numero = matriz_modulos_ciudad[fila][columna];
      if (numero < 0 || numero >= static_cast<int>(prefabs.size())) {
        platform::Log::Line("GestionadorCiudades: no module template number " + std::to_string(numero));
        continue;
      }
      SceneObject* modulo = scene.Instantiate(prefabs[numero]);
      if (!modulo) continue;
      modulo_ciudad = modulo;
      // The module has to stand in its cell before it is dressed, because the furniture copies the
      // position and rotation of its points.
      modulo->transform().SetPosition(PosicionModulo(fila, columna));
      if (Transform* raiz = RaizEscenario()) modulo->transform().SetParent(raiz);
      if (es_escenario_deposito_contenedores) continue;
      if (auto* elementos = modulo->GetComponent<GestionadorElementosModuloCiudad>()) {
        InstanciarElementosCiudad(elementos);
      }
    }
  }
}

void GestionadorCiudades::InstanciarElementosCiudad(GestionadorElementosModuloCiudad* script_modulo) {
  if (!script_modulo) return;
  platform::Scene& scene = object().scene();
  // Each point is checked on its own, so a module may leave some unset and still get the rest.
  auto colocar = [&](const std::string& prefab, Transform* punto) {
    if (!punto) return;
    SceneObject* elemento = scene.Instantiate(prefab, punto->Position(), punto->Rotation());
    if (!elemento) return;
    elemento_ciudad = elemento;
    if (contenedor_elementos_ciudad) elemento->transform().SetParent(contenedor_elementos_ciudad);
  };
  for (int i = 0; i < 2; ++i) colocar(prefab_semaforo, script_modulo->GetPuntoSemaforo(i));
  for (int i = 0; i < 2; ++i) colocar(prefab_senal_trafico, script_modulo->GetPuntoSenal(i));
  for (int i = 0; i < 4; ++i) colocar(prefab_farola, script_modulo->GetPuntoFarola(i));
}

RedViaria GestionadorCiudades::GetRedViaria() const {
  const Transform* raiz = RaizEscenario();
  // A scenario without a root gives an empty network.
  return raiz ? RedViaria::Desde(*raiz) : RedViaria();
}
