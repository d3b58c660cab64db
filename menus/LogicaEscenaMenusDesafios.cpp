/*
 * Fills the challenge panels from the stored progress and turns a tap on an unlocked one into the
 * active challenge. OnStart copies the chosen class into clase_ and runs four passes over the
 * panels, which share the challenge index and, for locks and stars, array_desafios_desbloqueados.
 * Each frame OnUpdate first works out whether a finger swept, then lets ScriptMenu deliver the
 * presses; Elegir reads that answer through deslizado_.
 */
#include "menus/LogicaEscenaMenusDesafios.h"

#include <cmath>
#include <string>

#include "menus/Escenas.h"
#include "menus/GestionCarrouselDesafios.h"
#include "menus/PanelDesafio.h"
#include "platform/input/Input.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/SceneObject.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"

using platform::TouchPhase;
using T = LogicaEscenaMenusDesafios;

namespace {

struct TexturasDeEscenario {
  TipoEscenarioDesafio escenario;
  T::TexturasClases T::*texturas;
};
// Pointers to members, so one table serves whichever instance TexturasEscenario runs on; a
// scenario missing here leaves its panel's picture unchanged.
constexpr TexturasDeEscenario kTexturasEscenarios[] = {
    {TipoEscenarioDesafio::ciudad, &T::array_texturas_desafios_ciudad},
    {TipoEscenarioDesafio::puerto, &T::array_texturas_desafios_puerto},
    {TipoEscenarioDesafio::industrial, &T::array_texturas_desafios_industrial},
    {TipoEscenarioDesafio::ciudad_esqueleto, &T::array_texturas_desafios_ciudad_esqueleto},
    {TipoEscenarioDesafio::deposito_contenedores, &T::array_texturas_desafios_deposito_contenedores},
    {TipoEscenarioDesafio::aeropuerto, &T::array_texturas_desafios_aeropuerto},
};

// Yields null past the end, so an array shorter than its neighbours is treated like one with empty
// slots.
template <class V>
auto En(const V& v, size_t i) {
  return i < v.size() ? v[i] : nullptr;
}

}  // namespace

void LogicaEscenaMenusDesafios::OnStart() {
  clase_ = VariablesGlobalesCoches::tipo_clase_seleccionada;
  // Comes before the passes below: those for locks and stars stop at this array's size, so while
  // it is empty they would do nothing. Everything counts as locked until
  // ComprobarDesafioDisponible says otherwise.
  array_desafios_desbloqueados.assign(array_botones_desafios.size(), false);
  ActivarPanelesSegunTipoClase();
  ComprobarDesafioDisponible();
  ComprobarEstrellasDesbloqueadas();
  EstablecerTextosModoDesafio();
  botones_.Anadir({boton_atras, [this] { CargarEscena(Escenas::seleccion_grupo_desafios); }});
  botones_.Anadir({boton_menu_principal, [this] { CargarEscena(Escenas::menu_principal); }});
  for (size_t i = 0; i < array_botones_desafios.size(); ++i) {
    const auto indice = static_cast<int32_t>(i);
    botones_.Anadir({array_botones_desafios[i], [this, indice] { Elegir(indice); },
                     [this, i] { return array_desafios_desbloqueados[i]; }});
  }
}

// A finger that comes down on a panel and sweeps across the carousel turns the page; it
// does not choose the panel it happens to be lifted over.
void LogicaEscenaMenusDesafios::OnUpdate() {
  // Holds for one frame only, so a sweep blocks just the presses delivered in the frame its finger
  // lifts.
  deslizado_ = false;
  for (const platform::Touch& t : platform::Input::Touches()) {
    if (t.phase == TouchPhase::began) inicios_[t.finger_id] = t.position;
    if (t.phase != TouchPhase::ended && t.phase != TouchPhase::cancelled) continue;
    const auto inicio = inicios_.find(t.finger_id);
    // A finger with no recorded start cannot be measured, so it does not count as a sweep.
    if (inicio == inicios_.end()) continue;
    const float recorrido = std::abs(inicio->second.x - t.position.x);
    // Only sideways travel counts, in either direction: from x 500 to x 320 is 180, and so is the
    // way back. A cancelled touch is forgotten below without counting.
    if (t.phase == TouchPhase::ended && recorrido > GestionCarrouselDesafios::kDistanciaPagina) deslizado_ = true;
    inicios_.erase(inicio);
  }
  // Runs last because the presses it delivers may reach Elegir, which needs this frame's
  // deslizado_.
  ScriptMenu::OnUpdate();
}

