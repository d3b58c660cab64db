// The checkpoint templates of the race scene: a gate standing across a 16 m road, two
// posts and a banner, with a trigger volume the player's car drives through, the counting
// component and the on-screen label. The time trial's gates are amber, the race's blue.
#pragma once

struct CheckPoints {
  static constexpr const char* kPlantilla = "CheckPoints/CheckPoint";
  static constexpr const char* kPlantillaVersus = "CheckPoints/CheckPointVersus";

  // Safe to call again.
  static void Registrar();
};
