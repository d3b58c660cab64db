#include "hud/BarrasEstadoCoche.h"

#include <cfloat>
#include <cstdio>
#include <string>

#include "platform/math/Math.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Time.h"
#include "state/VariablesGlobalesCoches.h"

namespace {

// How each figure shows: its bar is the figure times escala units (of the background's
// 100), each upgrade level adds one unit to the upgrade bar and `incremento` to the readout.
struct Parametro {
  float escala;
  float incremento;
  const char* prefijo;
  const char* unidad;
};

constexpr Parametro kFiguras[BarrasEstadoCoche::kParametros] = {
    {0.25f, 1.0f, "+- ", " Km/h"},  // top speed
    {10.1f, 0.03f, "", " sec"},     // acceleration
    {22.2f, 2.0f, "", " t"},        // grip
    {0.8f, 1.5f, "", " mts"},       // nitro
};

// The shortest plain form of a figure: no trailing zeros (3.5, 258), and no more digits
// than a float keeps, so 6.5 + 3 x 0.03 reads 6.59 and not 6.5900002.
std::string DecimalCorto(float v) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.*g", FLT_DIG, static_cast<double>(v));
  return texto;
}

// The goal of a bar, in units.
float Objetivo(int clase, int coche, int p, bool con_mejoras) {
  const float base = VariablesGlobalesCoches::ModificadoresParametrosCoche(clase, coche, p) * kFiguras[p].escala;
  if (!con_mejoras) return base;
  return base + static_cast<float>(VariablesGlobalesCoches::GetNivelMejoraCoche(clase, coche, p));
}

}  // namespace

void BarrasEstadoCoche::OnStart() {
  iniciado_ = true;
  StartSequence(Iniciar());
}

// The bars wait a moment before they grow, so the panel is on screen to see it.
platform::Sequence BarrasEstadoCoche::Iniciar() {
  if (const platform::ScreenImage* fondo = fondo_barra_velocidad_maxima_coche) {
    factor_conversion = fondo->pixel_inset.width / 100;
  }
  ReescalarBarras();
  co_await platform::WaitSeconds(0.5);
  escalar_barras = true;
}

// Hiding the panel during the start wait stops that wait; the bars would never grow, so
// showing it again begins it afresh.
void BarrasEstadoCoche::OnEnable() {
  ReescalarBarras();
  if (iniciado_ && !escalar_barras && RunningSequences() == 0) StartSequence(Iniciar());
}

void BarrasEstadoCoche::SetDatosCoche(int i_clase, int i_coche) {
  indice_clase = i_clase;
  indice_coche = i_coche;
  EstablecerHUDNumericoBarrasEstadoCoche(i_clase, i_coche);
}

void BarrasEstadoCoche::EstablecerHUDNumericoBarrasEstadoCoche(int clase, int coche) {
  for (int p = 0; p < kParametros; ++p) {
    const int nivel = VariablesGlobalesCoches::GetNivelMejoraCoche(clase, coche, p);
    array_hud_numerico_barras_estado[p] = nivel;
    platform::ScreenText* lectura = array_guitex_hud_numerico_barras_estado[p];
    if (!lectura) continue;
    const Parametro& parametro = kFiguras[p];
    const float valor = VariablesGlobalesCoches::ModificadoresParametrosCoche(clase, coche, p);
    const float con_mejoras = valor + static_cast<float>(nivel) * parametro.incremento;
    lectura->text = parametro.prefijo + DecimalCorto(con_mejoras) + parametro.unidad;
  }
}

void BarrasEstadoCoche::ReescalarBarras() {
  for (platform::ScreenImage* barra : Barras()) {
    if (barra) barra->pixel_inset.width = 0;
  }
}

// The goals are read afresh each frame, so a new car or a bought level shows at once.
void BarrasEstadoCoche::OnUpdate() {
  if (!escalar_barras) return;
  const float f = platform::math::Clamp01(smooth * platform::Time::DeltaTime());
  const auto barras = Barras();
  for (int i = 0; i < 2 * kParametros; ++i) {
    size_barra_objetivo = Objetivo(indice_clase, indice_coche, i % kParametros, i >= kParametros);
    if (platform::ScreenImage* barra = barras[i]) {
      float& ancho = barra->pixel_inset.width;
      ancho += (size_barra_objetivo * factor_conversion - ancho) * f;
    }
  }
}

std::array<platform::ScreenImage*, 2 * BarrasEstadoCoche::kParametros> BarrasEstadoCoche::Barras() const {
  return {barra_velocidad_maxima_coche,        barra_aceleracion_coche,
          barra_agarre_coche,                  barra_nitro_coche,
          barra_velocidad_maxima_coche_mejora, barra_aceleracion_coche_mejora,
          barra_agarre_coche_mejora,           barra_nitro_coche_mejora};
}
