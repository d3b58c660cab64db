/*
 * Keeps the cars' materials in step with the stored paint and tyre choices. The Guardar methods
 * for a part write an index for the shown car, and the Establecer methods read the stored index
 * back and repaint through Pintar, so a choice has to be stored before it is applied. Materials
 * sit in one list per part and class, indexed by car. At the start every car in the body lists is
 * painted, not just the one on show.
 */
#include "menus/ModificacionesEsteticasCoche.h"

#include "menus/EscenaSeleccionCoche.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/render/Material.h"
#include "state/VariablesGlobalesCoches.h"

using VGC = VariablesGlobalesCoches;

namespace {

// Tyres of this class take their textures from a list of their own; the number counts from 1, as
// classes do in MaterialesDe.
constexpr int kClaseOffroads = 4;

}  // namespace

// The menu's instance stores the palette before anything is painted from it.
void ModificacionesEsteticasCoche::OnStart() {
  if (es_escena_menu) GuardarColoresDelInspector();
  EstablecerColorCarroceria_Y_Llantas_Todos_Los_Coches();
}

// The index is passed on as it comes, with no range check here; Pintar copes with one that has no
// colour behind it.
void ModificacionesEsteticasCoche::GuardarColorCarroceria(int indice_color) {
  VGC::SetIndiceColorCarroceriaCoche(ClaseMostrada(), CocheMostrado(), indice_color);
}

void ModificacionesEsteticasCoche::GuardarColorLlantas(int indice_color) {
  VGC::SetIndiceColorLlantasCoche(ClaseMostrada(), CocheMostrado(), indice_color);
}

void ModificacionesEsteticasCoche::GuardarTexturaNeumaticos(int indice_textura) {
  VGC::SetTexturaNeumaticosCoche(ClaseMostrada(), CocheMostrado(), indice_textura);
}

void ModificacionesEsteticasCoche::EstablecerColorCarroceria() {
  Pintar(Parte::carroceria, ClaseMostrada(), CocheMostrado());
}

void ModificacionesEsteticasCoche::EstablecerColorLlantas() { Pintar(Parte::llantas, ClaseMostrada(), CocheMostrado()); }

void ModificacionesEsteticasCoche::EstablecerTexturaNeumaticos() {
  Pintar(Parte::neumaticos, ClaseMostrada(), CocheMostrado());
}

void ModificacionesEsteticasCoche::EstablecerColorCarroceria_Y_Llantas_Todos_Los_Coches() {
  // Classes 1 to 4 are the range in which MaterialesDe gives a list, so its result is dereferenced
  // unchecked; a fifth class in this loop would dereference null.
  for (int clase = 1; clase <= 4; ++clase) {
    // The body list sets the number of cars. Where the rim or tyre list is shorter, Pintar finds
    // no material and skips that part.
    const int coches = static_cast<int>(MaterialesDe(Parte::carroceria, clase)->size());
    for (int coche = 0; coche < coches; ++coche) {
      for (Parte parte : {Parte::carroceria, Parte::llantas, Parte::neumaticos}) Pintar(parte, clase, coche);
    }
  }
}

// A colour's position in array_colores is the palette index that the cars store, so reordering the
// list changes the paint of cars whose choice is already stored.
void ModificacionesEsteticasCoche::GuardarColoresDelInspector() {
  for (size_t i = 0; i < array_colores.size(); ++i) {
    const platform::Color& c = array_colores[i];
    VGC::SetColoresCoche(static_cast<int>(i), c.r, c.g, c.b, c.a);
    // A palette longer than the swatch list is still stored whole; the extra colours just have no
    // swatch to tint.
    if (i < array_guitextures_seleccion_colores.size() && array_guitextures_seleccion_colores[i]) {
      array_guitextures_seleccion_colores[i]->color = c;
    }
  }
}

const ModificacionesEsteticasCoche::Materiales* ModificacionesEsteticasCoche::MaterialesDe(Parte parte,
                                                                                         int indice_clase) const {
  // These arrays hold the addresses of member lists, so the pointer returned outlives them. Class
  // 3, for example, is found at position 2.
  const std::array<const Materiales*, 4> carroceria = {
      &array_materiales_carroceria_clase_1, &array_materiales_carroceria_clase_2, &array_materiales_carroceria_clase_3,
      &array_materiales_carroceria_clase_4};
  const std::array<const Materiales*, 4> llantas = {&array_materiales_llantas_clase_1, &array_materiales_llantas_clase_2,
                                                    &array_materiales_llantas_clase_3, &array_materiales_llantas_clase_4};
  const std::array<const Materiales*, 4> neumaticos = {
      &array_materiales_neumaticos_clase_1, &array_materiales_neumaticos_clase_2, &array_materiales_neumaticos_clase_3,
      &array_materiales_neumaticos_clase_4};
  if (indice_clase < 1 || indice_clase > 4) return nullptr;
  const size_t i = static_cast<size_t>(indice_clase - 1);
  switch (parte) {
    case Parte::carroceria: return carroceria[i];
    case Parte::llantas: return llantas[i];
    case Parte::neumaticos: return neumaticos[i];
  }
  return nullptr;
}

// Null stands alike for a class outside 1 to 4, a car past the end of its list and an empty entry;
// Pintar takes it as nothing to do.
platform::Material* ModificacionesEsteticasCoche::Material(Parte parte, int indice_clase, int indice_coche) const {
  const Materiales* materiales = MaterialesDe(parte, indice_clase);
  if (!materiales || indice_coche < 0 || static_cast<size_t>(indice_coche) >= materiales->size()) return nullptr;
  return (*materiales)[static_cast<size_t>(indice_coche)].get();
}

// A palette index with no colour stored behind it (a race started before the garage was
// ever opened, or an index past the palette) reads as transparent black: the car keeps
// the paint it has rather than turning black.
void ModificacionesEsteticasCoche::Pintar(Parte parte, int indice_clase, int indice_coche) const {
  platform::Material* material = Material(parte, indice_clase, indice_coche);
  if (!material) return;
  if (parte == Parte::neumaticos) {
    // Tread index 1 is looked up in the off-road list for class 4 and in the common list for class
    // 2. An index outside the list, or one whose texture is empty, leaves the present tread on.
    const auto& texturas = indice_clase == kClaseOffroads ? array_textura_neumaticos_offroad : array_textura_neumaticos;
    const int indice = VGC::GetTexturaNeumaticosCoche(indice_clase, indice_coche);
    if (indice >= 0 && static_cast<size_t>(indice) < texturas.size() && !texturas[static_cast<size_t>(indice)].Empty()) {
      material->SetMainTexture(texturas[static_cast<size_t>(indice)]);
    }
    return;
  }
  const int indice = parte == Parte::carroceria ? VGC::GetIndiceColorCarroceriaCoche(indice_clase, indice_coche)
                                                : VGC::GetIndiceColorLlantasCoche(indice_clase, indice_coche);
  const platform::Color color = VGC::GetColoresCoche(indice);
  // Alpha 0 is the sign of a missing colour, so a fully transparent palette entry is never painted
  // either.
  if (color.a > 0) material->SetColor(color);
}

// Without the selection scene the class is 0, for which MaterialesDe gives null, so repainting the
// shown car does nothing. Painting all the cars does not pass through here and needs no scene.
int ModificacionesEsteticasCoche::ClaseMostrada() const {
  return script_escena_seleccion_coche ? script_escena_seleccion_coche->GetIndiceClaseActual() : 0;
}

int ModificacionesEsteticasCoche::CocheMostrado() const {
  return script_escena_seleccion_coche ? script_escena_seleccion_coche->GetIndiceCocheActual() : 0;
}
