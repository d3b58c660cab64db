/*
 * Fits the HUD to the mode in one pass at creation; pieces are only hidden here, so one the mode
 * uses keeps the state the scene gave it.
 */
#include "race/GestionadorModoJuego.h"

#include "platform/scene/SceneObject.h"
#include "state/VariablesGlobales.h"

namespace {

void Ocultar(platform::SceneObject* objeto) {
  if (objeto) objeto->SetActive(false);
}

}  // namespace

void GestionadorModoJuego::OnCreate() {
  const TipoModoDesafio modo = VariablesGlobales::tipo_modo_desafio;
  // Only the time trial counts down.
  if (modo != TipoModoDesafio::objetivo_cronometrado) Ocultar(objeto_crono);
  if (modo != TipoModoDesafio::versus) Ocultar(indicador_players_ia_versus);
  if (modo == TipoModoDesafio::libre) Ocultar(indicador_checkpoints);
}
