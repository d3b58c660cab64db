// The end of the race as the player's car sees it: once the race is over the car rolls to a
// stop on its own. The race rules answer it.
#pragma once

class FinCarrera {
 public:
  virtual ~FinCarrera() = default;

  // The race rules on the scene's "GameLogic" object, if they are there yet.
  static FinCarrera* Buscar();

  virtual bool GetFinalCarrera() const = 0;
};
