// The garage camera's second viewpoint: while the paint panel is open the camera eases
// round to another angle and spot, and eases back to its own place when the panel closes.
// It works in its parent's frame, so both viewpoints go along with whatever turns the
// camera's container.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class Transform;
}  // namespace platform

class ModificadorAnguloCamara : public platform::Component {
 public:
  // Set on the scene object.
  float angulo_modificaciones_coche = 0;  // degrees of heading at the second viewpoint
  float velocidad_cambio_angulo = 0;      // 1/s
  platform::Transform* posicion_objetivo_camara = nullptr;  // the second viewpoint
  bool modificaciones_coche_activada = false;

  void SetModificacionCocheActivada(bool b) { modificaciones_coche_activada = b; }

  void OnUpdate() override;

 private:
  // Where the second viewpoint is, in the camera's parent's frame.
  platform::Vector3 SegundoPuntoDeVista() const;
};
