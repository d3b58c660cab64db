// The paint panel of the car selection: the body and rim buttons choose what the palette
// paints (a frame rings the chosen one), a touch on a swatch paints it at once and frames
// the swatch, and two buttons choose the tyres' tread. Every choice is the shown car's,
// free and stored at once; ModificacionesEsteticasCoche repaints the car.
#pragma once

#include <array>
#include <vector>

#include "menus/ScriptMenu.h"

namespace platform {
class ScreenImage;
}
class EscenaSeleccionCoche;
class ModificacionesEsteticasCoche;

class LogicaModificacionesCoche : public ScriptMenu {
 public:
  platform::ScreenImage* boton_modificar_carroceria = nullptr;
  platform::ScreenImage* boton_modificar_llantas = nullptr;
  platform::ScreenImage* boton_cambiar_textura_neumatico_0 = nullptr;
  platform::ScreenImage* boton_cambiar_textura_neumatico_1 = nullptr;
  bool modificar_carroceria = false;
  bool modificar_llantas = false;
  // A frame per palette colour, laid over its swatch; its rectangle is the swatch's touch
  // area whether it shows or not (a hidden frame is a disabled picture on an active object).
  std::vector<platform::ScreenImage*> array_bordes_seleccion_colores;
  std::array<platform::ScreenImage*, 2> array_bordes_seleccion_partes_coche{};  // body, rims
  ModificacionesEsteticasCoche* script_modificaciones_esteticas_coche = nullptr;
  EscenaSeleccionCoche* script_escena_seleccion_coche = nullptr;

  void OnStart() override;

  // Paint the body (`carroceria`) or else the rims (`llanta`), framing the car's colour of it.
  void ActivarBordeSeleccionColoresInicio(bool carroceria, bool llanta);
  // Paints the part being painted with palette colour `indice`.
  void ActivarBordeSeleccionColores(int indice);

 private:
  void OcultarBordesColores();
  void MostrarBorde(platform::ScreenImage* borde, bool visible);
  void MostrarBordeColor(int indice);
  void CambiarTexturaNeumaticos(int indice_textura);
};
