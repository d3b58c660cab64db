/*
 * Turns the selection held in the global state into the cars on the track: the player's car first
 * and, in versus mode, the AI opponents. The order matters, because the opponents' torque and drag
 * divisor are worked out from the player's car after its power and upgrades have been written on
 * it. A separate check replaces selection values that are out of range and logs them, and it helps
 * only cars created after it has run. Where a spawn point, component or material is missing, that
 * step is skipped and the rest goes on.
 */
#include "race/ConfiguradorPartida.h"

#include <cstdint>
#include <string>

#include "ai/ControlCocheIA.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Random.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneObject.h"
#include "state/CatalogoCoches.h"
#include "state/CatalogoDesafios.h"
#include "state/PlantillasCochesPlayer.h"
#include "state/PotenciasCoches.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "vehicle/ParametrosCoche.h"

namespace {

constexpr const char* kCarroceriaIA = "Coche/Carroceria";

std::string MaterialIA(int i) { return "MaterialesIA/Coche_IA_" + std::to_string(i); }

// The chosen car's row, if the race set-up is to write it on the car.
const PotenciaCoche* PotenciaSeleccionada() {
  // Null covers two cases, no row for this car and a row not marked for races; in both the car
  // keeps the torque and divisor it was instantiated with.
  const PotenciaCoche* p = PotenciasCoches::Potencia(
      VariablesGlobalesCoches::IndiceClase(VariablesGlobalesCoches::tipo_clase_seleccionada),
      VariablesGlobalesCoches::coche_seleccionado);
  return p && p->fijada_en_carrera ? p : nullptr;
}

// Each check mends the selection and says what it found, or says nothing.
std::string ComprobarClase() {
  // Index 0 stands for a class that is not recognised, so real classes start at 1.
  if (VariablesGlobalesCoches::IndiceClase(VariablesGlobalesCoches::tipo_clase_seleccionada) != 0) return {};
  // Copied before the mend, so that the message names the rejected value and not its replacement.
  const auto clase = static_cast<int32_t>(VariablesGlobalesCoches::tipo_clase_seleccionada);
  VariablesGlobalesCoches::tipo_clase_seleccionada = TipoClase::cuatro;
  return "no class " + std::to_string(clase) + " (class 4 instead)";
}

std::string ComprobarCoche() {
  const int32_t clase = VariablesGlobalesCoches::IndiceClase(VariablesGlobalesCoches::tipo_clase_seleccionada);
  const int32_t coche = VariablesGlobalesCoches::coche_seleccionado;
  // Valid cars run from 0 to the class's count less one: in a class of 5, car 4 passes and car 5
  // becomes car 0.
  if (coche >= 0 && coche < VariablesGlobalesCoches::GetNumeroCochesClase(clase)) return {};
  VariablesGlobalesCoches::coche_seleccionado = 0;
  return "no car " + std::to_string(coche) + " in class " + std::to_string(clase) + " (car 0 instead)";
}

// Free drive has no challenge to look up.
std::string ComprobarDesafio() {
  const int32_t desafio = VariablesGlobales::desafio_activo;
  if (VariablesGlobales::tipo_modo_desafio == TipoModoDesafio::libre ||
      (desafio >= 0 && desafio < CatalogoDesafios::desafios_por_clase)) {
    return {};
  }
  VariablesGlobales::desafio_activo = 0;
  return "no challenge " + std::to_string(desafio) + " (challenge 0 instead)";
}

}  // namespace

void ConfiguradorPartida::ComprobarSeleccion() {
  std::string hallado;
  // A braced list is evaluated left to right, and that order is needed: the car is checked against
  // the number of cars in its class, so the class must be mended first.
  for (const std::string& falta : {ComprobarClase(), ComprobarCoche(), ComprobarDesafio()}) {
    if (!falta.empty()) hallado += (hallado.empty() ? "" : ", ") + falta;
  }
  if (!hallado.empty()) platform::Log::Line("race set-up: the selection names " + hallado);
}

void ConfiguradorPartida::OnCreate() {
  CrearCochePlayer();
  // Has to follow the player's car, whose parameters the opponents' power is based on.
  if (VariablesGlobales::tipo_modo_desafio == TipoModoDesafio::versus) CrearCochesIA();
}

void ConfiguradorPartida::CrearCochePlayer() {
  EstablecerCoche();
  puntos_instanciar_coche = platform::Objects::Find("PuntoInstanciarPlayer");
  if (!puntos_instanciar_coche || prefab_coche_player.empty()) return;
  player = platform::Objects::Instantiate(prefab_coche_player, puntos_instanciar_coche->transform().Position(),
                                          puntos_instanciar_coche->transform().Rotation());
  script_parametros_coche = player ? player->GetComponent<ParametrosCoche>() : nullptr;
  if (!script_parametros_coche) return;
  // The nitro divisor comes from the base divisor, so upgrades raise the normal one only.
  EstablecerPotenciaCochePlayer();
  // Must come last: setting the power may overwrite the divisor, which would lose the levels added
  // here.
  AplicarMejorasCochePlayer();
}

