#include "content/Content.h"

#include "content/CochesPlayer.h"
#include "content/EscenaIntermediaIntersticial.h"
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
  RegistrarEscenaIntermediaIntersticial();
  // Until the menus exist a plain start drives the chosen car on the test ground.
  platform::Scenes::SetFirst(PistaPruebas::kNombre);
}
