/*
 * Puts a car on test ground or in the air, sets its velocity, spin or steering directly, and
 * checks what its effects component reports and switches on: drifts, jumps, flips, surface, smoke,
 * trail, sounds, flames and lights. Frames must run between setting a state and reading it,
 * because the component works out its state as the scene advances. The flip count also depends on
 * the test calling NumeroPiruetas once a frame. Table tests that build a car for each row destroy
 * it and run a frame before the next row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/scene/Time.h"
#include "state/VariablesGlobales.h"
#include "tests/vehicle/CocheDePrueba.h"

using namespace prueba;
using platform::Vector3;

namespace {

// A scheme number outside 0 and 1 runs no touch routine, so the inputs written by a test hold.
constexpr int kSinEsquemaDeControl = 2;

class EfectosCocheTest : public PistaDePruebas {
 protected:
  // Rolls the car straight ahead (+z) until its wheels turn with the road, then swings its
  // velocity `angulo` radians to the right of its heading at `velocidad` m/s: a slide.
  void Deslizar(const Coche& c, float velocidad, float angulo) {
    c.rb->SetVelocity(Vector3(0, 0, velocidad));
    Segundos(0.5);
    // The heading stays at +z while the velocity turns, and that difference is the slide. At 31
    // m/s and 0.35 rad the car moves about 10.6 m/s sideways and 29.1 m/s forward; a negative
    // angle slides it left.
    c.rb->SetVelocity(Vector3(std::sin(angulo), 0, std::cos(angulo)) * velocidad);
  }
  // The name must be that of a child of the effects bundle, as the result of Find is dereferenced
  // at once.
  SceneObject* Hijo(const Coche& c, const char* nombre) { return &c.efectos->efectos->transform().Find(nombre)->object(); }
};

struct CasoDerrape {
  float velocidad, angulo;
  bool derrapando, puntuable, derecha;
};

TEST_F(EfectosCocheTest, DriftNeedsRearSlipAndScoresOnlyAbove30MetresPerSecond) {
  // The first two rows differ only in speed, on either side of 30 m/s: both drift, one scores. The
  // last is fast enough but moves only about 1.5 m/s sideways, too little slip for a drift, and
  // then the direction reads false too.
  const CasoDerrape casos[] = {
      {25, 0.35f, true, false, true},
      {31, 0.35f, true, true, true},
      {31, -0.35f, true, true, false},
      {31, 0.05f, false, false, false},
  };
  for (const CasoDerrape& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.velocidad << " m/s at " << caso.angulo << " rad");
    Suelo();
    Coche c = CocheAsentado();
    Deslizar(c, caso.velocidad, caso.angulo);
    // A few frames let the component see the slide while the car still has nearly the speed and
    // angle it was given.
    Frames(3);
    ASSERT_TRUE(c.efectos->GetSobreSuelo());
    EXPECT_EQ(c.efectos->derrapando, caso.derrapando);
    EXPECT_EQ(c.efectos->GetDerrapandoVelocidadMinimaPuntuable(), caso.puntuable);
    EXPECT_EQ(c.efectos->GetDerrapandoDerecha(), caso.derecha);
    EXPECT_EQ(Hijo(c, "ParticulasDerrapeAsfalto")->ActiveSelf(), caso.derrapando);
    // The skid sound is switched by muting, so it must be muted exactly when there is no drift.
    EXPECT_EQ(c.sonido_derrape->Mute(), !caso.derrapando);
    scene().Destroy(c.objeto);
    Frames(1);
  }
}

TEST_F(EfectosCocheTest, ThreeWheelsDownIsNeitherGroundedNorJumpingAndCannotDrift) {
  // Ground under everything but the rear-left wheel, which hangs over a pit.
  Suelo("Asfalto", 0, Vector3(0, 0, 51), Vector3(20, 1, 100));
  // The first slab covers z from 1 to 101 under both front wheels. This one covers x from 0 to 11
  // and z from -10 to 0, which holds the rear-right wheel and leaves nothing at negative x and z.
  Suelo("Asfalto", 0, Vector3(5.5f, 0, -5), Vector3(11, 1, 10));
  Coche c = CrearCoche(Vector3(0, kAlturaReposo, 0));
  Frames(6);
  // The same slide that scores in the drift test, so the hanging wheel is what prevents the drift
  // here.
  c.rb->SetVelocity(Vector3(std::sin(0.35f), 0, std::cos(0.35f)) * 31.0f);
  Frames(3);
  // These two asserts prove the pit does its job; without them the checks below could pass for
  // another reason.
  ASSERT_FALSE(c.parametros->GetWheelColliderTraseroIzquierdo()->IsGrounded());
  ASSERT_TRUE(c.parametros->GetWheelColliderTraseroDerecho()->IsGrounded());
  EXPECT_FALSE(c.efectos->GetSobreSuelo());
  EXPECT_FALSE(c.efectos->GetSaltando());
  EXPECT_FALSE(c.efectos->derrapando);
  EXPECT_FALSE(c.efectos->GetDerrapandoVelocidadMinimaPuntuable());
}

struct CasoSalto {
  std::optional<float> suelo;  // top of the ground, none for an empty world below
  float altura;                // the car's origin, world y
  bool saltando;
};

TEST_F(EfectosCocheTest, AnAirborneCarJumpsFromThreeMetresOverTheGroundBelowIt) {
  // The rows at 2.95 and 3.0 pin the limit and show that exactly 3 m already counts as a jump.
  const CasoSalto casos[] = {
      {0.0f, 2.0f, false},
      {0.0f, 2.95f, false},
      {0.0f, 3.0f, true},
      {0.0f, 6.0f, true},
      {10.0f, 12.0f, false},  // 12 m over world zero, but only 2 m over this ground
      {10.0f, 13.5f, true},
      {0.0f, 1005.0f, false},  // ground out of the 1000 m reach reads as height 0
      {std::nullopt, 50.0f, false},
  };
  for (const CasoSalto& caso : casos) {
    SCOPED_TRACE(testing::Message() << "car at " << caso.altura);
    SceneObject* suelo = caso.suelo ? Suelo("Asfalto", *caso.suelo) : nullptr;
    // Without gravity the car stays at the height of its row, which matters for a case 5 cm from
    // the limit.
    Coche c = CrearCoche(Vector3(0, caso.altura, 0), {.gravedad = false});
    Frames(2);
    EXPECT_FALSE(c.efectos->GetSobreSuelo());
    EXPECT_EQ(c.efectos->GetSaltando(), caso.saltando);
    scene().Destroy(c.objeto);
    if (suelo) scene().Destroy(suelo);
    Frames(1);
  }
}

TEST_F(EfectosCocheTest, LandingEndsTheJump) {
  Suelo();
  Coche c = CrearCoche(Vector3(0, 8, 0));
  Frames(2);
  ASSERT_TRUE(c.efectos->GetSaltando());
  // Time enough for the fall and for the suspension to come to rest with the wheels down.
  Segundos(3.0);
  EXPECT_FALSE(c.efectos->GetSaltando());
  EXPECT_TRUE(c.efectos->GetSobreSuelo());
}

struct CasoGiro {
  float altura;
  bool gira;
};

// Steering in a jump spins the car about its up axis, but only above 5 m.
TEST_F(EfectosCocheTest, SteeringInAJumpSpinsTheCarOnlyAboveFiveMetres) {
  // The 4 m row is already a jump, which starts at 3 m, yet must not spin, so the two limits are
  // separate. The 2 m row is below both.
  const CasoGiro casos[] = {{2.0f, false}, {4.0f, false}, {6.0f, true}};
  for (const CasoGiro& caso : casos) {
    SCOPED_TRACE(testing::Message() << "at " << caso.altura << " m");
    Suelo();
    Coche c = CrearCoche(Vector3(0, caso.altura, 0), {.gravedad = false});
    VariablesGlobales::control_seleccionado = kSinEsquemaDeControl;
    // Under the scheme number set above, this full lock stays in place for the whole half second.
    c.control->input_giro = 1;
    Segundos(0.5);
    // The dot product keeps only the spin about the car's own up axis, so pitch and roll do not
    // count, and fabs accepts either direction.
    const float giro = std::fabs(glm::dot(c.rb->AngularVelocity(), c.objeto->transform().Up()));
    if (caso.gira) {
      EXPECT_GT(giro, 1.0f);
    } else {
      EXPECT_LT(giro, 0.01f);
    }
    scene().Destroy(c.objeto);
    Frames(1);
  }
}

struct CasoPiruetas {
  float velocidad_angular;  // rad/s, held for one second of calls
  int piruetas;
};

TEST_F(EfectosCocheTest, FlipsCountSeventyDegreesPerRadianOfSpin) {
  // 6 rad/s for a second is 420 flip degrees: one turn; 3 rad/s (210) is none yet; 11 (770) two.
  const CasoPiruetas casos[] = {{3, 0}, {6, 1}, {11, 2}};
  for (const CasoPiruetas& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.velocidad_angular << " rad/s");
    Coche c = CrearCoche(Vector3(0, 50, 0), {.control = false, .gravedad = false});
    // Drag would slow the spin during the second and bring the sum below the figures worked out
    // above.
    c.rb->SetAngularDrag(0);
    c.rb->SetAngularVelocity(Vector3(0, caso.velocidad_angular, 0));
    Frames(1);
    int piruetas = 0;
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      // A call adds the current frame's spin to the running sum, so it is made once per frame, and
      // the last result is the total.
      piruetas = c.efectos->NumeroPiruetas();
    }
    EXPECT_EQ(piruetas, caso.piruetas);
    c.efectos->ResetearDatosPiruetas();
    EXPECT_EQ(c.efectos->suma_angulo_piruetas, 0.0f);
    EXPECT_EQ(c.efectos->numero_piruetas, 0);
    scene().Destroy(c.objeto);
    Frames(1);
  }
}

TEST_F(EfectosCocheTest, FlipsAreCountedFromTheSpinOfASteeredJump) {
  Suelo();
  Coche c = CrearCoche(Vector3(0, 20, 0), {.gravedad = false});
  VariablesGlobales::control_seleccionado = kSinEsquemaDeControl;
  c.control->input_giro = 1;
  Frames(1);
  float grados_reales = 0;
  int piruetas = 0;
  for (int i = 0; i < 90; ++i) {
    // Copied before the frame runs, so that the angle to the new rotation is what this frame
    // turned.
    const platform::Quaternion antes = c.objeto->transform().Rotation();
    Frames(1);
    grados_reales += platform::math::Angle(antes, c.objeto->transform().Rotation());
    piruetas = c.efectos->NumeroPiruetas();
  }
  ASSERT_TRUE(c.efectos->GetSaltando());
  // Turns the measured degrees into radians and applies the same 70 per radian: 630 degrees is 11
  // rad, or 770 flip degrees, which floors to 2.
  const float esperado = std::floor(grados_reales * platform::math::kDegToRad * 70.0f / 360.0f);
  EXPECT_GE(piruetas, 2);
  // The two sums are built differently and can fall on opposite sides of a whole turn, so a
  // difference of one is accepted.
  EXPECT_NEAR(piruetas, esperado, 1.0f);
}

struct CasoSuperficie {
  const char* izquierda;
  const char* derecha;
  TipoSuperficie antes, despues;
};

TEST_F(EfectosCocheTest, SurfaceChangesOnlyWhenBothFrontWheelsAgree) {
  // The mixed pair runs from both starting surfaces, which shows that the old value is kept and
  // not replaced by a default. In the last row the wheels agree, but on a tag that names no
  // surface, so nothing changes.
  const CasoSuperficie casos[] = {
      {"Tierra", "Tierra", TipoSuperficie::asfalto, TipoSuperficie::tierra},
      {"Asfalto", "Asfalto", TipoSuperficie::tierra, TipoSuperficie::asfalto},
      {"Tierra", "Asfalto", TipoSuperficie::asfalto, TipoSuperficie::asfalto},
      {"Tierra", "Asfalto", TipoSuperficie::tierra, TipoSuperficie::tierra},
      {"Untagged", "Untagged", TipoSuperficie::tierra, TipoSuperficie::tierra},
  };
  for (const CasoSuperficie& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.izquierda << " | " << caso.derecha);
    // The slabs meet at x = 0, under the middle of the car, so the left wheels stand on one and
    // the right wheels on the other.
    SceneObject* izquierda = Suelo(caso.izquierda, 0, Vector3(-5, 0, 0), Vector3(10, 1, 40));
    SceneObject* derecha = Suelo(caso.derecha, 0, Vector3(5, 0, 0), Vector3(10, 1, 40));
    Coche c = CrearCoche(Vector3(0, kAlturaReposo, 0));
    // Set after creation and before the first frame, so the component starts from the surface of
    // the row.
    c.efectos->superficie = caso.antes;
    Segundos(0.5);
    EXPECT_EQ(c.efectos->superficie, caso.despues);
    scene().Destroy(c.objeto);
    scene().Destroy(izquierda);
    scene().Destroy(derecha);
    Frames(1);
  }
}

struct CasoEstela {
  const char* suelo;
  float velocidad;
  bool estela;
};

TEST_F(EfectosCocheTest, DirtTrailAndGravelSoundOnlyAbove15MetresPerSecondOnDirt) {
  // The second row fails on speed alone and the third on surface alone, so both conditions are
  // needed.
  const CasoEstela casos[] = {{"Tierra", 20, true}, {"Tierra", 10, false}, {"Asfalto", 20, false}};
  for (const CasoEstela& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.suelo << " at " << caso.velocidad);
    SceneObject* suelo = Suelo(caso.suelo);
    Coche c = CocheAsentado();
    c.rb->SetVelocity(Vector3(0, 0, caso.velocidad));
    Frames(4);
    EXPECT_EQ(Hijo(c, "EstelaRuedasTierra")->ActiveSelf(), caso.estela);
    EXPECT_EQ(c.sonido_gravilla->Mute(), !caso.estela);
    scene().Destroy(c.objeto);
    scene().Destroy(suelo);
    Frames(1);
  }
}

TEST_F(EfectosCocheTest, EffectsBundleHangsFromTheCarWithSmokeAndTrailOff) {
  // Placed away from the origin, so that a bundle left at world zero would fail the position
  // check.
  Coche c = CrearCoche(Vector3(3, 50, 7), {.gravedad = false});
  ASSERT_NE(c.efectos->efectos, nullptr);
  EXPECT_EQ(c.efectos->efectos->transform().Parent(), &c.objeto->transform());
  EXPECT_FLOAT_EQ(platform::math::Magnitude(c.efectos->efectos->transform().Position() - Vector3(3, 50, 7)), 0);
  EXPECT_FALSE(c.efectos->objeto_particulas_derrape->ActiveSelf());
  EXPECT_FALSE(c.efectos->objeto_estela_ruedas_tierra->ActiveSelf());
  EXPECT_EQ(c.efectos->GetChispasImpacto(), Hijo(c, "ChispasImpacto"));
}

TEST_F(EfectosCocheTest, ACarWithoutItsPartsStillRunsAndReportsNothing) {
  Suelo();
  SceneObject* desnudo = scene().CreateObject("CocheDesnudo");
  auto* efectos = desnudo->AddComponent<EfectosCoche>();
  Frames(3);
  EXPECT_FALSE(efectos->GetSobreSuelo());
  EXPECT_FALSE(efectos->GetSaltando());
  EXPECT_EQ(efectos->GetChispasImpacto(), nullptr);
  // With no flame or light objects to switch, these two calls must simply return; getting past
  // them is the test.
  efectos->FuegoEscape();
  efectos->LucesTraseras(true, true);
  EXPECT_EQ(efectos->NumeroPiruetas(), 0);
}

TEST_F(EfectosCocheTest, OverlappingExhaustFlamesGoOutWithTheFirstAndAgainWithTheSecond) {
  Coche c = CrearCoche(Vector3(0, 50, 0), {.control = false, .gravedad = false});
  // Put out first, so that finding it lit below proves the call lit it.
  c.fuego_escape->SetActive(false);
  const double t0 = platform::Time::GameTime();
  c.efectos->FuegoEscape();
  EXPECT_TRUE(c.fuego_escape->ActiveSelf());
  bool segunda = false;
  double apagado = -1;
  while (platform::Time::GameTime() - t0 < 0.5) {
    Frames(1);
    const double t = platform::Time::GameTime() - t0;
    // A call keeps the flame for 0.2 s. The second call, at 0.1 s, does not extend the first: the
    // flame goes out at 0.2 s, and the second timer, due at 0.3 s, finds it already out.
    if (!segunda && t >= 0.1) {
      c.efectos->FuegoEscape();
      segunda = true;
    }
    // Keeps only the first moment the flame is seen out. Time moves in whole frames, hence the
    // tolerance of one frame below.
    if (apagado < 0 && !c.fuego_escape->ActiveSelf()) apagado = t;
  }
  EXPECT_NEAR(apagado, 0.2, kFrame + 1e-6);
  EXPECT_FALSE(c.fuego_escape->ActiveSelf());
}

struct CasoLuces {
  bool marcha_atras, frenos;
  bool luz_marcha_atras, luz_frenos;
};

TEST_F(EfectosCocheTest, ReverseLightsWinOverBrakeLights) {
  const CasoLuces casos[] = {
      {true, true, true, false},
      {true, false, true, false},
      {false, true, false, true},
      {false, false, false, false},
  };
  // One car serves the whole table, so a row must also switch off what the row before left on, as
  // when reverse gives way to brakes between the second and third rows.
  Coche c = CrearCoche(Vector3(0, 50, 0), {.control = false, .gravedad = false});
  for (const CasoLuces& caso : casos) {
    c.efectos->LucesTraseras(caso.marcha_atras, caso.frenos);
    EXPECT_EQ(c.luces_marcha_atras->ActiveSelf(), caso.luz_marcha_atras);
    EXPECT_EQ(c.luces_frenos->ActiveSelf(), caso.luz_frenos);
  }
}

}  // namespace
