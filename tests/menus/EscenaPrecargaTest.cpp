// The pre-race screen through the real scene: the stars already earned, the challenge's
// picture and captions, and a continue button that starts the race once.
#include <gtest/gtest.h>

#include "content/EscenaPrecarga.h"
#include "content/TexturasMenu.h"
#include "menus/BotonesMenu.h"
#include "menus/Escenas.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/menus/PantallaMenu.h"

using namespace platform;

namespace {

using VG = VariablesGlobales;
using VGC = VariablesGlobalesCoches;

// Slot k fills once more than k stars are stored, so the order of these names matters.
constexpr const char* kEstrellas[] = {"EstrellaConseguida0", "EstrellaConseguida1", "EstrellaConseguida2"};

// The real screen runs here, but loads of the city scene are counted in `cargas`, so a test can
// tell how many times the race was started.
class EscenaPrecargaTest : public PantallaMenu {
 protected:
  void SetUp() override {
    RegistrarEscenaPrecarga();
    Contar(Escenas::ciudad);
  }
  // The screen takes its challenge from these globals, so a test sets them before calling Abrir.
  void Elegir(TipoModoDesafio modo, TipoClase clase, int32_t desafio) {
    VG::tipo_modo_desafio = modo;
    VGC::tipo_clase_seleccionada = clase;
    VG::desafio_activo = desafio;
  }
};

TEST_F(EscenaPrecargaTest, TheSlotsShowTheStarsStoredForTheChallenge) {
  const TexturasMenu& t = TexturasMenu::Get();
  for (int32_t guardadas : {0, 2, 3}) {
    SCOPED_TRACE(guardadas);
    Elegir(TipoModoDesafio::versus, TipoClase::dos, 13);
    VG::SetEstrellasConseguidasDesafios(TipoClase::dos, 13, guardadas);
    VG::SetEstrellasConseguidasDesafios(TipoClase::dos, 12, 3);  // another challenge's stars
    Abrir(Escenas::precarga);
    for (int32_t k = 0; k < 3; ++k) {
      const ScreenImage* hueco = Pieza(kEstrellas[k]);
      ASSERT_NE(hueco, nullptr);
      // A slot is drawn whether or not its star was won; what differs is the texture.
      EXPECT_TRUE(hueco->Shown());
      // With 2 stored, slots 0 and 1 carry the star and slot 2 the hollow. The 3 stars of
      // challenge 12 must not leak in.
      EXPECT_EQ(hueco->texture, k < guardadas ? t.estrella : t.hueco_estrella) << k;
    }
  }
}

// In these cases the class and type captions are in English for both languages, while the continue
// button and the versus description follow `idioma`. Strings are compared exactly, so the spacing
// inside them counts.
TEST_F(EscenaPrecargaTest, CaptionsAndPictureFollowTheChosenChallenge) {
  const struct {
    TipoModoDesafio modo;
    TipoClase clase;
    int idioma;
    const char* clase_texto;
    const char* tipo;
    const char* descripcion;
    const char* continuar;
  } casos[] = {
      {TipoModoDesafio::objetivo_cronometrado, TipoClase::tres, 1, "Class S", "CHALLENGE 1 | CRONO",
       "Complete the checkpoints\nbefore the time runs out", "Continue"},
      {TipoModoDesafio::versus, TipoClase::uno, 0, "Class B", "CHALLENGE  1 | RACE", "Gana la carrera", "Continuar"},
      {TipoModoDesafio::libre, TipoClase::cuatro, 1, "Class OFFROAD", "FREE MODE", "----", "Continue"},
      {TipoModoDesafio::libre, TipoClase::dos, 0, "Class A", "FREE MODE", "----", "Continuar"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    TextoJuego::EstablecerIdioma(c.idioma);
    // The state counts challenges from 0 and the screen from 1, so index 0 reads as challenge 1.
    Elegir(c.modo, c.clase, 0);
    Abrir(Escenas::precarga);
    EXPECT_EQ(Texto("TextoClaseActual"), c.clase_texto);
    EXPECT_EQ(Texto("TextoTipoDesafio"), c.tipo);
    EXPECT_EQ(Texto("TextoDescripcionDesafio"), c.descripcion);
    EXPECT_EQ(Texto("BotonContinuarTexto"), c.continuar);
  }
}

// A challenge shows its own scenario; a free drive the one chosen for it, and no stars,
// since a free drive earns none.
TEST_F(EscenaPrecargaTest, TheScenarioPictureIsTheOneTheRaceWillBuild) {
  // Indexed by scenario first, then by class.
  const auto& escenarios = TexturasMenu::Get().escenarios;
  Elegir(TipoModoDesafio::objetivo_cronometrado, TipoClase::tres, 5);  // the airport
  // Stars are stored for this very index, so the missing slots further down come from the mode and
  // not from a lack of stars.
  VG::SetEstrellasConseguidasDesafios(TipoClase::tres, 5, 2);
  Abrir(Escenas::precarga);
  EXPECT_EQ(Pieza("ImagenDesafio")->texture,
            escenarios[static_cast<size_t>(TipoEscenarioDesafio::aeropuerto)][static_cast<size_t>(TipoClase::tres)]);
  // Class and index stay the same, so the mode and the scenario set next are what turn the airport
  // picture into the harbour one.
  Elegir(TipoModoDesafio::libre, TipoClase::tres, 5);
  VG::tipo_escenario_modo_libre = TipoEscenarioDesafio::puerto;
  Abrir(Escenas::precarga);
  EXPECT_EQ(Pieza("ImagenDesafio")->texture,
            escenarios[static_cast<size_t>(TipoEscenarioDesafio::puerto)][static_cast<size_t>(TipoClase::tres)]);
  for (const char* hueco : kEstrellas) EXPECT_EQ(Pieza(hueco), nullptr) << hueco << " shown in a free drive";
}

TEST_F(EscenaPrecargaTest, ContinueTappedTwiceQuicklyStartsTheRaceOnceBehindTheLoadingCaption) {
  Elegir(TipoModoDesafio::versus, TipoClase::uno, 2);
  Abrir(Escenas::precarga);
  EXPECT_EQ(Pieza<ScreenText>("TextoCargando"), nullptr) << "hidden until the race is asked for";
  // Taken while the button still shows: after the first tap it can no longer be looked up, so the
  // second tap goes to this remembered point.
  const Vector2 boton = Pieza("BotonContinuar")->ScreenRect().Center();
  Tocar("BotonContinuar");
  EXPECT_EQ(Pieza("BotonContinuar"), nullptr) << "gone at the first release";
  ASSERT_NE(Pieza<ScreenText>("TextoCargando"), nullptr);
  EXPECT_EQ(Texto("TextoCargando"), TextoJuego::cargando);
  Input::FingerDown(1, boton);
  Frames(1);
  Input::FingerUp(1, boton);
  EXPECT_EQ(cargas[Escenas::ciudad], 0) << "the click plays out first";
  // Long enough for the click to end and for a second load, had the other tap asked for one, to be
  // counted.
  Segundos(1);
  EXPECT_EQ(cargas[Escenas::ciudad], 1);
}

TEST_F(EscenaPrecargaTest, AReleaseOffTheButtonOnlyLetsItGo) {
  Abrir(Escenas::precarga);
  ScreenImage* boton = Pieza("BotonContinuar");
  Input::FingerDown(1, boton->ScreenRect().Center());
  Frames(1);
  EXPECT_FLOAT_EQ(boton->color.a, BotonesMenu::kAlfaPulsado);
  Input::FingerUp(1, Vector2(1, 1));
  // The same wait that lets a proper tap start the race, so a count of zero afterwards means the
  // touch was dropped rather than still pending.
  Segundos(1);
  EXPECT_FLOAT_EQ(boton->color.a, BotonesMenu::kAlfaNormal);
  EXPECT_TRUE(boton->object().ActiveSelf());
  EXPECT_EQ(cargas[Escenas::ciudad], 0);
}

}  // namespace
