/*
 * Chooses the template before looking up the spawn point, because placing the car needs both;
 * without the point, or with an empty path, nothing is instantiated and coche_player keeps its
 * value.
 */
#include "menus/LogicaEscenaCapturas.h"

#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "state/PlantillasCochesPlayer.h"

void LogicaEscenaCapturas::OnStart() {
  EstablecerCoche();
  punto_instanciar_player = platform::Objects::Find("PuntoInstanciarPlayer");
  if (!punto_instanciar_player || prefab_coche_player.empty()) return;
  coche_player = platform::Objects::Instantiate(prefab_coche_player, punto_instanciar_player->transform().Position(),
                                                punto_instanciar_player->transform().Rotation());
}

void LogicaEscenaCapturas::EstablecerCoche() { PlantillasCochesPlayer::ElegirSeleccionada(prefab_coche_player); }
