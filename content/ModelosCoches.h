// The player cars' looks, made in code: body, cabin and glass, bumpers, spoilers, roof
// racks, lamps, rims and tyres. One style row per car in ModelosCoches.cpp, one builder
// shared by all; the car's physics and colliders stay with its template.
#pragma once

#include "platform/math/Math.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

// The measures of a car that its looks must fit, metres; the origin is on the ground
// midway between the axles, +z forward.
struct MedidasCoche {
  int clase, coche;
  float largo, ancho, alto, altura_libre;
  float batalla, via, radio_rueda;
  bool todoterreno;
};

class ModelosCoches {
 public:
  // Body, cabin, glass, bumpers, spoiler or roof rack and the always-on lamps, as
  // children of the car's root.
  static void Carroceria(platform::Scene& scene, platform::SceneObject* coche, const MedidasCoche& m);
  // Tyre (road or off-road tread) and rim under the object the wheel model spins.
  static void Rueda(platform::Scene& scene, platform::SceneObject* giro, const MedidasCoche& m);
  // The glowing brake and reverse lamps on their switchable objects, which this moves
  // onto the car's tail.
  static void LucesFrenos(platform::SceneObject* luces, const MedidasCoche& m);
  static void LucesMarchaAtras(platform::SceneObject* luces, const MedidasCoche& m);
  // The car's factory paint.
  static platform::Color Pintura(int clase, int coche);
};
