// The referee of a race scene, on the object "GameLogic": resets the per-race state, gives a
// time trial its time limit and star times, ends the race once (last checkpoint passed, or
// the player quits from the pause menu) with its stars, time and position, scores drifts,
// jumps and flips and charges the nitro for them, and then hands over to the interstitial
// scene.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Sequence.h"
#include "vehicle/FinCarrera.h"

namespace platform {
class SceneObject;
}

class CarSmoothFollow;
class ConfiguradorPartida;
class ControlCochePlayer;
class Cronometro;
class EfectosCoche;
class GestionCheckPoints;
class GestionarSalida;
class GUICarrera;
class HUDEfectoPuntuacionesInGame;
class Nitro;

class GameLogic : public platform::Component, public FinCarrera {
 public:
  static constexpr const char* kEscenaSiguiente = "ESCENA_INTERMEDIA_INTERSTICIAL";

  bool final_carrera = false;
  GUICarrera* script_informacion_gui_carrera = nullptr;  // same object
  Cronometro* script_cronometro = nullptr;               // same object
  GestionarSalida* script_gestionar_salida = nullptr;    // same object
  platform::Handle<EfectosCoche> script_efectos_coche;
  platform::Handle<CarSmoothFollow> script_camara_exterior;  // "CamaraExterior"
  platform::Handle<ControlCochePlayer> script_control_coche_player;
  platform::Handle<GestionCheckPoints> script_gestion_checkpoints;  // "GestionCheckPointsRecorrido"
  // Set on the scene object: the race set-up, whose AI opponents will rank the player, and
  // the three stunt pop-ups (else the race HUD's own).
  platform::Handle<ConfiguradorPartida> script_configurador_partida;
  platform::Handle<HUDEfectoPuntuacionesInGame> script_efecto_puntuacion_drift;
  platform::Handle<HUDEfectoPuntuacionesInGame> script_efecto_puntuacion_salto;
  platform::Handle<HUDEfectoPuntuacionesInGame> script_efecto_puntuacion_pirueta;
  bool crono_iniciado = false;
  platform::Handle<platform::SceneObject> player;  // tag "Player"
  platform::Handle<Nitro> script_nitro;
  float tiempo_extra = 0;                   // s past the time limit
  float segundos_extra_dos_estrellas = 10;  // s past the limit that still earn two stars
  float tiempo_crono = 0;                   // s, the time trial's limit; 0 in other modes
  int puntuacion_drifting = 0;
  double tiempo_suma_drifting = 0;  // engine time the drift score may next grow
  float retardo_suma_drifting = 0.1f;
  float tiempo_salto = 0;  // s airborne in the current jump
  int puntuacion_salto = 0;
  double tiempo_suma_salto = 0;  // engine time the jump score may next grow
  float retardo_suma_salto = 0.1f;
  int puntuacion_pirueta = 0;
  int numero_piruetas_actual = 0;  // flips already reported in this jump
  bool puntuacion_salto_activa = false;  // this jump has scored

  // Stunts closed with a score this race, for the run report.
  struct AcrobaciasCerradas {
    int veces = 0;
    int puntos = 0;
  };
  AcrobaciasCerradas derrapes_cerrados;
  AcrobaciasCerradas saltos_cerrados;
  AcrobaciasCerradas piruetas_cerradas;

  bool GetFinalCarrera() const override { return final_carrera; }
  // The race ended by the player quitting rather than by crossing the line.
  bool GetCarreraAbandonada() const { return carrera_abandonada_; }
  // Ends the race: stars and time, the finish message, 4 s, then the interstitial scene.
  // Only the first start does anything.
  platform::Sequence FinalCarrera(bool abandonar);
  // (d0 + 5 × d1) / 50 whole seconds, from the current challenge's two distances.
  float CalcularTiempoCrono() const;
  void CalcularTiemposConseguirEstrellas(float tiempo_minimo);
  void ComprobarEstrellas(bool aband);
  // After 0.5 s the camera stops following; after a finish the car also gets drag 4 once.
  platform::Sequence DesacoplarControlVehiculo(bool des);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ReglasModo();
  void ReglasVersus();
  void ReglasContrarreloj();
  bool TodosLosCheckpointsPasados() const;
  void PuntuarDerrape();
  void PuntuarSalto();
  void PuntuarPirueta();
  void Terminar(bool abandonar);

  bool carrera_abandonada_ = false;
};
