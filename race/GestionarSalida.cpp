/*
 * Runs the start as one sequence launched from OnStart: it closes the gate, shows the mode's
 * message, waits six seconds and opens the gate. SegundosParaSalida reads the flag and the
 * deadline that the sequence sets just before its wait.
 */
#include "race/GestionarSalida.h"

#include <algorithm>

#include "hud/GUICarrera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "state/VariablesGlobales.h"
#include "text/TextoJuego.h"

namespace {

// How long the cars wait on the grid while the mode's message shows.
constexpr double kEsperaSalida = 6.0;
constexpr float kDuracionMensajeSalida = 3.0f;

}  // namespace

void GestionarSalida::OnStart() { StartSequence(Salida()); }

double GestionarSalida::SegundosParaSalida() const {
  if (salida_permitida) return 0;
  // Game time can pass the deadline before the sequence resumes and sets the flag; the clamp then
  // gives 0 instead of a negative number. Two seconds into the wait the result is 4.
  return std::max(0.0, hora_salida_ - platform::Time::GameTime());
}

platform::Sequence GestionarSalida::Salida() {
  script_informacion_gui_carrera = object().GetComponent<GUICarrera>();
  salida_permitida = false;
  if (GUICarrera* gui = script_informacion_gui_carrera) {
    // Free drive has no goal to announce.
    switch (VariablesGlobales::tipo_modo_desafio) {
      case TipoModoDesafio::versus:
        gui->MostrarNuevoMensaje(TextoJuego::mensaje_inicio_partida_1, kDuracionMensajeSalida);
        break;
      case TipoModoDesafio::objetivo_cronometrado:
        gui->MostrarNuevoMensaje(TextoJuego::mensaje_inicio_partida_0, kDuracionMensajeSalida);
        break;
      case TipoModoDesafio::libre:
        break;
    }
  }
  hora_salida_ = platform::Time::GameTime() + kEsperaSalida;
  co_await platform::WaitSeconds(kEsperaSalida);
  salida_permitida = true;
}
