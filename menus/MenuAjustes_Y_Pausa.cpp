#include "menus/MenuAjustes_Y_Pausa.h"

#include <algorithm>
#include <array>

#include "menus/AjusteResolucion.h"
#include "platform/input/Input.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioListener.h"
#include "state/ClavesPreferencias.h"
#include "state/VariablesGlobales.h"
#include "text/TextoJuego.h"
#include "vehicle/ControlCochePlayer.h"
#include "vehicle/Controles.h"
#include "vehicle/ParametrosCoche.h"

using platform::ScreenImage;
using platform::Vector2;

namespace {

// What the three buttons of each settings row stand for, in order.
constexpr const std::array<float, 3>& kValoresOpcion = ClavesPreferencias::valores_ajuste_input;
constexpr size_t kFlagsEsquemas = 4;
constexpr int kEsquemasConAccion = 2;  // buttons and steering wheel

// A button takes touches while its object is active, whether or not its picture is drawn:
// the settings rows draw only the chosen option, yet every option must stay pressable.
bool Toca(const ScreenImage* boton, Vector2 p) {
  return boton && boton->object().ActiveInHierarchy() && boton->ScreenRect().Contains(p);
}

void Dibujar(ScreenImage* imagen, bool dibujada) {
  if (imagen) imagen->SetEnabled(dibujada);
}

// Draws only the option whose value is `valor`; none when it is not one of the three.
void MarcarOpcion(const std::array<ScreenImage*, 3>& opciones, float valor) {
  for (size_t i = 0; i < opciones.size(); ++i) Dibujar(opciones[i], kValoresOpcion[i] == valor);
}

template <class Flags>
int PrimeraPulsada(const Flags& flags, int cuantas) {
  for (int i = 0; i < cuantas; ++i) {
    if (flags[static_cast<size_t>(i)]) return i;
  }
  return -1;
}

}  // namespace

void MenuAjustes_Y_Pausa::OnCreate() {
  if (guitext_boton_abandonar) guitext_boton_abandonar->text = TextoJuego::boton_abandonar;
  if (guitext_boton_continuar) guitext_boton_continuar->text = TextoJuego::boton_continuar;
}

void MenuAjustes_Y_Pausa::OnStart() {
  // One flag per scheme button, and never fewer than the schemes the game knows.
  array_botones_seleccion_control_pulsado.assign(std::max(kFlagsEsquemas, array_botones_seleccion_control.size()),
                                                 false);
  array_botones_sensibilidad_control_pulsado.fill(false);
  array_botones_sensibilidad_frenos_pulsado.fill(false);
  player = platform::Objects::FindWithTag("Player");
  if (player) {
    script_parametros_coche = player->GetComponent<ParametrosCoche>();
    script_control_coche_player = player->GetComponent<ControlCochePlayer>();
  }
  script_controles = object().GetComponent<Controles>();
  if (!script_controles) script_controles = object().scene().FindComponent<Controles>();
  const float sin_coche = -1;  // matches no option
  MarcarOpcion(array_botones_sensibilidad_frenos,
               script_parametros_coche ? script_parametros_coche->GetInputFrenos() : sin_coche);
  MarcarOpcion(array_botones_sensibilidad_control,
               script_parametros_coche ? script_parametros_coche->GetSensibilidadControles() : sin_coche);
  MostrarResolucion();
}

// Touches only arm buttons; what they do happens once every finger has left the screen.
void MenuAjustes_Y_Pausa::OnUpdate() {
  for (const platform::Touch& t : platform::Input::Touches()) {
    if (t.phase == platform::TouchPhase::began) Pulsar(t.position);
  }
  if (platform::Input::TouchCount() > 0) return;
  Accion();
}

// The three menu buttons take a touch for themselves; otherwise it may arm any number of
// the settings buttons under it.
void MenuAjustes_Y_Pausa::Pulsar(Vector2 p) {
  if (Toca(boton_menu_ajustes, p)) {
    boton_menu_ajustes_pulsado = true;
    return;
  }
  if (Toca(boton_continuar, p)) {
    boton_continuar_pulsado = true;
    return;
  }
  if (Toca(boton_abandonar, p)) {
    boton_abandonar_pulsado = true;
    return;
  }
  for (size_t i = 0; i < array_botones_seleccion_control.size(); ++i) {
    if (Toca(array_botones_seleccion_control[i], p)) array_botones_seleccion_control_pulsado[i] = true;
  }
  for (size_t i = 0; i < kValoresOpcion.size(); ++i) {
    if (Toca(array_botones_sensibilidad_control[i], p)) array_botones_sensibilidad_control_pulsado[i] = true;
    if (Toca(array_botones_sensibilidad_frenos[i], p)) array_botones_sensibilidad_frenos_pulsado[i] = true;
  }
  if (Toca(boton_resolucion, p)) boton_resolucion_pulsado = true;
}

