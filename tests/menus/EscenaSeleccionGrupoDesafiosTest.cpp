/*
 * Plays the class selection with simulated fingers: the total of stars decides which classes are
 * open, and opening the scene writes the challenges they unlock to the store. Each test therefore
 * sets the stars first and opens the scene afterwards, then checks the named images and texts, the
 * stored unlocks, the selected class and the counts of scene loads. A tap stores the class at
 * once, while the next scene loads only after a wait, so tests check both moments.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "menus/BotonesMenu.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/menus/EscenasDesafios.h"

using namespace platform;

namespace {

using VG = VariablesGlobales;

// Buttons 0 to 3 stand for classes uno to cuatro, in that order.
class EscenaSeleccionGrupoDesafiosTest : public EscenasDesafios {
 protected:
  // The challenge selection is only counted here, so a chosen class ends in a number and the real
  // screen is not built.
  void SetUp() override {
    EscenasDesafios::SetUp();
    Contar(Escenas::seleccion_desafios);
  }
  static std::string Boton(int i) { return "BotonClase_" + std::to_string(i); }
};

TEST_F(EscenaSeleccionGrupoDesafiosTest, TheTotalOfStarsOpensTheClassesAndTheirChallenges) {
  struct Caso {
    int estrellas;
    std::array<bool, 3> abiertas;     // dos, tres, cuatro
    int desafios_dos, desafios_tres;  // unlocked in the store afterwards
  };
  // The totals stand on both sides of each threshold: 39 and 40 for class dos, 95 and 96 for tres.
  // 216 is 4 classes × 18 challenges × 3 stars, and even that leaves cuatro closed and tres at
  // fourteen challenges.
  const Caso casos[] = {
      {0, {false, false, false}, 0, 0},  {39, {false, false, false}, 0, 0}, {40, {true, false, false}, 18, 0},
      {95, {true, false, false}, 18, 0}, {96, {true, true, false}, 18, 14}, {216, {true, true, false}, 18, 14},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.estrellas);
    // A new store for each case, because unlocks outlive the stars that earned them and would leak
    // into the next one.
    Preferences::Install(PreferencesStore::InMemory());
    RepartirEstrellas(c.estrellas);
    Abrir(Escenas::seleccion_grupo_desafios);
    // Starts at 1 because class uno is open from the beginning; abiertas has no entry for it,
    // hence k - 1.
    for (int k = 1; k <= 3; ++k) {
      const bool abierta = c.abiertas[static_cast<size_t>(k - 1)];
      EXPECT_EQ(Visible("ClaseDesbloqueada_" + std::to_string(k)), abierta) << k;
      // Both looks are checked, so a class showing the two at once, or neither, fails.
      EXPECT_EQ(Visible("ClaseBloqueada_" + std::to_string(k)), !abierta) << k;
    }
    for (int i = 0; i < 18; ++i) {
      // Holds in the first case too, with no stars at all.
      EXPECT_TRUE(VG::GetDesafioDesbloqueado(TipoClase::uno, i)) << i;
      EXPECT_EQ(VG::GetDesafioDesbloqueado(TipoClase::dos, i), i < c.desafios_dos) << i;
      EXPECT_EQ(VG::GetDesafioDesbloqueado(TipoClase::tres, i), i < c.desafios_tres) << i;
      EXPECT_FALSE(VG::GetDesafioDesbloqueado(TipoClase::cuatro, i)) << i;
    }
  }
}

TEST_F(EscenaSeleccionGrupoDesafiosTest, OnceOpenedAClassStaysUnlockedInTheStore) {
  RepartirEstrellas(40);
  Abrir(Escenas::seleccion_grupo_desafios);
  // Taking the stars of class uno away brings the total below the 40 that class dos needs.
  for (int i = 0; i < 18; ++i) VG::SetEstrellasConseguidasDesafios(TipoClase::uno, i, 0);
  // Opened a second time so that the classes are worked out from the new total; this must not take
  // back what the first opening unlocked.
  Abrir(Escenas::seleccion_grupo_desafios);
  EXPECT_TRUE(Visible("ClaseBloqueada_1")) << "the class closes with its stars gone";
  EXPECT_TRUE(VG::GetDesafioDesbloqueado(TipoClase::dos, 17)) << "its challenges stay unlocked";
}

TEST_F(EscenaSeleccionGrupoDesafiosTest, EachOpenClassShowsItsOwnStarsOutOfFiftyFour) {
  // 12 + 54 + 30 = 96: classes dos and tres open.
  for (int i = 0; i < 4; ++i) VG::SetEstrellasConseguidasDesafios(TipoClase::uno, i, 3);
  for (int i = 0; i < 18; ++i) VG::SetEstrellasConseguidasDesafios(TipoClase::dos, i, 3);
  for (int i = 0; i < 15; ++i) VG::SetEstrellasConseguidasDesafios(TipoClase::tres, i, 2);
  Abrir(Escenas::seleccion_grupo_desafios);
  // 54 is 18 challenges × 3 stars. Class uno has 4 × 3 = 12 and tres 15 × 2 = 30, each counted
  // without the stars of the other classes.
  const std::array<const char*, 3> esperados = {"12/54", "54/54", "30/54"};
  for (size_t k = 0; k < esperados.size(); ++k) {
    ScreenText* cuenta = TextoDe("EstrellasClase_" + std::to_string(k));
    ASSERT_NE(cuenta, nullptr) << k;
    EXPECT_EQ(cuenta->text, esperados[k]) << k;
  }
  EXPECT_FALSE(Visible("EstrellasClase_3"));
  EXPECT_EQ(TextoDe("PistaClase_3")->text, "\u2014") << "no total of stars opens the last class";
}

TEST_F(EscenaSeleccionGrupoDesafiosTest, AClosedClassShowsTheStarsThatOpenIt) {
  Abrir(Escenas::seleccion_grupo_desafios);
  EXPECT_EQ(TextoDe("EstrellasClase_0")->text, "0/54");
  // The hint is the total needed, not what is still missing; with no stars the two are equal, as
  // here.
  EXPECT_EQ(TextoDe("PistaClase_1")->text, "40");
  EXPECT_EQ(TextoDe("PistaClase_2")->text, "96");
  EXPECT_TRUE(Visible("CandadoClase_3"));
}

TEST_F(EscenaSeleccionGrupoDesafiosTest, AClosedClassTakesNoTouchAndAnOpenOneLeadsToItsChallenges) {
  RepartirEstrellas(96);
  // Set beforehand, so that the refused tap can be seen to leave it and the accepted one to change
  // it.
  VariablesGlobalesCoches::tipo_clase_seleccionada = TipoClase::uno;
  Abrir(Escenas::seleccion_grupo_desafios);
  ScreenImage* cerrada = ImagenDe(Boton(3));
  // Pressed and lifted by hand instead of with Tocar, so the colour can be read while the finger
  // is still down.
  Input::FingerDown(1, cerrada->ScreenRect().Center());
  Frames(1);
  EXPECT_FLOAT_EQ(cerrada->color.a, BotonesMenu::kAlfaNormal) << "a closed class keeps its look";
  Input::FingerUp(1, cerrada->ScreenRect().Center());
  EsperarCarga();
  EXPECT_EQ(cargas[Escenas::seleccion_desafios], 0);
  EXPECT_EQ(VariablesGlobalesCoches::tipo_clase_seleccionada, TipoClase::uno);

  Tocar(Boton(2));
  // Class dos is open as well and would be accepted by itself; only the change already under way
  // stops it from replacing tres. The free-mode scenario selection differs: there a second tap
  // does replace the first choice.
  Tocar(Boton(1));  // during the change: ignored
  EXPECT_EQ(VariablesGlobalesCoches::tipo_clase_seleccionada, TipoClase::tres);
  EXPECT_EQ(cargas[Escenas::seleccion_desafios], 0) << "the scene waits for the click";
  EsperarCarga();
  EXPECT_EQ(cargas[Escenas::seleccion_desafios], 1);
  EXPECT_EQ(VariablesGlobalesCoches::tipo_clase_seleccionada, TipoClase::tres);
}

TEST_F(EscenaSeleccionGrupoDesafiosTest, EveryClassOpenedCanBeChosen) {
  RepartirEstrellas(96);
  const TipoClase clases[] = {TipoClase::uno, TipoClase::dos, TipoClase::tres};
  for (int i = 0; i < 3; ++i) {
    // Each choice leaves the scene, so it is opened again for the next; the load counts add up to
    // 3 over the loop.
    Abrir(Escenas::seleccion_grupo_desafios);
    Tocar(Boton(i));
    EsperarCarga();
    EXPECT_EQ(VariablesGlobalesCoches::tipo_clase_seleccionada, clases[i]);
  }
  EXPECT_EQ(cargas[Escenas::seleccion_desafios], 3);
}

TEST_F(EscenaSeleccionGrupoDesafiosTest, BackAndMainMenuBothLeadToTheMainMenu) {
  for (const char* boton : {"BotonAtras", "BotonMenuPrincipal"}) {
    // Opened again for each button, since the first one already left for the main menu.
    Abrir(Escenas::seleccion_grupo_desafios);
    Tocar(boton);
    EsperarCarga();
  }
  EXPECT_EQ(cargas[Escenas::menu_principal], 2);
  EXPECT_EQ(cargas[Escenas::seleccion_desafios], 0);
}

// ---- The screen on the common shapes ------------------------------------------------------

TEST_F(EscenaSeleccionGrupoDesafiosTest, OnEveryShapeTheClassesSitInTwoRowsWithTheirContentsInside) {
  for (const Pantalla& p : kPantallas) {
    SCOPED_TRACE(std::to_string(p.w) + "x" + std::to_string(p.h));
    Screen::SetSize(p.w, p.h);
    // No stars are handed out in this test, so class uno is the open one and the other three show
    // their hint and lock.
    Abrir(Escenas::seleccion_grupo_desafios);
    Frames(1);
    VerificarEnPantalla(p);
    const Rect central = ImagenDe("FondoCentral")->ScreenRect();
    const Rect barra = ImagenDe("BarraSuperior")->ScreenRect();
    std::array<Rect, 4> botones;
    for (int i = 0; i < 4; ++i) botones[static_cast<size_t>(i)] = ImagenDe(Boton(i))->ScreenRect();
    // The margin is a twentieth of a button's height, and y grows upwards: buttons 0 and 1 stand
    // on the bottom of the panel, 2 and 3 hang from its top. For a panel from 0 to 500 and buttons
    // 200 high, the margin is 10: the lower row starts at 10 and the upper one ends at 490.
    const float margen = 0.05f * botones[0].height;
    EXPECT_FLOAT_EQ(botones[0].y, central.y + margen);
    EXPECT_FLOAT_EQ(botones[1].y, central.y + margen);
    EXPECT_FLOAT_EQ(botones[2].YMax(), central.YMax() - margen);
    EXPECT_FLOAT_EQ(botones[3].YMax(), central.YMax() - margen);
    EXPECT_FALSE(Solapan(central, barra));
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i);
      const Rect boton = botones[static_cast<size_t>(i)];
      EXPECT_TRUE(Dentro(boton, central)) << i;
      // Starting at i + 1 compares each pair of buttons once and never a button with itself.
      for (int k = i + 1; k < 4; ++k) EXPECT_FALSE(Solapan(boton, botones[static_cast<size_t>(k)])) << i << k;
      EXPECT_FLOAT_EQ(ImagenDe("FranjaClase_" + n)->ScreenRect().y, boton.y) << "the strip along the foot";
      EXPECT_TRUE(Dentro(TextoDe("LetraClase_" + n)->ScreenRect(), boton)) << i;
      EXPECT_FALSE(Solapan(TextoDe("LetraClase_" + n)->ScreenRect(), ImagenDe("InsigniaClase_" + n)->ScreenRect()));
      EXPECT_TRUE(Dentro(ImagenDe("InsigniaClase_" + n)->ScreenRect(), boton)) << i;
      // An open class has its count of stars on the strip, a closed one the total that opens it.
      const std::string cuenta = i == 0 ? "EstrellasClase_0" : "PistaClase_" + n;
      EXPECT_TRUE(Dentro(TextoDe(cuenta)->ScreenRect(), ImagenDe("FranjaClase_" + n)->ScreenRect())) << i;
      if (i == 0) continue;
      // The lock in the top-left corner, nudged in by a fiftieth of its width.
      const Rect candado = ImagenDe("CandadoClase_" + n)->ScreenRect();
      EXPECT_NEAR(candado.x, boton.x + 0.02f * candado.width, 1e-3f);
      // The upward nudge is taken from the width too, so the lock rises slightly above the
      // button's top edge.
      EXPECT_NEAR(candado.YMax(), boton.YMax() + 0.02f * candado.width, 1e-3f);
    }
  }
}

}  // namespace
