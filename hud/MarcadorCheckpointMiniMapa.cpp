/*
 * Reads the course's gate counter after each frame's updates, and either places the marker over
 * that gate or stops drawing it.
 */
#include "hud/MarcadorCheckpointMiniMapa.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "race/GestionCheckPoints.h"

void MarcadorCheckpointMiniMapa::OnStart() {
  if (!dibujo) dibujo = object().GetComponent<platform::MeshRenderer>();
  if (script_gestion_checkpoints) return;
  if (platform::SceneObject* recorrido = platform::Objects::Find("GestionCheckPointsRecorrido")) {
    script_gestion_checkpoints = recorrido->GetComponent<GestionCheckPoints>();
  }
}

void MarcadorCheckpointMiniMapa::OnLateUpdate() {
  const GestionCheckPoints* recorrido = script_gestion_checkpoints;
  const int siguiente = recorrido ? recorrido->contador : 0;
  // The range tests come before the indexing: with 5 gates, a contador of 5 hides the marker
  // instead of reading past the end.
  const bool queda = recorrido && siguiente >= 0 && siguiente < recorrido->GetNumeroCheckPoints() &&
                     recorrido->GetCheckPoints()[siguiente]->ActiveSelf();
  if (dibujo) dibujo->SetEnabled(queda);
  if (!queda) return;
  const platform::Vector3 puerta = recorrido->GetCheckPoints()[siguiente]->transform().Position();
  // Only x and z follow the gate, so its elevation never changes the marker's height.
  transform().SetPosition(platform::Vector3(puerta.x, altura, puerta.z));
}
