/*
 * Keeps one clock value, driven either as a countdown or as a stopwatch, and formats it for
 * display. Both modes write tiempo_crono, so only one can be in use at a time. The caller advances
 * the clock each frame; the text methods split its current value afresh on each call.
 */
#include "race/Cronometro.h"

#include <cmath>
#include <cstdio>

#include "platform/scene/Time.h"

void Cronometro::IniciarCronometroRegresivo(float t) { tiempo_crono = t; }

void Cronometro::CronometroRegresivo() { tiempo_crono -= platform::Time::DeltaTime(); }

void Cronometro::IniciarCronometro() { start_time = platform::Time::GameTime(); }

void Cronometro::CronometroProgresivo() {
  // Measured from the start instead of summed per frame, so rounding does not build up.
  tiempo_crono = static_cast<float>(platform::Time::GameTime() - start_time);
}

// A clock that has run out reads all zeros rather than a negative time.
void Cronometro::Descomponer() {
  if (tiempo_crono > 0) {
    // The casts drop the remainder: 75.5 s gives 1 minute, 15 seconds and 50 hundredths.
    minutos = static_cast<int>(tiempo_crono / 60);
    segundos = static_cast<int>(std::fmod(tiempo_crono, 60.0f));
    fraccion = static_cast<int>(std::fmod(tiempo_crono * 100, 100.0f));
  } else {
    minutos = segundos = fraccion = 0;
  }
}

std::string Cronometro::TiempoCronoTexto() {
  Descomponer();
  char texto[32];
  std::snprintf(texto, sizeof texto, "%02d:%02d", minutos, segundos);
  text_time = texto;
  return text_time;
}

std::string Cronometro::TiempoCronoTextoExacto() {
  Descomponer();
  char texto[48];
  std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", minutos, segundos, fraccion);
  text_time_exacto = texto;
  return text_time_exacto;
}
