// What the house ads invite to, read from the player's progress: untried classes first,
// then cars not bought, then scenarios never starred, taking turns race after race.
#include <gtest/gtest.h>

#include <string>

#include "ads/AnunciosPropios.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/menus/PantallaMenu.h"

namespace {

using VG = VariablesGlobales;
using VGC = VariablesGlobalesCoches;

// The helpers and the final test walk all the classes through this list; one left out would keep
// its untried state and still be advertised in the later steps.
constexpr TipoClase kClases[] = {TipoClase::uno, TipoClase::dos, TipoClase::tres, TipoClase::cuatro};

class AnunciosPropiosTest : public PantallaMenu {
 protected:
  void SetUp() override { TextoJuego::EstablecerIdioma(1); }

  // One star in challenge 0 is enough to count a class as tried, and it leaves the other
  // challenges unstarred, so scenarios remain to be advertised.
  static void EstrellaEnCadaClase() {
    for (TipoClase c : kClases) VG::SetEstrellasConseguidasDesafios(c, 0, 1);
  }
  static void TodosLosCoches() {
    for (TipoClase c : kClases) {
      const int32_t i = VGC::IndiceClase(c);
      for (int32_t k = 0; k < VGC::GetNumeroCochesClase(i); ++k) VGC::SetDesbloquearCoche(i, k);
    }
  }
  static bool Empieza(const std::string& texto, const std::string& principio) { return texto.rfind(principio, 0) == 0; }
};

// The race counter picks the entry: no race gives the first untried class, one race the second. It
// stays at 1 for the rest of the test.
TEST_F(AnunciosPropiosTest, TheInterstitialInvitesToTheFirstThingNotTriedAndTakesTurnsByRace) {
  EXPECT_EQ(AnunciosPropios::Intersticial().titulo, "Discover Class B");
  VG::SumarCarreraDisputada();
  const AnuncioPropio cerrada = AnunciosPropios::Intersticial();
  EXPECT_EQ(cerrada.titulo, "Discover Class A");
  EXPECT_EQ(cerrada.texto, "Collect 40 stars\nto open it") << "a closed class says what opens it";
  // 14 challenges of 3 stars make 42, just past the 40 that open class A and short of the 96 and
  // 1,620 asked by the others.
  for (int32_t d = 0; d < 14; ++d) VG::SetEstrellasConseguidasDesafios(TipoClase::uno, d, 3);
  for (const AnuncioPropio& a : AnunciosPropios::SinProbar()) {
    if (a.tipo != AnuncioPropio::Tipo::clase) continue;
    // Anything but dos and tres is expected to ask for 1,620 stars, so the starred class uno would
    // fail here if it were still listed.
    EXPECT_EQ(a.texto, a.clase == TipoClase::dos ? "Its challenges are waiting:\nwin your first stars"
                                                 : "Collect " + std::string(a.clase == TipoClase::tres ? "96" : "1,620") +
                                                       " stars\nto open it")
        << "with 42 stars, class " << static_cast<int>(a.clase);
  }
  // Takes the 42 stars back, so that afterwards each class holds a single starred challenge.
  for (int32_t d = 0; d < 14; ++d) VG::SetEstrellasConseguidasDesafios(TipoClase::uno, d, 0);

  EstrellaEnCadaClase();
  const AnuncioPropio coche = AnunciosPropios::Intersticial();
  EXPECT_EQ(coche.tipo, AnuncioPropio::Tipo::coche);
  EXPECT_EQ(coche.clase, TipoClase::uno);
  EXPECT_EQ(coche.coche, 1) << "the second car of class B: races taking turns";

  TodosLosCoches();
  const AnuncioPropio escenario = AnunciosPropios::Intersticial();
  EXPECT_EQ(escenario.tipo, AnuncioPropio::Tipo::escenario);
  EXPECT_TRUE(Empieza(escenario.titulo, "Race in ")) << escenario.titulo;
  // A star in one class rules the scenario out for all, so the card may not name the scenario of
  // any class's challenge 0.
  for (TipoClase c : kClases) {
    EXPECT_NE(escenario.escenario, VG::GetEscenarioDesafio(c, 0)) << "starred in class " << static_cast<int>(c);
  }
}

TEST_F(AnunciosPropiosTest, WithEverythingTriedTheCardsShowTheChosenClassAndCar) {
  for (TipoClase c : kClases) {
    for (int32_t d = 0; d < AnunciosPropios::kDesafiosPorClase; ++d) VG::SetEstrellasConseguidasDesafios(c, d, 3);
  }
  TodosLosCoches();
  // Neither the first class nor car 0, so a card falling back on the first entries would not pass.
  VGC::tipo_clase_seleccionada = TipoClase::tres;
  VGC::coche_seleccionado = 1;
  EXPECT_TRUE(AnunciosPropios::SinProbar().empty());
  EXPECT_EQ(AnunciosPropios::Intersticial().titulo, "Discover Class S");
  const AnuncioPropio video = AnunciosPropios::Video();
  EXPECT_EQ(video.clase, TipoClase::tres);
  EXPECT_EQ(video.coche, 1);
}

}  // namespace
