/*
 * Drives the car-figures panel in a small built scene and checks the pixel widths of its eight
 * bars and the text of its four readouts. The fixture wires the bars to the component, picks a car
 * and steps frames; the tests then look at the opening wait, the growth toward the goal widths,
 * upgrades, a change of car and hiding the panel. Upgrade levels live in state shared through
 * VariablesGlobalesCoches, so a test that wants them in the first readouts stores them before
 * building the panel.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "EscenaHUDCarrera.h"
#include "hud/BarrasEstadoCoche.h"
#include "state/VariablesGlobalesCoches.h"

using namespace platform;

namespace {

using VGC = VariablesGlobalesCoches;

// A background 300 pixels wide (3 pixels per unit), every bar and readout a child of the
// panel, and the bars left 40 pixels wide by the scene.
class BarrasEstadoCocheTest : public EscenaHUDCarrera {
 protected:
  // Builds a new scene and points barras and bar at its objects, so pointers kept from an earlier
  // call must not be used afterwards.
  void Crear(int clase, int coche) {
    Build([&](Scene& scene) {
      SceneObject* panel = scene.CreateObject("PanelBarras");
      barras = panel->AddComponent<BarrasEstadoCoche>();
      barras->fondo_barra_velocidad_maxima_coche = Imagen(scene, "Fondo", {0, 0, 300, 20}, panel);
      // The order fixes the meaning of the indexes in bar: 0 to 3 are top speed, acceleration,
      // grip and nitro, and 4 to 7 are the same four with upgrades. The expected widths rely on
      // it.
      ScreenImage** campos[] = {
          &barras->barra_velocidad_maxima_coche,        &barras->barra_aceleracion_coche,
          &barras->barra_agarre_coche,                  &barras->barra_nitro_coche,
          &barras->barra_velocidad_maxima_coche_mejora, &barras->barra_aceleracion_coche_mejora,
          &barras->barra_agarre_coche_mejora,           &barras->barra_nitro_coche_mejora,
      };
      for (int i = 0; i < 8; ++i) {
        *campos[i] = Imagen(scene, "Barra" + std::to_string(i), {0, 20.0f * i, 40, 10}, panel);
        bar[i] = *campos[i];
      }
      for (ScreenText*& lectura : barras->array_guitex_hud_numerico_barras_estado) {
        lectura = Texto(scene, "Lectura", panel);
      }
    });
    barras->SetDatosCoche(clase, coche);
  }
  // The four levels go in the same order as the bars: top speed, acceleration, grip, nitro.
  void Niveles(int clase, int coche, std::array<int, 4> niveles) {
    for (int p = 0; p < 4; ++p) VGC::SetNivelMejoraCoche(clase, coche, p, niveles[p]);
  }
  // Frames until the bars are driven; none may move before.
  void HastaEscalar() {
    // The limit of 60 frames is 1.2 s, well past the half-second wait, so a wait that does not end
    // fails below instead of hanging.
    for (int i = 0; i < 60 && !barras->escalar_barras; ++i) {
      Frames(1);
      for (const ScreenImage* b : bar) ASSERT_EQ(b->pixel_inset.width, 0);
    }
    ASSERT_TRUE(barras->escalar_barras);
  }
  std::array<std::string, 4> Lecturas() const {
    std::array<std::string, 4> t;
    for (int p = 0; p < 4; ++p) t[p] = barras->array_guitex_hud_numerico_barras_estado[p]->text;
    return t;
  }
  void ExpectAnchos(const std::array<float, 8>& anchos) {
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(bar[i]->pixel_inset.width, anchos[i], 1e-3) << "bar " << i;
  }

  BarrasEstadoCoche* barras = nullptr;
  std::array<ScreenImage*, 8> bar{};
};

// Class 1 car 0: 255 km/h, 6.5 s, 3.0 t, 80 mts.
TEST_F(BarrasEstadoCocheTest, BarsWaitHalfASecondThenGrowToTheCarsFiguresOnTheBackgroundsScale) {
  // Stored before Crear, because the readouts are filled when the car is set and do not follow
  // later changes.
  Niveles(1, 0, {3, 0, 5, 10});
  Crear(1, 0);
  for (const ScreenImage* b : bar) EXPECT_EQ(b->pixel_inset.width, 0) << "from nothing";
  Frames(1);
  // 300 pixels of background over 100 units.
  EXPECT_FLOAT_EQ(barras->factor_conversion, 3);
  HastaEscalar();
  EXPECT_NEAR(engine.time().game_time, 0.52, 1e-9) << "0.5 s after the first frame";
  Frames(1);
  EXPECT_FLOAT_EQ(bar[0]->pixel_inset.width, 191.25f * 0.04f) << "smooth 2 closes 4 % a frame of 0.02 s";
  // A thousand frames that each leave 96 % of the gap make the remainder negligible beside the
  // tolerance of 1e-3.
  Segundos(20);
  // Top speed: 255 x 0.25 = 63.75 units, 191.25 px; three levels are 3 units, 9 px, more.
  ExpectAnchos({191.25f, 196.95f, 199.8f, 192, 200.25f, 196.95f, 214.8f, 222});
  // 80 mts make 64 units and ten levels add 10 more; times 3 that is the 222 px of the last bar.
  EXPECT_FLOAT_EQ(barras->size_barra_objetivo, 74) << "the last goal, nitro with upgrades, in units";
}

TEST_F(BarrasEstadoCocheTest, ReadoutsShowEachFigureWithItsUpgradesInShortDecimalForm) {
  struct Caso {
    int clase, coche;
    std::array<int, 4> niveles;
    std::array<std::string, 4> lecturas;
  };
  // One level adds 1 km/h, 0.03 s, 2 t and 1.5 mts to the readouts: three levels turn 80 mts into
  // 84.5, and ten turn 2.9 t into 22.9.
  const Caso casos[] = {
      {1, 0, {0, 0, 0, 0}, {"+- 255 Km/h", "6.5 sec", "3 t", "80 mts"}},
      {1, 0, {3, 3, 3, 3}, {"+- 258 Km/h", "6.59 sec", "9 t", "84.5 mts"}},
      {2, 1, {10, 10, 10, 10}, {"+- 331 Km/h", "2.7 sec", "22.9 t", "70 mts"}},
      {3, 2, {0, 0, 0, 0}, {"+- 0 Km/h", "0 sec", "0 t", "0 mts"}},  // no such car
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "class " << c.clase << " car " << c.coche);
    Niveles(c.clase, c.coche, c.niveles);
    Crear(c.clase, c.coche);
    EXPECT_EQ(Lecturas(), c.lecturas);
    EXPECT_EQ(barras->array_hud_numerico_barras_estado, c.niveles);
    EXPECT_EQ(barras->indice_clase, c.clase);
    EXPECT_EQ(barras->indice_coche, c.coche);
  }
}

// A bought level shows on the bar at once, but in the readout only when the workshop asks.
TEST_F(BarrasEstadoCocheTest, ReadoutsChangeOnlyWhenToldWhileTheBarsFollowTheStoreEveryFrame) {
  Crear(1, 0);
  Segundos(20);
  // Confirms that the car starts without upgrades, so the width gained below comes from the new
  // level alone.
  ASSERT_NEAR(bar[4]->pixel_inset.width, 191.25f, 1e-3);
  const auto antes = Lecturas();
  VGC::SetNivelMejoraCoche(1, 0, 0, 4);
  Segundos(20);
  // Four levels are 4 units, 12 px at 3 px a unit.
  EXPECT_NEAR(bar[4]->pixel_inset.width, 191.25f + 12, 1e-3);
  EXPECT_NEAR(bar[0]->pixel_inset.width, 191.25f, 1e-3) << "the base bar has no upgrades";
  EXPECT_EQ(Lecturas(), antes);
  barras->EstablecerHUDNumericoBarrasEstadoCoche(1, 0);
  EXPECT_EQ(Lecturas()[0], "+- 259 Km/h");
  EXPECT_EQ(barras->array_hud_numerico_barras_estado[0], 4);
}

// The wait belongs to the panel's opening, not to the choice of car, so the new bars start to grow
// on the very next frame.
TEST_F(BarrasEstadoCocheTest, SwitchingCarDropsTheBarsAndGrowsThemToTheNewCar) {
  Crear(1, 0);
  Segundos(20);
  barras->ReescalarBarras();
  barras->SetDatosCoche(2, 1);  // 321 km/h, 2.4 s, 2.9 t, 55 mts
  for (const ScreenImage* b : bar) EXPECT_EQ(b->pixel_inset.width, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(bar[0]->pixel_inset.width, 240.75f * 0.04f) << "no second wait";
  Segundos(20);
  // This car has no upgrades, so the last four widths repeat the first four. Top speed is 321 x
  // 0.25 = 80.25 units, 240.75 px, and nitro is 55 x 0.8 = 44 units, 132 px.
  ExpectAnchos({240.75f, 72.72f, 193.14f, 132, 240.75f, 72.72f, 193.14f, 132});
  EXPECT_EQ(Lecturas()[0], "+- 321 Km/h");
}

// Once the opening wait has run its course, showing the panel again does not repeat it: the first
// frame already closes 4 % of the gap.
TEST_F(BarrasEstadoCocheTest, ShowingThePanelAgainGrowsTheBarsFromNothing) {
  Crear(1, 0);
  Segundos(20);
  SceneObject& panel = barras->object();
  panel.SetActive(false);
  panel.SetActive(true);
  for (const ScreenImage* b : bar) EXPECT_EQ(b->pixel_inset.width, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(bar[0]->pixel_inset.width, 191.25f * 0.04f);
}

// Closing the panel during its opening wait stops that wait; opened again, it still grows.
TEST_F(BarrasEstadoCocheTest, APanelHiddenDuringItsOpeningWaitStillGrowsWhenShownAgain) {
  Crear(1, 0);
  // 0.2 s, so the panel is hidden with the half-second wait still running.
  Frames(10);
  SceneObject& panel = barras->object();
  panel.SetActive(false);
  // Longer than what was left of the wait, so a wait that went on while hidden would have run out
  // by now.
  Segundos(1);
  panel.SetActive(true);
  // Also checks that the bars keep a width of 0 until the wait is over.
  HastaEscalar();
  Segundos(20);
  EXPECT_NEAR(bar[0]->pixel_inset.width, 191.25f, 1e-3);
}

}  // namespace
