// The airport of the race scene, an authored world: a 1.34 km square closed by a perimeter
// fence, two runways at right angles with their taxiways, grass between them, an apron with
// airliners parked at the terminal, hangars, the control tower, and south of the terminal the
// landside: car parks and cargo sheds on narrow service roads. The ground, roads and
// buildings are one ConstructorModulo template; the planes, the tower and the paint are one
// mesh per material, built once and shared.
#pragma once

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

struct MundoAeropuerto {
  static constexpr const char* kPlantilla = "MundoAeropuerto/Aeropuerto";
  static constexpr float kAnillo = 600;  // the perimeter road's centre lines, metres from the middle
  static constexpr float kMuro = 630;    // the inner face of the perimeter fence
  static constexpr float kMitad = 670;   // half the side of the ground
  static constexpr float kAnchoPista = 45;   // runways as drawn: the road network has them as taxiways
  static constexpr float kAnchoRodaje = 23;  // taxiways and the apron lane
  static constexpr float kAnchoServicio = 10;  // landside service roads: narrow, slow

  // The template; safe to call again.
  static void Registrar();
  // Inside a scene builder, with the physics world installed: the root "EscenarioAeropuerto"
  // with its RedMundo and the whole airport under it, standing where the generated maps stand.
  static platform::SceneObject* Crear(platform::Scene& scene);
};
