// On a challenge's object group in the race scene: when the group is switched on, lays the
// challenge's course out on its scenario's road network (the generated map's, or an authored
// world's RedMundo) and puts the group's start points and checkpoint placement points on it,
// before the checkpoint manager below the group builds its gates; a race's group also gets
// the AI cars' route along the course. A scenario without roads leaves the points where the
// scene put them.
#pragma once

#include "platform/scene/Component.h"
#include "state/Tipos.h"
#include "world/TrazadoRecorrido.h"

class GestionadorCiudades;
class GestionCheckPoints;

class RecorridoDesafio : public platform::Component {
 public:
  static constexpr const char* kRuta = "RutaIA";  // the child holding a race's waypoints

  TipoClase clase = TipoClase::uno;
  int indice = 0;  // challenge index within the class; -1: the free-mode group
  GestionadorCiudades* gestionador = nullptr;

  const Recorrido& GetRecorrido() const { return recorrido_; }

  void OnCreate() override;

 private:
  void ColocarSalida() const;
  void ColocarCheckpoints(GestionCheckPoints& checkpoints) const;
  void ColocarRuta(const RedViaria& red) const;

  Recorrido recorrido_;
};
