/*
 * Shows the subtitle for kDuracion seconds in a sequence begun at OnStart, then leaves through
 * Continuar, which picks the next scene by whether a language has been established.
 */
#include "menus/EscenaPresentacion.h"

#include "menus/Escenas.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "state/VariablesGlobales.h"
#include "text/TextoJuego.h"

void EscenaPresentacion::OnCreate() {
  AjustarGUI();
  platform::Time::SetTargetFrameRate(kFotogramasPorSegundo);
}

void EscenaPresentacion::OnStart() { StartSequence(Presentar()); }

void EscenaPresentacion::AjustarGUI() {
  if (subtitulo) subtitulo->text = TextoJuego::desarrollador_independiente;
}

platform::Sequence EscenaPresentacion::Presentar() {
  co_await platform::WaitSeconds(kDuracion);
  Continuar(Escenas::menu_principal);
}

int EscenaPresentacion::AplicarIdiomaGuardado() {
  const int idioma = VariablesGlobales::GetIdiomaSeleccionadoGuardado();
  if (idioma != 0 && idioma != 1) return -1;
  TextoJuego::EstablecerIdioma(idioma);
  return idioma;
}

// The result of AplicarIdiomaGuardado is not needed: a stored value other than 0 or 1 leaves the
// language as it is and the scene still loads.
void EscenaPresentacion::Continuar(const char* con_idioma) {
  if (!VariablesGlobales::GetIdiomaEstablecido()) {
    platform::Scenes::Load(Escenas::idioma);
    return;
  }
  AplicarIdiomaGuardado();
  platform::Scenes::Load(con_idioma);
}
