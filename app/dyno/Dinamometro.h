// The dyno: drives one player car on the test ground through its on-screen controls and
// measures it against the garage's headline figures — 0–100 km/h from the start gate,
// top speed on the flat, top speed under a full nitro boost, and 100–0 km/h braking.
// Everything runs in simulated time, a fresh test ground per car.
#pragma once

#include <string>

struct MedicionCoche {
  int clase = 0;  // 1..4
  int coche = 0;
  float velocidad_maxima_anunciada = 0;  // km/h
  float velocidad_maxima = 0;            // km/h
  float velocidad_maxima_nitro = 0;      // km/h
  float aceleracion_anunciada = 0;       // s, 0–100 km/h
  float aceleracion = 0;                 // s, 0–100 km/h; negative if never reached
  float frenada = 0;                     // m, 100–0 km/h; negative if it never stopped

  // One JSON object on one line.
  std::string Json() const;
};

class Dinamometro {
 public:
  explicit Dinamometro(double paso_frame) : paso_frame_(paso_frame) {}

  MedicionCoche Medir(int clase, int coche) const;

 private:
  double paso_frame_;  // seconds of game time per frame
};
