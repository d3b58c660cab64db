#include "content/Content.h"

#include "content/CochesPlayer.h"
#include "content/EscenaCiudad.h"
#include "content/EscenaIntermediaIntersticial.h"
#include "content/EscenaSeleccionCoche.h"
#include "content/EscenaSeleccionEscenarioLibre.h"
#include "content/PistaPruebas.h"
#include "content/sounds/Sounds.h"
#include "content/world/MundoGenerado.h"
#include "platform/scene/Scenes.h"

void RegisterContent() {
  // The clips first: the car templates hand them to their sound sources.
  RegisterSounds();
  CochesPlayer::Registrar();
  MundoGenerado::Registrar();
  PistaPruebas::Registrar();
  EscenaCiudad::Registrar();
  RegistrarEscenaIntermediaIntersticial();
  RegistrarEscenaSeleccionCoche();
  RegistrarEscenaSeleccionEscenarioLibre();
  // Until the menus exist a plain start goes straight into the race scene, as a fresh
  // process does: free drive in the city.
  platform::Scenes::SetFirst(EscenaCiudad::kNombre);
}
