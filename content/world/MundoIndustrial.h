// The industrial zone of the race scene, an authored world: a 1.34 km square estate closed
// by a concrete wall with sheds behind it, a ring road with cut corners and a grid of
// avenues 300 m apart, two dirt yards crossed by tracks (one with a jump ramp, one with a
// zig-zag), and in the blocks factory halls, chimneys, tank farms, stock
// yards, fences, pipe bridges over the avenues and a rail line with a standing train. The
// ground, roads and buildings are one ConstructorModulo template; the props that template
// does not know are one mesh per material, built once and shared.
#pragma once

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

struct MundoIndustrial {
  static constexpr const char* kPlantilla = "MundoIndustrial/Zona_Industrial";
  static constexpr float kAnillo = 600;   // the ring road's centre lines, metres from the middle
  static constexpr float kMuro = 630;     // the inner face of the boundary wall
  static constexpr float kMitad = 670;    // half the side of the ground

  // The template; safe to call again.
  static void Registrar();
  // Inside a scene builder, with the physics world installed: the root "EscenarioIndustrial"
  // with its RedMundo and the whole zone under it, standing where the generated maps stand.
  static platform::SceneObject* Crear(platform::Scene& scene);
};
