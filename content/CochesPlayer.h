// The sixteen player car templates ("Coches_Player/Clase_1/Coche_Player_0" ...) and the
// effects bundle they put on themselves: one builder shared by every car, fed by the
// car tables in CochesPlayer.cpp and the power table of PotenciasCoches.
#pragma once

class CochesPlayer {
 public:
  static constexpr const char* kPrefabEfectos = "EfectosCoches/EfectosCochePlayer";

  static void Registrar();
};
