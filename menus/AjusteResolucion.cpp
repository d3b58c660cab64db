/*
 * Keeps a stored percentage and turns it into the scale the resolution scaler takes. Elegir writes
 * the percentage and Aplicar reads it back through Guardada, so the store must come before the
 * apply.
 */
#include "menus/AjusteResolucion.h"

#include <algorithm>
#include <optional>

#include "platform/render/ResolutionScaler.h"
#include "platform/store/Preferences.h"
#include "state/ClavesPreferencias.h"
#include "text/TextoJuego.h"

int32_t AjusteResolucion::Guardada() {
  const int32_t guardada = ClavesPreferencias::LeerEntero(ClavesPreferencias::escala_resolucion, kAutomatica, {0, 100});
  return std::find(kOpciones.begin(), kOpciones.end(), guardada) != kOpciones.end() ? guardada : kAutomatica;
}

void AjusteResolucion::Elegir(int32_t porcentaje) {
  platform::Preferences::Get().SetInt(ClavesPreferencias::escala_resolucion, porcentaje);
  Aplicar();
}

void AjusteResolucion::Aplicar() {
  const int32_t p = Guardada();
  // The float divisor keeps the fraction: 85 gives 0.85, where an integer division would give 0.
  platform::ResolutionScaler::Choose(p == kAutomatica ? std::nullopt : std::optional<float>(p / 100.0f));
}

int32_t AjusteResolucion::Siguiente(int32_t porcentaje) {
  const auto it = std::find(kOpciones.begin(), kOpciones.end(), porcentaje);
  // 100 leads to 85, and both 70 and an unlisted value lead to the front, kAutomatica.
  return it == kOpciones.end() || it + 1 == kOpciones.end() ? kOpciones.front() : *(it + 1);
}

std::string AjusteResolucion::Texto(int32_t porcentaje) {
  const std::string valor = porcentaje == kAutomatica ? TextoJuego::resolucion_automatica : std::to_string(porcentaje) + " %";
  return TextoJuego::ajuste_resolucion + ": " + valor;
}
