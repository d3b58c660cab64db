#include "menus/EscenaMenuInicio.h"

#include "menus/Escenas.h"
#include "platform/scene/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioListener.h"
#include "state/VariablesGlobales.h"

namespace {

constexpr int kFotogramasPorSegundo = 60;

}  // namespace

void EscenaMenuInicio::OnCreate() {
  ScriptMenu::OnCreate();
  platform::Time::SetTargetFrameRate(kFotogramasPorSegundo);
  VariablesGlobales::reproducir_musica_menus = true;
  platform::Time::SetTimeScale(1);
  platform::AudioListener::SetVolume(1);
  VariablesGlobales::recompensa_mas_experiencia = false;
}

// The buttons never overlap, so no touch lies on two of them and the order they are
// listed in only decides which pressed button a lifting finger lets go of: the release
// order.
void EscenaMenuInicio::OnStart() {
  botones_.Anadir({boton_modo_libre, [this] {
                     VariablesGlobales::tipo_modo_desafio = TipoModoDesafio::libre;
                     CargarEscena(Escenas::seleccion_escenario_libre);
                   }});
  // The mode is set later, by the challenge the player picks.
  botones_.Anadir({boton_modo_desafios, [this] { CargarEscena(Escenas::seleccion_grupo_desafios); }});
  botones_.Anadir({boton_logros, [this] { CargarEscena(Escenas::logros_y_estadisticas); }});
  botones_.Anadir({boton_seleccion_idioma, [this] { CargarEscena(Escenas::idioma); }});
  botones_.Anadir({boton_salir, [] { platform::Application::Quit(); }});
}

void EscenaMenuInicio::AlEmpezarCarga() {
  if (gui_loading) gui_loading->SetActive(true);
}
