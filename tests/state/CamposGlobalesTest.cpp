// Setting the cross-scene fields by name and reporting them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "EstadoGlobalGuardado.h"
#include "state/CamposGlobales.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"

namespace {

using VG = VariablesGlobales;
using VGC = VariablesGlobalesCoches;

// Writes cross-scene static fields by name through CamposGlobales::Establecer and reads them back
// as JSON text through Informe, or straight from VariablesGlobales and VariablesGlobalesCoches.
// The tables cover accepted text, rejected text with its error message, unknown names, and the
// check on the pair of class and car. The fields are shared by the whole process, so the fixture
// keeps a snapshot that puts them back after each test. A new reported field needs a row in the
// first table, because that test also counts the members of the report.
class CamposGlobalesTest : public ::testing::Test {
 protected:
  // Builds a fresh report on each call, so it shows the fields as they are now. The report sits in
  // a local because Find returns a pointer, and the local lives until Dump has made the string.
  static std::string Informe(const std::string& campo) {
    const platform::Json estado = CamposGlobales::Estado();
    const platform::Json* valor = estado.Find(campo);
    // A field absent from the report gives a text that no JSON value dumps as, so the comparison
    // fails with a readable message instead of a null dereference.
    return valor ? valor->Dump() : "<missing>";
  }

  // GoogleTest builds a new fixture per test, so the snapshot is taken before the body runs and
  // restored after it, even when an ASSERT ends the body early.
  EstadoGlobalGuardado estado_;
};

// Every field the report lists, each written from text and read back in the report.
TEST_F(CamposGlobalesTest, CadaCampoSeEstableceYSeInforma) {
  const struct {
    const char* campo;
    const char* texto;
    // JSON text as Dump writes it: strings keep their quotes and arrays have no spaces. The same
    // input "1" comes back as true for a bool field and as 1 for an integer field.
    const char* informe;
  } casos[] = {
      {"tipo_modo_desafio", "versus", "\"versus\""},
      {"tipo_escenario_modo_libre", "deposito_contenedores", "\"deposito_contenedores\""},
      {"desafio_activo", "13", "13"},
      {"tiempo_empleado_desafio", "61.5", "61.5"},
      {"tiempo_conseguir_dos_estrellas", "90", "90"},
      {"tiempo_conseguir_tres_estrellas", "2.25", "2.25"},
      {"posicion_player_ultima_carrera", "3", "3"},
      {"estrellas_conseguidas_desafio", "2", "2"},
      {"recompensa_mas_experiencia", "true", "true"},
      {"fichas_conseguidas_desafio", "40", "40"},
      {"creditos_conseguidos_desafio", "2147483647", "2147483647"},
      {"abandonar_carrera", "1", "true"},
      {"variable_contador_checkpoints", "7", "7"},
      {"control_seleccionado", "1", "1"},
      {"rotacion_camara_menus", "0,1,0,0", "[0,1,0,0]"},
      {"reproducir_musica_menus", "false", "false"},
      {"partida_por_liquidar", "true", "true"},
      {"array_distancias_desafios", "3476,1894", "[3476,1894]"},
      {"tipo_clase_seleccionada", "tres", "\"tres\""},
      {"coche_seleccionado", "5", "5"},
      {"array_costes_coches", "100000,1000", "[100000,1000]"},
  };
  std::string error;
  // Rows are not reset in between, so the fields pile up. The table ends with class tres and car
  // 5, a pair ComprobarSeleccion would refuse, yet both writes succeed because Establecer judges
  // one field at a time.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    EXPECT_TRUE(CamposGlobales::Establecer(c.campo, c.texto, error)) << error;
    EXPECT_EQ(Informe(c.campo), c.informe);
  }
  // The report holds these fields and nothing else.
  const std::string informe = CamposGlobales::Estado().Dump();
  size_t miembros = 0;
  // The quotes and the colon are part of the search, so a name that is only a piece of a longer
  // name, or appears as a value, is not counted. Each hit adds 1.
  for (const auto& c : casos) miembros += informe.find('"' + std::string(c.campo) + "\":") != std::string::npos;
  EXPECT_EQ(miembros, std::size(casos));
  // No value in the table contains a colon, so colons count members: 21 rows need exactly 21. An
  // extra reported field would pass the check above but fail this one.
  EXPECT_EQ(std::count(informe.begin(), informe.end(), ':'), static_cast<long>(std::size(casos)));
}

