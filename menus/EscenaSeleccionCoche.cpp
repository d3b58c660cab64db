/*
 * Keeps the showroom in step with a class index (1 to 4) and a car index counted from 0. Creation
 * shows a first car, the start registers the buttons, and arrows and class buttons then go through
 * CambiarCoche, which refreshes price, lock state, model, status bars and shadow. CambiarCoche
 * stores the car index but not the class index, so its callers set indice_clase_actual first.
 * Button conditions and purchases read both indices and coche_desbloqueado. The choice leaves the
 * screen through VGC::coche_seleccionado and, in free mode, VGC::tipo_clase_seleccionada.
 */
#include "menus/EscenaSeleccionCoche.h"

#include <array>

#include "camera/ModificadorAnguloCamara.h"
#include "hud/BarrasEstadoCoche.h"
#include "menus/Escenas.h"
#include "menus/HUDBarraSuperior.h"
#include "menus/LogicaModificacionesCoche.h"
#include "menus/LogicaPanelMejorasCoche.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/SceneObject.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "text/FormatoNumeros.h"
#include "text/TextoJuego.h"

using platform::SceneObject;
using VGC = VariablesGlobalesCoches;

namespace {

// Position 0 holds class 1, so a class index is lowered by one before it is used here.
constexpr std::array<TipoClase, 4> kClases = {TipoClase::uno, TipoClase::dos, TipoClase::tres, TipoClase::cuatro};
constexpr int kClaseOffroads = 4;

void Activar(SceneObject* o, bool activo) {
  if (o) o->SetActive(activo);
}

// A missing panel counts as inactive.
bool Activo(const SceneObject* o) { return o && o->ActiveSelf(); }

bool ModoLibre() { return VariablesGlobales::tipo_modo_desafio == TipoModoDesafio::libre; }

// A car of this class may start: in free mode any, in a challenge the challenge's own.
bool ClaseCorrible(int indice_clase) {
  // Browsing leaves tipo_clase_seleccionada alone in a challenge, so it still names the
  // challenge's class whichever class is on show.
  return ModoLibre() || indice_clase == VGC::IndiceClase(VGC::tipo_clase_seleccionada);
}

}  // namespace

void EscenaSeleccionCoche::OnCreate() {
  ScriptMenu::OnCreate();
  AjustarGUI();
  indice_clase_actual = VGC::IndiceClase(VGC::tipo_clase_seleccionada);
  // A new player always owns one car.
  VGC::SetDesbloquearCoche(1, 0);
  // Free mode opens on class 1, car 0, whatever class was selected before, and CambiarCoche then
  // makes class 1 the selected one. A challenge opens on its own class.
  if (ModoLibre()) {
    indice_clase_actual = 1;
    CambiarCoche(indice_clase_actual, 0);
  } else {
    CambiarCoche(indice_clase_actual, contador_coche);
  }
  AparienciaBotonesClases(indice_clase_actual);
  DatosBarras(indice_clase_actual, indice_coche_actual);
}

// Press order; the arrows and class buttons act in the frame they are pressed, one a frame.
void EscenaSeleccionCoche::OnStart() {
  GestionarGUIActivos(true, false, false);
  // The lock state is read when the condition is called, not when the button is registered, so one
  // registration serves while browsing and buying change it.
  const auto desbloqueado = [this] { return coche_desbloqueado; };
  const auto bloqueado = [this] { return !coche_desbloqueado; };
  botones_.Anadir({boton_menu_principal, [this] { CargarEscena(Escenas::menu_principal); },
                   [this] { return !Activo(gui_modificaciones); }});
  botones_.Anadir({boton_atras, [this] { Atras(); }});
  botones_.Anadir({boton_atras_panel, [this] { Atras(); }});
  botones_.Anadir({boton_iniciar_carrera,
                   [this] {
                     // Just the car index is stored: PuedeCorrer has made sure that the class
                     // shown is the selected class, so the two together name this car.
                     VGC::coche_seleccionado = indice_coche_actual;
                     CargarEscena(Escenas::precarga);
                   },
                   [this] { return PuedeCorrer(); }});
  botones_.Anadir({boton_coste_creditos, [this] { Comprar(Moneda::creditos); }, bloqueado});
  botones_.Anadir({boton_coste_fichas, [this] { Comprar(Moneda::fichas); }, bloqueado});
  botones_.Anadir({boton_upgrade_car, [this] { AbrirMejoras(); }, desbloqueado});
  botones_.Anadir({boton_modificaciones_coche, [this] { AbrirModificaciones(); }});
  const auto inmediato = [this](platform::ScreenImage* imagen, auto accion) {
    botones_.Anadir({imagen, accion, {}, -1, false, true});
  };
  inmediato(boton_flecha_derecha, [this] { Siguiente(1); });
  inmediato(boton_flecha_izquierda, [this] { Siguiente(-1); });
  const std::array<platform::ScreenImage*, 4> clases = {boton_clase_1, boton_clase_2, boton_clase_3, boton_clase_4};
  // k is captured by copy, so each button keeps its own class number after the loop has moved on.
  for (int k = 1; k <= 4; ++k) inmediato(clases[static_cast<size_t>(k - 1)], [this, k] { ElegirClase(k); });
}

