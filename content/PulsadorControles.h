// Presses the on-screen controls by name through the touch input, as a player's fingers
// do: one finger per control, put down at the centre of the control's picture and held
// there until it is lifted. For programs and tests that drive the game from outside.
#pragma once

#include <map>
#include <string>

class PulsadorControles {
 public:
  // False (and nothing pressed) when no shown control of that name is on screen.
  bool Pulsar(const std::string& control);
  void Soltar(const std::string& control);
  void SoltarTodos();
  bool Pulsado(const std::string& control) const { return dedos_.count(control) > 0; }

 private:
  struct Dedo {
    int id;
    float x, y;
  };

  std::map<std::string, Dedo> dedos_;
  int siguiente_dedo_ = 1;
};
