/*
 * Runs the opening promotional screen under simulated time and touches, and checks where it leads,
 * what it sets and what its button opens. Left alone, the screen loads the language screen or the
 * main menu, depending on the stored preferences, and applies the stored language on the way.
 * Preferences, language and target frame rate outlive a scene, so the tests set what they depend
 * on before opening it.
 */
#include <gtest/gtest.h>

#include "content/DireccionesWeb.h"
#include "menus/EscenaPresentacion.h"
#include "platform/overlay/ScreenText.h"
#include "tests/menus/EscenasInicio.h"

using namespace platform;

namespace {

using Lista = std::vector<std::string>;

// Opening the screen changes the target frame rate for the whole process, so the fixture reads it
// before the test body and puts it back afterwards.
class EscenaPromocionTest : public EscenasInicio {
 protected:
  EscenaPromocionTest() : frecuencia_(Time::TargetFrameRate()) {}
  ~EscenaPromocionTest() override { Time::SetTargetFrameRate(frecuencia_); }

 private:
  int frecuencia_;
};

TEST_F(EscenaPromocionTest, AfterThreeSecondsTheChosenLanguageIsAppliedOnTheWayToTheMainMenu) {
  struct Caso {
    const char* nombre;
    // Runs on a fresh store, before the scene opens.
    std::function<void()> guardar;
    const char* destino;
    int idioma_despues;
  };
  const Caso casos[] = {
      {"none chosen", [] {}, Escenas::idioma, 0},
      {"chosen but not stored", [] { Preferences::Get().SetInt(ClavesPreferencias::idioma_establecido, 1); },
       Escenas::menu_principal, 1},  // a store without "Idioma" reads English
      {"Spanish", [] { IdiomaElegido(0); }, Escenas::menu_principal, 0},
      {"English", [] { IdiomaElegido(1); }, Escenas::menu_principal, 1},
      // No such language: the stored value reads as the default, English.
      {"stored 7", [] { IdiomaElegido(7); }, Escenas::menu_principal, 1},
      {"stored -1", [] { IdiomaElegido(-1); }, Escenas::menu_principal, 1},
  };
  // Only the presentation changes the language here: the language screen would apply its own.
  Scenes::Register(Escenas::idioma, [](Scene&) {});
  for (const Caso& c : casos) {
    Preferences::Install(PreferencesStore::InMemory());
    // Starting from 0 means that a 1 found at the end was set by the screen.
    TextoJuego::EstablecerIdioma(0);
    c.guardar();
    Abrir(Escenas::promocion);
    // 2.9 s and then 0.2 s more bracket the change at three seconds; the recorded load time below
    // narrows it to two frames.
    Segundos(2.9);
    EXPECT_TRUE(cargadas.empty()) << c.nombre;
    Segundos(0.2);
    ASSERT_EQ(Nombres(), Lista{c.destino}) << c.nombre;
    EXPECT_NEAR(cargadas[0].second - abierta_en, EscenaPresentacion::kDuracion, 2 * kPaso) << c.nombre;
    EXPECT_EQ(TextoJuego::indice_idioma, c.idioma_despues) << c.nombre;
  }
}

TEST_F(EscenaPromocionTest, TheSubtitleIsInTheLanguageInUseAndTheFrameRateIsSixty) {
  // A different rate first, so the 60 read below cannot be a leftover.
  Time::SetTargetFrameRate(30);
  TextoJuego::EstablecerIdioma(1);
  Abrir(Escenas::promocion);
  EXPECT_EQ(static_cast<ScreenText*>(Elemento("Subtitulo"))->text, "Indie game developer");
  EXPECT_EQ(static_cast<ScreenText*>(Elemento("TituloJuego"))->text, "Zorvek");
  EXPECT_EQ(Time::TargetFrameRate(), 60);
}

TEST_F(EscenaPromocionTest, ThePromotionButtonOpensItsPageOnceTheScreenIsLetGo) {
  Abrir(Escenas::promocion);
  Poner(1, "BotonPromocional");
  Frames(10);
  EXPECT_TRUE(abiertas.empty()) << "still held";
  Input::FingerMove(1, {5, 5});
  Frames(1);
  Input::FingerUp(1, {5, 5});
  Frames(2);
  EXPECT_EQ(abiertas, Lista{kDireccionPromocion}) << "lifted anywhere";
  // A touch that only slides onto the button, or one away from it, opens nothing.
  Input::FingerDown(1, {5, 5});
  Frames(1);
  Input::FingerMove(1, Centro("BotonPromocional"));
  Frames(1);
  Input::FingerUp(1, Centro("BotonPromocional"));
  Frames(2);
  Tocar("TituloJuego");
  // Still the one page from the first press: neither the slide nor the tap on the title added
  // another.
  EXPECT_EQ(abiertas.size(), 1u);
  Tocar("BotonPromocional");
  EXPECT_EQ(abiertas.size(), 2u);
  // The button leaves the screen where it is. The touches have to fit in before the timed exit, or
  // its load would show up here.
  EXPECT_TRUE(cargadas.empty());
}

}  // namespace
