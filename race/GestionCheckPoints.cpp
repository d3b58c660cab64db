/*
 * Builds the whole course up front when the component is created, then advances along it by
 * switching on one prepared checkpoint at a time, with contador as the index of the one on show.
 */
#include "race/GestionCheckPoints.h"

#include "hud/HUDCheckpoint.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "state/VariablesGlobales.h"

namespace {

constexpr const char* kTextoMeta = "FINISH";

}  // namespace

void GestionCheckPoints::OnCreate() {
  hud_checkpoint = platform::Objects::Find("IndicadoresCheckpoints");
  const std::string& plantilla =
      VariablesGlobales::tipo_modo_desafio == TipoModoDesafio::versus ? prefab_checkpoint_versus : prefab_checkpoint;
  const size_t n = puntos_intsanciar_checkpoints.size();
  // Every slot exists before any is filled, so a null point or a failed instantiation leaves a
  // null at its own index and later checkpoints keep their numbers.
  array_check_points.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    const platform::Transform* punto = puntos_intsanciar_checkpoints[i];
    if (!punto) continue;
    platform::SceneObject* checkpoint = platform::Objects::Instantiate(plantilla, punto->Position(), punto->Rotation());
    if (!checkpoint) continue;
    array_check_points[i] = checkpoint;
    checkpoint->transform().SetParent(&transform());
    // Only the next checkpoint to take is out on the course.
    if (i > 0) checkpoint->SetActive(false);
    if (i + 1 == n) {
      if (auto* marcador = checkpoint->GetComponentInChildren<HUDCheckpoint>(true)) marcador->SetTextoAMostrar(kTextoMeta);
    }
  }
}

void GestionCheckPoints::ActivarSiguienteCheckPoint() {
  ++contador;
  // After the last checkpoint contador equals the count (5 of 0 to 4 in a course of five), so
  // nothing more is shown.
  if (contador < 0 || contador >= GetNumeroCheckPoints()) return;
  if (platform::SceneObject* siguiente = array_check_points[contador]) siguiente->SetActive(true);
}

void GestionCheckPoints::DesactivarHUDCheckpoint() {
  if (platform::SceneObject* hud = hud_checkpoint.get()) hud->SetActive(false);
}
