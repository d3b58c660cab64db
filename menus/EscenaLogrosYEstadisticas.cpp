/*
 * Fills the statistics screen in one pass from the saved state. EstablecerTexto writes the three
 * general figures, then one row per class: two "part / whole" totals and a grid of star counts.
 * The static helpers add up a class's stars and cars from the store at every call, keeping no
 * copy, so running the pass again picks up later changes. Text pointers left null are skipped.
 */
#include "menus/EscenaLogrosYEstadisticas.h"

#include <string>

#include "platform/overlay/ScreenText.h"
#include "state/ClavesPreferencias.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "text/FormatoNumeros.h"

using platform::Color;

namespace {

// The whole in each star fraction: the challenges of one class times the most stars one challenge
// can give.
constexpr int32_t kMaximoEstrellasClase =
    static_cast<int32_t>(EscenaLogrosYEstadisticas::kDesafios) * ClavesPreferencias::rango_estrellas.maximo;

// A challenge not yet won stays dim; one with every star shines.
constexpr Color kColorEstrellas[] = {
    {0.55f, 0.58f, 0.64f, 1},
    {1, 1, 1, 1},
    {1, 1, 1, 1},
    {1, 0.76f, 0.16f, 1},
};

std::string Fraccion(int32_t parte, int32_t todo) {
  return FormatoNumeros::Agrupado(parte) + " / " + FormatoNumeros::Agrupado(todo);
}

void Poner(platform::ScreenText* texto, const std::string& valor) {
  if (texto) texto->text = valor;
}

}  // namespace

int32_t EscenaLogrosYEstadisticas::EstrellasClase(TipoClase clase) {
  int32_t total = 0;
  for (size_t i = 0; i < kDesafios; ++i) {
    total += VariablesGlobales::GetEstrellasConseguidasDesafios(clase, static_cast<int32_t>(i));
  }
  return total;
}

// The car store is addressed by the index IndiceClase gives, whereas the star store takes the
// TipoClase itself.
int32_t EscenaLogrosYEstadisticas::CochesConseguidos(TipoClase clase) {
  const int32_t indice_clase = VariablesGlobalesCoches::IndiceClase(clase);
  int32_t conseguidos = 0;
  for (int32_t c = 0; c < VariablesGlobalesCoches::GetNumeroCochesClase(indice_clase); ++c) {
    conseguidos += VariablesGlobalesCoches::GetCocheDesbloqueado(indice_clase, c) ? 1 : 0;
  }
  return conseguidos;
}

void EscenaLogrosYEstadisticas::EstablecerTexto() {
  Poner(guitext_carreras_disputadas, FormatoNumeros::Agrupado(VariablesGlobales::GetCarrerasDisputadas()));
  Poner(guitext_creditos, FormatoNumeros::Agrupado(VariablesGlobales::GetCreditos()));
  Poner(guitext_fichas, FormatoNumeros::Agrupado(VariablesGlobales::GetFichas()));
  // k is the screen row, so the text arrays must be filled in the order of kOrdenClases.
  for (size_t k = 0; k < kClases; ++k) {
    const TipoClase clase = kOrdenClases[k];
    Poner(array_guitext_estrellas_clase[k], Fraccion(EstrellasClase(clase), kMaximoEstrellasClase));
    Poner(array_guitext_coches_clase[k],
          Fraccion(CochesConseguidos(clase),
                   VariablesGlobalesCoches::GetNumeroCochesClase(VariablesGlobalesCoches::IndiceClase(clase))));
    for (size_t i = 0; i < kDesafios; ++i) {
      platform::ScreenText* celda = array_guitext_estrellas_desafios[k][i];
      if (!celda) continue;
      const int32_t estrellas = VariablesGlobales::GetEstrellasConseguidasDesafios(clase, static_cast<int32_t>(i));
      celda->text = std::to_string(estrellas);
      // The count is used directly as the table index, so it has to lie between 0 and 3: 0 picks
      // the dim grey, 3 the gold.
      celda->color = kColorEstrellas[static_cast<size_t>(estrellas)];
    }
  }
}
