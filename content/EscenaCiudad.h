// The race scene "ESCENA_CIUDAD", one scene for every challenge and free drive: the six
// scenario roots (the city, the skeleton city and the container depot generated from
// their module maps), one object group per challenge with its start points and checkpoint
// course, "GameLogic" with the race rules and HUD, the chase and minimap cameras, the
// pause menu, and the player's car, made last from the stored selection.
#pragma once

class EscenaCiudad {
 public:
  static constexpr const char* kNombre = "ESCENA_CIUDAD";
  static constexpr int kDesafiosPorClase = 18;

  static void Registrar();
};
