// The race HUD as scene objects, with its pictures and layout data: the speed, money and
// pick-up panels with the pause, camera and flip buttons beside them; the message banner,
// the final position and the countdown clock; the three stunt score pop-ups; the
// checkpoint pointer ("IndicadoresCheckpoints"); the minimap camera and its frame; the
// opponents' group (the player's place in a race and the opponents on the minimap); and the
// pause and settings menu. Every element keeps its shape and place on any screen.
//
// Call it after HUDControlesCoche::Crear and before the player car is made. It adds
// GUICarrera and MenuAjustes_Y_Pausa to the "GameLogic" object (wiring the race rules'
// pop-ups, the camera change and the flip recovery when they are already there), and it
// moves the driving controls' object under the HUD group, so that the whole HUD, the
// controls included, hides while the game is paused.
#pragma once

#include <memory>
#include <string>

#include "content/HUDControlesCoche.h"
#include "platform/math/Math.h"

namespace platform {
class Mesh;
class Scene;
class SceneObject;
class ScreenImage;
}  // namespace platform

class GUICarrera;
class HUDEfectoPuntuacionesInGame;
class IndicadoresCheckpoints;
class MenuAjustes_Y_Pausa;
class MiniMap;

struct HUDCarrera {
  // What only the minimap shows (the player's arrow): the driving cameras leave it out.
  static constexpr int kCapaMiniMapa = 10;

  platform::SceneObject* grupo_hud = nullptr;  // "HUDCarrera"
  GUICarrera* gui = nullptr;
  HUDEfectoPuntuacionesInGame* efecto_drift = nullptr;
  HUDEfectoPuntuacionesInGame* efecto_salto = nullptr;
  HUDEfectoPuntuacionesInGame* efecto_pirueta = nullptr;
  IndicadoresCheckpoints* indicadores = nullptr;
  MiniMap* minimapa = nullptr;
  platform::SceneObject* indicador_rivales = nullptr;      // "IndicadorPlayersIAVersus"
  MenuAjustes_Y_Pausa* menu = nullptr;
  platform::SceneObject* menu_pausa = nullptr;             // "MenuPausa", hidden until paused
  platform::ScreenImage* boton_menu_ajustes = nullptr;     // "BotonMenuAjustes"
  platform::ScreenImage* boton_cambio_camara = nullptr;    // "BotonCambioCamara"

  // A flat unlit marker of the minimap at `altura` metres, over the roofs: `malla` in `color`
  // on the minimap's layer. Its caller makes it follow what it marks.
  static platform::SceneObject* CrearMarcador(platform::Scene& scene, platform::SceneObject* padre,
                                              const std::string& nombre, std::shared_ptr<platform::Mesh> malla,
                                              platform::Color color, float altura);

  static HUDCarrera Crear(platform::Scene& scene, platform::SceneObject* game_logic,
                          const HUDControlesCoche& controles);
};