// Reads the static fields themselves instead of the report. If Establecer and Estado agreed on the
// wrong field, a round trip through the report would not notice.
TEST_F(CamposGlobalesTest, LosValoresLleganALosCamposDeVerdad) {
  std::string error;
  ASSERT_TRUE(CamposGlobales::Establecer("tipo_clase_seleccionada", "dos", error));
  ASSERT_TRUE(CamposGlobales::Establecer("tipo_modo_desafio", "objetivo_cronometrado", error));
  ASSERT_TRUE(CamposGlobales::Establecer("desafio_activo", "11", error));
  // Already of length one, since 0.36 + 0.64 = 1, so normalising leaves the numbers as given apart
  // from float rounding. That is why y and w are compared with a tolerance.
  ASSERT_TRUE(CamposGlobales::Establecer("rotacion_camara_menus", "0,0.6,0,0.8", error));
  EXPECT_EQ(VGC::tipo_clase_seleccionada, TipoClase::dos);
  EXPECT_EQ(VG::tipo_modo_desafio, TipoModoDesafio::objetivo_cronometrado);
  EXPECT_EQ(VG::desafio_activo, 11);
  EXPECT_NEAR(VG::rotacion_camara_menus.y, 0.6f, 1e-6f);
  EXPECT_NEAR(VG::rotacion_camara_menus.w, 0.8f, 1e-6f);
  EXPECT_EQ(VG::rotacion_camara_menus.x, 0);
}

// Sets nothing, so it sees the initial values of the fields. It holds only while earlier tests in
// the same process put back what they changed.
TEST_F(CamposGlobalesTest, ElInformeDeUnProcesoNuevo) {
  EXPECT_EQ(Informe("tipo_clase_seleccionada"), "\"cuatro\"");
  EXPECT_EQ(Informe("tipo_modo_desafio"), "\"libre\"");
  EXPECT_EQ(Informe("rotacion_camara_menus"), "[0,0,0,1]");
}

// A rotation must be one: a quaternion given off length is stored normalised.
TEST_F(CamposGlobalesTest, LaRotacionSeGuardaNormalizada) {
  std::string error;
  // Length 2, so each component is halved and w becomes 1.
  ASSERT_TRUE(CamposGlobales::Establecer("rotacion_camara_menus", "0,0,0,2", error));
  EXPECT_EQ(Informe("rotacion_camara_menus"), "[0,0,0,1]");
}

