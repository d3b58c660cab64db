/*
 * Checks how the player's car turns touches and speed into torque, braking, drag, gears, steering
 * and camera settings. Many tests press on-screen controls with Pulsar, run frames and then read
 * the controller and its wheels; those for the gear bounds and the steering limit write
 * velocidad_rigidbody and call one method directly, with no frames between. Cases sit in tables,
 * with a fresh car wherever one case could affect the next through its motion or its build
 * options. A lifted touch is still seen for one frame, so controls expected back at rest are read
 * at least two frames after Soltar.
 */
#include "vehicle/ControlCochePlayer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/vehicle/CocheConControles.h"

namespace nucleo {
namespace {

class ControlCochePlayerTest : public CocheConControles {};

// Names the button a case holds down; ninguno means that no touch is made at all.
enum class Pedal { ninguno, acelerador, freno };

struct CasoConduccion {
  const char* nombre;
  float velocidad;  // m/s along the car's heading
  Pedal pedal;
  TipoEstadoCoche estado;
  float motor, freno, drag;  // per wheel; the body's drag
  bool luz_marcha_atras, luz_frenos;
};

TEST_F(ControlCochePlayerTest, PedalsAndSpeedDecideTheDriveState) {
  using E = TipoEstadoCoche;
  // The same brake pedal gives two states, chosen by the direction of travel: at 20 m/s it brakes
  // with 7000 per wheel, at 0 or -5 it drives backward with -500 and no brake. Coasting has no
  // state of its own and reports acelerando with zero torque. In the last two rows 10 m/s is 36
  // km/h, gear 0, and 30 m/s is 108 km/h, gear 1, which changes the torque divisor from 4 to 3.
  const CasoConduccion casos[] = {
      {"brake at rest reverses", 0, Pedal::freno, E::marcha_atras, -500, 0, 0.1f, true, false},
      {"brake rolling forward brakes", 20, Pedal::freno, E::frenando, 0, 7000, 0.5f, false, true},
      {"brake rolling backward keeps reversing", -5, Pedal::freno, E::marcha_atras, -500, 0, 0.1f, true, false},
      {"no pedal coasts", 10, Pedal::ninguno, E::acelerando, 0, 0, 0.1f, false, false},
      {"accelerator in gear 0", 10, Pedal::acelerador, E::acelerando, kEngineTorque / 4, 0, 0.1f, false, false},
      {"accelerator in gear 1", 30, Pedal::acelerador, E::acelerando, kEngineTorque / 3, 0, 0.3f, false, false},
  };
  Suelo();
  HUD hud = CrearHUD();
  for (const CasoConduccion& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Coche c = CocheAsentado();
    if (caso.pedal != Pedal::ninguno) Pulsar(1, caso.pedal == Pedal::freno ? hud.frenar : hud.acelerador);
    Rodar(c, caso.velocidad, 2);
    EXPECT_EQ(c.control->estado_coche, caso.estado);
    for (platform::WheelCollider* rueda : c.ruedas) {
      EXPECT_FLOAT_EQ(rueda->motor_torque, caso.motor);
      EXPECT_FLOAT_EQ(rueda->brake_torque, caso.freno);
    }
    EXPECT_FLOAT_EQ(c.rb->Drag(), caso.drag);
    EXPECT_EQ(c.efectos->luces_marcha_atras->ActiveSelf(), caso.luz_marcha_atras);
    EXPECT_EQ(c.efectos->luces_frenos->ActiveSelf(), caso.luz_frenos);
    // The pedal is lifted before the car goes, and the frame below uses up the last sight of that
    // touch, so the next case does not start with it held.
    Soltar(1);
    scene().Destroy(c.objeto);
    Frames(1);
  }
}

TEST_F(ControlCochePlayerTest, TheStartGateHoldsTheTorqueButNotTheSteering) {
  Suelo();
  Salida();
  HUD hud = CrearHUD();
  Coche c = CocheAsentado();
  Pulsar(1, hud.acelerador);
  Pulsar(2, hud.derecha);
  // CocheAsentado has already used one second. The two readings fall at 5.8 s and 6.2 s, on either
  // side of the moment the gate opens.
  Segundos(4.8);  // 5.8 s into the race
  EXPECT_EQ(c.ruedas[0]->motor_torque, 0);
  EXPECT_GT(c.ruedas[1]->steer_angle, 0);
  EXPECT_LT(platform::math::Magnitude(c.rb->Velocity()), 0.1f);
  Segundos(0.4);
  EXPECT_FLOAT_EQ(c.ruedas[0]->motor_torque, kEngineTorque / 4);
  Segundos(1.0);
  // Speed is measured along the car's own heading because the right button is still held, so the
  // car no longer points down the world axis it started on.
  EXPECT_GT(glm::dot(c.rb->Velocity(), c.objeto->transform().Forward()), 1.0f);
}

struct CasoPiruetas {
  float altura;  // m over the ground, wheels in the air
  bool piruetas;
  float smooth_rotacion;
};

// Over 5 m up the chase camera all but stops turning, so a flip shows on screen.
TEST_F(ControlCochePlayerTest, HighJumpsSetTheCameraForFlips) {
  const CasoPiruetas casos[] = {{4, false, 0.15f}, {5.5f, true, 200}, {1, false, 0.15f}};
  Suelo();
  for (const CasoPiruetas& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.altura << " m");
    CarSmoothFollow* camara = Camara();
    // Without gravity the car stays at the height of the case while the two frames run; a falling
    // car would blur the 5 m limit.
    Coche c = CrearCoche({0, caso.altura, 0}, {.gravedad = false});
    Frames(2);
    EXPECT_EQ(camara->haciendo_piruetas, caso.piruetas);
    EXPECT_FLOAT_EQ(camara->smooth_rotacion, caso.smooth_rotacion);
    scene().Destroy(&camara->object());  // it holds on to the car it follows
    scene().Destroy(c.objeto);
    Frames(1);
  }
}

struct CasoMarcha {
  float km_h;
  int marcha;
};

TEST_F(ControlCochePlayerTest, GearFollowsTheSpeedBoundsBothWays) {
  // A gear's lower bound belongs to that gear: 79.9 gives 0 and 80 gives 1. All rows share one
  // car, so each starts in the gear the last one left. Going from 110 to 150 moves from gear 2 to
  // 4, and from 170 to 100 drops from 5 to 1, each in a single call.
  const CasoMarcha casos[] = {{0, 0},      {79.9f, 0},  {80, 1},  {109.9f, 1}, {110, 2},  {150, 4},
                              {189.9f, 5}, {190, 6},    {400, 6}, {170, 5},    {100, 1},  {10, 0}};
  Coche c = CrearCoche({0, 50, 0}, {.gravedad = false});
  for (const CasoMarcha& caso : casos) {
    // The field holds metres per second, so 80 km/h is stored as about 22.2.
    c.control->velocidad_rigidbody = caso.km_h / 3.6f;
    c.control->CambioDeMarchas();
    EXPECT_EQ(c.control->GetMarchaActual(), caso.marcha) << caso.km_h << " km/h";
  }
}

TEST_F(ControlCochePlayerTest, EveryShiftUpOrDownShowsTheExhaustFlameOnce) {
  Coche c = CrearCoche({0, 50, 0}, {.gravedad = false});
  SceneObject* llama = c.efectos->fuego_escape;
  // A few frames below the 80 km/h bound set a known start: gear 0 and no flame.
  Rodar(c, 70 / 3.6f, 3);
  ASSERT_FALSE(llama->ActiveSelf());
  Rodar(c, 85 / 3.6f, 1);
  EXPECT_EQ(c.control->GetMarchaActual(), 1);
  EXPECT_TRUE(llama->ActiveSelf());
  Rodar(c, 85 / 3.6f, 15);  // no new shift: the flame goes out and stays out
  EXPECT_FALSE(llama->ActiveSelf());
  // 75 km/h is back under the bound, so this single step is a shift down, which must light the
  // flame just as the shift up did.
  Rodar(c, 75 / 3.6f, 1);
  EXPECT_EQ(c.control->GetMarchaActual(), 0);
  EXPECT_TRUE(llama->ActiveSelf());
}

struct CasoGiroMaximo {
  float velocidad;  // m/s; the reduction starts at 10
  float giro_maximo;
};

TEST_F(ControlCochePlayerTest, SteeringLimitShrinksTenMetresPerSecondPastTheThreshold) {
  // The values fit 10 / (speed - 10), held between 0.1 and 1: 30 m/s gives 10 / 20 = 0.5 and 60
  // gives 10 / 50 = 0.2. At 19.9 the quotient passes 1 and is capped; at 120 it would be 0.09 and
  // stays at 0.1. The row at 10 covers a zero divisor.
  const CasoGiroMaximo casos[] = {{0, 1},    {10, 1},     {19.9f, 1},  {20, 1},
                                  {30, 0.5f}, {60, 0.2f}, {110, 0.1f}, {120, 0.1f}, {500, 0.1f}};
  Coche c = CrearCoche({0, 50, 0}, {.gravedad = false});
  for (const CasoGiroMaximo& caso : casos) {
    c.control->velocidad_rigidbody = caso.velocidad;
    EXPECT_FLOAT_EQ(c.control->CalcularInputGiroMaximo(), caso.giro_maximo) << caso.velocidad << " m/s";
  }
}

TEST_F(ControlCochePlayerTest, HeldSteeringStopsAtTheLimitOfTheSpeed) {
  HUD hud = CrearHUD();
  Coche c = CrearCoche({0, 50, 0}, {.gravedad = false});
  Frames(1);
  Pulsar(1, hud.derecha);
  // At 0.05 a frame the ramp needs ten frames to reach 0.5, so the button is held well past that
  // point and only the limit for 30 m/s can be stopping it.
  Rodar(c, 30, 50);
  EXPECT_FLOAT_EQ(c.control->input_giro, 0.5f);
  EXPECT_FLOAT_EQ(c.ruedas[0]->steer_angle, 0.5f * kAnguloGiro);
  EXPECT_FLOAT_EQ(c.ruedas[1]->steer_angle, 0.5f * kAnguloGiro);
}

// Sensitivity 2.5 per second: 0.05 a frame at 50 frames per second.
TEST_F(ControlCochePlayerTest, ButtonsRampTheSteeringAndAReversalRestartsFromTheCentre) {
  HUD hud = CrearHUD();
  Coche c = CrearCoche({0, 50, 0}, {.gravedad = false});
  Frames(1);
  Pulsar(1, hud.derecha);
  // Ten frames of 0.05 make 0.5.
  Segundos(0.2);
  EXPECT_NEAR(c.control->input_giro, 0.5f, 1e-5f);
  Soltar(1);
  Pulsar(2, hud.izquierda);
  // The first frame of the opposite button drops the steering from 0.5 straight to 0 instead of to
  // 0.45; the two frames after it then add -0.05 each.
  Frames(1);
  EXPECT_EQ(c.control->input_giro, 0);
  Frames(2);
  EXPECT_NEAR(c.control->input_giro, -0.1f, 1e-5f);
  // The frame a finger lifts still sees its touch; the next one straightens at once.
  Soltar(2);
  Frames(2);
  EXPECT_EQ(c.control->input_giro, 0);
  // The wheel angle is read one frame later than input_giro.
  Frames(1);
  EXPECT_EQ(c.ruedas[1]->steer_angle, 0);
}

TEST_F(ControlCochePlayerTest, ReleasedSteeringPutsTheWheelsStraightWhateverTheDivisor) {
  HUD hud = CrearHUD();
  // Zero is the hard case: an angle divided by it would be infinite or NaN, which the isfinite
  // check below would catch. The divisor is a build option, so each value needs its own car.
  for (float divisor : {1.0f, 0.0f}) {
    SCOPED_TRACE(testing::Message() << "divisor " << divisor);
    Coche c = CrearCoche({0, 50, 0}, {.gravedad = false, .divisor_enderezar = divisor});
    Frames(1);
    Pulsar(1, hud.izquierda);
    Segundos(0.2);
    ASSERT_LT(c.ruedas[1]->steer_angle, 0);
    Soltar(1);
    Frames(3);
    for (platform::WheelCollider* rueda : {c.ruedas[0], c.ruedas[1]}) {
      EXPECT_TRUE(std::isfinite(rueda->steer_angle));
      EXPECT_EQ(rueda->steer_angle, 0);
    }
    scene().Destroy(c.objeto);
    Frames(1);
  }
}

TEST_F(ControlCochePlayerTest, OfTwoPedalsTouchedTogetherTheLaterTouchWins) {
  HUD hud = CrearHUD();
  Coche c = CrearCoche({0, 50, 0}, {.gravedad = false});
  Frames(1);
  Pulsar(1, hud.acelerador);
  Pulsar(2, hud.frenar);
  Frames(1);
  EXPECT_EQ(c.control->input_motor, -1);
  Soltar(1);
  Soltar(2);
  Frames(2);
  EXPECT_EQ(c.control->input_motor, 0);
  // The same touches with the pedals swapped, which shows that neither pedal outranks the other.
  Pulsar(1, hud.frenar);
  Pulsar(2, hud.acelerador);
  Frames(1);
  EXPECT_EQ(c.control->input_motor, 1);
}

struct CasoVolante {
  float fraccion;  // of a half's width from the wheel's centre, + toward the right half
  float giro;
};

TEST_F(ControlCochePlayerTest, TheWheelSteersByTheTouchsDistanceFromItsCentre) {
  // Steering is 2.5 times the fraction, capped at 1 either way: 0.2 gives 0.5, 0.3 gives 0.75, and
  // 0.9 would give 2.25 and becomes 1.
  const CasoVolante casos[] = {{0, 0}, {0.2f, 0.5f}, {-0.2f, -0.5f}, {0.3f, 0.75f}, {0.9f, 1}, {-0.9f, -1}};
  HUD hud = CrearHUD();
  Coche c = CrearCoche({0, 50, 0}, {.gravedad = false});
  Frames(1);
  hud.controles->ActualizarControles(1);
  const platform::Rect izquierda = hud.mitad_izquierda->ScreenRect();
  // The wheel is made of two halves, so its centre is the right edge of the left one. The
  // rectangle is read after the switch of scheme, so it is the one in use.
  const float centro = izquierda.XMax();
  for (const CasoVolante& caso : casos) {
    SCOPED_TRACE(testing::Message() << "at " << caso.fraccion);
    Pulsar(1, Vector2(centro + caso.fraccion * izquierda.width, izquierda.Center().y));
    Frames(2);
    EXPECT_NEAR(c.control->input_giro, caso.giro, 1e-5f);
    Soltar(1);
    Frames(2);
    EXPECT_EQ(c.control->input_giro, 0);
  }
}

struct CasoFrenoVolante {
  float input_frenos;
  int input_motor;
};

TEST_F(ControlCochePlayerTest, TheWheelSchemesBrakeIsMinusOneMinusTheBrakeStrengthTruncated) {
  // The sum is cut toward zero, not rounded: 2.5 gives -3.5 and so -3, and 3.99 gives -4.99 and so
  // -4. Strength 0 still brakes with -1.
  const CasoFrenoVolante casos[] = {{2.5f, -3}, {1.2f, -2}, {0, -1}, {3.99f, -4}};
  HUD hud = CrearHUD();
  Coche c = CrearCoche({0, 50, 0}, {.gravedad = false});
  Frames(1);
  hud.controles->ActualizarControles(1);
  for (const CasoFrenoVolante& caso : casos) {
    // Set before the press, because the result is read after a single frame.
    c.parametros->SetInputFrenos(caso.input_frenos);
    Pulsar(1, hud.frenar);
    Frames(1);
    EXPECT_EQ(c.control->input_motor, caso.input_motor) << "brake strength " << caso.input_frenos;
    Soltar(1);
    Frames(2);
  }
}

}  // namespace
}  // namespace nucleo
