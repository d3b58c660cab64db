// The painter of the player cars: keeps the palette (the menu's instance stores it), and
// puts every car's stored body colour, rim colour and tyre tread on the car's shared
// materials when its scene starts, so the car on show and the car in the race wear the
// same paint; the paint panel has the shown car repainted after each choice.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/overlay/Texture.h"
#include "platform/scene/Component.h"

namespace platform {
class Material;
class ScreenImage;
}  // namespace platform
class EscenaSeleccionCoche;

class ModificacionesEsteticasCoche : public platform::Component {
 public:
  using Materiales = std::vector<std::shared_ptr<platform::Material>>;

  std::vector<platform::Color> array_colores;  // the palette (the menu's)
  std::vector<platform::ScreenImage*> array_guitextures_seleccion_colores;  // a swatch per colour
  std::array<platform::Texture, 2> array_textura_neumaticos{};          // classes 1 to 3
  std::array<platform::Texture, 2> array_textura_neumaticos_offroad{};  // class 4
  // Each car's materials in car order, per class.
  Materiales array_materiales_carroceria_clase_1, array_materiales_carroceria_clase_2,
      array_materiales_carroceria_clase_3, array_materiales_carroceria_clase_4;
  Materiales array_materiales_llantas_clase_1, array_materiales_llantas_clase_2, array_materiales_llantas_clase_3,
      array_materiales_llantas_clase_4;
  Materiales array_materiales_neumaticos_clase_1, array_materiales_neumaticos_clase_2,
      array_materiales_neumaticos_clase_3, array_materiales_neumaticos_clase_4;
  EscenaSeleccionCoche* script_escena_seleccion_coche = nullptr;  // the car shown (menu only)
  bool es_escena_menu = false;

  void OnStart() override;

  // Store the choice for the car shown.
  void GuardarColorCarroceria(int indice_color);
  void GuardarColorLlantas(int indice_color);
  void GuardarTexturaNeumaticos(int indice_textura);
  // Put the shown car's stored choice on its material.
  void EstablecerColorCarroceria();
  void EstablecerColorLlantas();
  void EstablecerTexturaNeumaticos();
  void EstablecerColorCarroceria_Y_Llantas_Todos_Los_Coches();
  // Stores the palette and colours the swatches with it.
  void GuardarColoresDelInspector();

 private:
  enum class Parte { carroceria, llantas, neumaticos };

  const Materiales* MaterialesDe(Parte parte, int indice_clase) const;
  platform::Material* Material(Parte parte, int indice_clase, int indice_coche) const;
  void Pintar(Parte parte, int indice_clase, int indice_coche) const;
  int ClaseMostrada() const;
  int CocheMostrado() const;
};
