// The port of the race scene, an authored world: a 1.34 km square whose north side is open
// water behind a quay, the rest closed by a concrete wall. Along the quay run a road, the
// gantry cranes on their rails and a ferry at its ramp; behind it a grid of roads 300 m
// apart through container yards and warehouses. The sea is a water volume: a car that
// drives off the quay is put back on its last safe pose; a breakwater closes the far side.
#pragma once

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

struct MundoPuerto {
  static constexpr const char* kPlantilla = "MundoPuerto/Puerto";
  static constexpr float kMuelle = 300;   // the quay road's centre line, z
  static constexpr float kBorde = 360;    // the quay's edge over the water, z
  static constexpr float kMuro = 630;     // the inner face of the boundary wall and breakwater
  static constexpr float kMitad = 670;    // half the side of the world
  static constexpr float kNivelAgua = -1.5f;  // the sea's surface below the quay

  // The template; safe to call again.
  static void Registrar();
  // Inside a scene builder, with the physics world installed: the root "EscenarioPuerto"
  // with its RedMundo and the whole port under it, standing where the generated maps stand.
  static platform::SceneObject* Crear(platform::Scene& scene);
};
