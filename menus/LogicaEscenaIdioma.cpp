/*
 * The language index ties this screen together: it picks the button, its border and the value
 * handed to TextoJuego. OnStart registers the presses with botones_, then shows whatever
 * AplicarIdiomaGuardado returns. A press runs ActivarBordeSeleccionIdioma, which stores and
 * applies the index before it redraws the labels and the border.
 */
#include "menus/LogicaEscenaIdioma.h"

#include "menus/EscenaPresentacion.h"
#include "menus/Escenas.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/scene/SceneObject.h"
#include "state/VariablesGlobales.h"
#include "text/TextoEscenaIdiomas.h"
#include "text/TextoJuego.h"

namespace {
constexpr int kGrupoIdiomas = 0;
}

void LogicaEscenaIdioma::OnStart() {
  botones_.Anadir({boton_guardar,
                   [this] {
                     VariablesGlobales::SetIdiomaEstablecido();
                     CargarEscena(Escenas::menu_principal);
                   },
                   [this] { return !cargando_escena; }});
  for (size_t i = 0; i < array_botones_idiomas.size(); ++i) {
    // Each press captures i by value, since it runs after this loop has ended.
    botones_.Anadir({array_botones_idiomas[i],
                     [this, i] {
                       ActivarSonidoBoton();
                       ActivarBordeSeleccionIdioma(static_cast<int>(i));
                     },
                     {},
                     kGrupoIdiomas});
  }
  // A stored value that names no language leaves the borders and the texts as they are.
  const int guardado = EscenaPresentacion::AplicarIdiomaGuardado();
  if (guardado >= 0) MostrarBorde(guardado);
  RefrescarTextos();
}

void LogicaEscenaIdioma::ActivarBordeSeleccionIdioma(int indice) {
  VariablesGlobales::SetIdiomaSeleccionadoGuardado(indice);
  TextoJuego::EstablecerIdioma(indice);
  RefrescarTextos();
  MostrarBorde(indice);
}

// Also switches the other borders off, so at most one shows: with two borders, indice 1 turns
// border 0 off and border 1 on.
void LogicaEscenaIdioma::MostrarBorde(int indice) {
  for (size_t i = 0; i < array_bordes_seleccion_idiomas.size(); ++i) {
    if (platform::ScreenImage* borde = array_bordes_seleccion_idiomas[i]) {
      borde->object().SetActive(static_cast<int>(i) == indice);
    }
  }
}

void LogicaEscenaIdioma::RefrescarTextos() {
  if (script_texto_escena_idiomas) script_texto_escena_idiomas->EstablecerTexto();
}
