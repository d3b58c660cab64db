// Adds the "race" section to the exit report (--report) while a race scene runs: mode,
// scenario, class and challenge, checkpoints, clock and times, stars and position, how the
// race ended, the stunt scores closed, what was won and how far the car was driven.
// Sits on "GameLogic" beside the race rules.
#pragma once

#include "platform/report/Json.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class ControlCochePlayer;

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
  int seccion_ = 0;
  platform::Handle<ControlCochePlayer> control_coche_;
  double distancia_recorrida_ = 0;
};
