// The statistics screen as the game builds it: every figure is the store's, and its
// shared buttons lead back to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/EscenaLogrosYEstadisticas.h"
#include "menus/Escenas.h"
#include "platform/input/Screen.h"
#include "state/ClavesPreferencias.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/menus/EscenaMenuReal.h"

using namespace platform;

namespace {

// Index k matches the number in the screen's element names, while the car functions count classes
// from 1 and take k + 1.
constexpr TipoClase kClases[] = {TipoClase::uno, TipoClase::dos, TipoClase::tres, TipoClase::cuatro};

class EscenaLogrosYEstadisticasTest : public EscenaMenuReal {
 protected:
  void SetUp() override {
    RegistrarEscenaLogrosYEstadisticas();
    Contar({Escenas::menu_principal});
    // The language fixes what the tests expect to read: commas between thousands and the English
    // captions.
    TextoJuego::EstablecerIdioma(1);
  }
};

TEST_F(EscenaLogrosYEstadisticasTest, AnEmptyStoreShowsNothingWon) {
  Abrir(Escenas::logros_y_estadisticas);
  EXPECT_EQ(Texto("ValorCarrerasDisputadas"), "0");
  EXPECT_EQ(Texto("ValorCreditos"), "0");
  EXPECT_EQ(Texto("ValorFichas"), "0");
  for (int k = 0; k < 4; ++k) {
    const int coches = VariablesGlobalesCoches::GetNumeroCochesClase(k + 1);
    // 54 is 18 challenges with up to three stars each; the cell checked below, 17, is the last of
    // them.
    EXPECT_EQ(Texto("EstrellasClase_" + std::to_string(k)), "0 / 54");
    EXPECT_EQ(Texto("CochesClase_" + std::to_string(k)), "0 / " + std::to_string(coches));
    EXPECT_EQ(Texto("EstrellasDesafio_" + std::to_string(k) + "_17"), "0");
  }
}

// Stars (i + k) % 4 in challenge i of class k; the first k + 1 cars of class k unlocked
// (what the class has, at most); a stray key that holds no star count.
TEST_F(EscenaLogrosYEstadisticasTest, EveryFigureIsTheStores) {
  Preferences::Get().SetInt(ClavesPreferencias::carreras_disputadas, 1234);
  VariablesGlobales::SetCreditos(1000000);
  VariablesGlobales::SetFichas(4321);
  int estrellas_clase[4] = {};
  int coches_clase[4] = {};
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < 18; ++i) {
      VariablesGlobales::SetEstrellasConseguidasDesafios(kClases[k], i, (i + k) % 4);
      // For class 0 this gives four rounds of 0 + 1 + 2 + 3 = 6 and then 0 and 1 for challenges 16
      // and 17, 25 in all. The other classes start the round later and come to 27, 29 and 27.
      estrellas_clase[k] += (i + k) % 4;
    }
    const int coches = VariablesGlobalesCoches::GetNumeroCochesClase(k + 1);
    // The limit keeps the test valid for a class with fewer than k + 1 cars.
    for (int c = 0; c < std::min(k + 1, coches); ++c) VariablesGlobalesCoches::SetDesbloquearCoche(k + 1, c);
    coches_clase[k] = std::min(k + 1, coches);
  }
  VariablesGlobalesCoches::SetDesbloquearCoche(1, 99);  // no such car: not counted
  // Written straight to the store, over the star that the loop gave this challenge. A count of 40
  // has to read as 0 and not be cut down to 3, so the expected sum loses that star: 25 - 1 = 24.
  Preferences::Get().SetInt(ClavesPreferencias::EstrellasConseguidasDesafio(TipoClase::uno, 5), 40);
  estrellas_clase[0] -= (5 + 0) % 4;
  Abrir(Escenas::logros_y_estadisticas);

  EXPECT_EQ(Texto("ValorCarrerasDisputadas"), "1,234");
  EXPECT_EQ(Texto("ValorCreditos"), "1,000,000");
  EXPECT_EQ(Texto("ValorFichas"), "4,321");
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const std::string n = std::to_string(k);
    EXPECT_EQ(Texto("EstrellasClase_" + n), std::to_string(estrellas_clase[k]) + " / 54");
    const int en_la_clase = VariablesGlobalesCoches::GetNumeroCochesClase(k + 1);
    EXPECT_EQ(Texto("CochesClase_" + n), std::to_string(coches_clase[k]) + " / " + std::to_string(en_la_clase));
    for (int i = 0; i < 18; ++i) {
      // The challenge with the impossible count is the only cell that departs from the pattern.
      const int esperadas = k == 0 && i == 5 ? 0 : (i + k) % 4;
      EXPECT_EQ(Texto("EstrellasDesafio_" + n + "_" + std::to_string(i)), std::to_string(esperadas)) << i;
    }
  }
  EXPECT_EQ(Texto("RotuloCarrerasDisputadas"), "Races run");
}

TEST_F(EscenaLogrosYEstadisticasTest, TheSharedButtonsGoBackToTheMainMenu) {
  for (const char* boton : {"BotonAtras", "BotonMenuPrincipal"}) {
    // Cleared for each button, so a count of 1 belongs to this button alone.
    cargas.clear();
    Abrir(Escenas::logros_y_estadisticas);
    Tocar(boton);
    EsperarCarga();
    EXPECT_EQ(cargas[Escenas::menu_principal], 1) << boton;
  }
}

TEST_F(EscenaLogrosYEstadisticasTest, OnEveryScreenTheFiguresStayOnItUnderTheTopBar) {
  for (const auto& [w, h] : kPantallas) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Screen::SetSize(w, h);
    Abrir(Escenas::logros_y_estadisticas);
    const float barra = Sitio("BarraSuperior").y;
    // Samples the outer pieces of the layout: the first and last class strips, and cells at the
    // ends of the first and last rows of the grid.
    for (const char* pieza : {"CajaCarrerasDisputadas", "CajaFichas", "FranjaClase_0", "FranjaClase_3", "Celda_3_0",
                              "Celda_3_17", "Celda_0_17"}) {
      const Rect r = Sitio(pieza);
      EXPECT_TRUE(EnPantalla(r, w, h) && r.YMax() <= barra) << pieza;
    }
    // Y grows upwards, so this puts the grid's first row wholly below the last class strip.
    EXPECT_LT(Sitio("Celda_0_17").YMax(), Sitio("FranjaClase_3").y);
    EXPECT_LE(Sitio("Celda_0_16").XMax(), Sitio("Celda_0_17").x);
    EXPECT_LT(Sitio("ClaseDesafios_3").XMax(), Sitio("Celda_3_0").x)
        << "the longest class label clears the grid";
  }
}

}  // namespace
