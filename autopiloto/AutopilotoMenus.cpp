#include "autopiloto/AutopilotoMenus.h"

#include <array>

#include "menus/EscenaSeleccionCoche.h"
#include "menus/Escenas.h"
#include "menus/GestionCarrouselDesafios.h"
#include "menus/LogicaEscenaGruposDesafios.h"
#include "platform/ads/AdLayer.h"
#include "platform/ads/AdNetwork.h"
#include "platform/overlay/OverlayElement.h"
#include "platform/input/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "state/CatalogoCoches.h"
#include "state/CatalogoDesafios.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"

namespace {

// A player's look at a new screen, and the pause between two taps on one screen; the
// result screen is left once its stars have shown.
constexpr double kMirada = 0.6;
constexpr double kEntreToques = 0.35;
constexpr double kMiradaResultado = 2.0;
constexpr int kDesafiosPorPagina = 6;

double Ahora() { return platform::Engine::Current().time().unscaled_time; }

template <class T>
T* Script(const char* objeto) {
  platform::SceneObject* o = platform::Objects::Find(objeto);
  return o ? o->GetComponent<T>() : nullptr;
}

// Shown, and wholly on the screen (the carousel slides its panels in).
bool EnPantalla(const std::string& nombre) {
  platform::SceneObject* o = platform::Objects::Find(nombre);
  const auto* e = o ? o->GetComponent<platform::OverlayElement>() : nullptr;
  if (!e || !e->Shown()) return false;
  const platform::Rect r = e->ScreenRect();
  return r.x >= 0 && r.y >= 0 && r.XMax() <= static_cast<float>(platform::Screen::Width()) &&
         r.YMax() <= static_cast<float>(platform::Screen::Height());
}

}  // namespace

void AutopilotoMenus::Paso() {
  dedos_.Update();
  const std::string& escena = platform::Scenes::Active();
  if (escena != escena_) {
    escena_ = escena;
    dedos_.ReleaseAll();
    pulsado_.clear();
    idioma_tocado_ = false;
    mejora_comprada_ = false;
    siguiente_ = Ahora() + (escena == Escenas::resultado_partida ? kMiradaResultado : kMirada);
    return;
  }
  if (!pulsado_.empty()) {
    dedos_.Release(pulsado_);
    pulsado_.clear();
    siguiente_ = Ahora() + kEntreToques;
    return;
  }
  if (Ahora() < siguiente_) return;
  const std::string boton = Eleccion();
  if (!boton.empty() && dedos_.Hold(boton)) pulsado_ = boton;
}

// An ad covering the screen is closed as soon as it lets itself be.
std::string AutopilotoMenus::Eleccion() {
  if (platform::ads::AdNetwork::Showing()) {
    return EnPantalla(platform::ads::AdLayer::kButtonName) ? platform::ads::AdLayer::kButtonName : "";
  }
  if (escena_ == Escenas::aviso_cookies) return EnPantalla("BotonAceptarAviso") ? "BotonAceptarAviso" : "";
  if (escena_ == Escenas::idioma) return EnIdioma();
  if (escena_ == Escenas::menu_principal) return "BotonModoDesafios";
  if (escena_ == Escenas::seleccion_grupo_desafios) return EnGrupos();
  if (escena_ == Escenas::seleccion_desafios) return EnDesafios();
  if (escena_ == Escenas::seleccion_coche) return EnCoches();
  if (escena_ == Escenas::precarga) return "BotonContinuar";
  if (escena_ == Escenas::resultado_partida) return "BotonMenuPrincipal";
  if (escena_ == Escenas::seleccion_escenario_libre || escena_ == Escenas::introducir_nombre_sesion ||
      escena_ == Escenas::logros_y_estadisticas) {
    return Salir();
  }
  return "";  // the presentation and the interstitial move on by themselves; the race is driven
}

// English is tapped whatever the screen shows chosen, so that the choice is the player's.
std::string AutopilotoMenus::EnIdioma() {
  if (idioma_tocado_) return "BotonGuardarIdioma";
  idioma_tocado_ = true;
  return "BotonIdiomaEnglish";
}

// The unlocked challenge with the fewest stars, the first of them in the list: every
// challenge gets a go before one is tried again for more stars.
std::optional<int32_t> AutopilotoMenus::DesafioPendiente(TipoClase clase) {
  std::optional<int32_t> elegido;
  int32_t menos_estrellas = 3;
  for (int32_t i = 0; i < CatalogoDesafios::desafios_por_clase; ++i) {
    const int32_t estrellas = VariablesGlobales::GetEstrellasConseguidasDesafios(clase, i);
    if (VariablesGlobales::GetDesafioDesbloqueado(clase, i) && estrellas < menos_estrellas) {
      elegido = i;
      menos_estrellas = estrellas;
    }
  }
  return elegido;
}

