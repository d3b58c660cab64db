// What the racing AI and the police drivers do alike: the gear by speed, the steering lock
// that shrinks with speed, the steer angle on both front wheels, the ratio of the gear
// engaged and the swap of the wheel models by the distance to the player.
#pragma once

#include <vector>

namespace platform {
class SceneObject;
class WheelCollider;
}  // namespace platform

class ParametrosCocheIA;

class ConduccionIA {
 public:
  static constexpr float kKmH = 3.6f;
  static constexpr float kDistanciaRuedasDetalladas = 30.0f;  // m

  // The number of the shared speed thresholds (km/h) that `km_h` has reached: gear 0 to 6.
  static int Marcha(float km_h);
  // Full lock up to 10 m/s past the car's reduction speed, then 10 / excess, never below 60 %.
  static float FactorGiro(float velocidad, const ParametrosCocheIA* parametros);
  // The front-left wheel turns by `input` x `factor` of the full lock; the front-right copies it.
  static void Girar(platform::WheelCollider* izquierda, platform::WheelCollider* derecha,
                    const ParametrosCocheIA* parametros, float input, float factor);
  // A template with a short gear table reads its last ratio for the gears it lacks; 0 with none.
  static float Relacion(const std::vector<float>& marchas, int marcha);
  // The detailed wheels within 30 m of the player, the simple ones beyond; an object is
  // switched only when it is in the wrong state.
  static void NivelDetalleRuedas(platform::SceneObject* alta, platform::SceneObject* baja, float distancia_al_player);
};
