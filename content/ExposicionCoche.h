// The car selection's showroom: a lit floor, the sixteen player cars as they race (their
// own templates, with everything that drives them taken off, standing on their physics
// wheels), a floor shadow for road cars and one for off-road cars, and the menu camera on
// a container that circles the car and carries its turn on from the other menu screens.
// Every car is built hidden; the screen shows one at a time.
#pragma once

#include <array>
#include <vector>

#include "platform/math/Math.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform
class ModificadorAnguloCamara;

struct ExposicionCoche {
  static constexpr int kClases = 4;

  std::array<std::vector<platform::SceneObject*>, kClases> modelos;  // class 1..4, in car order
  platform::SceneObject* sombra_turismos = nullptr;
  platform::SceneObject* sombra_offroads = nullptr;
  platform::SceneObject* contenedor_camara = nullptr;
  ModificadorAnguloCamara* modificador_angulo_camara = nullptr;  // the paint panel's viewpoint

  // Takes the place of the menu camera (escena_menu::CrearBase's), keeping its colour and
  // its turn. The templates must be registered (CochesPlayer) and the scene being built.
  static ExposicionCoche Crear(platform::Scene& scene, platform::SceneObject& camara_menu);
  // Where the car's middle shows on the screen at hand, as a share of its height from the
  // bottom, before the camera's viewpoint changes: what the arrows beside it line up with.
  static float AlturaCocheEnPantalla();
  // A soft dark patch on the floor under a car, `tamano` metres across and along it, lying
  // just above its parent's origin with its long side along the parent's forward axis.
  static platform::SceneObject* CrearSombra(platform::Scene& scene, platform::SceneObject* padre, const char* nombre,
                                            platform::Vector2 tamano);
};