// A rejected text must do three things: return false, leave the state alone and explain itself.
// The rows go from text that does not parse, through unknown enum names (matching is
// case-sensitive, as "Versus" shows), to numbers that parse but fall outside the field's range.
TEST_F(CamposGlobalesTest, UnValorMaloNoCambiaElCampoYDiceQueSeEsperaba) {
  const struct {
    const char* campo;
    const char* texto;
    // Only a fragment to look for in the message. "an integer" is also found inside "an integer
    // from 0 to 17", so the short form does not pin down the whole wording.
    const char* esperado;
  } casos[] = {
      {"desafio_activo", "", "an integer"},
      {"desafio_activo", "3.5", "an integer"},
      {"desafio_activo", "12x", "an integer"},
      {"desafio_activo", "99999999999", "an integer"},
      {"tiempo_empleado_desafio", "abc", "a finite number"},
      {"tiempo_empleado_desafio", "nan", "a finite number"},
      {"tiempo_empleado_desafio", "inf", "a finite number"},
      {"abandonar_carrera", "yes", "true, false, 1 or 0"},
      {"tipo_clase_seleccionada", "cinco", "one of uno, dos, tres, cuatro"},
      {"tipo_clase_seleccionada", "2", "one of uno, dos, tres, cuatro"},
      {"tipo_modo_desafio", "Versus", "one of objetivo_cronometrado, versus, libre"},
      {"tipo_escenario_modo_libre", "playa",
       "one of ciudad, puerto, industrial, ciudad_esqueleto, deposito_contenedores, aeropuerto"},
      {"array_costes_coches", "1", "two integers a,b"},
      {"array_costes_coches", "1,2,3", "two integers a,b"},
      {"array_costes_coches", "1,x", "two integers a,b"},
      {"rotacion_camara_menus", "0,0,1", "four numbers x,y,z,w of a non-zero quaternion"},
      {"rotacion_camara_menus", "0,0,0,0", "four numbers x,y,z,w of a non-zero quaternion"},
      {"rotacion_camara_menus", "0,0,nan,1", "four numbers x,y,z,w of a non-zero quaternion"},
      // Values no part of the game can act on.
      {"desafio_activo", "18", "an integer from 0 to 17"},
      {"desafio_activo", "500", "an integer from 0 to 17"},
      {"desafio_activo", "-1", "an integer from 0 to 17"},
      {"coche_seleccionado", "99", "an integer from 0 to 5"},
      {"coche_seleccionado", "-1", "an integer from 0 to 5"},
      {"control_seleccionado", "2", "an integer from 0 to 1"},
      {"estrellas_conseguidas_desafio", "4", "an integer from 0 to 3"},
      {"posicion_player_ultima_carrera", "6", "an integer from 0 to 5"},
      {"creditos_conseguidos_desafio", "-1", "an integer, 0 or more"},
      {"tiempo_empleado_desafio", "-2.25", "0 or more"},
      {"array_distancias_desafios", "-1,2", "each 0 or more"},
      // A value quoted back stays one short line.
      {"desafio_activo", "7\nsegunda linea", "an integer"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + "=" + c.texto);
    // The whole report is compared, not just the named field, so a half-done write such as storing
    // the 1 of "1,x" shows up, and so does a change to another reported field.
    const std::string antes = CamposGlobales::Estado().Dump();
    std::string error;
    EXPECT_FALSE(CamposGlobales::Establecer(c.campo, c.texto, error));
    EXPECT_EQ(CamposGlobales::Estado().Dump(), antes);
    EXPECT_NE(error.find(c.campo), std::string::npos) << error;
    EXPECT_NE(error.find(c.esperado), std::string::npos) << error;
    // Matters for the row whose text holds a line break: the message quotes the value but must
    // still fit on one line.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

// The class may come before or after the car on the command line: only the pair is checked.
TEST_F(CamposGlobalesTest, ElCocheElegidoTieneQueSerDeLaClaseElegida) {
  // Car indices start at 0. Class uno has six cars, so 5 is its last; class tres has two, so 1 is
  // accepted and 2 is not.
  const struct {
    const char* clase;
    const char* coche;
    bool vale;
  } casos[] = {
      {"uno", "5", true}, {"dos", "5", true}, {"tres", "1", true}, {"tres", "2", false},
      {"cuatro", "1", true}, {"cuatro", "4", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.clase) + " " + c.coche);
    std::string error;
    // Both writes must succeed even for a bad pair such as tres with 2, because each value is
    // valid alone. The car goes in first, while the class is still that of the previous row, so
    // Establecer must not compare the two.
    ASSERT_TRUE(CamposGlobales::Establecer("coche_seleccionado", c.coche, error)) << error;
    ASSERT_TRUE(CamposGlobales::Establecer("tipo_clase_seleccionada", c.clase, error)) << error;
    EXPECT_EQ(CamposGlobales::ComprobarSeleccion(error), c.vale);
    // The message has to name the field to change and the class it clashes with.
    if (!c.vale) {
      EXPECT_NE(error.find("coche_seleccionado"), std::string::npos) << error;
      EXPECT_NE(error.find(c.clase), std::string::npos) << error;
    }
  }
}

// "desafio" is the start of a real name, desafio_activo, so this also shows that a prefix does not
// match.
TEST_F(CamposGlobalesTest, UnCampoDesconocidoNombraLosConocidos) {
  std::string error;
  EXPECT_FALSE(CamposGlobales::Establecer("desafio", "1", error));
  // The quotes are needed: without them the search would also succeed on desafio_activo in the
  // list of known names.
  EXPECT_NE(error.find("'desafio'"), std::string::npos) << error;
  for (const char* conocido : {"tipo_modo_desafio", "desafio_activo", "rotacion_camara_menus", "array_costes_coches",
                               "tipo_clase_seleccionada", "coche_seleccionado"}) {
    EXPECT_NE(error.find(conocido), std::string::npos) << conocido;
  }
  // Field names are the code's own, exactly.
  EXPECT_FALSE(CamposGlobales::Establecer("Desafio_Activo", "1", error));
  // A class prefix is not accepted either; the bare field name is the only spelling.
  EXPECT_FALSE(CamposGlobales::Establecer("VariablesGlobales.desafio_activo", "1", error));
}

TEST_F(CamposGlobalesTest, UnEnumFueraDeRangoSeInformaComoNumero) {
  // Assigned directly because Establecer takes only the enum's names and would refuse this. The
  // report then falls back to the plain number, without quotes.
  VGC::tipo_clase_seleccionada = static_cast<TipoClase>(9);
  EXPECT_EQ(Informe("tipo_clase_seleccionada"), "9");
}

}  // namespace
