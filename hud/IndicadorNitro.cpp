/*
 * Finds the player car's nitro once at the start, then recolours the tank and label each frame
 * from two readings: the moment of the last touch without charge, and the current level.
 */
#include "hud/IndicadorNitro.h"

#include <cmath>

#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "vehicle/Nitro.h"

namespace {

// Held on while the control is held (each touched frame renews the moment), then three
// flashes after it is let go.
constexpr double kDuracionAviso = 0.6;
constexpr double kPeriodoDestello = 0.2;
constexpr platform::Color kBlanco{1, 1, 1, 1};

}  // namespace

bool IndicadorNitro::AvisoEncendido(double segundos) {
  if (segundos < 0 || segundos >= kDuracionAviso) return false;
  // Lit for the first half of each period: on at 0.05 s, off at 0.15 s, on again at 0.25 s.
  return std::fmod(segundos, kPeriodoDestello) < kPeriodoDestello * 0.5;
}

void IndicadorNitro::OnStart() {
  if (platform::SceneObject* player = platform::Objects::FindWithTag("Player")) {
    script_nitro = player->GetComponent<Nitro>();
  }
}

void IndicadorNitro::OnLateUpdate() {
  const Nitro* nitro = script_nitro.get();
  if (!nitro) return;
  const double hora = nitro->GetHoraPulsacionSinCarga();
  // A negative moment keeps the warning off, whatever the clock reads.
  const bool aviso = hora >= 0 && AvisoEncendido(platform::Time::GameTime() - hora);
  if (fondo) fondo->color = aviso ? color_aviso : color_fondo;
  if (!etiqueta) return;
  if (aviso) {
    etiqueta->color = kBlanco;
  } else {
    etiqueta->color = nitro->GetNivelNitro() > 0 ? color_etiqueta_cargada : color_etiqueta_vacia;
  }
}