void LogicaEscenaMenusDesafios::ActivarPanelesSegunTipoClase() {
  for (size_t i = 0; i < array_botones_desafios.size(); ++i) {
    const TexturasClases* texturas =
        TexturasEscenario(VariablesGlobales::GetEscenarioDesafio(clase_, static_cast<int32_t>(i)));
    const auto c = static_cast<size_t>(clase_);
    if (texturas && c < texturas->size() && array_botones_desafios[i])
      array_botones_desafios[i]->texture = (*texturas)[c];
  }
}

void LogicaEscenaMenusDesafios::ComprobarDesafioDisponible() {
  // A challenge past the end of array_huds_activados keeps its false flag and cannot be chosen; a
  // null slot there still gets its flag.
  for (size_t i = 0; i < array_huds_activados.size() && i < array_desafios_desbloqueados.size(); ++i) {
    const bool desbloqueado = VariablesGlobales::GetDesafioDesbloqueado(clase_, static_cast<int32_t>(i));
    if (array_huds_activados[i]) array_huds_activados[i]->SetActive(desbloqueado);
    if (platform::SceneObject* bloqueado = En(array_huds_desactivados, i)) bloqueado->SetActive(!desbloqueado);
    array_desafios_desbloqueados[i] = desbloqueado;
  }
}

// Locked challenges keep their panel as it is.
void LogicaEscenaMenusDesafios::ComprobarEstrellasDesbloqueadas() {
  for (size_t i = 0; i < array_scripts_paneles_desafios.size() && i < array_desafios_desbloqueados.size(); ++i) {
    if (!array_desafios_desbloqueados[i] || !array_scripts_paneles_desafios[i]) continue;
    const int32_t s = VariablesGlobales::GetEstrellasConseguidasDesafios(clase_, static_cast<int32_t>(i));
    const auto& estrellas = array_scripts_paneles_desafios[i]->GetEstrellasDesafio();
    // With s = 2, slots 0 and 1 get the star and slot 2 the hollow one.
    for (size_t k = 0; k < estrellas.size(); ++k) {
      if (estrellas[k])
        estrellas[k]->texture = static_cast<int32_t>(k) < s ? textura_estrellas_desbloqueada : textura_hueco_estrella;
    }
  }
}

void LogicaEscenaMenusDesafios::EstablecerTextosModoDesafio() {
  for (size_t i = 0; i < array_guitext_modo_desafio.size(); ++i) {
    const bool crono =
        VariablesGlobales::GetModoDesafio(clase_, static_cast<int32_t>(i)) == TipoModoDesafio::objetivo_cronometrado;
    if (platform::ScreenText* palabra = array_guitext_modo_desafio[i]) {
      palabra->text = crono ? kPalabraCrono : kPalabraVersus;
      palabra->color = crono ? color_modo_crono : color_modo_versus;
    }
    // Indices start at 0, so challenge 0 is shown as 1.
    if (platform::ScreenText* numero = En(array_guitext_numero_desafio, i)) numero->text = std::to_string(i + 1);
  }
}

const LogicaEscenaMenusDesafios::TexturasClases* LogicaEscenaMenusDesafios::TexturasEscenario(
    TipoEscenarioDesafio escenario) const {
  for (const TexturasDeEscenario& fila : kTexturasEscenarios) {
    if (fila.escenario == escenario) return &(this->*fila.texturas);
  }
  return nullptr;
}

// A challenge chosen after a scene change has begun changes nothing: that change goes on.
void LogicaEscenaMenusDesafios::Elegir(int32_t i) {
  if (cargando_escena || deslizado_) return;
  VariablesGlobales::desafio_activo = i;
  VariablesGlobales::tipo_modo_desafio = VariablesGlobales::GetModoDesafio(clase_, i);
  CargarEscena(Escenas::seleccion_coche);
}
