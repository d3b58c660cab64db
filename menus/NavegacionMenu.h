// The desktop player's way through a menu screen without a pointer: a highlight that
// steps from button to button in the screen's press order, skipping what is not shown,
// and the screen's back button. What presses the highlighted button is a finger put on
// it from outside (the game's key bindings), so every screen keeps its one touch protocol.
// The highlight's frame shows from the first step on; a mouse or finger player never sees it.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class OverlayElement;
class ScreenImage;
}  // namespace platform

class NavegacionMenu : public platform::Component {
 public:
  static constexpr const char* kNombre = "NavegacionMenu";

  std::vector<platform::Handle<platform::OverlayElement>> botones;  // the screen's press order
  platform::Handle<platform::OverlayElement> boton_atras;          // Esc; may be empty
  platform::ScreenImage* resaltado = nullptr;                      // the frame drawn round the highlight

  void OnStart() override;
  void OnLateUpdate() override;

  // One step forward (+1) or back (-1), wrapping; the first step only shows the highlight.
  void Mover(int paso);
  // The highlighted button while it is shown; else the first shown one.
  platform::OverlayElement* Resaltado();
  platform::OverlayElement* Atras() const;

  // The navigation of the loaded scene, if it has one.
  static NavegacionMenu* DeLaEscena();

 private:
  bool Mostrado(size_t i) const;
  int Primero() const;

  int indice_ = -1;
  bool visible_ = false;
};
