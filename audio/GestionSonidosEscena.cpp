/*
 * Each switch passes its request to its target if there is one, then records it in a flag either
 * way, so the flags tell what was last asked for, not what is heard.
 */
#include "audio/GestionSonidosEscena.h"

#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/AudioSource.h"
#include "vehicle/ControlSonidosPlayer.h"

void GestionSonidosEscena::OnStart() {
  // With no tagged player the pointer stays as it was, and the effects switches then change only
  // their flag.
  if (platform::SceneObject* player = platform::Objects::FindWithTag("Player")) {
    script_control_sonidos_player = player->GetComponent<ControlSonidosPlayer>();
  }
  // Only the flags are set here; neither the music object nor the car is told.
  musica_activada = false;
  efectos_activados = true;
}

void GestionSonidosEscena::DesactivarSonidosFX() {
  if (script_control_sonidos_player) script_control_sonidos_player->ActivarEfectos(false);
  efectos_activados = false;
}

void GestionSonidosEscena::ActivarSonidosFX() {
  if (script_control_sonidos_player) script_control_sonidos_player->ActivarEfectos(true);
  efectos_activados = true;
}

void GestionSonidosEscena::DesactivarMusica() {
  if (musica_fondo) musica_fondo->SetActive(false);
  musica_activada = false;
}

void GestionSonidosEscena::ActivarMusica() {
  if (musica_fondo) {
    musica_fondo->SetActive(true);
    if (auto* fuente = musica_fondo->GetComponent<platform::AudioSource>()) fuente->Play();
  }
  musica_activada = true;
}
