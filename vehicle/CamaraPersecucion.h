// The chase camera as the player's car drives it: the controller eases its turning during
// flips, the nitro pushes it further back. The race's chase camera implements it.
#pragma once

class CamaraPersecucion {
 public:
  virtual ~CamaraPersecucion() = default;

  // The camera on the scene's "CamaraExterior" object, if there is one.
  static CamaraPersecucion* Buscar();

  virtual void SetSmoothRotacion(float s) = 0;
  virtual void SetHaciendoPiruetas(bool b) = 0;
  virtual void SetMultiplicadorDistanciaCamara(float n) = 0;
};
