// On the root of an authored scenario (one built by hand rather than from module maps):
// says which scenario it is and gives its road network, the RedViariaModulo road lines
// laid under it. Courses, free-mode starts and the autopilot take the network of the
// scenario being played from here, and from the city generator for the generated maps.
#pragma once

#include "platform/scene/Component.h"
#include "state/Tipos.h"
#include "world/RedViaria.h"

class GestionadorCiudades;

class RedMundo : public platform::Component {
 public:
  TipoEscenarioDesafio escenario = TipoEscenarioDesafio::ciudad;

  RedMundo();
  ~RedMundo() override;

  // In world coordinates, in the order the roads were laid under the root.
  RedViaria GetRedViaria() const;

  // The scenario the race scene plays: the free-mode choice, or the selected challenge's.
  static TipoEscenarioDesafio EscenarioActual();
  // The authored world of `escenario` (the latest made, active or not); null if none exists.
  static const RedMundo* Buscar(TipoEscenarioDesafio escenario);
  // The network `escenario` is driven on: its authored world's, else the generated map's
  // for the city, the skeleton city and the container depot; empty when there is neither.
  static RedViaria DelEscenario(TipoEscenarioDesafio escenario, const GestionadorCiudades* generado);
};
