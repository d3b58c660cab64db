// The police car template ("Coches_IA_Policia/Coche_Policia_0"): the AI coupé in white and
// black with a light bar and a two-tone siren, driven by the police driver. Also puts the
// race scene's police cars on the road near the race start when the police group first
// wakes, and their markers (red and blue) on the minimap.
#pragma once

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

class CochePolicia {
 public:
  static constexpr const char* kPlantilla = "Coches_IA_Policia/Coche_Policia_0";
  static constexpr const char* kMaterial = "MaterialesIA/Coche_Policia";
  static constexpr const char* kNombre = "CochePolicia_0";  // one in every scenario
  // How far (straight line) from the player's start a police car waits, and the distance it
  // is best at: out of the grid's way, near enough to join the race from the start.
  static constexpr float kDistanciaMinima = 150, kDistanciaMaxima = 300, kDistanciaPreferida = 200;

  // The template's figures. In a race the police car is given the player's car's own
  // (upgrades included): a player who keeps going stays ahead of a car that never brakes,
  // one who stops or crashes is caught, whatever the class.
  static constexpr int kEngineTorque = 3400;
  static constexpr float kDivisorDrag = 360;

  static void Registrar();
  // Gives the (inactive) police group the job of placing the cars when it first wakes, and
  // the markers' group the car's marker.
  static void Poner(platform::Scene& scene, platform::SceneObject& grupo, platform::SceneObject& marcadores);
};