// The highest open class with a challenge left to win; the highest open one when all are won.
std::string AutopilotoMenus::EnGrupos() {
  const auto* grupos = Script<LogicaEscenaGruposDesafios>("LogicaEscenaGruposDesafios");
  if (!grupos) return Salir();
  const std::array<bool, 4> abiertas = {true, grupos->clase_dos_desbloqueada, grupos->clase_tres_desbloqueada,
                                        grupos->clase_cuatro_desbloqueada};
  int elegida = 0;
  for (int k = 3; k >= 0; --k) {
    if (!abiertas[static_cast<size_t>(k)]) continue;
    if (elegida == 0) elegida = k;
    if (DesafioPendiente(static_cast<TipoClase>(k))) {
      elegida = k;
      break;
    }
  }
  return "BotonClase_" + std::to_string(elegida);
}

// Pages on to the challenge's panel, then taps it once it has slid in.
std::string AutopilotoMenus::EnDesafios() {
  const std::optional<int32_t> desafio = DesafioPendiente(VariablesGlobalesCoches::tipo_clase_seleccionada);
  const int32_t i = desafio.value_or(0);
  const auto* carrusel = Script<GestionCarrouselDesafios>("GestionCarrouselDesafios");
  const int pagina = i / kDesafiosPorPagina;
  if (carrusel && carrusel->contador < pagina) return "FlechaCarruselDerecha";
  if (carrusel && carrusel->contador > pagina) return "FlechaCarruselIzquierda";
  const std::string boton = "BotonDesafio_" + std::to_string(i);
  return EnPantalla(boton) ? boton : "";
}

namespace {

// The upgrade of a car with the lowest level, which is the cheapest (a price goes by the
// level only), if the credits pay its next level.
std::optional<int32_t> MejoraAsequible(int32_t clase, int32_t coche) {
  std::optional<int32_t> elegida;
  int32_t nivel_elegido = CatalogoCoches::nivel_mejora_maximo;
  for (int32_t m = 0; m < CatalogoCoches::mejoras_por_coche; ++m) {
    const int32_t nivel = VariablesGlobalesCoches::GetNivelMejoraCoche(clase, coche, m);
    if (nivel < nivel_elegido) {
      elegida = m;
      nivel_elegido = nivel;
    }
  }
  if (!elegida || VariablesGlobales::GetCreditos() < VariablesGlobalesCoches::GetCosteMejora(clase, coche, nivel_elegido)) {
    return std::nullopt;
  }
  return elegida;
}

}  // namespace

// Shows the car, opens the upgrade panel, selects the upgrade and buys it (a buy button
// takes the finger as it lands).
std::string AutopilotoMenus::HaciaMejora(int32_t coche_actual, int32_t coche, int32_t mejora) {
  if (coche_actual != coche) return "BotonFlechaDerecha";
  const std::string comprar = "BotonComprarMejora_" + std::to_string(mejora);
  const std::string selector = "BotonActivarPanelMejora_" + std::to_string(mejora);
  if (!EnPantalla(selector)) return "BotonUpgradeCar";
  if (!EnPantalla(comprar)) return selector;
  mejora_comprada_ = true;
  return comprar;
}

// One upgrade level for the car it races, then the first car of the class it does not own
// when a balance allows; then it starts with the last car it owns (the cars of a class go
// up in price and in performance).
std::string AutopilotoMenus::EnCoches() {
  const auto* garaje = Script<EscenaSeleccionCoche>("EscenaSeleccionCoche");
  if (!garaje) return Salir();
  const int32_t clase = VariablesGlobalesCoches::IndiceClase(VariablesGlobalesCoches::tipo_clase_seleccionada);
  if (garaje->GetIndiceClaseActual() != clase) return "BotonClase_" + std::to_string(clase);
  const int32_t coches = VariablesGlobalesCoches::GetNumeroCochesClase(clase);
  int32_t mejor = 0;
  std::optional<int32_t> por_comprar;
  for (int32_t c = 0; c < coches; ++c) {
    if (VariablesGlobalesCoches::GetCocheDesbloqueado(clase, c)) {
      mejor = c;
    } else if (!por_comprar) {
      por_comprar = c;
    }
  }
  if (!mejora_comprada_) {
    if (const std::optional<int32_t> mejora = MejoraAsequible(clase, mejor)) {
      return HaciaMejora(garaje->GetIndiceCocheActual(), mejor, *mejora);
    }
  }
  if (EnPantalla("BotonAtrasPanel")) return "BotonAtrasPanel";
  if (por_comprar) {
    const std::array<int32_t, 2> precio = VariablesGlobalesCoches::GetCosteDesbloqueoCoche(clase, *por_comprar);
    const bool creditos = VariablesGlobales::GetCreditos() >= precio[0];
    const bool fichas = VariablesGlobales::GetFichas() >= precio[1];
    if (creditos || fichas) {
      if (garaje->GetIndiceCocheActual() != *por_comprar) return "BotonFlechaDerecha";
      return creditos ? "BotonCosteCreditos" : "BotonCosteFichas";
    }
  }
  if (garaje->GetIndiceCocheActual() != mejor) return "BotonFlechaDerecha";
  return "BotonIniciarCarrera";
}

std::string AutopilotoMenus::Salir() {
  if (EnPantalla("BotonAtras")) return "BotonAtras";
  return "BotonMenuPrincipal";
}
