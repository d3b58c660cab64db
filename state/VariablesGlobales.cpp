/*
 * Gives access to the player's stored progress and settings, and to the challenge catalogue.
 * Progress calls build a key with ClavesPreferencias and go straight to the preferences store,
 * with no cached copy, so a read sees the latest write. Reads pass through a range check that
 * falls back to a default. Catalogue calls read constant tables, and two of them also write static
 * fields: the shared distance buffer and the free-mode scenario.
 */
#include "state/VariablesGlobales.h"

#include <algorithm>

#include "platform/math/Math.h"
#include "platform/store/Preferences.h"
#include "state/CatalogoDesafios.h"
#include "state/ClavesPreferencias.h"

namespace {

// A fresh installation shows English until the player picks a language.
constexpr int32_t kIdiomaDefecto = 1;

platform::PreferencesStore& Store() { return platform::Preferences::Get(); }

}  // namespace

int32_t VariablesGlobales::GetCreditos() {
  return ClavesPreferencias::LeerEntero(ClavesPreferencias::creditos, 0, ClavesPreferencias::rango_cantidad);
}

// A balance is never stored below zero, whatever a caller asks.
void VariablesGlobales::SetCreditos(int32_t creditos) {
  Store().SetInt(ClavesPreferencias::creditos, std::max(creditos, 0));
}

// A negative amount spends, but a short balance is not reported: 100 plus -250 is stored as 0.
// Callers must compare the price with GetCreditos first.
void VariablesGlobales::SumarCreditos(int32_t cantidad) {
  SetCreditos(platform::math::SaturatingAdd(GetCreditos(), cantidad));
}

int32_t VariablesGlobales::GetFichas() {
  return ClavesPreferencias::LeerEntero(ClavesPreferencias::fichas, 0, ClavesPreferencias::rango_cantidad);
}

void VariablesGlobales::SetFichas(int32_t fichas) { Store().SetInt(ClavesPreferencias::fichas, std::max(fichas, 0)); }

void VariablesGlobales::SumarFichas(int32_t cantidad) {
  SetFichas(platform::math::SaturatingAdd(GetFichas(), cantidad));
}

int32_t VariablesGlobales::GetCarrerasDisputadas() {
  return ClavesPreferencias::LeerEntero(ClavesPreferencias::carreras_disputadas,
                                        ClavesPreferencias::carreras_disputadas_defecto,
                                        ClavesPreferencias::rango_cantidad);
}

// Saturating matters here: a counter that wrapped to a negative number would fall outside
// rango_cantidad and read as 0 races.
void VariablesGlobales::SumarCarreraDisputada() {
  Store().SetInt(ClavesPreferencias::carreras_disputadas, platform::math::SaturatingAdd(GetCarrerasDisputadas(), 1));
}

int32_t VariablesGlobales::GetControlSeleccionadoGuardado() {
  return ClavesPreferencias::LeerEntero(ClavesPreferencias::control, 0, ClavesPreferencias::rango_booleano);
}

// Updates the store and the in-memory field together, so the running game and the next start
// agree. `i` must be 0 or 1; the read-back treats other values as 0.
void VariablesGlobales::SetControlSeleccionadoGuardado(int32_t i) {
  Store().SetInt(ClavesPreferencias::control, i);
  control_seleccionado = i;
}

int32_t VariablesGlobales::GetIdiomaSeleccionadoGuardado() {
  return ClavesPreferencias::LeerEntero(ClavesPreferencias::idioma, kIdiomaDefecto, ClavesPreferencias::rango_booleano);
}

void VariablesGlobales::SetIdiomaSeleccionadoGuardado(int32_t i) {
  Store().SetInt(ClavesPreferencias::idioma, i);
}

void VariablesGlobales::SetIdiomaEstablecido() { Store().SetInt(ClavesPreferencias::idioma_establecido, 1); }

// Kept apart from the language itself because GetIdiomaSeleccionadoGuardado answers 1 both for a
// missing key and for a stored 1; only this flag tells the two apart.
bool VariablesGlobales::GetIdiomaEstablecido() {
  return ClavesPreferencias::LeerEntero(ClavesPreferencias::idioma_establecido, 0, ClavesPreferencias::rango_booleano) != 0;
}

bool VariablesGlobales::GetDesafioDesbloqueado(TipoClase clase, int32_t indice_desafio) {
  return ClavesPreferencias::LeerEntero(ClavesPreferencias::DesafioDesbloqueado(clase, indice_desafio), 0,
                                        ClavesPreferencias::rango_booleano) != 0;
}

void VariablesGlobales::SetDesbloquearDesafio(TipoClase clase, int32_t indice_desafio) {
  Store().SetInt(ClavesPreferencias::DesafioDesbloqueado(clase, indice_desafio), 1);
}

int32_t VariablesGlobales::GetEstrellasConseguidasDesafios(TipoClase clase, int32_t indice_desafio) {
  return ClavesPreferencias::LeerEntero(ClavesPreferencias::EstrellasConseguidasDesafio(clase, indice_desafio), 0,
                                        ClavesPreferencias::rango_estrellas);
}

// Overwrites whatever was stored, even a better result. A caller that wants to keep the best must
// compare with GetEstrellasConseguidasDesafios first, and pass 0..3.
void VariablesGlobales::SetEstrellasConseguidasDesafios(TipoClase clase, int32_t indice_desafio,
                                                        int32_t estrellas_conseguidas) {
  Store().SetInt(ClavesPreferencias::EstrellasConseguidasDesafio(clase, indice_desafio),
                 estrellas_conseguidas);
}

// The fallback looks just like a real time-trial row, so a caller that needs to know whether the
// challenge exists must check the index itself.
TipoModoDesafio VariablesGlobales::GetModoDesafio(TipoClase clase, int32_t indice_desafio) {
  const FilaDesafio* fila = CatalogoDesafios::Buscar(clase, indice_desafio);
  return fila ? fila->modo : TipoModoDesafio::objetivo_cronometrado;
}

TipoEscenarioDesafio VariablesGlobales::GetEscenarioDesafio(TipoClase clase, int32_t indice_desafio) {
  const FilaDesafio* fila = CatalogoDesafios::Buscar(clase, indice_desafio);
  return fila ? fila->escenario : TipoEscenarioDesafio::ciudad;
}

// Copy the result if it has to outlive the next call. (uno, 0) fills {4060, 0}; a later (uno, 1)
// turns the same array into {2028, 572}, also for whoever still holds the first reference;
// (cuatro, 0) after that leaves {2028, 572}.
std::array<int32_t, 2>& VariablesGlobales::GetDistanciasDesafio(TipoClase clase, int32_t indice_desafio) {
  if (const FilaDesafio* fila = CatalogoDesafios::Buscar(clase, indice_desafio)) {
    array_distancias_desafios = {fila->distancia_0, fila->distancia_1};
  }
  return array_distancias_desafios;
}

// Changes only the scenario, not tipo_modo_desafio. Button 3 selects aeropuerto; button 6 leaves
// the earlier choice in place.
void VariablesGlobales::EstablecerEscenarioModoLibre(int32_t indice) {
  if (const auto escenario = CatalogoDesafios::EscenarioModoLibre(indice)) {
    tipo_escenario_modo_libre = *escenario;
  }
}
