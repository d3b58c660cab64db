/*
 * Checks how the visible wheel follows the simulated one. Height and steering are read from
 * c.rueda, while rolling is read from the local rotation of c.neumatico, so the two movements can
 * be tested apart. Some tests let a car settle on the ground and drive it by touch; others hold it
 * in the air without gravity, where the wheel has nothing to stand on.
 */
#include "vehicle/Rueda.h"

#include <gtest/gtest.h>

#include "tests/vehicle/CocheConControles.h"

namespace nucleo {
namespace {

using platform::Quaternion;

class RuedaTest : public CocheConControles {
 protected:
  static Vector3 CentroRueda(const Coche& c) {
    return c.ruedas[0]->transform().TransformPoint(c.ruedas[0]->center);
  }
  // Positive when the tyre has rolled forward (its front dips), negative when backward.
  static float Rodadura(const Coche& c) {
    // Rolling forward takes the local +z axis downwards, so the negated y is the sine of the angle
    // rolled. The sign is meaningful only while the tyre has turned less than half a turn.
    return -(c.neumatico->transform().LocalRotation() * Vector3(0, 0, 1)).y;
  }
};

TEST_F(RuedaTest, TheModelRestsOnTheGroundUnderItsWheel) {
  Suelo();
  Coche c = CocheAsentado();
  const Vector3 centro = CentroRueda(c);
  const Vector3 modelo = c.rueda->transform().Position();
  EXPECT_NEAR(modelo.y, kRadioRueda, 0.01f);
  EXPECT_NEAR(modelo.x, centro.x, 1e-3f);
  EXPECT_NEAR(modelo.z, centro.z, 1e-3f);
}

TEST_F(RuedaTest, WithNoGroundInReachTheModelHangsAtFullTravel) {
  Suelo();
  Coche c = CrearCoche({0, 2, 0}, {.gravedad = false});  // 1.8 m over the ground: out of reach
  Frames(2);
  // The drop is measured along the car's own up axis, not the world's, from the wheel centre.
  const Vector3 esperado = CentroRueda(c) - c.objeto->transform().Up() * kSuspension;
  const Vector3 modelo = c.rueda->transform().Position();
  EXPECT_NEAR(modelo.x, esperado.x, 1e-4f);
  EXPECT_NEAR(modelo.y, esperado.y, 1e-4f);
  EXPECT_NEAR(modelo.z, esperado.z, 1e-4f);
}

TEST_F(RuedaTest, TheModelTurnsTwiceAsFarAsTheWheelSteers) {
  Suelo();
  HUD hud = CrearHUD();
  Coche c = CocheAsentado();
  Pulsar(1, hud.derecha);
  Segundos(1.5);
  // The wheel has to be at full lock before the model's angle can be compared with twice that
  // lock.
  ASSERT_FLOAT_EQ(c.ruedas[0]->steer_angle, kAnguloGiro);
  const Vector3 adelante = c.rueda->transform().Forward();
  const float giro = platform::math::SignedAngle(c.objeto->transform().Forward(), adelante,
                                                 c.objeto->transform().Up());
  EXPECT_NEAR(giro, 2 * kAnguloGiro, 0.5f);
}

TEST_F(RuedaTest, TheTyreSpinsTwoHundredDegreesPerMetre) {
  Coche c = CrearCoche({0, 50, 0}, {.gravedad = false});
  Rodar(c, 0.5f, 50);  // 1 s at 0.5 m/s; an airborne wheel does not turn, so backward
  // Half a metre at 200 degrees a metre is 100 degrees, below the 180 at which the angle between
  // two rotations starts to shrink again.
  EXPECT_NEAR(platform::math::Angle(platform::math::Identity(), c.neumatico->transform().LocalRotation()), 100,
              0.5f);
  EXPECT_LT(Rodadura(c), 0);
}

TEST_F(RuedaTest, RollingForwardSpinsTheTyreForward) {
  Suelo();
  HUD hud = CrearHUD();
  Coche c = CocheAsentado();
  Pulsar(1, hud.acelerador);
  // A short run keeps the tyre within its first half turn, where Rodadura still gives the
  // direction.
  Frames(8);
  ASSERT_GT(c.ruedas[0]->Rpm(), 0);
  EXPECT_GT(Rodadura(c), 0);
}

TEST_F(RuedaTest, SpinOnlyLeavesTheModelWhereItIs) {
  Suelo();
  Coche c = CrearCoche({0, 2, 0}, {.gravedad = false});
  c.rueda->solo_giro = true;
  const Vector3 sitio = c.rueda->transform().LocalPosition();
  const Quaternion giro = c.rueda->transform().LocalRotation();
  // Movement that would otherwise place and steer the model must now reach the tyre alone.
  Rodar(c, 2, 10);
  EXPECT_EQ(c.rueda->transform().LocalPosition(), sitio);
  EXPECT_EQ(c.rueda->transform().LocalRotation(), giro);
  EXPECT_GT(platform::math::Angle(platform::math::Identity(), c.neumatico->transform().LocalRotation()), 1);
}

}  // namespace
}  // namespace nucleo
