// The menus' button protocol, run once a frame over the frame's touches:
//  1. press: a touch that begins over a button (its object active, its own condition met)
//     presses the first such button in the screen's order, or every element of a button
//     array under it, and a pressed button dims to alpha 0.3;
//  2. hover: a button no current touch is over shows its normal alpha 0.5 again, so a
//     finger sliding off a pressed button lets it go back to its look at once;
//  3. release: a touch that ends lets go of the first pressed button in the same order
//     (every pressed element of an array), which acts only if the touch ends over it.
// A cancelled touch neither presses nor releases.
#pragma once

#include <functional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/math/Math.h"

namespace platform {
class ScreenImage;
}

class BotonesMenu {
 public:
  static constexpr float kAlfaNormal = 0.5f;
  static constexpr float kAlfaPulsado = 0.3f;
  static constexpr float kAlfaDesactivado = 0.2f;

  struct Boton {
    platform::ScreenImage* imagen = nullptr;
    std::function<void()> accion;        // on a release over it
    std::function<bool()> puede = {};    // the button's own condition to be pressed; none: always
    int grupo = -1;                      // the elements of one button array share a group number
    bool cambia_aspecto = true;          // dims when pressed and takes part in the hover pass
    bool inmediato = false;              // acts after the release pass of the frame it is pressed
  };

  // Buttons in the screen's press order; returns the button's index.
  size_t Anadir(Boton boton);
  bool Pulsado(size_t i) const { return pulsados_[i]; }
  const platform::ScreenImage* Imagen(size_t i) const { return botones_[i].imagen; }
  size_t Cuantos() const { return botones_.size(); }

  // One frame of the protocol. While `bloqueado` no touch presses anything.
  void Pasar(const std::vector<platform::Touch>& toques, bool bloqueado);
  void ControlOnOverBotones(const std::vector<platform::Touch>& toques);

  // Whether the button takes touches: its object active in the hierarchy, the point on it.
  static bool Toca(const platform::ScreenImage* imagen, platform::Vector2 p);
  static void SetAlfa(platform::ScreenImage* imagen, float alfa);

 private:
  void Pulsar(platform::Vector2 p);
  void Soltar(platform::Vector2 p);
  void Inmediatos();
  bool Pulsable(const Boton& b, platform::Vector2 p) const;
  void Dejar(size_t i, platform::Vector2 p);

  std::vector<Boton> botones_;
  std::vector<bool> pulsados_;
};
