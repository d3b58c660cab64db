/*
 * Fills the platform's registries with everything the game can load: sounds, templates, scenes and
 * the hooks that run for every scene, and finally names the scene to start with. The work is
 * spread over the registration functions of the individual content classes, and this function
 * fixes their order.
 */
#include "content/Content.h"

#include "content/CocheIA.h"
#include "content/CochePolicia.h"
#include "content/CochesPlayer.h"
#include "content/CochesTrafico.h"
#include "content/EscenaAvisoCookies.h"
#include "content/EscenaCapturas.h"
#include "content/EscenaCiudad.h"
#include "content/EscenaIdioma.h"
#include "content/EscenaIntermediaIntersticial.h"
#include "content/EscenaIntroducirNombre.h"
#include "content/EscenaLogrosYEstadisticas.h"
#include "content/EscenaMenuPrincipal.h"
#include "content/EscenaPrecarga.h"
#include "content/EscenaPromocion.h"
#include "content/EscenaResultadoPartida.h"
#include "content/EscenaSeleccionDesafios.h"
#include "content/EscenaSeleccionGrupoDesafios.h"
#include "content/EscenaSeleccionCoche.h"
#include "content/EscenaSeleccionEscenarioLibre.h"
#include "content/PistaPruebas.h"
#include "content/Publicidad.h"
#include "content/sounds/Sounds.h"
#include "content/world/MundoGenerado.h"
#include "menus/Escenas.h"
#include "menus/TakeScreenshot.h"
#include "hud/MostrarFPS.h"
#include "menus/AjusteResolucion.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

void RegisterContent() {
  // The clips first: the car templates hand them to their sound sources.
  RegisterSounds();
  // The player and traffic registrations only store builders, so no car exists yet; a player car
  // looks up its clips when a copy is built.
  CochesPlayer::Registrar();
  CocheIA::Registrar();
  CochePolicia::Registrar();
  CochesTrafico::Registrar();
  MundoGenerado::Registrar();
  PistaPruebas::Registrar();
  publicidad::Registrar();
  EscenaCiudad::Registrar();
  RegistrarEscenaIntermediaIntersticial();
  RegistrarEscenaMenuPrincipal();
  RegistrarEscenaIntroducirNombre();
  RegistrarEscenaLogrosYEstadisticas();
  RegistrarEscenaPrecarga();
  RegistrarEscenaResultadoPartida();
  RegistrarEscenaSeleccionGrupoDesafios();
  RegistrarEscenaSeleccionDesafios();
  RegistrarEscenaAvisoCookies();
  RegistrarEscenaPromocion();
  RegistrarEscenaIdioma();
  RegistrarEscenaSeleccionCoche();
  RegistrarEscenaSeleccionEscenarioLibre();
  RegistrarEscenaCapturas();
  // The capture key works on every screen of the game.
  platform::Scenes::RegisterForEveryScene("TakeScreenshot", [](platform::Scene& scene) {
    // The object is created in the scene passed in, so each scene gets its own and nothing has to
    // be carried from one to the next.
    scene.CreateObject("TakeScreenshot")->AddComponent<TakeScreenshot>();
  });
  // And so does the frame-rate readout's key.
  platform::Scenes::RegisterForEveryScene("MostrarFPS", [](platform::Scene& scene) {
    // Same pattern as the capture key: the component needs an object to live on, while the
    // resolution hook below is a plain call and leaves its scene argument unused.
    scene.CreateObject("MostrarFPS")->AddComponent<MostrarFPS>();
  });
  // The resolution the player chose holds on every screen, from the first one on.
  platform::Scenes::RegisterForEveryScene("AjusteResolucion", [](platform::Scene&) { AjusteResolucion::Aplicar(); });
  // Only names the starting scene, by the constant from Escenas; a new screen needs its own
  // registration above as well before it can be opened by name.
  platform::Scenes::SetFirst(Escenas::aviso_cookies);
}