void ConfiguradorPartida::CrearCochesIA() {
  for (int i = 0; i < kNumeroCochesIA; ++i) {
    array_puntos_instanciar_coches_ia[i] = platform::Objects::Find("PuntoInstanciarIA" + std::to_string(i));
  }
  for (int i = 0; i < kNumeroCochesIA; ++i) {
    const platform::SceneObject* punto = array_puntos_instanciar_coches_ia[i];
    // An opponent without a spawn point leaves its slot null; the others keep their own index, and
    // with it their lane, name and material.
    if (!punto) continue;
    array_coches_ia[i] =
        platform::Objects::Instantiate(kPlantillaCocheIA, punto->transform().Position(), punto->transform().Rotation());
  }
  for (int i = 0; i < kNumeroCochesIA; ++i) {
    platform::SceneObject* coche = array_coches_ia[i].get();
    if (!coche) continue;
    array_scripts_control_coches_ia[i] = coche->GetComponent<ControlCocheIA>();
    if (ControlCocheIA* driver = array_scripts_control_coches_ia[i].get()) driver->SetCarril(i);
    coche->SetName("PlayerIA_" + std::to_string(i));
  }
  EstablecerEngineTorqueIA();
  EstablecerMaterialesIA();
}

void ConfiguradorPartida::EstablecerCoche() { PlantillasCochesPlayer::ElegirSeleccionada(prefab_coche_player); }

void ConfiguradorPartida::EstablecerPotenciaCochePlayer() {
  if (!script_parametros_coche) return;
  if (const PotenciaCoche* potencia = PotenciaSeleccionada()) {
    script_parametros_coche->SetEngineTorque(potencia->engine_torque);
    script_parametros_coche->SetDivisorDrag(potencia->divisor_drag);
  }
  // Read back from the car, so the nitro divisor is right whether or not a row was written above.
  const float divisor_drag = script_parametros_coche->GetDivisorDrag();
  script_parametros_coche->SetDivisorDragNitro(PotenciasCoches::DivisorDragNitro(divisor_drag));
}

void ConfiguradorPartida::AplicarMejorasCochePlayer() {
  if (!script_parametros_coche) return;
  const int32_t clase = VariablesGlobalesCoches::IndiceClase(VariablesGlobalesCoches::tipo_clase_seleccionada);
  int32_t niveles = 0;
  // The store answers only with levels a car can buy, so the sum stays small and positive.
  for (int32_t mejora = 0; mejora < CatalogoCoches::mejoras_por_coche; ++mejora) {
    niveles += VariablesGlobalesCoches::GetNivelMejoraCoche(clase, VariablesGlobalesCoches::coche_seleccionado, mejora);
  }
  // Each level adds 1 to the divisor: levels 2 and 3 turn 100 into 105. It adds to the current
  // value, so a second call would count the upgrades twice.
  script_parametros_coche->SetDivisorDrag(script_parametros_coche->GetDivisorDrag() + static_cast<float>(niveles));
}

// Without the player's parameters there is nothing to scale from, and the opponents keep their own
// values.
void ConfiguradorPartida::EstablecerEngineTorqueIA() {
  if (!script_parametros_coche) return;
  // The divisor already includes the player's upgrades, so these raise the opponents' divisors
  // too. With torque 500 and divisor 105, the first row draws from 600 to 700 with divisor 205,
  // the last from 450 to 500 with divisor 105.
  const float t = script_parametros_coche->GetEngineTorque(), d = script_parametros_coche->GetDivisorDrag();
  struct Potencia {
    float desde, hasta, divisor_drag;  // torque drawn between the two, both included
  };
  // In kOrdenPotencia's order, which is the order the draws are made in.
  const Potencia potencias[kNumeroCochesIA] = {
      {t + 100, t + 200, d + 100},
      {t + 50, t + 100, d + 50},
      {t, t + 50, d + 25},
      {t - 50, t, d},
  };
  for (size_t k = 0; k < kOrdenPotencia.size(); ++k) {
    const Potencia& p = potencias[k];
    // Drawn before looking for the driver, so a missing opponent still uses up its draw and the
    // others get the same numbers from the same random sequence. The cast drops the fraction.
    const auto torque = static_cast<int>(platform::Random::Range(p.desde, p.hasta));
    // The row is the strength rank and kOrdenPotencia gives the opponent that takes it, so
    // strength need not follow the spawn order.
    if (ControlCocheIA* driver = array_scripts_control_coches_ia[static_cast<size_t>(kOrdenPotencia[k])].get()) {
      driver->SetEngineTorque(torque);
      driver->SetDivisorDrag(static_cast<int>(p.divisor_drag));
    }
  }
}

void ConfiguradorPartida::EstablecerMaterialesIA() {
  for (int i = 0; i < kNumeroCochesIA; ++i) array_materiales_ia[i] = platform::Resources::Get<platform::Material>(MaterialIA(i));
  for (int i = 0; i < kNumeroCochesIA; ++i) {
    platform::SceneObject* coche = array_coches_ia[i].get();
    platform::Transform* carroceria = coche ? coche->transform().Find(kCarroceriaIA) : nullptr;
    auto* renderer = carroceria ? carroceria->object().GetComponent<platform::MeshRenderer>() : nullptr;
    // If the car, its body, the renderer or the material is missing, the opponent keeps the look
    // of its template.
    if (renderer && array_materiales_ia[i]) renderer->SetSharedMaterial(array_materiales_ia[i]);
  }
}
