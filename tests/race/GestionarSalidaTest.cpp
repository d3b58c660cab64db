#include <gtest/gtest.h>

#include "platform/scene/Time.h"
#include "race/GestionarSalida.h"
#include "state/VariablesGlobales.h"
#include "tests/vehicle/CocheDePrueba.h"

using namespace prueba;
using platform::Vector3;

namespace {

constexpr double kEspera = 6.0;  // the cars wait six seconds on the grid
// A scheme number outside 0 and 1 runs no touch routine, so the throttle written by a test holds.
constexpr int kSinEsquemaDeControl = 2;

class GestionarSalidaTest : public PistaDePruebas {
 protected:
  GestionarSalida* Puerta() { return scene().CreateObject("GameLogic")->AddComponent<GestionarSalida>(); }
};

TEST_F(GestionarSalidaTest, TheStartIsGivenSixSecondsAfterTheFirstFrameAndStaysGiven) {
  GestionarSalida* puerta = Puerta();
  EXPECT_FALSE(puerta->GetSalidaPermitida());
  Frames(1);
  const double inicio = platform::Time::GameTime();
  double abierta = -1;
  while (platform::Time::GameTime() - inicio < 10) {
    Frames(1);
    const bool permitida = puerta->GetSalidaPermitida();
    if (abierta < 0 && permitida) abierta = platform::Time::GameTime() - inicio;
    if (abierta >= 0) {
      ASSERT_TRUE(permitida);
    }
  }
  EXPECT_NEAR(abierta, kEspera, kFrame + 1e-6);
}

TEST_F(GestionarSalidaTest, APauseFreezesTheWait) {
  GestionarSalida* puerta = Puerta();
  Segundos(3);
  platform::Time::SetTimeScale(0);
  Segundos(10);
  EXPECT_FALSE(puerta->GetSalidaPermitida());
  platform::Time::SetTimeScale(1);
  Segundos(3.1);
  EXPECT_TRUE(puerta->GetSalidaPermitida());
}

// Full throttle from the first frame: the car does not move until the gate opens.
TEST_F(GestionarSalidaTest, TheGateHoldsTheCarForItsWaitThenLetsItGo) {
  Suelo();
  GestionarSalida* puerta = Puerta();
  Coche c = CrearCoche(Vector3(0, kAlturaReposo, 0));
  VariablesGlobales::control_seleccionado = kSinEsquemaDeControl;
  c.control->input_motor = 1;
  Segundos(kEspera - 0.2);
  ASSERT_FALSE(puerta->GetSalidaPermitida());
  EXPECT_LT(std::fabs(c.objeto->transform().Position().z), 0.05f);
  Segundos(1.2);
  ASSERT_TRUE(puerta->GetSalidaPermitida());
  EXPECT_GT(c.rb->Velocity().z, 1.0f);
}

}  // namespace
