/*
 * Stateless driving arithmetic and wheel handling, fed by the caller with its own speed,
 * parameters and wheels. Marcha gives the gear that Relacion turns into a ratio, and FactorGiro
 * gives the share of the lock that Girar applies. Marcha expects km/h while FactorGiro works in
 * m/s.
 */
#include "ai/ConduccionIA.h"

#include <algorithm>

#include "ai/ParametrosCocheIA.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/SceneObject.h"
#include "state/ReglajesCoche.h"

namespace {

constexpr float kGiroReduccion = 10.0f;
constexpr float kExcesoMinimo = 0.1f;
constexpr float kExcesoMaximo = 300.0f;
constexpr float kGiroMinimo = 0.6f;

void Activar(platform::SceneObject* objeto, bool activo) {
  if (objeto && objeto->ActiveSelf() != activo) objeto->SetActive(activo);
}

}  // namespace

int ConduccionIA::Marcha(float km_h) {
  const auto& limites = ReglajesCoche::array_reglajes_rally;
  // A speed exactly on a threshold counts as having reached it.
  return static_cast<int>(std::count_if(limites.begin(), limites.end(), [km_h](float limite) { return km_h >= limite; }));
}

float ConduccionIA::FactorGiro(float velocidad, const ParametrosCocheIA* parametros) {
  const float umbral = parametros ? static_cast<float>(parametros->GetVelocidadComienzoReduccionGiro()) : 0.0f;
  // The lower bound keeps the divisor positive: at or below the threshold the excess becomes 0.1,
  // and 10 / 0.1 = 100 is cut to full lock. An excess of 12.5 gives 0.8, and from about 16.7 on
  // the 0.6 floor holds.
  const float exceso = std::clamp(velocidad - umbral, kExcesoMinimo, kExcesoMaximo);
  return std::clamp(kGiroReduccion / exceso, kGiroMinimo, 1.0f);
}

void ConduccionIA::Girar(platform::WheelCollider* izquierda, platform::WheelCollider* derecha,
                         const ParametrosCocheIA* parametros, float input, float factor) {
  // The left wheel is the reference for the pair, so without it the right one is not steered
  // either.
  if (!izquierda) return;
  const float lock = parametros ? static_cast<float>(parametros->GetAnguloGiro()) : 0.0f;
  izquierda->steer_angle = lock * input * factor;
  if (derecha) derecha->steer_angle = izquierda->steer_angle;
}

float ConduccionIA::Relacion(const std::vector<float>& marchas, int marcha) {
  if (marchas.empty()) return 0;
  const int ultima = static_cast<int>(marchas.size()) - 1;
  // Clamping comes before the cast, so a negative gear reads the first ratio instead of wrapping
  // to a huge index; with 4 ratios, gear 6 reads index 3.
  return marchas[static_cast<size_t>(std::clamp(marcha, 0, ultima))];
}

void ConduccionIA::NivelDetalleRuedas(platform::SceneObject* alta, platform::SceneObject* baja,
                                      float distancia_al_player) {
  const bool cerca = distancia_al_player <= kDistanciaRuedasDetalladas;
  Activar(alta, cerca);
  Activar(baja, !cerca);
}
