#include "state/VariablesGlobales.h"

#include "platform/store/Preferences.h"
#include "state/CatalogoDesafios.h"
#include "state/ClavesPreferencias.h"

namespace {

// A fresh installation shows English until the player picks a language.
constexpr int32_t kIdiomaDefecto = 1;

platform::PreferencesStore& Store() { return platform::Preferences::Get(); }

}  // namespace

int32_t VariablesGlobales::GetCreditos() { return Store().GetInt(ClavesPreferencias::creditos, 0); }

void VariablesGlobales::SetCreditos(int32_t creditos) {
  Store().SetInt(ClavesPreferencias::creditos, creditos);
}

int32_t VariablesGlobales::GetFichas() { return Store().GetInt(ClavesPreferencias::fichas, 0); }

void VariablesGlobales::SetFichas(int32_t fichas) { Store().SetInt(ClavesPreferencias::fichas, fichas); }

int32_t VariablesGlobales::GetControlSeleccionadoGuardado() {
  return Store().GetInt(ClavesPreferencias::control, 0);
}

void VariablesGlobales::SetControlSeleccionadoGuardado(int32_t i) {
  Store().SetInt(ClavesPreferencias::control, i);
  control_seleccionado = i;
}

int32_t VariablesGlobales::GetIdiomaSeleccionadoGuardado() {
  return Store().GetInt(ClavesPreferencias::idioma, kIdiomaDefecto);
}

void VariablesGlobales::SetIdiomaSeleccionadoGuardado(int32_t i) {
  Store().SetInt(ClavesPreferencias::idioma, i);
}

void VariablesGlobales::SetIdiomaEstablecido() { Store().SetInt(ClavesPreferencias::idioma_establecido, 1); }

bool VariablesGlobales::GetIdiomaEstablecido() {
  return Store().GetInt(ClavesPreferencias::idioma_establecido, 0) != 0;
}

bool VariablesGlobales::GetDesafioDesbloqueado(TipoClase clase, int32_t indice_desafio) {
  return Store().GetInt(ClavesPreferencias::DesafioDesbloqueado(clase, indice_desafio), 0) != 0;
}

void VariablesGlobales::SetDesbloquearDesafio(TipoClase clase, int32_t indice_desafio) {
  Store().SetInt(ClavesPreferencias::DesafioDesbloqueado(clase, indice_desafio), 1);
}

int32_t VariablesGlobales::GetEstrellasConseguidasDesafios(TipoClase clase, int32_t indice_desafio) {
  return Store().GetInt(ClavesPreferencias::EstrellasConseguidasDesafio(clase, indice_desafio), 0);
}

void VariablesGlobales::SetEstrellasConseguidasDesafios(TipoClase clase, int32_t indice_desafio,
                                                        int32_t estrellas_conseguidas) {
  Store().SetInt(ClavesPreferencias::EstrellasConseguidasDesafio(clase, indice_desafio),
                 estrellas_conseguidas);
}

TipoModoDesafio VariablesGlobales::GetModoDesafio(TipoClase clase, int32_t indice_desafio) {
  const FilaDesafio* fila = CatalogoDesafios::Buscar(clase, indice_desafio);
  return fila ? fila->modo : TipoModoDesafio::objetivo_cronometrado;
}

TipoEscenarioDesafio VariablesGlobales::GetEscenarioDesafio(TipoClase clase, int32_t indice_desafio) {
  const FilaDesafio* fila = CatalogoDesafios::Buscar(clase, indice_desafio);
  return fila ? fila->escenario : TipoEscenarioDesafio::ciudad;
}

std::array<int32_t, 2>& VariablesGlobales::GetDistanciasDesafio(TipoClase clase, int32_t indice_desafio) {
  if (const FilaDesafio* fila = CatalogoDesafios::Buscar(clase, indice_desafio)) {
    array_distancias_desafios = {fila->distancia_0, fila->distancia_1};
  }
  return array_distancias_desafios;
}

void VariablesGlobales::EstablecerEscenarioModoLibre(int32_t indice) {
  if (const auto escenario = CatalogoDesafios::EscenarioModoLibre(indice)) {
    tipo_escenario_modo_libre = *escenario;
  }
}
