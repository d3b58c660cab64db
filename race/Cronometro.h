// The race clock on "GameLogic": the time trial's countdown (it runs on below zero, which
// is how the overtime shows) and its text for the HUD, plus a plain stopwatch.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class Cronometro : public platform::Component {
 public:
  double start_time = 0;  // engine time the stopwatch started
  float tiempo_crono = 0;  // s, the clock
  std::string text_time = "00:00";
  std::string text_time_exacto = "00:00:00";
  int minutos = 0;
  int segundos = 0;
  int fraccion = 0;  // hundredths

  void IniciarCronometroRegresivo(float t);
  // Takes this frame's time off the clock, with no lower bound.
  void CronometroRegresivo();
  float TiempoCronoNumerico() const { return tiempo_crono; }
  // "mm:ss"; "00:00" once the clock is at or below zero.
  std::string TiempoCronoTexto();
  // "mm:ss:hh" with the hundredths.
  std::string TiempoCronoTextoExacto();

  // The stopwatch: the clock counts up from the moment it is started.
  void IniciarCronometro();
  void CronometroProgresivo();

 private:
  void Descomponer();
};
