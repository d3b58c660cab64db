// The race's start as the car's own components see it: whether the cars may move yet.
// The race's start gate answers it; a car in a scene without one drives from the first step.
#pragma once

class SalidaCarrera {
 public:
  virtual ~SalidaCarrera() = default;

  // The start gate on the scene's "GameLogic" object, if there is one.
  static SalidaCarrera* Buscar();

  // False until the start is given, true from then on.
  virtual bool GetSalidaPermitida() const = 0;
};
