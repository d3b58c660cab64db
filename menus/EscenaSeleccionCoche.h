// The car selection ("ESCENA_SELECCION_COCHE"): the showroom shows one car at a time,
// browsed with two arrows and four class buttons. A locked car shows its price in credits
// and in tokens and either balance buys it; an unlocked one can start the race (in a
// challenge only a car of the challenge's class), be upgraded or be painted. Of the three
// panels (the car's, the upgrades', the paint's) one shows at a time; back walks from a
// side panel to the car's and from there to the main menu. In free mode the class shown is
// the class raced.
#pragma once

#include <vector>

#include "menus/ScriptMenu.h"

namespace platform {
class SceneObject;
class ScreenImage;
class ScreenText;
}  // namespace platform
class BarrasEstadoCoche;
class HUDBarraSuperior;
class LogicaModificacionesCoche;
class LogicaPanelMejorasCoche;
class ModificadorAnguloCamara;

class EscenaSeleccionCoche : public ScriptMenu {
 public:
  // The display model of each car of classes 1 to 4, in car order.
  std::vector<platform::SceneObject*> array_modelos_coches_clase_1;
  std::vector<platform::SceneObject*> array_modelos_coches_clase_2;
  std::vector<platform::SceneObject*> array_modelos_coches_clase_3;
  std::vector<platform::SceneObject*> array_modelos_coches_clase_4;
  platform::SceneObject* sombra_turismos = nullptr;  // classes 1 to 3
  platform::SceneObject* sombra_offroads = nullptr;  // class 4
  platform::ScreenText* texto_coste_creditos = nullptr;
  platform::ScreenText* texto_coste_fichas = nullptr;
  bool coche_desbloqueado = false;
  platform::ScreenImage* boton_iniciar_carrera = nullptr;
  platform::ScreenText* guitext_boton_iniciar_carrera = nullptr;
  platform::ScreenImage* boton_menu_principal = nullptr;
  platform::ScreenImage* boton_atras = nullptr;
  platform::ScreenImage* boton_atras_panel = nullptr;  // back on the upgrade and paint panels
  platform::ScreenImage* boton_flecha_derecha = nullptr;
  platform::ScreenImage* boton_flecha_izquierda = nullptr;
  platform::ScreenImage* boton_upgrade_car = nullptr;
  platform::ScreenImage* boton_modificaciones_coche = nullptr;
  platform::ScreenImage* boton_clase_1 = nullptr;
  platform::ScreenImage* boton_clase_2 = nullptr;
  platform::ScreenImage* boton_clase_3 = nullptr;
  platform::ScreenImage* boton_clase_4 = nullptr;
  platform::ScreenImage* boton_coste_creditos = nullptr;
  platform::ScreenImage* boton_coste_fichas = nullptr;
  int indice_clase_actual = 1;
  int indice_coche_actual = 0;
  int contador_coche = 0;
  platform::SceneObject* HUD_comprar = nullptr;  // prices and buy buttons, for a locked car
  platform::SceneObject* HUD_jugar = nullptr;    // the start button, for a car that may start
  platform::SceneObject* gui_principal = nullptr;
  platform::SceneObject* gui_mejoras = nullptr;
  platform::SceneObject* gui_modificaciones = nullptr;
  HUDBarraSuperior* script_barra_superior = nullptr;
  BarrasEstadoCoche* script_barras_estado_coche_principal = nullptr;
  BarrasEstadoCoche* script_barras_estado_coche_panel_mejoras = nullptr;
  ModificadorAnguloCamara* script_modificador_angulo_camara = nullptr;
  LogicaModificacionesCoche* script_logica_modificaciones_coche = nullptr;
  LogicaPanelMejorasCoche* script_logica_panel_mejora = nullptr;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  int GetIndiceClaseActual() const { return indice_clase_actual; }
  int GetIndiceCocheActual() const { return indice_coche_actual; }
  void GestionarGUIActivos(bool activar_gui_principal, bool activar_gui_mejoras, bool activar_gui_modificaciones);
  void CambiarCoche(int indice_clase, int indice_coche);
  // Class index 1..4 to the selected class; other values change nothing.
  void CambiarClase(int indice_clase);
  // The model array of class 1..4; null for other values.
  const std::vector<platform::SceneObject*>* GetArrayCoches(int indice_clase) const;
  void ComprobarCocheDesbloqueado(int indice_clase, int c);
  void EstablecerTextoDesbloqueo(int indice_clase, int indice_coche);
  void AparienciaBotonesClases(int indice_clase);
  void MostrarModeloCoche(int indice_clase, int numero_coche);
  void AjustarGUI();

 private:
  enum class Moneda { creditos, fichas };

  // The car may start: unlocked, and of the challenge's class unless the mode is free.
  bool PuedeCorrer() const;
  // Both status panels show this car.
  void DatosBarras(int indice_clase, int indice_coche);
  void Atras();
  void AbrirMejoras();
  void AbrirModificaciones();
  void Comprar(Moneda moneda);
  void Siguiente(int paso);
  void ElegirClase(int indice_clase);
  int CochesClase(int indice_clase) const;
};
