/*
 * Checks the engine speed of a car on the grid, where the accelerator drives it, and of a rolling
 * car, where road speed and gear ratio do. The tests step the car themselves and then read GetRpm,
 * so the expected values depend on the exact number of frames run.
 */
#include "vehicle/RPM.h"

#include <gtest/gtest.h>

#include "tests/vehicle/CocheConControles.h"

namespace nucleo {
namespace {

class RPMTest : public CocheConControles {};

const std::vector<float> kRelacion2 = {2, 2, 2, 2, 2, 2, 2};

// On the grid the accelerator revs 20000 rpm a second up to 8000; let go, the engine
// falls a tenth of the way to 1000 each frame.
TEST_F(RPMTest, OnTheGridTheAcceleratorRevsTheEngine) {
  Suelo();
  Salida();
  HUD hud = CrearHUD();
  Coche c = CrearCoche({0, kAlturaReposo, 0}, {.rpm_modo_0 = true});
  Frames(1);
  EXPECT_EQ(c.rpm->GetRpm(), 1000);
  Pulsar(1, hud.acelerador);
  Segundos(0.2);
  EXPECT_NEAR(c.rpm->GetRpm(), 5000, 1e-2f);
  // Another 0.2 s would add 4000 more and reach 9000, so the limit of 8000 shows here.
  Segundos(0.2);
  EXPECT_EQ(c.rpm->GetRpm(), 8000);
  Soltar(1);
  // These two frames bring a single drop, 8000 - 7000 / 10 = 7300; the next takes off 630 and
  // leaves 6670.
  Frames(2);
  EXPECT_NEAR(c.rpm->GetRpm(), 7300, 1e-2f);
  Frames(1);
  EXPECT_NEAR(c.rpm->GetRpm(), 6670, 1e-2f);
}

struct CasoRpm {
  bool modo_0, modo_1;
  float velocidad;  // m/s, every gear at ratio 2
  float rpm;
};

TEST_F(RPMTest, RacingTheEngineSpeedFollowsRoadSpeedAndGear) {
  // At ratio 2 each m/s is worth 160 rpm. 60 m/s gives 9600, which modo_0 caps at 8000, and 5 m/s
  // gives 800, which it lifts to 1000; modo_1 alone applies neither limit.
  const CasoRpm casos[] = {
      {true, false, 25, 4000}, {true, false, 60, 8000}, {true, false, 5, 1000}, {true, true, 60, 8000},
      {false, true, 60, 9600}, {false, true, 5, 800},   {false, false, 25, 0},
  };
  for (const CasoRpm& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.modo_0 << caso.modo_1 << " at " << caso.velocidad);
    Coche c = CrearCoche({0, 50, 0},
                         {.gravedad = false, .marchas = kRelacion2, .rpm_modo_0 = caso.modo_0, .rpm_modo_1 = caso.modo_1});
    Rodar(c, caso.velocidad, 3);
    EXPECT_NEAR(c.rpm->GetRpm(), caso.rpm, 0.5f);
    scene().Destroy(c.objeto);
    Frames(1);
  }
}

TEST_F(RPMTest, ASmoothingFactorBelowOneEasesTowardTheTarget) {
  Coche c = CrearCoche({0, 50, 0}, {.gravedad = false, .marchas = kRelacion2, .rpm_modo_0 = true});
  Rodar(c, 25, 2);
  ASSERT_NEAR(c.rpm->GetRpm(), 4000, 0.5f);
  c.rpm->smooth_rpm = 0.25f;
  Rodar(c, 45, 1);  // target 7200
  // One step closes a quarter of the gap: 4000 + 0.25 * 3200 = 4800.
  EXPECT_NEAR(c.rpm->GetRpm(), 4800, 1.0f);
}

}  // namespace
}  // namespace nucleo
