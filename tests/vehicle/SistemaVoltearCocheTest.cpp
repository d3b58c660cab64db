/*
 * Checks the button that puts an overturned car back where it last stood properly. The fixture
 * lets a car settle until SistemaVoltearCoche has saved a first pose and keeps a copy of it; the
 * tests then move or overturn the car, send touches and measure its distance from that copy.
 * Touches need frames between them, because the system sees a press or a release only when a frame
 * runs. The last test does without the fixture and runs the system with no car and no button.
 */
#include <gtest/gtest.h>

#include "platform/overlay/ScreenImage.h"
#include "tests/vehicle/CocheDePrueba.h"
#include "vehicle/SistemaVoltearCoche.h"

using namespace prueba;
using platform::Vector2;
using platform::Vector3;

namespace {

// The middle of the button, whose inset starts at (1100, 500) and is 100 pixels wide and high; the
// other point lies well outside it.
const Vector2 kSobreElBoton(1150, 550);
const Vector2 kSobreLosPedales(100, 100);

class SistemaVoltearCocheTest : public PistaDePruebas {
 protected:
  SistemaVoltearCocheTest() {
    Suelo();
    coche_ = CrearCoche(Vector3(0, kAlturaReposo, 0));
    SceneObject* boton = scene().CreateObject("BotonVoltearCoche");
    auto* imagen = boton->AddComponent<platform::ScreenImage>();
    imagen->pixel_inset = {1100, 500, 100, 100};
    sistema_ = scene().CreateObject("GameLogic")->AddComponent<SistemaVoltearCoche>();
    sistema_->boton_voltear_coche = imagen;
    // Long enough on four wheels at ground level for the first save (after 5 s).
    Segundos(6.0);
    posicion_guardada_ = sistema_->posicion_correcta;
  }

  void Pulsar(int dedo, Vector2 donde) {
    platform::Input::FingerDown(dedo, donde);
    Frames(1);
  }
  // The ended touch is still on the screen for one frame; the next has no finger left.
  void Soltar(int dedo, Vector2 donde) {
    platform::Input::FingerUp(dedo, donde);
    Frames(2);
  }
  void PulsarYSoltarBoton() {
    Pulsar(1, kSobreElBoton);
    Soltar(1, kSobreElBoton);
  }
  void Colocar(Vector3 posicion, platform::Quaternion rotacion = platform::math::Identity()) {
    coche_.objeto->transform().SetPositionAndRotation(posicion, rotacion);
    // Moving the transform does not stop the body, so its old speed and spin would carry it away
    // from the new place.
    coche_.rb->SetVelocity(Vector3(0));
    coche_.rb->SetAngularVelocity(Vector3(0));
  }
  void Volcar(Vector3 posicion) { Colocar(posicion, platform::math::Euler(0, 0, 180)); }
  float DistanciaAGuardada() const {
    return platform::math::Magnitude(coche_.objeto->transform().Position() - posicion_guardada_);
  }
  bool Derecho() const { return coche_.objeto->transform().Up().y > 0.99f; }

  Coche coche_;
  SistemaVoltearCoche* sistema_ = nullptr;
  Vector3 posicion_guardada_{0};
};

TEST_F(SistemaVoltearCocheTest, TheFirstSaveIsTheSettledPoseOnTheGround) {
  EXPECT_NEAR(posicion_guardada_.x, 0, 0.05f);
  EXPECT_NEAR(posicion_guardada_.z, 0, 0.05f);
  EXPECT_LT(posicion_guardada_.y, 1.0f);
}

TEST_F(SistemaVoltearCocheTest, ReleasingTheButtonOnFourWheelsDoesNothing) {
  Colocar(Vector3(0, kAlturaReposo, 20));
  Segundos(1.0);
  // The car stands 20 m from the saved pose, so a recovery would show as a jump back towards z =
  // 0.
  ASSERT_TRUE(coche_.efectos->GetSobreSuelo());
  PulsarYSoltarBoton();
  EXPECT_NEAR(coche_.objeto->transform().Position().z, 20, 0.1f);
}

// On its roof for 20 s the car is never saved, and the release (not the touch) brings it
// back, upright and still, to where it was before it rolled.
TEST_F(SistemaVoltearCocheTest, ACarOnItsRoofComesBackToThePoseSavedBeforeItRolled) {
  Volcar(Vector3(0, 1.5f, 30));
  Pulsar(1, kSobreElBoton);
  // Far longer than the 5 s a save takes, so a pose saved on the roof would have replaced the good
  // one by the time of the release.
  Segundos(20.0);
  EXPECT_FALSE(Derecho());
  EXPECT_GT(DistanciaAGuardada(), 20.0f);
  Soltar(1, kSobreElBoton);
  EXPECT_LT(DistanciaAGuardada(), 1e-4f);
  EXPECT_TRUE(Derecho());
  EXPECT_EQ(coche_.rb->Velocity(), Vector3(0));
}

TEST_F(SistemaVoltearCocheTest, APoseAboveOneMetreIsNeverSaved) {
  Caja("Tejado", Vector3(0, 1, 40), Vector3(10, 2, 10));
  // The box is 2 m high and centred at y = 1, so its top is at 2 and the car rests above the one
  // metre limit.
  Colocar(Vector3(0, 2 + kAlturaReposo, 40));
  // Past the 5 s of the first save: only the height can keep this pose from being stored.
  Segundos(6.0);
  ASSERT_TRUE(coche_.efectos->GetSobreSuelo());
  Volcar(Vector3(0, 3.5f, 40));
  Segundos(1.0);
  PulsarYSoltarBoton();
  EXPECT_LT(DistanciaAGuardada(), 1e-4f);
}

TEST_F(SistemaVoltearCocheTest, RecoveryWaitsUntilEveryFingerIsLifted) {
  Volcar(Vector3(0, 1.5f, 30));
  Segundos(1.0);
  Pulsar(2, kSobreLosPedales);
  Pulsar(1, kSobreElBoton);
  Soltar(1, kSobreElBoton);
  // The button's finger is up but finger 2 still rests on the pedals, so the car must stay where
  // it is.
  Frames(3);
  EXPECT_GT(DistanciaAGuardada(), 20.0f);
  Soltar(2, kSobreLosPedales);
  EXPECT_LT(DistanciaAGuardada(), 1e-4f);
}

TEST_F(SistemaVoltearCocheTest, ATouchBesideTheButtonDoesNothing) {
  Volcar(Vector3(0, 1.5f, 30));
  Segundos(1.0);
  Pulsar(1, kSobreLosPedales);
  Soltar(1, kSobreLosPedales);
  EXPECT_GT(DistanciaAGuardada(), 20.0f);
}

TEST(SistemaVoltearCocheSinCoche, WithNoPlayerCarOrButtonNothingHappens) {
  // Input is shared by the whole process, so it is reset at both ends of the test, and BeginFrame
  // is hooked in here because no fixture does it.
  platform::Engine engine;
  engine.SetFrameStart([] { platform::Input::BeginFrame(); });
  platform::Input::Reset();
  auto* sistema = engine.scene().CreateObject("GameLogic")->AddComponent<SistemaVoltearCoche>();
  platform::Input::FingerDown(1, kSobreElBoton);
  for (int i = 0; i < 400; ++i) engine.Frame(kFrame);
  platform::Input::FingerUp(1, kSobreElBoton);
  for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
  // Called directly as well, since without a car the frames above may never reach them.
  sistema->GuardarPosicionCorrecta();
  sistema->RecuperarPosicionCorrecta();
  EXPECT_FALSE(sistema->boton_voltear_coche_pulsado);
  platform::Input::Reset();
}

}  // namespace