// The hover pass would light a locked car's upgrade button, which stays dimmed.
void EscenaSeleccionCoche::OnUpdate() {
  ScriptMenu::OnUpdate();
  if (!coche_desbloqueado) BotonesMenu::SetAlfa(boton_upgrade_car, BotonesMenu::kAlfaDesactivado);
}

void EscenaSeleccionCoche::AjustarGUI() {
  if (guitext_boton_iniciar_carrera) guitext_boton_iniciar_carrera->text = TextoJuego::boton_continuar;
}

void EscenaSeleccionCoche::GestionarGUIActivos(bool activar_gui_principal, bool activar_gui_mejoras,
                                               bool activar_gui_modificaciones) {
  // With no panel asked for, the screen stays as it is rather than going blank.
  if (!activar_gui_principal && !activar_gui_mejoras && !activar_gui_modificaciones) return;
  // The first flag set wins, in parameter order, so two panels never show together: (true, true,
  // false) shows the car's panel alone. The paint panel is what remains when neither of the others
  // is asked for.
  const bool modificaciones = !activar_gui_principal && !activar_gui_mejoras;
  Activar(gui_principal, activar_gui_principal);
  Activar(gui_mejoras, !activar_gui_principal && activar_gui_mejoras);
  Activar(gui_modificaciones, modificaciones);
  Activar(boton_atras_panel ? &boton_atras_panel->object() : nullptr, !activar_gui_principal);
  // Passed on every switch, so leaving the paint panel also turns the camera's paint mode off.
  if (script_modificador_angulo_camara) script_modificador_angulo_camara->SetModificacionCocheActivada(modificaciones);
}

void EscenaSeleccionCoche::CambiarCoche(int indice_clase, int indice_coche) {
  EstablecerTextoDesbloqueo(indice_clase, indice_coche);
  // These steps work from the arguments because indice_coche_actual still holds the previous car
  // until further down.
  ComprobarCocheDesbloqueado(indice_clase, indice_coche);
  MostrarModeloCoche(indice_clase, indice_coche);
  if (script_barras_estado_coche_principal) script_barras_estado_coche_principal->ReescalarBarras();
  if (ModoLibre()) CambiarClase(indice_clase);
  indice_coche_actual = indice_coche;
  DatosBarras(indice_clase, indice_coche);
  Activar(sombra_turismos, indice_clase != kClaseOffroads);
  Activar(sombra_offroads, indice_clase == kClaseOffroads);
}

void EscenaSeleccionCoche::EstablecerTextoDesbloqueo(int indice_clase, int indice_coche) {
  // The price pair holds credits at 0 and tokens at 1, the order Comprar relies on too.
  const std::array<int32_t, 2>& coste = VGC::GetCosteDesbloqueoCoche(indice_clase, indice_coche);
  if (texto_coste_creditos) texto_coste_creditos->text = FormatoNumeros::Agrupado(coste[0]);
  if (texto_coste_fichas) texto_coste_fichas->text = FormatoNumeros::Agrupado(coste[1]);
}

void EscenaSeleccionCoche::ComprobarCocheDesbloqueado(int indice_clase, int c) {
  coche_desbloqueado = VGC::GetCocheDesbloqueado(indice_clase, c);
  Activar(HUD_comprar, !coche_desbloqueado);
  // An unlocked car outside the challenge's class shows neither the buy panel nor the start panel,
  // though it can still be upgraded and painted.
  Activar(HUD_jugar, coche_desbloqueado && ClaseCorrible(indice_clase));
  BotonesMenu::SetAlfa(boton_upgrade_car,
                       coche_desbloqueado ? BotonesMenu::kAlfaNormal : BotonesMenu::kAlfaDesactivado);
  BotonesMenu::SetAlfa(boton_modificaciones_coche, BotonesMenu::kAlfaNormal);
}

void EscenaSeleccionCoche::AparienciaBotonesClases(int indice_clase) {
  const std::array<platform::ScreenImage*, 4> clases = {boton_clase_1, boton_clase_2, boton_clase_3, boton_clase_4};
  for (size_t k = 0; k < clases.size(); ++k) {
    // Array positions start at 0 and classes at 1; an index outside 1 to 4 dims all four buttons.
    const bool elegida = static_cast<int>(k) + 1 == indice_clase;
    BotonesMenu::SetAlfa(clases[k], elegida ? BotonesMenu::kAlfaNormal : BotonesMenu::kAlfaDesactivado);
  }
}

void EscenaSeleccionCoche::MostrarModeloCoche(int indice_clase, int numero_coche) {
  for (int k = 1; k <= 4; ++k) {
    // The models of all four classes are hidden, since after a class change the car last shown
    // sits in another class's array. The pointer needs no check for k from 1 to 4.
    for (SceneObject* modelo : *GetArrayCoches(k)) Activar(modelo, false);
  }
  const std::vector<SceneObject*>* modelos = GetArrayCoches(indice_clase);
  // An index past the class's models, or an empty class, leaves the showroom without a car.
  if (modelos && numero_coche >= 0 && static_cast<size_t>(numero_coche) < modelos->size()) {
    Activar((*modelos)[static_cast<size_t>(numero_coche)], true);
  }
}

