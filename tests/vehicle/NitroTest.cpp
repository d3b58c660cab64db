#include "vehicle/Nitro.h"

#include <gtest/gtest.h>

#include "tests/vehicle/CocheConControles.h"

namespace nucleo {
namespace {

// Charges the nitro every frame, as the race rules do during a scoring drift or jump.
class Cargador : public platform::Component {
 public:
  Nitro* nitro = nullptr;
  float factor = 1;
  bool activo = false;
  void OnUpdate() override {
    if (activo) nitro->CargarNitro(factor);
  }
};

class NitroTest : public CocheConControles {
 protected:
  void SetUp() override {
    hud_ = CrearHUD();
    camara_ = Camara();
    Suelo();
    coche_ = CrearCoche({0, kAlturaReposo, 0});
    cargador_ = coche_.objeto->AddComponent<Cargador>();
    cargador_->nitro = coche_.nitro;
    Frames(1);
  }
  void Cargar(float factor, double segundos) {
    cargador_->factor = factor;
    cargador_->activo = true;
    Segundos(segundos);
    cargador_->activo = false;
  }
  // A tap on the nitro control: down for one frame, up the next.
  void Disparar() {
    Pulsar(9, hud_.nitro);
    Frames(1);
    Soltar(9);
    Frames(1);
  }
  bool Llama() const { return coche_.nitro->nitro[0]->ActiveSelf(); }

  HUD hud_;
  CarSmoothFollow* camara_ = nullptr;
  Coche coche_;
  Cargador* cargador_ = nullptr;
};

struct CasoCarga {
  float factor;
  double segundos;
  float carga;
};

TEST_F(NitroTest, ChargeGrowsTwentyPerSecondTimesTheRateAndShowsOnTheBar) {
  const CasoCarga casos[] = {{1, 2.5, 50}, {2, 1, 90}, {0.5f, 1, 100}};  // cumulative
  EXPECT_EQ(coche_.nitro->GetNivelNitro(), 0);
  EXPECT_EQ(hud_.barra_nitro->pixel_inset.width, 0);
  for (const CasoCarga& caso : casos) {
    Cargar(caso.factor, caso.segundos);
    EXPECT_NEAR(coche_.nitro->GetNivelNitro(), caso.carga, 1e-3f);
    EXPECT_NEAR(hud_.barra_nitro->pixel_inset.width, caso.carga * kAnchoBarraNitro / 100, 1e-2f);
  }
}

TEST_F(NitroTest, AFullBarTakesNoMoreThanOneFramesWorth) {
  Cargar(1, 5);
  const float llena = coche_.nitro->GetNivelNitro();
  EXPECT_NEAR(llena, 100, 0.4f + 1e-3f);
  Cargar(3, 2);
  EXPECT_EQ(coche_.nitro->GetNivelNitro(), llena);
  EXPECT_LE(hud_.barra_nitro->pixel_inset.width, kAnchoBarraNitro + 0.4f * kAnchoBarraNitro / 100 + 1e-3f);
}

struct CasoBoost {
  double carga_en_segundos;  // of charging at rate 1
  double dura;               // seconds the boost lasts
};

// A boost drains ten per second of physics steps and ends when the charge runs out or
// after ten seconds, whichever comes first.
TEST_F(NitroTest, ABoostLastsAsLongAsItsChargeUpToTenSeconds) {
  const CasoBoost casos[] = {{2.5, 5}, {5, 10}};
  for (const CasoBoost& caso : casos) {
    SCOPED_TRACE(testing::Message() << "charge " << caso.carga_en_segundos * 20);
    Cargar(1, caso.carga_en_segundos);
    Disparar();
    EXPECT_TRUE(coche_.nitro->GetNitroActivada());
    EXPECT_TRUE(Llama());
    EXPECT_FLOAT_EQ(camara_->multiplicador_distancia, 0.035f);
    Segundos(caso.dura - 0.2);
    EXPECT_TRUE(coche_.nitro->GetNitroActivada());
    Segundos(0.25);
    EXPECT_FALSE(coche_.nitro->GetNitroActivada());
    EXPECT_FALSE(Llama());
    EXPECT_FLOAT_EQ(camara_->multiplicador_distancia, 0.02f);
    EXPECT_NEAR(coche_.nitro->GetNivelNitro(), 0, 0.45f);
  }
}

TEST_F(NitroTest, TheControlStartsNothingWithoutChargeOrDuringABoost) {
  Disparar();
  EXPECT_FALSE(coche_.nitro->GetNitroActivada());
  EXPECT_EQ(coche_.nitro->RunningSequences(), 0u);
  Cargar(1, 3);
  Pulsar(9, hud_.nitro);
  Segundos(1);  // held: the first frame fires, the others find the boost running
  EXPECT_TRUE(coche_.nitro->GetNitroActivada());
  EXPECT_EQ(coche_.nitro->RunningSequences(), 1u);
  Soltar(9);
  Frames(1);
  Disparar();
  EXPECT_EQ(coche_.nitro->RunningSequences(), 1u);
}

// Fired at 50 the boost runs dry at 5 s; a second boost fired at 8 s must not be ended by
// the first boost's ten-second mark.
TEST_F(NitroTest, AnEarlierBoostsTimerDoesNotCutTheNextBoostShort) {
  Cargar(1, 2.5);
  Disparar();
  Segundos(5.2);
  ASSERT_FALSE(coche_.nitro->GetNitroActivada());
  Cargar(1, 3);
  Disparar();
  Segundos(3);  // past the first boost's ten seconds
  EXPECT_TRUE(coche_.nitro->GetNitroActivada());
  EXPECT_TRUE(Llama());
}

// The nitro lowers the speed drag, so the car pulls away beyond its normal top speed.
TEST_F(NitroTest, ABoostTakesTheCarPastItsTopSpeed) {
  Pulsar(1, hud_.acelerador);
  Segundos(17);
  const float casi_tope = coche_.control->GetVelocidadRigidbody();
  Segundos(3);
  const float tope = coche_.control->GetVelocidadRigidbody();
  ASSERT_LT(tope - casi_tope, 0.5f) << "not yet at top speed";
  coche_.nitro->nivel_carga_nitro = 100;
  Pulsar(9, hud_.nitro);
  Segundos(5);
  EXPECT_GT(coche_.control->GetVelocidadRigidbody(), tope + 3);
}

}  // namespace
}  // namespace nucleo
