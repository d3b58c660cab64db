#include "race/GestionadorDesafios.h"

#include <span>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"

namespace {

// The generated scenarios reach far: the camera must see across a whole city.
constexpr float kDistanciaVision = 2000;

void Activar(platform::SceneObject* objeto, bool activo) {
  if (objeto) objeto->SetActive(activo);
}

}  // namespace

// What each scenario shows. Traffic drives only the city in a challenge (and not in a race,
// where the police hunt instead); free drive adds it to the skeleton city too. Only an
// industrial challenge plays the second ambient sound.
struct GestionadorDesafios::Escenario {
  TipoEscenarioDesafio escenario;
  platform::SceneObject* GestionadorDesafios::*raiz;
  platform::Texture GestionadorDesafios::*textura_minimap;
  bool trafico_modo_libre;
  bool trafico_desafio;
  platform::SceneObject* GestionadorDesafios::*sonido_desafio;
};

std::span<const GestionadorDesafios::Escenario> GestionadorDesafios::Escenarios() {
  using G = GestionadorDesafios;
  static const Escenario kEscenarios[] = {
      {TipoEscenarioDesafio::ciudad, &G::escenario_ciudad, &G::textura_ciudad, true, true, &G::sonido_ambiental_0},
      {TipoEscenarioDesafio::puerto, &G::escenario_puerto, &G::textura_puerto, false, false, &G::sonido_ambiental_0},
      {TipoEscenarioDesafio::industrial, &G::escenario_industrial, &G::textura_industrial, false, false, &G::sonido_ambiental_1},
      {TipoEscenarioDesafio::ciudad_esqueleto, &G::escenario_ciudad_esqueleto, &G::textura_ciudad, true, false, &G::sonido_ambiental_0},
      {TipoEscenarioDesafio::deposito_contenedores, &G::escenario_deposito_contenedores, &G::textura_ciudad, false, false, &G::sonido_ambiental_0},
      {TipoEscenarioDesafio::aeropuerto, &G::escenario_aeropuerto, &G::textura_aeropuerto, false, false, &G::sonido_ambiental_0},
  };
  return kEscenarios;
}

// A value outside the six scenarios has no row.
const GestionadorDesafios::Escenario* GestionadorDesafios::BuscarEscenario(TipoEscenarioDesafio escenario) {
  for (const Escenario& e : Escenarios()) {
    if (e.escenario == escenario) return &e;
  }
  return nullptr;
}

void GestionadorDesafios::OnCreate() {
  camara = platform::Camera::Main();
  if (camara) camara->far_clip_plane = kDistanciaVision;
  if (VariablesGlobales::tipo_modo_desafio == TipoModoDesafio::libre) {
    ModoLibre();
  } else {
    Desafio();
  }
}

void GestionadorDesafios::ModoLibre() {
  Activar(desafio_libre, true);
  const Escenario* escenario = BuscarEscenario(VariablesGlobales::tipo_escenario_modo_libre);
  if (!escenario) return;
  MostrarEscenario(*escenario);
  Activar(ia_ciudad, escenario->trafico_modo_libre);
  Activar(elementos_minimap_policia, false);
  Activar(ia_policia, false);
  Activar(sonido_ambiental_0, true);
}

void GestionadorDesafios::Desafio() {
  const TipoClase clase = VariablesGlobalesCoches::tipo_clase_seleccionada;
  const int indice = VariablesGlobales::desafio_activo;
  if (std::vector<platform::SceneObject*>* grupos = DesafiosClase(clase)) {
    if (indice >= 0 && indice < static_cast<int>(grupos->size())) Activar((*grupos)[indice], true);
  }
  EstablecerEntornoDesafio(clase, indice);
}

void GestionadorDesafios::EstablecerEntornoDesafio(TipoClase clase, int indice) {
  const Escenario* escenario = BuscarEscenario(VariablesGlobales::GetEscenarioDesafio(clase, indice));
  if (!escenario) return;
  const bool versus = VariablesGlobales::GetModoDesafio(clase, indice) == TipoModoDesafio::versus;
  MostrarEscenario(*escenario);
  Activar(ia_ciudad, escenario->trafico_desafio && !versus);
  Activar(ia_policia, versus);
  // In a race the police markers keep the state the scene gave them.
  if (!versus) Activar(elementos_minimap_policia, false);
  // Ambient sounds are only ever switched on.
  Activar(this->*escenario->sonido_desafio, true);
}

void GestionadorDesafios::MostrarEscenario(const Escenario& escenario) {
  for (const Escenario& e : Escenarios()) Activar(this->*e.raiz, &e == &escenario);
  if (base_minimap) base_minimap->SetMainTexture(this->*escenario.textura_minimap);
}

std::vector<platform::SceneObject*>* GestionadorDesafios::DesafiosClase(TipoClase clase) {
  switch (clase) {
    case TipoClase::uno:
      return &array_desafios_clase_1;
    case TipoClase::dos:
      return &array_desafios_clase_2;
    case TipoClase::tres:
      return &array_desafios_clase_3;
    case TipoClase::cuatro:
      return &array_desafios_clase_4;
  }
  return nullptr;
}
