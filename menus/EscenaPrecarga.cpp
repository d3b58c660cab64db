/*
 * Prepares the pre-race screen and hands over to the race: OnStart hides the loading caption,
 * fills in the stars and registers the continue button, whose press asks for the city scene;
 * AlEmpezarCarga then brings the caption back.
 */
#include "menus/EscenaPrecarga.h"

#include "menus/Escenas.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/scene/SceneObject.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"

void EscenaPrecarga::OnStart() {
  if (gui_cargando_escena) gui_cargando_escena->SetActive(false);
  EstablecerEstrellasConseguidas();
  botones_.Anadir({boton_continuar, [this] {
                     CargarEscena(Escenas::ciudad);
                     boton_continuar->object().SetActive(false);
                   }});
}

void EscenaPrecarga::EstablecerEstrellasConseguidas() {
  const bool libre = VariablesGlobales::tipo_modo_desafio == TipoModoDesafio::libre;
  const int32_t s = VariablesGlobales::GetEstrellasConseguidasDesafios(VariablesGlobalesCoches::tipo_clase_seleccionada,
                                                                      VariablesGlobales::desafio_activo);
  for (size_t k = 0; k < array_estrellas_conseguidas.size(); ++k) {
    platform::ScreenImage* hueco = array_estrellas_conseguidas[k];
    if (!hueco) continue;
    if (libre) hueco->object().SetActive(false);
    // With s = 2, slots 0 and 1 take the earned texture and slot 2 keeps its own. In a free drive
    // the slots are already hidden.
    if (static_cast<int32_t>(k) < s) hueco->texture = estrella_normal;
  }
}

void EscenaPrecarga::AlEmpezarCarga() {
  if (gui_cargando_escena) gui_cargando_escena->SetActive(true);
}
