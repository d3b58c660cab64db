/*
 * Opens the language screen on different stored values and checks which language it takes, what a
 * language button changes at once and what is left to the save button. The choice shows in three
 * places that the tests compare: the selection border, the language index with its captions, and
 * the stored preference. A language button updates them and stays on the screen; saving marks the
 * language as chosen and leads to the main menu.
 */
#include <gtest/gtest.h>

#include "platform/overlay/ScreenText.h"
#include "state/VariablesGlobales.h"
#include "tests/menus/EscenasInicio.h"

using namespace platform;

namespace {

using Lista = std::vector<std::string>;

class EscenaIdiomaTest : public EscenasInicio {
 protected:
  // The cast is unchecked, so nombre has to name a text element and not a button's image.
  static std::string Texto(const char* nombre) { return static_cast<ScreenText*>(Elemento(nombre))->text; }
  static std::string Guardar() { return Texto("BotonGuardarIdiomaTexto"); }
  // Which language's border shows: 0, 1, -1 for none, 2 for both.
  static int Borde() {
    const bool spanish = Objects::Find("BordeSeleccionSpanish") != nullptr;
    const bool english = Objects::Find("BordeSeleccionEnglish") != nullptr;
    return spanish && english ? 2 : spanish ? 0 : english ? 1 : -1;
  }
  // None of the tests stores -99, so a missing key cannot pass for a language.
  static int Guardado() { return Preferences::Get().GetInt(ClavesPreferencias::idioma, -99); }
};

TEST_F(EscenaIdiomaTest, ItOpensOnTheStoredLanguageAndReadsAnyOtherValueAsTheDefault) {
  struct Caso {
    const char* nombre;
    std::function<void()> guardar;
    int idioma;
    const char* guardar_texto;
  };
  // Only the integers 0 and 1 are taken as stored. Numbers outside that range fall back to 1, and
  // so does the string "0", which is not converted to a number.
  const Caso casos[] = {
      {"nothing stored", [] {}, 1, "Save"},
      {"0", [] { Preferences::Get().SetInt(ClavesPreferencias::idioma, 0); }, 0, "Guardar"},
      {"1", [] { Preferences::Get().SetInt(ClavesPreferencias::idioma, 1); }, 1, "Save"},
      {"7", [] { Preferences::Get().SetInt(ClavesPreferencias::idioma, 7); }, 1, "Save"},
      {"-3", [] { Preferences::Get().SetInt(ClavesPreferencias::idioma, -3); }, 1, "Save"},
      {"a string", [] { Preferences::Get().SetString(ClavesPreferencias::idioma, "0"); }, 1, "Save"},
  };
  for (const Caso& c : casos) {
    Preferences::Install(PreferencesStore::InMemory());
    // Starts each case from language 0, so an index of 1 afterwards has to come from opening the
    // screen and not from the case before.
    TextoJuego::EstablecerIdioma(0);
    c.guardar();
    Abrir(Escenas::idioma);
    EXPECT_EQ(Borde(), c.idioma) << c.nombre;
    EXPECT_EQ(TextoJuego::indice_idioma, c.idioma) << c.nombre;
    EXPECT_EQ(Guardar(), c.guardar_texto) << c.nombre;
    EXPECT_EQ(Texto("BotonIdiomaSpanishTexto"), "Spanish");
    EXPECT_EQ(Texto("BotonIdiomaEnglishTexto"), "English");
    EXPECT_FALSE(VariablesGlobales::GetIdiomaEstablecido()) << "arriving chooses nothing";
  }
}

TEST_F(EscenaIdiomaTest, ALanguageButtonAppliesAndStoresItAtOnceAndSaveLeavesForTheMainMenu) {
  Preferences::Get().SetInt(ClavesPreferencias::idioma, 0);
  Abrir(Escenas::idioma);
  ASSERT_EQ(Guardar(), "Guardar");
  Tocar("BotonIdiomaEnglish");
  EXPECT_EQ(Guardar(), "Save") << "relabelled before leaving";
  EXPECT_EQ(Texto("BotonIdiomaEnglishTexto"), "English");
  EXPECT_EQ(Guardado(), 1);
  EXPECT_EQ(Borde(), 1);
  EXPECT_EQ(TextoJuego::boton_guardar, "Save");
  Tocar("BotonIdiomaSpanish");
  EXPECT_EQ(Guardar(), "Guardar");
  EXPECT_EQ(Guardado(), 0);
  EXPECT_EQ(Borde(), 0);
  Tocar("BotonIdiomaEnglish");
  // After saving, one second is enough for the main menu to load, so two seconds without a load
  // show that none was pending.
  Segundos(2);
  EXPECT_TRUE(cargadas.empty()) << "a language alone does not leave";
  EXPECT_FALSE(VariablesGlobales::GetIdiomaEstablecido());

  Tocar("BotonGuardarIdioma");
  EXPECT_TRUE(VariablesGlobales::GetIdiomaEstablecido());
  Segundos(1);
  EXPECT_EQ(Nombres(), Lista{Escenas::menu_principal});
  EXPECT_EQ(TextoJuego::indice_idioma, 1) << "the main menu opens in the language chosen";
  EXPECT_EQ(VariablesGlobales::GetIdiomaSeleccionadoGuardado(), 1);
}

TEST_F(EscenaIdiomaTest, ALanguageButtonLetGoOffItChoosesNothing) {
  Preferences::Get().SetInt(ClavesPreferencias::idioma, 0);
  Abrir(Escenas::idioma);
  // The finger goes down on one button and lifts on the other, so neither gets a whole press and
  // the stored 0 has to stay.
  Poner(1, "BotonIdiomaEnglish");
  Frames(1);
  Input::FingerMove(1, Centro("BotonIdiomaSpanish"));
  Frames(1);
  Input::FingerUp(1, Centro("BotonIdiomaSpanish"));
  Frames(2);
  EXPECT_EQ(Guardado(), 0);
  EXPECT_EQ(Borde(), 0);
  EXPECT_EQ(Guardar(), "Guardar");
}

}  // namespace
