// The free-mode scenario selection as the game builds it, played with fingers: each picture
// stores its own scenario and leads to the car selection, once however quickly the player
// taps again; the top bar leads back to the main menu; and the two rows sit on the central
// panel on every screen shape.
#include <gtest/gtest.h>

#include <string>

#include "content/EscenaSeleccionEscenarioLibre.h"
#include "content/TexturasMenu.h"
#include "content/sounds/Sounds.h"
#include "menus/Escenas.h"
#include "platform/scene/Scenes.h"
#include "state/VariablesGlobales.h"
#include "tests/menus/PantallasMenu.h"
#include "text/TextoJuego.h"

using namespace platform;

namespace {

class EscenaSeleccionEscenarioLibreTest : public EscenaMenuConDedos {
 protected:
  EscenaSeleccionEscenarioLibreTest() {
    RegisterSounds();
    RegistrarEscenaSeleccionEscenarioLibre();
    Scenes::Register(Escenas::menu_principal, [this](Scene&) { ++menus; });
    Scenes::Register(Escenas::seleccion_coche, [this](Scene&) { ++coches; });
  }
  void Abrir() {
    Preferences::Install(PreferencesStore::InMemory());
    ASSERT_TRUE(engine.LoadScene(Escenas::seleccion_escenario_libre));
    Frames(1);
  }
  static std::string Boton(int i) { return "BotonEscenario_" + std::to_string(i); }

  int menus = 0, coches = 0;
};

// The order is the catalogue's free-mode order; each picture and its name show the
// scenario the button chooses.
TEST_F(EscenaSeleccionEscenarioLibreTest, EachPictureStoresItsOwnScenarioAndLeadsToTheCarSelection) {
  const struct {
    TipoEscenarioDesafio escenario;
    const std::string& nombre;
  } casos[] = {
      {TipoEscenarioDesafio::ciudad, TextoJuego::escenario_ciudad},
      {TipoEscenarioDesafio::ciudad_esqueleto, TextoJuego::escenario_ciudad_esqueleto},
      {TipoEscenarioDesafio::industrial, TextoJuego::escenario_industrial},
      {TipoEscenarioDesafio::aeropuerto, TextoJuego::escenario_aeropuerto},
      {TipoEscenarioDesafio::deposito_contenedores, TextoJuego::escenario_deposito_contenedores},
      {TipoEscenarioDesafio::puerto, TextoJuego::escenario_puerto},
  };
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const auto& c = casos[i];
    VariablesGlobales::tipo_escenario_modo_libre = i == 0 ? TipoEscenarioDesafio::puerto : TipoEscenarioDesafio::ciudad;
    Abrir();
    EXPECT_EQ(TextoDe("TextoEscenario_" + std::to_string(i))->text, c.nombre);
    EXPECT_EQ(ImagenDe(Boton(i))->texture, TexturasMenu::Get().escenarios[static_cast<size_t>(c.escenario)][0]);
    const int antes = coches;
    Tocar(Boton(i));
    EXPECT_EQ(VariablesGlobales::tipo_escenario_modo_libre, c.escenario);
    Segundos(1);
    EXPECT_EQ(coches, antes + 1);
  }
  EXPECT_EQ(menus, 0);
}

TEST_F(EscenaSeleccionEscenarioLibreTest, ASecondPictureTappedBeforeTheFirstLoadsIsTheOneDrivenAndLoadsNothingMore) {
  Abrir();
  Tocar(Boton(1));
  ASSERT_EQ(coches, 0) << "the click is still playing";
  Tocar(Boton(5));
  EXPECT_EQ(VariablesGlobales::tipo_escenario_modo_libre, TipoEscenarioDesafio::puerto);
  Segundos(1);
  EXPECT_EQ(coches, 1);
  EXPECT_EQ(Scenes::Active(), Escenas::seleccion_coche);
}

TEST_F(EscenaSeleccionEscenarioLibreTest, BackAndMainMenuBothLeadToTheMainMenu) {
  for (const char* boton : {"BotonAtras", "BotonMenuPrincipal"}) {
    SCOPED_TRACE(boton);
    VariablesGlobales::tipo_escenario_modo_libre = TipoEscenarioDesafio::aeropuerto;
    Abrir();
    const int antes = menus;
    Tocar(boton);
    Segundos(1);
    EXPECT_EQ(menus, antes + 1);
    EXPECT_EQ(VariablesGlobales::tipo_escenario_modo_libre, TipoEscenarioDesafio::aeropuerto);
  }
  EXPECT_EQ(coches, 0);
}

// Rows: the first three hang from the panel's top, the rest stand on its bottom, a
// twentieth of a picture's height off the edge; each name strip lies along its picture's foot.
TEST_F(EscenaSeleccionEscenarioLibreTest, TheTwoRowsSitOnTheCentralPanelOnEveryScreen) {
  for (const PantallaMenu& p : kPantallasMenu) {
    SCOPED_TRACE(p.nombre);
    Screen::SetSize(p.w, p.h);
    Abrir();
    Frames(1);  // the names settle on their strips before their first frame
    const Rect panel = Sitio("PanelEscenarios");
    EXPECT_NEAR(panel.y, (static_cast<float>(p.h) - panel.height) * 0.5f, 0.5f) << "centred on the screen";
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      const Rect boton = Sitio(Boton(i));
      const float hueco = 0.05f * Sitio(Boton(0)).height;
      if (i < 3) {
        EXPECT_NEAR(boton.YMax(), panel.YMax() - hueco, 0.01f);
      } else {
        EXPECT_NEAR(boton.y, panel.y + hueco, 0.01f);
      }
      const Rect franja = Sitio("FondoTextoEscenario_" + std::to_string(i));
      EXPECT_EQ(franja.y, boton.y);
      EXPECT_TRUE(Dentro(Sitio("TextoEscenario_" + std::to_string(i)), franja)) << "the name fits its strip";
      EXPECT_TRUE(Dentro(boton, panel));
      for (int k = 0; k < i; ++k) EXPECT_FALSE(Solapan(boton, Sitio(Boton(k)))) << k;
    }
    EXPECT_FALSE(Solapan(panel, Sitio("BarraSuperior")));
    VerificarEnPantalla(p);
  }
}

}  // namespace
