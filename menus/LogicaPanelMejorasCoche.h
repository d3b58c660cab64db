// The upgrade workshop of the car selection: four upgrades of the shown car (0 top speed,
// 1 acceleration, 2 grip, 3 nitro), each at a level 0 to 10 with its level text; touching
// a selector picks an upgrade (its icon, the arrow to the central panel, its level there
// and its price on its buy button), and a touch landing on the buy button buys the next
// level at once when the credits cover it and the level is below 10. Nothing is asked
// and nothing can be undone; the top bar and both sets of status bars follow.
#pragma once

#include <array>

#include "menus/ScriptMenu.h"
#include "state/CatalogoCoches.h"

namespace platform {
class ScreenImage;
class ScreenText;
}  // namespace platform
class BarrasEstadoCoche;
class EscenaSeleccionCoche;
class HUDBarraSuperior;

class LogicaPanelMejorasCoche : public ScriptMenu {
 public:
  static constexpr int kMejoras = CatalogoCoches::mejoras_por_coche;

  platform::ScreenImage* panel_central = nullptr;
  std::array<platform::ScreenImage*, kMejoras> array_iconos_mejoras{};
  std::array<platform::ScreenImage*, kMejoras> array_flechas_panel_activo{};
  std::array<platform::ScreenText*, kMejoras> array_textos_botones_mejora{};  // prices, or "MAX"
  platform::ScreenText* guitext_texto_nivel_mejora_panel_central = nullptr;
  std::array<platform::ScreenText*, kMejoras> array_textos_niveles_mejoras{};  // "N/10"
  std::array<platform::ScreenImage*, kMejoras> array_botones_comprar_mejora{};
  std::array<bool, kMejoras> array_botones_comprar_mejora_pulsados{};
  std::array<platform::ScreenImage*, kMejoras> array_botones_activar_panel_central{};  // the selectors
  std::array<bool, kMejoras> array_botones_activar_panel_central_pulsado{};
  platform::Color color_boton_panel_activado{1, 1, 1, 0.5f};
  platform::Color color_boton_panel_desactivado{1, 1, 1, 0.5f};  // selector 0's, before the first frame
  platform::ScreenImage* boton_menu_principal = nullptr;  // only a click; changes no scene
  EscenaSeleccionCoche* script_logica_escena_seleccion_coche = nullptr;
  HUDBarraSuperior* script_hud_barra_superior = nullptr;  // found on "BarraSuperior"
  BarrasEstadoCoche* script_barras_estado_coche_principal = nullptr;
  BarrasEstadoCoche* script_barras_estado_coche_panel_mejoras = nullptr;

  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;

  void EstablecerNivelesMejoraBotones();
  void EstablecerTextosBotonesMejoras();
  void EstablecerTextoNivelMejoraPanelCentral(int indice_mejora);
  void ActivarPanelMejora(int indice_mejora);
  // One level more of the upgrade, paid in credits; the caller has checked both.
  void BloqueAplicarMejora(int indice_mejora);

 private:
  void Tocado(platform::Vector2 p);
  int Clase() const;
  int Coche() const;
  int Nivel(int indice_mejora) const;
  int Precio(int indice_mejora) const;

  int mejora_activa_ = -1;  // none before the panel first starts
};
