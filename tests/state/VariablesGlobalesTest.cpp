// What a fresh process holds before any menu has run, and the gear table.

#include <gtest/gtest.h>

#include "state/ReglajesCoche.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"

namespace {

using VG = VariablesGlobales;
using VGC = VariablesGlobalesCoches;

// Every test that changes these fields restores them, so this sees the initial values
// whatever order the tests run in.
TEST(VariablesGlobales, UnProcesoNuevoJuegaLaClaseCuatroEnModoLibreEnLaCiudad) {
  // Compared by enumerator; the number behind it, 3, is checked in the next test, so a changed
  // default and a changed numbering fail separately.
  EXPECT_EQ(VGC::tipo_clase_seleccionada, TipoClase::cuatro);
  EXPECT_EQ(VGC::coche_seleccionado, 0);
  EXPECT_EQ(VG::desafio_activo, 0);
  EXPECT_EQ(VG::tipo_modo_desafio, TipoModoDesafio::libre);
  EXPECT_EQ(VG::tipo_escenario_modo_libre, TipoEscenarioDesafio::ciudad);
  EXPECT_TRUE(VG::reproducir_musica_menus);
  EXPECT_FALSE(VG::recompensa_mas_experiencia);
  EXPECT_FALSE(VG::abandonar_carrera);
  EXPECT_EQ(VG::control_seleccionado, 0);
  EXPECT_EQ(VG::rotacion_camara_menus, platform::math::Identity());
  EXPECT_EQ(VG::tiempo_empleado_desafio, 0);
  EXPECT_EQ(VG::posicion_player_ultima_carrera, 0);
  EXPECT_EQ(VG::creditos_conseguidos_desafio, 0);
  // The outer parentheses are required: the preprocessor does not treat braces or angle brackets
  // as grouping, so the commas would otherwise split this into extra macro arguments.
  EXPECT_EQ(VG::array_distancias_desafios, (std::array<int32_t, 2>{0, 0}));
  EXPECT_EQ(VGC::array_costes_coches, (std::array<int32_t, 2>{0, 0}));
}

// Ties enumerators to their numbers, so inserting or reordering one ahead of a checked entry fails
// here even though code using the names still compiles. A name is no guide to its number: cuatro
// is 3, and so is tipo_3.
TEST(VariablesGlobales, EnumeracionesConSusValoresFijos) {
  EXPECT_EQ(static_cast<int32_t>(TipoClase::cuatro), 3);
  EXPECT_EQ(static_cast<int32_t>(TipoModoDesafio::libre), 2);
  EXPECT_EQ(static_cast<int32_t>(TipoEscenarioDesafio::aeropuerto), 5);
  EXPECT_EQ(static_cast<int32_t>(TipoEscenarioDesafio::ciudad_esqueleto), 3);
  EXPECT_EQ(static_cast<int32_t>(TipoItem::nitro_1), 3);
  EXPECT_EQ(static_cast<int32_t>(TipoSuperficie::tierra), 1);
  EXPECT_EQ(static_cast<int32_t>(TipoEdificiosPerimetro::tipo_3), 3);
  EXPECT_EQ(static_cast<int32_t>(TipoFrenada::intensa), 2);
  EXPECT_EQ(static_cast<int32_t>(TipoEstadoCoche::marcha_atras), 2);
  // Evaluated while compiling, so an underlying type that is not four bytes wide stops the build.
  static_assert(sizeof(TipoClase) == 4 && sizeof(TipoEstadoCoche) == 4);
}

TEST(ReglajesCoche, LimitesDeLasSeisMarchas) {
  // Whole numbers this small are exact in a float, so the arrays compare without a tolerance.
  EXPECT_EQ(ReglajesCoche::array_reglajes_rally, (std::array<float, 6>{80, 110, 130, 150, 170, 190}));
}

}  // namespace
