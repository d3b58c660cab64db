// Crashes between racing AI cars and the car's visual state: a hard hit stuns both cars for
// 1.5 s (no motor, no tyre grip, then grip back), a softer one does nothing, the player's
// car can stun one by message; the shadow shows only with all four wheels down.
#include <gtest/gtest.h>

#include "tests/ai/CircuitoIA.h"

using namespace circuito_ia;

namespace {

constexpr float kAltura = 20;  // the hits happen in the air, where no tyre slows the cars

struct CasoChoque {
  float velocidad;  // closing speed, m/s
  bool aturde;
};

class ColisionadorIATest : public CircuitoIA {
 protected:
  // Two cars nose to nose in the air, closing at `velocidad`; returns once they have met.
  std::pair<Rival, Rival> Choque(float velocidad) {
    Cargar({{{0, 0, 3000}}, {{0, 0, 6000}}});
    Rival a = Coche(Vector3(0, kAltura, 0), 0);
    Rival b = Coche(Vector3(0, kAltura, 4.5f), 180);
    AbrirSalida();
    a.rb->SetVelocity(Vector3(0, 0, velocidad / 2));
    b.rb->SetVelocity(Vector3(0, 0, -velocidad / 2));
    for (int i = 0; i < 50 && a.rb->Velocity().z > velocidad / 4; ++i) Pasos(1);
    return {a, b};
  }

  static void Agarre(const Rival& c, float frontal, float lateral) {
    for (auto* rueda : c.Ruedas()) {
      EXPECT_FLOAT_EQ(rueda->forward_friction.stiffness, frontal);
      EXPECT_FLOAT_EQ(rueda->sideways_friction.stiffness, lateral);
    }
  }
};

TEST_F(ColisionadorIATest, AHardHitStunsBothCarsForOneAndAHalfSeconds) {
  const CasoChoque casos[] = {{20.5f, true}, {30, true}, {19, false}};
  for (const CasoChoque& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.velocidad << " m/s");
    auto [a, b] = Choque(caso.velocidad);
    ASSERT_LT(a.rb->Velocity().z, caso.velocidad / 4) << "they met";
    const CurvaDeFriccion curva = a.parametros->curva_de_friccion;
    EXPECT_EQ(a.colisionador->GetImpactando(), caso.aturde);
    EXPECT_EQ(b.colisionador->GetImpactando(), caso.aturde);
    if (!caso.aturde) {
      Agarre(a, curva.forward_friction_stiffness_factor, curva.sideways_friction_stiffness_factor);
      for (auto* rueda : a.Ruedas()) EXPECT_GT(rueda->motor_torque, 0.0f);
      continue;
    }
    Pasos(1);
    for (const Rival* c : {&a, &b}) {
      Agarre(*c, 0, 0);
      for (auto* rueda : c->Ruedas()) EXPECT_EQ(rueda->motor_torque, 0.0f) << "the motor is cut";
    }
    Segundos(1.4);
    EXPECT_TRUE(a.colisionador->GetImpactando());
    Segundos(0.15);
    EXPECT_FALSE(a.colisionador->GetImpactando());
    EXPECT_FALSE(b.colisionador->GetImpactando());
    Pasos(1);
    Agarre(a, curva.forward_friction_stiffness_factor, curva.sideways_friction_stiffness_factor);
    for (auto* rueda : a.Ruedas()) EXPECT_GT(rueda->motor_torque, 0.0f) << "driving again";
  }
}

TEST_F(ColisionadorIATest, ThePlayersHitStunsByMessageAndAStunIsNeverExtended) {
  Cargar({{{0, 0, 3000}}, {{0, 0, 6000}}});
  Rival c = CocheAsentado();
  ASSERT_TRUE(c.objeto->SendMessage(ColisionadorIA::kMensajeImpacto, 1.5f));
  EXPECT_TRUE(c.colisionador->GetImpactando());
  Segundos(1.0);
  c.objeto->SendMessage(ColisionadorIA::kMensajeImpacto, 1.5f);
  Segundos(0.55);
  EXPECT_FALSE(c.colisionador->GetImpactando()) << "the second call did not restart it";
}

TEST_F(ColisionadorIATest, TheShadowShowsOnlyWithAllFourWheelsDown) {
  Cargar({{{0, 0, 3000}}, {{0, 0, 6000}}});
  Rival suelo = CocheAsentado();
  Rival aire = Coche(Vector3(10, kAltura, 0));
  Pasos(2);
  EXPECT_TRUE(suelo.efectos->GetSobreSuelo());
  EXPECT_TRUE(suelo.efectos->shadow->ActiveSelf());
  EXPECT_FALSE(aire.efectos->GetSobreSuelo());
  EXPECT_FALSE(aire.efectos->shadow->ActiveSelf());
  EXPECT_FALSE(suelo.efectos->particulas_derrape->ActiveSelf()) << "standing still is no drift";
}

}  // namespace
