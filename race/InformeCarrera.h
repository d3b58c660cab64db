// Adds the "race" section to the exit report (--report) while a race scene runs: mode,
// scenario, class and challenge, checkpoints, clock and times, stars and position, how the
// race ended, the stunt scores closed, what was won and how far the car was driven; in a
// race against the AI, the player's time to the line and each opponent's.
// Sits on "GameLogic" beside the race rules.
#pragma once

#include "platform/report/Json.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class ControlCochePlayer;
class Cronometro;
class GameLogic;

class InformeCarrera : public platform::Component {
 public:
  static constexpr const char* kSeccion = "race";

  ~InformeCarrera() override;

  platform::Json Informe() const;
  // Metres driven by the player's car this race (its speed integrated over frame time).
  double DistanciaRecorrida() const { return distancia_recorrida_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  // Held from the first frame: when the scene ends, the rules are already being torn down
  // as the report takes its last figures from them.
  const GameLogic* Reglas() const;
  const Cronometro* Reloj() const;
  void Rivales(platform::Json& race) const;

  int seccion_ = 0;
  platform::Handle<ControlCochePlayer> control_coche_;
  platform::Handle<GameLogic> reglas_;
  platform::Handle<Cronometro> reloj_;
  double distancia_recorrida_ = 0;
};
