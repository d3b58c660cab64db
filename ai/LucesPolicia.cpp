/*
 * Adds up frame time and swaps the lamps at each full period, leaving a lamp that already has the
 * right state alone.
 */
#include "ai/LucesPolicia.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace {

void Activar(platform::SceneObject* objeto, bool activo) {
  if (objeto && objeto->ActiveSelf() != activo) objeto->SetActive(activo);
}

}  // namespace

void LucesPolicia::OnStart() { Mostrar(); }

void LucesPolicia::OnUpdate() {
  tiempo_ += platform::Time::DeltaTime();
  if (periodo <= 0 || tiempo_ < periodo) return;
  // Keeps the overshoot: a swap at 0.27 s with a 0.25 s period leaves 0.02 s towards the next.
  tiempo_ -= periodo;
  roja_ = !roja_;
  Mostrar();
}

void LucesPolicia::Mostrar() {
  Activar(luz_roja, roja_);
  Activar(luz_azul, !roja_);
}
