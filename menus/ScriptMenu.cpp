/*
 * Gives menu screens their shared press handling, click sound and scene change. OnUpdate hands the
 * frame's touches to botones_, whose actions may call CargarEscena. That raises cargando_escena
 * and starts Cargar, which waits out the click's length before loading.
 */
#include "menus/ScriptMenu.h"

#include "platform/input/Input.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"

void ScriptMenu::OnCreate() {
  if (sonido_boton) return;
  if (platform::SceneObject* o = platform::Objects::Find(kSonidoPulsacion)) {
    sonido_boton = o->GetComponent<platform::AudioSource>();
  }
}

void ScriptMenu::OnUpdate() {
  const auto& toques = platform::Input::Touches();
  if (!toques.empty()) input_position = toques.back().position;
  botones_.Pasar(toques, cargando_escena && BloqueaAlCargar());
}

void ScriptMenu::ControlOnOverBotones() { botones_.ControlOnOverBotones(platform::Input::Touches()); }

void ScriptMenu::ActivarSonidoBoton() {
  if (sonido_boton && sonido_boton->Clip()) sonido_boton->PlayOneShot(sonido_boton->Clip(), 1);
}

void ScriptMenu::CargarEscena(const std::string& escena) {
  // The first request wins; later ones are dropped.
  if (cargando_escena) return;
  cargando_escena = true;
  StartSequence(Cargar(escena));
}

// Takes the name by value: the sequence outlives the call that starts it, and a reference could
// dangle during the wait.
platform::Sequence ScriptMenu::Cargar(std::string escena) {
  ActivarSonidoBoton();
  AlEmpezarCarga();
  const double espera = sonido_boton && sonido_boton->Clip() ? sonido_boton->Clip()->Length() : 0;
  co_await platform::WaitSeconds(espera);
  platform::Scenes::Load(escena);
}
