// The --autopilot player on the menu screens: it taps on-screen buttons as a player would,
// one finger down on a button's centre and lifted there on the next frame, after a short
// look at each new screen. It accepts the notice, picks English the first time, and from
// the main menu plays the first unlocked challenge with the fewest stars (fewer than three)
// of the highest open class that has one, with the best car it owns of that class. In the garage
// it first buys one level of that car's cheapest upgrade when the credits allow, then the
// next car of the class when the credits or the tokens allow; after the race it goes on
// through the result screen back to the main menu. Screens it has no business on it
// leaves by their back or main-menu button.
#pragma once

#include <optional>
#include <cstdint>
#include <string>

#include "platform/input/ControlFingers.h"
#include "state/Tipos.h"

class AutopilotoMenus {
 public:
  // Once per frame, before the frame's touches are read (Input::BeginFrame).
  void Paso();

 private:
  // The button to tap on the scene at hand now; empty: nothing yet.
  std::string Eleccion();
  std::string EnIdioma();
  static std::string EnGrupos();
  static std::string EnDesafios();
  std::string EnCoches();
  // The upgrade panel's taps toward one level of `mejora`; empty once it is bought.
  std::string HaciaMejora(int32_t coche_actual, int32_t coche, int32_t mejora);
  static std::string Salir();

  // The challenge it goes for in a class: the first unlocked one with the fewest stars;
  // none when every unlocked one has three.
  static std::optional<int32_t> DesafioPendiente(TipoClase clase);

  platform::ControlFingers dedos_;
  std::string escena_;
  std::string pulsado_;     // the button its finger is on, lifted on the next frame
  double siguiente_ = 0;    // no tap before this time (s, unscaled)
  bool idioma_tocado_ = false;  // the language was tapped on this visit of its screen
  bool mejora_comprada_ = false;  // an upgrade was bought on this visit of the garage
};
