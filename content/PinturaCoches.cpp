/*
 * Builds the component that paints the player cars and fills it with tyre pictures, the materials
 * of every car in classes 1 to 4 and, for the menu scene only, the palette. Crear makes the
 * object, then walks the cars class by class, appending each car's materials to its class's lists.
 * A car's position in a list is therefore its index within the class.
 */
#include "content/PinturaCoches.h"

#include "content/ModelosCoches.h"
#include "menus/ModificacionesEsteticasCoche.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "state/VariablesGlobalesCoches.h"

using platform::Color;

namespace {

// Every car starts in colour 4 with rims in colour 9: a racing red on silver.
const std::vector<Color> kPaleta = {
    {0.94f, 0.94f, 0.92f, 1},  // 0 white
    {0.86f, 0.66f, 0.22f, 1},  // 1 gold
    {0.26f, 0.28f, 0.31f, 1},  // 2 graphite
    {0.05f, 0.05f, 0.06f, 1},  // 3 black
    {0.80f, 0.06f, 0.05f, 1},  // 4 racing red
    {0.98f, 0.44f, 0.04f, 1},  // 5 orange
    {0.98f, 0.80f, 0.06f, 1},  // 6 yellow
    {0.40f, 0.80f, 0.12f, 1},  // 7 lime
    {0.04f, 0.36f, 0.18f, 1},  // 8 racing green
    {0.74f, 0.75f, 0.78f, 1},  // 9 silver
    {0.10f, 0.55f, 0.95f, 1},  // 10 sky blue
    {0.05f, 0.13f, 0.46f, 1},  // 11 navy
    {0.44f, 0.12f, 0.70f, 1},  // 12 purple
    {0.95f, 0.32f, 0.60f, 1},  // 13 pink
};

using Materiales = ModificacionesEsteticasCoche::Materiales;

}  // namespace

// Hands out the table itself, not a copy. The vector is built at program start-up, so another
// file's static initialiser must not call this: it might run first.
const std::vector<Color>& PinturaCoches::Paleta() { return kPaleta; }

ModificacionesEsteticasCoche* PinturaCoches::Crear(platform::Scene& scene, bool es_escena_menu) {
  auto* pintor = scene.CreateObject("ModificacionesEsteticasCoche")->AddComponent<ModificacionesEsteticasCoche>();
  pintor->es_escena_menu = es_escena_menu;
  if (es_escena_menu) pintor->array_colores = kPaleta;
  pintor->array_textura_neumaticos = ModelosCoches::TexturasNeumaticos(false);
  pintor->array_textura_neumaticos_offroad = ModelosCoches::TexturasNeumaticos(true);
  // These tables of pointers let a class number reach the separate members, so their order must
  // follow the classes: entry 0 is clase_1, entry 3 is clase_4.
  const std::array<Materiales*, 4> carrocerias = {
      &pintor->array_materiales_carroceria_clase_1, &pintor->array_materiales_carroceria_clase_2,
      &pintor->array_materiales_carroceria_clase_3, &pintor->array_materiales_carroceria_clase_4};
  const std::array<Materiales*, 4> llantas = {&pintor->array_materiales_llantas_clase_1,
                                              &pintor->array_materiales_llantas_clase_2,
                                              &pintor->array_materiales_llantas_clase_3,
                                              &pintor->array_materiales_llantas_clase_4};
  const std::array<Materiales*, 4> neumaticos = {
      &pintor->array_materiales_neumaticos_clase_1, &pintor->array_materiales_neumaticos_clase_2,
      &pintor->array_materiales_neumaticos_clase_3, &pintor->array_materiales_neumaticos_clase_4};
  // Classes count from 1 and the tables from 0: class 3 fills entry 2, the clase_3 lists.
  for (int clase = 1; clase <= 4; ++clase) {
    const size_t i = static_cast<size_t>(clase - 1);
    for (int coche = 0; coche < VariablesGlobalesCoches::GetNumeroCochesClase(clase); ++coche) {
      // Each car adds one entry to all three lists, which keeps them in step.
      const MaterialesCoche m = ModelosCoches::Materiales(clase, coche);
      carrocerias[i]->push_back(m.carroceria);
      llantas[i]->push_back(m.llantas);
      neumaticos[i]->push_back(m.neumaticos);
    }
  }
  return pintor;
}
