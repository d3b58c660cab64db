/*
 * Keeps a registry of the living RedMundo components, which the constructor joins and the
 * destructor leaves, and finds a scenario's road network through it. DelEscenario tries the
 * authored worlds first and falls back on the generated map. An authored world's network is read
 * from its hierarchy again at each call, so callers get their own copy.
 */
#include "world/RedMundo.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Transform.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "world/GestionadorCiudades.h"

namespace {

// Every RedMundo alive: a scenario root may still be switched off when its course is laid.
std::vector<const RedMundo*>& Vivos() {
  // Built on first use, so even a RedMundo constructed during static initialisation finds the list
  // ready.
  static std::vector<const RedMundo*> vivos;
  return vivos;
}

bool EscenarioGenerado(TipoEscenarioDesafio e) {
  return e == TipoEscenarioDesafio::ciudad || e == TipoEscenarioDesafio::ciudad_esqueleto ||
         e == TipoEscenarioDesafio::deposito_contenedores;
}

}  // namespace

RedMundo::RedMundo() { Vivos().push_back(this); }

RedMundo::~RedMundo() { std::erase(Vivos(), this); }

RedViaria RedMundo::GetRedViaria() const { return RedViaria::Desde(transform()); }

TipoEscenarioDesafio RedMundo::EscenarioActual() {
  return VariablesGlobales::tipo_modo_desafio == TipoModoDesafio::libre
             ? VariablesGlobales::tipo_escenario_modo_libre
             : VariablesGlobales::GetEscenarioDesafio(VariablesGlobalesCoches::tipo_clase_seleccionada,
                                                      VariablesGlobales::desafio_activo);
}

const RedMundo* RedMundo::Buscar(TipoEscenarioDesafio escenario) {
  const std::vector<const RedMundo*>& vivos = Vivos();
  // The constructor appends, so searching from the back meets the newest match first.
  auto it = std::find_if(vivos.rbegin(), vivos.rend(), [&](const RedMundo* r) { return r->escenario == escenario; });
  return it == vivos.rend() ? nullptr : *it;
}

RedViaria RedMundo::DelEscenario(TipoEscenarioDesafio escenario, const GestionadorCiudades* generado) {
  if (const RedMundo* propio = Buscar(escenario)) return propio->GetRedViaria();
  // A null generado gives the empty network, even for a generated scenario.
  if (EscenarioGenerado(escenario) && generado) return generado->GetRedViaria();
  return {};
}
