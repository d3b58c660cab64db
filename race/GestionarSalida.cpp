#include "race/GestionarSalida.h"

namespace {

// How long the cars wait on the grid while the mode's message shows.
constexpr double kEsperaSalida = 6.0;

}  // namespace

void GestionarSalida::OnStart() { StartSequence(Salida()); }

// The mode's start message belongs here too; it appears once the race HUD (GUICarrera)
// exists on this object.
platform::Sequence GestionarSalida::Salida() {
  salida_permitida = false;
  co_await platform::WaitSeconds(kEsperaSalida);
  salida_permitida = true;
}
