/*
 * Wires the paint panel's buttons to the stored choices and to the painter. A part button switches
 * two flags, a swatch then sends its index to ModificacionesEsteticasCoche for the flagged part,
 * and the tyre buttons reach the painter without looking at the flags. Colour frames come from the
 * index stored for the class and car that the selection scene reports, or from the swatch just
 * pressed.
 */
#include "menus/LogicaModificacionesCoche.h"

#include "menus/EscenaSeleccionCoche.h"
#include "menus/ModificacionesEsteticasCoche.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/scene/SceneObject.h"
#include "state/VariablesGlobalesCoches.h"

using VGC = VariablesGlobalesCoches;

namespace {

constexpr int kGrupoColores = 0;

}  // namespace

// Press order: the part buttons, the tyre buttons, then every swatch under the touch
// (while the body button is up).
void LogicaModificacionesCoche::OnStart() {
  botones_.Anadir({boton_modificar_carroceria, [this] {
                     ActivarBordeSeleccionColoresInicio(true, false);
                     ActivarSonidoBoton();
                   }});
  botones_.Anadir({boton_modificar_llantas, [this] {
                     ActivarBordeSeleccionColoresInicio(false, true);
                     ActivarSonidoBoton();
                   }});
  botones_.Anadir({boton_cambiar_textura_neumatico_0, [this] { CambiarTexturaNeumaticos(0); }});
  botones_.Anadir({boton_cambiar_textura_neumatico_1, [this] { CambiarTexturaNeumaticos(1); }});
  // Passed on as a function rather than a value, since the button can be hidden or shown after
  // this runs; a missing body button counts as hidden.
  const auto carroceria_visible = [this] {
    return boton_modificar_carroceria && boton_modificar_carroceria->object().ActiveInHierarchy();
  };
  for (size_t i = 0; i < array_bordes_seleccion_colores.size(); ++i) {
    // Each handler keeps its own copy of the index, as the loop variable is gone when a press
    // comes. That copy is stored as the palette colour, so frame 3 must lie over colour 3.
    const int indice = static_cast<int>(i);
    botones_.Anadir({array_bordes_seleccion_colores[i],
                     [this, indice] {
                       ActivarSonidoBoton();
                       ActivarBordeSeleccionColores(indice);
                     },
                     carroceria_visible, kGrupoColores});
  }
  OcultarBordesColores();
  MostrarBorde(array_bordes_seleccion_partes_coche[0], true);
  MostrarBorde(array_bordes_seleccion_partes_coche[1], false);
  // Without the selection scene there is no car to ask, and the palette starts unframed.
  if (script_escena_seleccion_coche) {
    MostrarBordeColor(VGC::GetIndiceColorCarroceriaCoche(script_escena_seleccion_coche->GetIndiceClaseActual(),
                                                          script_escena_seleccion_coche->GetIndiceCocheActual()));
  }
}

// The body wins when both arguments are true, because the rims flag is set from !carroceria. With
// both false the colour frames are cleared, while the flags and the part frames stay as they were.
void LogicaModificacionesCoche::ActivarBordeSeleccionColoresInicio(bool carroceria, bool llanta) {
  OcultarBordesColores();
  if (!carroceria && !llanta) return;
  modificar_carroceria = carroceria;
  modificar_llantas = !carroceria;
  MostrarBorde(array_bordes_seleccion_partes_coche[0], modificar_carroceria);
  MostrarBorde(array_bordes_seleccion_partes_coche[1], modificar_llantas);
  // The flags have already changed here, so without a scene the next swatch still goes to the new
  // part; only the colour frame is missing.
  if (!script_escena_seleccion_coche) return;
  const int clase = script_escena_seleccion_coche->GetIndiceClaseActual();
  const int coche = script_escena_seleccion_coche->GetIndiceCocheActual();
  MostrarBordeColor(modificar_carroceria ? VGC::GetIndiceColorCarroceriaCoche(clase, coche)
                                         : VGC::GetIndiceColorLlantasCoche(clase, coche));
}

// Storing comes before painting because the painter's Establecer calls take no colour: they read
// back the stored index, and in the other order the car would get its previous paint.
void LogicaModificacionesCoche::ActivarBordeSeleccionColores(int indice) {
  OcultarBordesColores();
  if (ModificacionesEsteticasCoche* pintor = script_modificaciones_esteticas_coche) {
    if (modificar_carroceria) {
      pintor->GuardarColorCarroceria(indice);
      pintor->EstablecerColorCarroceria();
    } else if (modificar_llantas) {
      pintor->GuardarColorLlantas(indice);
      pintor->EstablecerColorLlantas();
    }
  }
  MostrarBordeColor(indice);
}

void LogicaModificacionesCoche::OcultarBordesColores() {
  for (platform::ScreenImage* borde : array_bordes_seleccion_colores) MostrarBorde(borde, false);
}

void LogicaModificacionesCoche::MostrarBorde(platform::ScreenImage* borde, bool visible) {
  if (borde) borde->SetEnabled(visible);
}

// A stored index past the palette frames nothing.
void LogicaModificacionesCoche::MostrarBordeColor(int indice) {
  // With 8 frames, indices 0 to 7 pass while -1 or 8 returns here, leaving the palette unframed,
  // since the callers have hidden every frame first.
  if (indice < 0 || static_cast<size_t>(indice) >= array_bordes_seleccion_colores.size()) return;
  MostrarBorde(array_bordes_seleccion_colores[static_cast<size_t>(indice)], true);
}

// The tread is stored before it is applied, as with the colours. Frames and part flags stay
// untouched, so the tyres can be changed in the middle of painting the rims.
void LogicaModificacionesCoche::CambiarTexturaNeumaticos(int indice_textura) {
  if (ModificacionesEsteticasCoche* pintor = script_modificaciones_esteticas_coche) {
    pintor->GuardarTexturaNeumaticos(indice_textura);
    pintor->EstablecerTexturaNeumaticos();
  }
  ActivarSonidoBoton();
}
