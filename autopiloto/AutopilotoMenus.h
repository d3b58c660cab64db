// The --autopilot player on the menu screens: it taps on-screen buttons as a player would,
// one finger down on a button's centre and lifted there on the next frame, after a short
// look at each new screen. It accepts the notice, picks English the first time, and from
// the main menu plays the first unlocked challenge with fewer than three stars of the
// highest open class that has one, with the best car it owns of that class, buying the next
// car of the class first when the credits or the tokens allow; after the race it goes on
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
  static std::string EnCoches();
  static std::string Salir();

  // The challenge it goes for in a class; none when every unlocked one has three stars.
  static std::optional<int32_t> DesafioPendiente(TipoClase clase);

  platform::ControlFingers dedos_;
  std::string escena_;
  std::string pulsado_;     // the button its finger is on, lifted on the next frame
  double siguiente_ = 0;    // no tap before this time (s, unscaled)
  bool idioma_tocado_ = false;  // the language was tapped on this visit of its screen
};
