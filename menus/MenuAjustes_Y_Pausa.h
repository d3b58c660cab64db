// The race's pause and settings menu. The HUD's settings button stops game time and
// sound and opens the menu, where the player picks the control scheme, the steering
// sensitivity, the brake strength and the 3D world's resolution (each stored at once by its
// owner), resumes, or retires from the challenge. Every action waits until all fingers are off the screen.
#pragma once

#include <array>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class ScreenImage;
class ScreenText;
}  // namespace platform

class ControlCochePlayer;
class Controles;
class ParametrosCoche;

class MenuAjustes_Y_Pausa : public platform::Component {
 public:
  // Elements set on the scene object.
  platform::ScreenImage* boton_menu_ajustes = nullptr;  // on the HUD
  platform::ScreenImage* boton_continuar = nullptr;
  platform::ScreenImage* boton_abandonar = nullptr;
  bool boton_menu_ajustes_pulsado = false;
  bool boton_continuar_pulsado = false;
  bool boton_abandonar_pulsado = false;
  std::vector<platform::ScreenImage*> array_botones_seleccion_control;  // one per scheme
  std::vector<bool> array_botones_seleccion_control_pulsado;
  std::vector<platform::ScreenImage*> array_marcas_seleccion_controles;  // a tick per scheme
  // The options 2.0, 2.5 and 3.0; only the chosen one's image is drawn.
  std::array<platform::ScreenImage*, 3> array_botones_sensibilidad_control{};
  std::array<platform::ScreenImage*, 3> array_botones_sensibilidad_frenos{};
  std::array<bool, 3> array_botones_sensibilidad_control_pulsado{};
  std::array<bool, 3> array_botones_sensibilidad_frenos_pulsado{};
  // Each press moves the resolution on to the next choice (menus/AjusteResolucion); its
  // caption names the one in force.
  platform::ScreenImage* boton_resolucion = nullptr;
  bool boton_resolucion_pulsado = false;
  platform::ScreenText* guitext_boton_resolucion = nullptr;
  platform::ScreenText* guitext_boton_abandonar = nullptr;
  platform::ScreenText* guitext_boton_continuar = nullptr;
  platform::SceneObject* menu_pausa = nullptr;
  platform::SceneObject* grupo_hud = nullptr;  // hidden while paused

  // Found before the first frame.
  platform::Handle<ParametrosCoche> script_parametros_coche;
  Controles* script_controles = nullptr;  // on this object
  platform::Handle<ControlCochePlayer> script_control_coche_player;
  platform::Handle<platform::SceneObject> player;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Pulsar(platform::Vector2 p);
  void Accion();
  void Pausar();
  void Continuar();
  void Abandonar();
  bool ElegirControl();
  bool ElegirSensibilidad();
  bool ElegirFrenos();
  void ElegirResolucion();
  void MostrarResolucion();
  void MarcarControl(int i);
};
