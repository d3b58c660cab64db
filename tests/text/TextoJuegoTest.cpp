// The two-language text tables and the language switch.

#include <gtest/gtest.h>

#include <string>

#include "text/TextoJuego.h"

namespace {

using T = TextoJuego;

// Checks that switching the language rewrites the current strings from their two-text tables, and
// that the tables hold usable text. The list below pairs each table with the string that is live
// now, and EsperaIdioma walks it after a switch to compare the two. The language index and the
// current strings are static state shared by the whole process, so the fixture puts Spanish back
// after each test. Slot 0 of a table is Spanish and slot 1 is English. The last two tests read
// only the tables, so they do not depend on the language in force.
struct Par {
  // Labels failures, and is also compared with "nitro" further down to pick out the one entry
  // whose two texts may match.
  const char* nombre;
  const T::TextoDosIdiomas* tabla;
  // Points at the live string instead of copying it, so each check reads what the latest switch
  // left there. Taking only addresses also means the list does not need those strings to be
  // constructed before it.
  const std::string* actual;
};

// Every entry, listed here on its own so that one the switch forgets shows up.
const Par kPares[] = {
    {"boton_jugar", &T::array_boton_jugar, &T::boton_jugar},
    {"boton_continuar", &T::array_boton_continuar, &T::boton_continuar},
    {"boton_menu_principal", &T::array_boton_menu_principal, &T::boton_menu_principal},
    {"boton_abandonar", &T::array_boton_abandonar, &T::boton_abandonar},
    {"boton_modificaciones", &T::array_boton_modificaciones, &T::boton_modificaciones},
    {"boton_mejoras", &T::array_boton_mejoras, &T::boton_mejoras},
    {"boton_comprar", &T::array_boton_comprar, &T::boton_comprar},
    {"boton_desafios", &T::array_boton_desafios, &T::boton_desafios},
    {"boton_modo_libre", &T::array_boton_modo_libre, &T::boton_modo_libre},
    {"boton_guardar", &T::array_boton_guardar, &T::boton_guardar},
    {"velocidad_maxima", &T::array_velocidad_maxima, &T::velocidad_maxima},
    {"aceleracion", &T::array_aceleracion, &T::aceleracion},
    {"agarre", &T::array_agarre, &T::agarre},
    {"nitro", &T::array_nitro, &T::nitro},
    {"desafio", &T::array_desafio, &T::desafio},
    {"clase", &T::array_clase, &T::clase},
    {"cargando", &T::array_cargando, &T::cargando},
    {"desarrollador_independiente", &T::array_desarrollador_independiente, &T::desarrollador_independiente},
    {"creditos", &T::array_creditos, &T::creditos},
    {"fichas", &T::array_fichas, &T::fichas},
    {"totales", &T::array_totales, &T::totales},
    {"tiempo", &T::array_tiempo, &T::tiempo},
    {"estrellas", &T::array_estrellas, &T::estrellas},
    {"info_ver_video", &T::array_info_ver_video, &T::info_ver_video},
    {"experiencia_x2", &T::array_experiencia_x2, &T::experiencia_x2},
    {"boton_aceptar", &T::array_boton_aceptar, &T::boton_aceptar},
    {"boton_mas_info", &T::array_boton_mas_info, &T::boton_mas_info},
    {"texto_aviso_cookies", &T::array_texto_aviso_cookies, &T::texto_aviso_cookies},
    {"mensaje_inicio_partida_0", &T::array_mensaje_inicio_partida_0, &T::mensaje_inicio_partida_0},
    {"mensaje_inicio_partida_1", &T::array_mensaje_inicio_partida_1, &T::mensaje_inicio_partida_1},
    {"nombre_piloto", &T::array_nombre_piloto, &T::nombre_piloto},
    {"tecla_espacio", &T::array_tecla_espacio, &T::tecla_espacio},
    {"tecla_borrar", &T::array_tecla_borrar, &T::tecla_borrar},
    {"estadisticas", &T::array_estadisticas, &T::estadisticas},
    {"carreras_disputadas", &T::array_carreras_disputadas, &T::carreras_disputadas},
    {"coches_conseguidos", &T::array_coches_conseguidos, &T::coches_conseguidos},
    {"estrellas_por_desafio", &T::array_estrellas_por_desafio, &T::estrellas_por_desafio},
    {"escenario_ciudad", &T::array_escenario_ciudad, &T::escenario_ciudad},
    {"escenario_puerto", &T::array_escenario_puerto, &T::escenario_puerto},
    {"escenario_industrial", &T::array_escenario_industrial, &T::escenario_industrial},
    {"escenario_ciudad_esqueleto", &T::array_escenario_ciudad_esqueleto, &T::escenario_ciudad_esqueleto},
    {"escenario_deposito_contenedores", &T::array_escenario_deposito_contenedores, &T::escenario_deposito_contenedores},
    {"escenario_aeropuerto", &T::array_escenario_aeropuerto, &T::escenario_aeropuerto},
    {"ajuste_resolucion", &T::array_ajuste_resolucion, &T::ajuste_resolucion},
    {"resolucion_automatica", &T::array_resolucion_automatica, &T::resolucion_automatica},
};

// `idioma` is used directly as a table slot, so pass only 0 or 1, not the raw value given to
// EstablecerIdioma. The checks are non-fatal: one run names every entry that is out of step.
void EsperaIdioma(int idioma) {
  // The stored index must be the normalised one: after EstablecerIdioma(5) this expects 1, not 5.
  EXPECT_EQ(T::indice_idioma, idioma);
  for (const Par& p : kPares) EXPECT_EQ(*p.actual, (*p.tabla)[static_cast<size_t>(idioma)]) << p.nombre;
}

class TextoJuegoTest : public ::testing::Test {
 protected:
  // Runs after a failed test too, so a test that ends in English cannot upset the next one.
  void TearDown() override { T::EstablecerIdioma(0); }
};

// Declared first: it must see the holder before anything switches the language.
TEST_F(TextoJuegoTest, AntesDeElegirIdiomaTodoEstaEnEspanol) { EsperaIdioma(0); }

TEST_F(TextoJuegoTest, CualquierIndiceDistintoDeCeroEsIngles) {
  // 5 and -1 would fall outside a two-slot table if they were used as an index unchanged.
  for (int i : {1, 5, -1}) {
    // Back to Spanish on each pass; otherwise the English left by 1 would let 5 and -1 pass even
    // if they changed nothing.
    T::EstablecerIdioma(0);
    T::EstablecerIdioma(i);
    // The checks fail inside the helper, so the trace is what tells which index was being tried.
    SCOPED_TRACE(i);
    EsperaIdioma(1);
  }
}

TEST_F(TextoJuegoTest, CambiarDosVecesDejaElSegundo) {
  T::EstablecerIdioma(1);
  T::EstablecerIdioma(0);
  EsperaIdioma(0);
  // Choosing the language already in force must not stop the next switch from taking effect.
  T::EstablecerIdioma(0);
  T::EstablecerIdioma(1);
  EsperaIdioma(1);
  // Repeating English must leave it as it was, not toggle back to Spanish.
  T::EstablecerIdioma(1);
  EsperaIdioma(1);
}

// Every entry has its own two texts: no entry copied into another, none left empty, and
// Spanish differs from English except where the word is the same.
TEST_F(TextoJuegoTest, CadaEntradaTieneSusDosTextos) {
  for (const Par& p : kPares) {
    EXPECT_FALSE((*p.tabla)[0].empty()) << p.nombre;
    EXPECT_FALSE((*p.tabla)[1].empty()) << p.nombre;
    // Compares two booleans, so it works both ways: "nitro" needs equal texts (true and true), any
    // other entry needs different ones (false and false). A new word spelt alike in both languages
    // fails here until it is added to the exception.
    EXPECT_EQ((*p.tabla)[0] == (*p.tabla)[1], std::string(p.nombre) == "nitro") << p.nombre;
  }
}

// Covers a selection of entries letter for letter, line breaks and accents included, so rewording
// one of them in the table means changing it here as well.
TEST_F(TextoJuegoTest, TextosExactos) {
  const struct {
    const T::TextoDosIdiomas* tabla;
    const char* espanol;
    const char* ingles;
  } casos[] = {
      {&T::array_boton_menu_principal, "Menu Principal", "Main Menu"},
      {&T::array_boton_abandonar, "Abandonar", "Retire"},
      {&T::array_boton_modificaciones, "Modificaciones", "Settings"},
      {&T::array_boton_desafios, "Desafíos", "Challenges"},
      {&T::array_velocidad_maxima, "Velocidad máxima", "Top speed"},
      {&T::array_aceleracion, "Aceleración", "Acceleration"},
      {&T::array_creditos, "Créditos", "Credits"},
      {&T::array_totales, "Totales", "Total"},
      {&T::array_cargando, "Cargando...", "Loading..."},
      {&T::array_boton_mas_info, "Mas info", "More info"},
      {&T::array_experiencia_x2, "Doble experiencia activada", "OK - Double EXP"},
      {&T::array_info_ver_video, "EXP x 2\nVea un anuncio y multiplique\nla experiencia al terminar la etapa",
       "EXP x 2\nWatch a video and multiply the experience\nat the end the stage"},
      {&T::array_mensaje_inicio_partida_0, "Completa los Checkpoints\nantes de que se acabe el tiempo",
       "Complete the checkpoints\nbefore the time runs out"},
      {&T::array_texto_aviso_cookies,
       "En esta aplicación se usan identificadores de dispositivo\npara personalizar el contenido y los "
       "anuncios.\n\nAdemás, compartimos estos identificadores y\notra información sobre su dispositivo con "
       "nuestros\npartners de publicidad.",
       "In this application device identifiers\nare used to personalize content and ads.\n\nWe also share these "
       "identifiers and\n other information on your device with our\nadvertising partners."},
  };
  for (const auto& c : casos) {
    // Compares contents, not pointers. The rows carry no name, so the differing texts in the
    // failure message identify the entry.
    EXPECT_EQ((*c.tabla)[0], c.espanol);
    EXPECT_EQ((*c.tabla)[1], c.ingles);
  }
  // Accents are UTF-8: "í" is two bytes.
  EXPECT_EQ(T::array_boton_desafios[0].size(), std::string("Desafios").size() + 1);
}

}  // namespace
