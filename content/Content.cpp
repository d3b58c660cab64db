#include "content/Content.h"

#include "content/CochesPlayer.h"
#include "content/PistaPruebas.h"
#include "content/sounds/Sounds.h"
#include "platform/scene/Scenes.h"

void RegisterContent() {
  // The clips first: the car templates hand them to their sound sources.
  RegisterSounds();
  CochesPlayer::Registrar();
  PistaPruebas::Registrar();
  // Until the menus exist a plain start drives the chosen car on the test ground.
  platform::Scenes::SetFirst(PistaPruebas::kNombre);
}
