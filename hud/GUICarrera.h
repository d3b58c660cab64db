// The race scene's HUD, on the "GameLogic" object beside the race rules: the message
// banner that fades in, holds and fades out; the final position of a race; the three
// stunt score pop-ups, whose scores become credits once they close; the challenge's
// credit and token counters; the speedometer, the gear and the countdown clock.
// The race rules decide when things show; this component decides how.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Sequence.h"

namespace platform {
class SceneObject;
class ScreenImage;
class ScreenText;
}  // namespace platform

class ControlCochePlayer;
class Cronometro;
class GestionarSalida;
class HUDEfectoPuntuacionesInGame;

class GUICarrera : public platform::Component {
 public:
  // Elements and references set on the scene object.
  platform::ScreenText* guitext_mensaje = nullptr;
  platform::ScreenImage* fondo_mensaje = nullptr;
  platform::ScreenText* guitext_final_carrera_versus = nullptr;
  bool aumentar_alpha = false;
  bool disminuir_alpha = false;
  float duracion_mensaje = 0;
  platform::SceneObject* objeto_gamelogic = nullptr;  // "GameLogic", found at creation
  Cronometro* script_cronometro = nullptr;            // from "GameLogic", before the first frame
  platform::Handle<ControlCochePlayer> script_control_coche_player;  // from the "Player" car
  GestionarSalida* script_gestionar_salida = nullptr;  // set in the scene; else this object's
  HUDEfectoPuntuacionesInGame* script_efecto_puntuacion_drift = nullptr;
  HUDEfectoPuntuacionesInGame* script_efecto_puntuacion_salto = nullptr;
  HUDEfectoPuntuacionesInGame* script_efecto_puntuacion_pirueta = nullptr;
  platform::ScreenText* guitext_puntuacion_drifting = nullptr;
  platform::ScreenText* guitext_puntuacion_salto = nullptr;
  platform::ScreenText* guitext_puntuacion_pirueta = nullptr;
  platform::ScreenText* guitext_suma_creditos = nullptr;
  platform::ScreenText* guitext_suma_fichas = nullptr;
  platform::ScreenText* hud_velocimetro = nullptr;
  platform::ScreenText* hud_marchas = nullptr;
  platform::ScreenText* hud_crono = nullptr;  // its object is shown by the race rules
  platform::ScreenText* hud_crono_sombra = nullptr;
  int marcha_actual = -1;  // so the first frame always writes the gear
  double tiempo_actualizar_crono = 0;
  double tiempo_actualizar_velocimetro = 0;
  platform::Handle<platform::SceneObject> player;

  // Shows `msj` on the banner, held `t` seconds at full strength between its fades.
  void MostrarNuevoMensaje(const std::string& msj, float t);
  // Shows the finishing position of a race as "<pos>º".
  void MostrarPosicionFinal(int pos);
  // Called by the race rules every frame for each stunt: b true while it runs with score
  // p, b false once it is over with the score it reached. Each call starts a sequence;
  // a closing pop-up adds its score to the challenge's credits two seconds later.
  void ActivarPuntuacionDrift(bool b, int p);
  void ActivarPuntuacionSalto(bool b, int p);
  void ActivarPuntuacionPirueta(bool b, int p);
  // Rewrite the counters from the challenge's shared totals (called by the pick-ups).
  void ActualizarGUITextCreditos();
  void ActualizarGUITextFichas();
  // Centres the banner strip vertically on the banner text's line.
  void AjustarGUI();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;

 private:
  // Waits `t`, then lets the banner fade out, unless a newer message has replaced it.
  platform::Sequence DisminuirAlpha(float t, int mensaje);
  platform::Sequence ActivarPuntuacion(platform::Handle<HUDEfectoPuntuacionesInGame> efecto,
                                       platform::Handle<platform::ScreenText> texto, const char* etiqueta, bool b,
                                       int p);
  void FundidoMensaje();
  void ActualizarVelocimetro();
  void ActualizarMarcha();
  void ActualizarCrono();

  int mensaje_actual_ = 0;  // counts the banner's messages
};
