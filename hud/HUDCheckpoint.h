// On each checkpoint: while the checkpoint is active it drives the shared indicator
// elements (IndicadoresCheckpoints) so that the label slides along its row above the
// checkpoint with a line down to it, or, when the checkpoint is behind the car or off the
// screen sideways, an edge arrow shows which way to turn.
#pragma once

#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform

class IndicadoresCheckpoints;

class HUDCheckpoint : public platform::Component {
 public:
  // Set on the checkpoint template.
  bool mostrar_distancia = false;
  float distancia_desactivar = 0;  // m: nearer than this the indicator is hidden
  std::string texto_a_mostrar;     // "FINISH" for the last checkpoint

  float distancia = 0;  // m, car to checkpoint this frame
  platform::Vector3 posicion_relativa_al_player{0};  // in the car's frame
  platform::Handle<platform::SceneObject> player;
  platform::Handle<platform::Camera> camara;  // the scene's main camera
  float tiempo_actualizacion_distancia = 1;   // s since the distance was last written
  platform::Handle<IndicadoresCheckpoints> script_indicadores_checkpoints;

  void SetTextoAMostrar(const std::string& t) { texto_a_mostrar = t; }
  // Places the line from 3 m above the checkpoint up to the marker under the label, and
  // draws either that marker or the one above the label.
  void PosicionarLineaVertical();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void BuscarIndicadores();
  void MostrarEtiqueta(bool visible);
  void SituarEtiqueta();
  void EscribirTexto();
  void Flechas(bool etiqueta_visible);
};
