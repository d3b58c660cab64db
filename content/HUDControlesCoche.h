// The race HUD's driving controls as scene objects: the seven on-screen controls that the
// player's car looks up by name and Controles lays out, the nitro bar and the flip button.
// Shared by every scene the player drives in.
#pragma once

namespace platform {
class Scene;
class ScreenImage;
}  // namespace platform

class Controles;

struct HUDControlesCoche {
  Controles* controles = nullptr;
  platform::ScreenImage* barra_nitro = nullptr;
  platform::ScreenImage* boton_voltear_coche = nullptr;

  // Must be built before the car: the car's controller finds its controls when it is created.
  static HUDControlesCoche Crear(platform::Scene& scene);
};
