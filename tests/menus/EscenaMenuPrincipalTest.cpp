// The main menu as the game builds it: where each button leads, the guard against a second
// scene change, quitting, what arriving here undoes, the counters and the captions, and
// its layout on the common screen shapes.
#include <gtest/gtest.h>

#include "content/EscenaMenuPrincipal.h"
#include "menus/Escenas.h"
#include "platform/input/Screen.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioListener.h"
#include "state/ClavesPreferencias.h"
#include "state/VariablesGlobales.h"
#include "tests/menus/EscenaMenuReal.h"

using namespace platform;

namespace {

class EscenaMenuPrincipalTest : public EscenaMenuReal {
 protected:
  void SetUp() override {
    RegistrarEscenaMenuPrincipal();
    Contar({Escenas::seleccion_escenario_libre, Escenas::seleccion_grupo_desafios, Escenas::idioma,
            Escenas::logros_y_estadisticas});
  }
};

TEST_F(EscenaMenuPrincipalTest, EachButtonLeadsWhereItSaysAfterOneClickWithTheLoadingCaption) {
  struct Caso {
    const char* boton;
    const char* escena;
    TipoModoDesafio modo;  // what the mode is left at
  };
  const Caso casos[] = {
      {"BotonModoLibre", Escenas::seleccion_escenario_libre, TipoModoDesafio::libre},
      {"BotonModoDesafios", Escenas::seleccion_grupo_desafios, TipoModoDesafio::versus},
      {"BotonSeleccionIdioma", Escenas::idioma, TipoModoDesafio::versus},
      {"BotonLogros", Escenas::logros_y_estadisticas, TipoModoDesafio::versus},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.boton);
    cargas.clear();
    // Starting from versus makes a change visible: the free-drive button has to set libre, and the
    // other three have to leave the mode as it was.
    VariablesGlobales::tipo_modo_desafio = TipoModoDesafio::versus;
    Abrir(Escenas::menu_principal);
    EXPECT_EQ(Objects::Find("GUILoading"), nullptr) << "hidden until a change starts";
    Tocar(c.boton);
    // The click and the loading caption come with the tap, while the scene itself loads only when
    // the click has ended. The count is therefore checked at 0 here and at 1 after EsperarCarga.
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Texto("GUILoading"), TextoJuego::cargando);
    EXPECT_EQ(cargas[c.escena], 0) << "the scene waits for the click";
    EsperarCarga();
    EXPECT_EQ(cargas[c.escena], 1);
    EXPECT_EQ(Scenes::Active(), c.escena);
    EXPECT_EQ(VariablesGlobales::tipo_modo_desafio, c.modo);
    EXPECT_FALSE(engine.QuitRequested());
  }
}

// The exit button does not go through the click and the wait of the others, so the request is
// there right after the tap.
TEST_F(EscenaMenuPrincipalTest, QuittingIsAtOnceWithoutAClick) {
  Abrir(Escenas::menu_principal);
  Tocar("BotonSalir");
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(EscenaMenuPrincipalTest, ADoubleTapLoadsOnceWithOneClickAndQuittingStillWorksMeanwhile) {
  Abrir(Escenas::menu_principal);
  Tocar("BotonModoDesafios");
  // This tap and the next fall while the first change is pending. They must add no click and no
  // load, so the group selection loads once and the language screen not at all. The exit button is
  // outside that guard.
  Tocar("BotonModoDesafios");
  Tocar("BotonSeleccionIdioma");
  EXPECT_EQ(Clicks(), 1);
  EXPECT_FALSE(engine.QuitRequested());
  Tocar("BotonSalir");
  EXPECT_TRUE(engine.QuitRequested());
  EsperarCarga();
  EXPECT_EQ(cargas[Escenas::seleccion_grupo_desafios], 1);
  EXPECT_EQ(cargas[Escenas::idioma], 0);
}

TEST_F(EscenaMenuPrincipalTest, ArrivingUndoesWhatARaceLeftBehind) {
  // Each value starts out different from the one expected after opening, such as 30 frames a
  // second against 60, so a check passes only if arriving at the menu sets it.
  Time::SetTimeScale(0);
  AudioListener::SetVolume(0);
  Time::SetTargetFrameRate(30);
  VariablesGlobales::reproducir_musica_menus = false;
  VariablesGlobales::recompensa_mas_experiencia = true;
  Abrir(Escenas::menu_principal);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1);
  EXPECT_EQ(Time::TargetFrameRate(), 60);
  EXPECT_TRUE(VariablesGlobales::reproducir_musica_menus);
  EXPECT_FALSE(VariablesGlobales::recompensa_mas_experiencia);
}