// One action per frame, the first armed one in this order.
void MenuAjustes_Y_Pausa::Accion() {
  if (boton_menu_ajustes_pulsado) {
    boton_menu_ajustes_pulsado = false;
    Pausar();
  } else if (boton_continuar_pulsado) {
    boton_continuar_pulsado = false;
    Continuar();
  } else if (boton_abandonar_pulsado) {
    boton_abandonar_pulsado = false;
    Abandonar();
  } else if (!ElegirControl() && !ElegirSensibilidad() && !ElegirFrenos()) {
    ElegirResolucion();
  }
}

void MenuAjustes_Y_Pausa::Pausar() {
  platform::Time::SetTimeScale(0);
  platform::AudioListener::SetVolume(0);
  MarcarControl(VariablesGlobales::GetControlSeleccionadoGuardado());
  if (menu_pausa) menu_pausa->SetActive(true);
  if (script_controles) script_controles->SetEnabled(false);
  if (grupo_hud) grupo_hud->SetActive(false);
}

void MenuAjustes_Y_Pausa::Continuar() {
  platform::Time::SetTimeScale(1);
  platform::AudioListener::SetVolume(1);
  if (menu_pausa) menu_pausa->SetActive(false);
  if (script_controles) script_controles->SetEnabled(true);
  if (grupo_hud) grupo_hud->SetActive(true);
}

// No confirmation: the game resumes on the next frame without touches, and the race
// rules, seeing the flag, end the race as abandoned.
void MenuAjustes_Y_Pausa::Abandonar() {
  VariablesGlobales::abandonar_carrera = true;
  boton_continuar_pulsado = true;
}

bool MenuAjustes_Y_Pausa::ElegirControl() {
  const int i = PrimeraPulsada(array_botones_seleccion_control_pulsado, kEsquemasConAccion);
  if (i < 0) return false;
  array_botones_seleccion_control_pulsado[static_cast<size_t>(i)] = false;
  if (script_controles) {
    script_controles->ActualizarControles(i);
  } else {
    VariablesGlobales::SetControlSeleccionadoGuardado(i);
  }
  for (int k = 0; k < kEsquemasConAccion; ++k) array_botones_seleccion_control_pulsado[static_cast<size_t>(k)] = false;
  MarcarControl(i);
  return true;
}

bool MenuAjustes_Y_Pausa::ElegirSensibilidad() {
  const int i = PrimeraPulsada(array_botones_sensibilidad_control_pulsado, 3);
  if (i < 0) return false;
  const float valor = kValoresOpcion[static_cast<size_t>(i)];
  if (script_parametros_coche) script_parametros_coche->SetSensibilidadControles(valor);
  array_botones_sensibilidad_control_pulsado.fill(false);
  MarcarOpcion(array_botones_sensibilidad_control, valor);
  return true;
}

bool MenuAjustes_Y_Pausa::ElegirFrenos() {
  const int i = PrimeraPulsada(array_botones_sensibilidad_frenos_pulsado, 3);
  if (i < 0) return false;
  const float valor = kValoresOpcion[static_cast<size_t>(i)];
  if (script_parametros_coche) script_parametros_coche->SetInputFrenos(valor);
  array_botones_sensibilidad_frenos_pulsado.fill(false);
  MarcarOpcion(array_botones_sensibilidad_frenos, valor);
  return true;
}

void MenuAjustes_Y_Pausa::ElegirResolucion() {
  if (!boton_resolucion_pulsado) return;
  boton_resolucion_pulsado = false;
  AjusteResolucion::Elegir(AjusteResolucion::Siguiente(AjusteResolucion::Guardada()));
  MostrarResolucion();
}

void MenuAjustes_Y_Pausa::MostrarResolucion() {
  if (guitext_boton_resolucion) guitext_boton_resolucion->text = AjusteResolucion::Texto(AjusteResolucion::Guardada());
}

void MenuAjustes_Y_Pausa::MarcarControl(int i) {
  for (size_t k = 0; k < array_marcas_seleccion_controles.size(); ++k) {
    Dibujar(array_marcas_seleccion_controles[k], static_cast<int>(k) == i);
  }
}