void EscenaSeleccionCoche::CambiarClase(int indice_clase) {
  if (indice_clase < 1 || indice_clase > 4) return;
  VGC::tipo_clase_seleccionada = kClases[static_cast<size_t>(indice_clase - 1)];
}

const std::vector<SceneObject*>* EscenaSeleccionCoche::GetArrayCoches(int indice_clase) const {
  switch (indice_clase) {
    case 1: return &array_modelos_coches_clase_1;
    case 2: return &array_modelos_coches_clase_2;
    case 3: return &array_modelos_coches_clase_3;
    case 4: return &array_modelos_coches_clase_4;
    default: return nullptr;
  }
}

bool EscenaSeleccionCoche::PuedeCorrer() const { return coche_desbloqueado && ClaseCorrible(indice_clase_actual); }

void EscenaSeleccionCoche::DatosBarras(int indice_clase, int indice_coche) {
  for (BarrasEstadoCoche* barras : {script_barras_estado_coche_principal, script_barras_estado_coche_panel_mejoras}) {
    if (barras) barras->SetDatosCoche(indice_clase, indice_coche);
  }
}

void EscenaSeleccionCoche::Atras() {
  // The car's panel being active is what tells the two steps back apart, so both back buttons can
  // share this method.
  if (Activo(gui_principal)) {
    CargarEscena(Escenas::menu_principal);
    return;
  }
  GestionarGUIActivos(true, false, false);
  ActivarSonidoBoton();
}

void EscenaSeleccionCoche::AbrirMejoras() {
  VGC::coche_seleccionado = indice_coche_actual;
  ActivarSonidoBoton();
  if (script_logica_panel_mejora) script_logica_panel_mejora->EstablecerNivelesMejoraBotones();
  GestionarGUIActivos(false, true, false);
}

// The paint panel always opens painting the body.
void EscenaSeleccionCoche::AbrirModificaciones() {
  VGC::coche_seleccionado = indice_coche_actual;
  if (script_logica_modificaciones_coche) script_logica_modificaciones_coche->ActivarBordeSeleccionColoresInicio(true, false);
  ActivarSonidoBoton();
  GestionarGUIActivos(false, false, true);
}

// Short of the price nothing happens at all: no message, no sound.
void EscenaSeleccionCoche::Comprar(Moneda moneda) {
  const bool creditos = moneda == Moneda::creditos;
  const int32_t saldo = creditos ? VariablesGlobales::GetCreditos() : VariablesGlobales::GetFichas();
  const int32_t precio = VGC::GetCosteDesbloqueoCoche(indice_clase_actual, indice_coche_actual)[creditos ? 0 : 1];
  // A balance equal to the price is enough and leaves 0.
  if (saldo < precio) return;
  VGC::SetDesbloquearCoche(indice_clase_actual, indice_coche_actual);
  // The same remainder goes to the store and the top bar, so they agree: 5000 credits less a price
  // of 3000 gives 2000 in both.
  const int32_t resto = saldo - precio;
  if (creditos) {
    VariablesGlobales::SetCreditos(resto);
    if (script_barra_superior) script_barra_superior->ActualizarCreditos(resto);
  } else {
    VariablesGlobales::SetFichas(resto);
    if (script_barra_superior) script_barra_superior->ActualizarFichas(resto);
  }
  // Reads the lock state again, so the buy panel gives way at once without the car being changed.
  ComprobarCocheDesbloqueado(indice_clase_actual, indice_coche_actual);
}

int EscenaSeleccionCoche::CochesClase(int indice_clase) const {
  const std::vector<SceneObject*>* modelos = GetArrayCoches(indice_clase);
  return modelos ? static_cast<int>(modelos->size()) : 0;
}

// One car on or back, round the class's end.
void EscenaSeleccionCoche::Siguiente(int paso) {
  const int cuantos = CochesClase(indice_clase_actual);
  if (cuantos == 0) return;
  ActivarSonidoBoton();
  // Adding cuantos before the second remainder keeps a step back from going negative, as % keeps
  // the sign in C++. With 5 cars, back from 0 gives (-1 + 5) % 5 = 4, and on from 4 gives 5 % 5 =
  // 0.
  contador_coche = ((indice_coche_actual + paso) % cuantos + cuantos) % cuantos;
  CambiarCoche(indice_clase_actual, contador_coche);
}

void EscenaSeleccionCoche::ElegirClase(int indice_clase) {
  // Set before CambiarCoche, which does not store the class; PuedeCorrer, Comprar and the arrows
  // would otherwise go on using the old one.
  indice_clase_actual = indice_clase;
  AparienciaBotonesClases(indice_clase);
  CambiarCoche(indice_clase, 0);
  contador_coche = 0;
  ActivarSonidoBoton();
}
