#include "world/PlanoMiniMapaCiudad.h"

#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "world/GestionadorCiudades.h"
#include "world/PlanoMiniMapa.h"

namespace {

// One picture per map, so each keeps its own pixels.
const char* Ruta(const GestionadorCiudades& ciudades) {
  if (ciudades.es_escenario_deposito_contenedores) return "Minimap/DepositoContenedores";
  if (ciudades.es_escenario_ciudad_esqueleto) return "Minimap/CiudadEsqueleto";
  return "Minimap/Ciudad";
}

}  // namespace

void PlanoMiniMapaCiudad::OnCreate() {
  platform::Transform* raiz = ciudades ? ciudades->RaizEscenario() : nullptr;
  if (!raiz || !textura) return;
  // A map with no roads keeps the map camera filming the world.
  const RedViaria red = ciudades->GetRedViaria();
  if (red.Vacia()) return;
  *textura = PlanoMiniMapa::Colocar(object().scene(), *raiz, red, PlanoMiniMapa::Abarcar(red, kMargen), {},
                                    Ruta(*ciudades), base_minimap, capa);
}
