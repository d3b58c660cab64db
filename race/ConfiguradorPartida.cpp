#include "race/ConfiguradorPartida.h"

#include <cstdint>

#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "state/VariablesGlobalesCoches.h"
#include "vehicle/ParametrosCoche.h"

namespace {

constexpr int kNumeroMejoras = 4;  // top speed, acceleration, grip, nitro
// With nitro the drag grows this much more slowly with speed.
constexpr float kSumaDivisorDragNitro = 100;

// Engine torque and drag divisor of each player car before upgrades. Car 5 of the first two
// classes has no row: it keeps what its template carries.
struct PotenciaCoche {
  TipoClase clase;
  int32_t coche;
  float engine_torque;
  float divisor_drag;
};

constexpr PotenciaCoche kPotencias[] = {
    {TipoClase::uno, 0, 2000, 250},
    {TipoClase::uno, 1, 2100, 260},
    {TipoClase::uno, 2, 2100, 260},
    {TipoClase::uno, 3, 2000, 260},
    {TipoClase::uno, 4, 2200, 260},
    {TipoClase::dos, 0, 3000, 340},
    {TipoClase::dos, 1, 3000, 340},
    {TipoClase::dos, 2, 3000, 345},
    {TipoClase::dos, 3, 3000, 340},
    {TipoClase::dos, 4, 3000, 340},
    {TipoClase::tres, 0, 3200, 360},
    {TipoClase::tres, 1, 3300, 360},
    {TipoClase::cuatro, 0, 3000, 250},
    {TipoClase::cuatro, 1, 3000, 250},
};

const PotenciaCoche* PotenciaSeleccionada() {
  for (const PotenciaCoche& p : kPotencias) {
    if (p.clase == VariablesGlobalesCoches::tipo_clase_seleccionada && p.coche == VariablesGlobalesCoches::coche_seleccionado) {
      return &p;
    }
  }
  return nullptr;
}

}  // namespace

void ConfiguradorPartida::OnCreate() {
  EstablecerCoche();
  puntos_instanciar_coche = platform::Objects::Find("PuntoInstanciarPlayer");
  if (!puntos_instanciar_coche || prefab_coche_player.empty()) return;
  player = platform::Objects::Instantiate(prefab_coche_player, puntos_instanciar_coche->transform().Position(),
                                          puntos_instanciar_coche->transform().Rotation());
  script_parametros_coche = player ? player->GetComponent<ParametrosCoche>() : nullptr;
  if (!script_parametros_coche) return;
  // The nitro divisor comes from the base divisor, so upgrades raise the normal one only.
  EstablecerPotenciaCochePlayer();
  AplicarMejorasCochePlayer();
}

void ConfiguradorPartida::EstablecerCoche() {
  const int32_t clase = VariablesGlobalesCoches::IndiceClase(VariablesGlobalesCoches::tipo_clase_seleccionada);
  const int32_t coche = VariablesGlobalesCoches::coche_seleccionado;
  if (coche < 0 || coche >= VariablesGlobalesCoches::GetNumeroCochesClase(clase)) return;
  prefab_coche_player = "Coches_Player/Clase_" + std::to_string(clase) + "/Coche_Player_" + std::to_string(coche);
}

void ConfiguradorPartida::EstablecerPotenciaCochePlayer() {
  if (!script_parametros_coche) return;
  if (const PotenciaCoche* potencia = PotenciaSeleccionada()) {
    script_parametros_coche->SetEngineTorque(potencia->engine_torque);
    script_parametros_coche->SetDivisorDrag(potencia->divisor_drag);
  }
  script_parametros_coche->SetDivisorDragNitro(script_parametros_coche->GetDivisorDrag() + kSumaDivisorDragNitro);
}

void ConfiguradorPartida::AplicarMejorasCochePlayer() {
  if (!script_parametros_coche) return;
  const int32_t clase = VariablesGlobalesCoches::IndiceClase(VariablesGlobalesCoches::tipo_clase_seleccionada);
  int32_t niveles = 0;
  for (int32_t mejora = 0; mejora < kNumeroMejoras; ++mejora) {
    niveles += VariablesGlobalesCoches::GetNivelMejoraCoche(clase, VariablesGlobalesCoches::coche_seleccionado, mejora);
  }
  script_parametros_coche->SetDivisorDrag(script_parametros_coche->GetDivisorDrag() + static_cast<float>(niveles));
}