TEST_F(EscenaMenuPrincipalTest, TheTopBarCountsStarsAndGroupsMoneyInTheLanguage) {
  struct Caso {
    int idioma;
    int estrellas;  // in every challenge, or none
    int32_t creditos;
    const char* texto_estrellas;
    const char* texto_creditos;
  };
  // Three stars in each of the 18 challenges of 4 classes make 3 * 18 * 4 = 216. Language 0 groups
  // thousands with points and language 1 with commas, and an empty count shows as 0 and not as a
  // blank.
  const Caso casos[] = {
      {0, 0, 0, "0", "0"},
      {0, 3, 1000000, "216", "1.000.000"},
      {1, 3, 1000000, "216", "1,000,000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto_creditos);
    Preferences::Install(PreferencesStore::InMemory());
    TextoJuego::EstablecerIdioma(c.idioma);
    for (TipoClase clase : {TipoClase::uno, TipoClase::dos, TipoClase::tres, TipoClase::cuatro}) {
      for (int i = 0; i < 18; ++i) VariablesGlobales::SetEstrellasConseguidasDesafios(clase, i, c.estrellas);
    }
    VariablesGlobales::SetCreditos(c.creditos);
    // Stars, credits and language are in place before the menu opens, so the bar's first texts
    // already have to be right.
    Abrir(Escenas::menu_principal);
    EXPECT_EQ(Texto("TextoEstrellas"), c.texto_estrellas);
    EXPECT_EQ(Texto("TextoCreditos"), c.texto_creditos);
  }
}

TEST_F(EscenaMenuPrincipalTest, TheTilesAreCaptionedInTheCurrentLanguage) {
  for (int idioma : {0, 1}) {
    TextoJuego::EstablecerIdioma(idioma);
    Abrir(Escenas::menu_principal);
    // The language number is also the index into the caption arrays, so the check follows the
    // captions if their wording changes.
    EXPECT_EQ(Texto("TextoModoLibre"), TextoJuego::array_boton_modo_libre[static_cast<size_t>(idioma)]);
    EXPECT_EQ(Texto("TextoModoDesafios"), TextoJuego::array_boton_desafios[static_cast<size_t>(idioma)]);
  }
}

// The inner rectangle comes first, and shared edges count as inside, so a piece may touch the
// panel's border.
bool Dentro(const Rect& dentro, const Rect& fuera) {
  return dentro.x >= fuera.x && dentro.XMax() <= fuera.XMax() && dentro.y >= fuera.y && dentro.YMax() <= fuera.YMax();
}

TEST_F(EscenaMenuPrincipalTest, OnEveryScreenTheTilesSitOnThePanelAndNothingOverlaps) {
  // These have to keep clear of each other. The two mode tiles are left out because they lie on
  // the panel on purpose; they are checked against it and against each other instead.
  const char* separados[] = {"PanelMenuPrincipal", "BarraSuperior", "BotonEstablecerNombre", "BotonSalir",
                             "BotonSeleccionIdioma", "BotonLogros"};
  for (const auto& [w, h] : kPantallas) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Screen::SetSize(w, h);
    Abrir(Escenas::menu_principal);
    const Rect panel = Sitio("PanelMenuPrincipal");
    for (const char* pieza : {"BotonModoLibre", "BotonModoDesafios", "FondoTextoModoLibre", "FondoTextoModoDesafios"}) {
      EXPECT_TRUE(Dentro(Sitio(pieza), panel)) << pieza;
    }
    EXPECT_FALSE(Solapan(Sitio("BotonModoLibre"), Sitio("BotonModoDesafios")));
    const Rect libre = Sitio("BotonModoLibre");
    const Rect franja = Sitio("FondoTextoModoLibre");
    EXPECT_FLOAT_EQ(franja.YMax(), libre.y) << "the caption strip right under its tile";
    // The space above the tile has to equal the space below its strip. On a panel from 0 to 300
    // with the strip from 30 to 100 and the tile from 100 to 270, both are 30.
    EXPECT_NEAR(panel.YMax() - libre.YMax(), franja.y - panel.y, 0.01f) << "centred together on the panel";
    for (size_t i = 0; i < std::size(separados); ++i) {
      EXPECT_TRUE(EnPantalla(Sitio(separados[i]), w, h)) << separados[i];
      // Each pair is compared once, which makes 6 * 5 / 2 = 15 pairs on each screen.
      for (size_t k = i + 1; k < std::size(separados); ++k) {
        EXPECT_FALSE(Solapan(Sitio(separados[i]), Sitio(separados[k])))
            << separados[i] << " / " << separados[k];
      }
    }
  }
}

}  // namespace
