// The challenge catalogue: the level design of every class as fixed tables, plus the
// scenario behind each free-mode button. Nothing of it is stored.
#pragma once

#include <cstdint>
#include <optional>

#include "state/Tipos.h"

struct FilaDesafio {
  TipoModoDesafio modo;
  TipoEscenarioDesafio escenario;
  // Course distances in metres; a time trial's countdown weighs the second one five times.
  int32_t distancia_0;
  int32_t distancia_1;
};

class CatalogoDesafios {
 public:
  static constexpr int32_t desafios_por_clase = 18;
  static constexpr int32_t escenarios_modo_libre = 6;

  // The row of (clase, indice_desafio); none for class cuatro, unknown classes and
  // indices outside 0..17.
  static const FilaDesafio* Buscar(TipoClase clase, int32_t indice_desafio);
  // The scenario of free-mode button `indice`; none outside 0..5.
  static std::optional<TipoEscenarioDesafio> EscenarioModoLibre(int32_t indice);
};
