/*
 * Polls the race standings each frame and rewrites both texts only when the player's place differs
 * from the one last shown.
 */
#include "hud/IndicadorPosicionCarrera.h"

#include "platform/overlay/ScreenText.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "race/ClasificacionCarrera.h"

std::string IndicadorPosicionCarrera::Texto(int posicion, int coches) {
  return std::to_string(posicion) + "º/" + std::to_string(coches);
}

void IndicadorPosicionCarrera::OnStart() {
  if (platform::SceneObject* reglas = platform::Objects::Find("GameLogic")) {
    clasificacion_ = reglas->GetComponent<ClasificacionCarrera>();
  }
}

void IndicadorPosicionCarrera::OnUpdate() {
  const ClasificacionCarrera* clasificacion = clasificacion_.get();
  if (!clasificacion) return;
  const int posicion = clasificacion->PosicionPlayer();
  // mostrada_ starts at 0, so a first place of 1 or more gets written, while 0 would leave the
  // texts as they were.
  if (posicion == mostrada_) return;
  mostrada_ = posicion;
  const std::string t = Texto(posicion, ClasificacionCarrera::kCoches);
  if (texto) texto->text = t;
  if (sombra) sombra->text = t;
}
