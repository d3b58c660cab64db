/*
 * Presses an on-screen button with simulated fingers and checks the view number, the chase
 * camera's height and distance, and the global audio volume. The fixture creates the car and the
 * chase camera before the component that switches views, then runs one frame so each test starts
 * from the opening view. The tests of the mute and of a scene with no chase camera call the switch
 * directly, without a finger.
 */
#include <gtest/gtest.h>

#include "camera/CambioCamara.h"
#include "camera/CarSmoothFollow.h"
#include "platform/input/Input.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/sound/AudioListener.h"
#include "tests/camera/EscenaCamara.h"

using namespace prueba_camara;
using platform::Vector2;

namespace {

constexpr platform::Rect kBoton = {1100, 500, 100, 100};
// The centre is (1150, 550); the point off the button lies 500 pixels short of its left edge.
const Vector2 kSobreElBoton = kBoton.Center();
const Vector2 kFueraDelBoton = {600, 300};

class CambioCamaraTest : public EscenaCamara {
 protected:
  CambioCamaraTest() {
    Coche();
    camara = Camara();
    boton = scene().CreateObject("BotonCambioCamara")->AddComponent<platform::ScreenImage>();
    boton->pixel_inset = kBoton;
    cambio = scene().CreateObject("GameLogic")->AddComponent<CambioCamara>();
    cambio->boton_cambio_camara = boton;
    Frames(1);
  }

  // A finger that begins at `donde` and is lifted again.
  void Tocar(Vector2 donde, int dedo = 1) {
    platform::Input::FingerDown(dedo, donde);
    Frames(1);
    platform::Input::FingerUp(dedo, donde);
    Frames(2);
  }

  CarSmoothFollow* camara = nullptr;
  platform::ScreenImage* boton = nullptr;
  CambioCamara* cambio = nullptr;
};

// The race opens on view 0 at distance 5; cycling back to view 0 gives 4.5.
TEST_F(CambioCamaraTest, EachPressOnTheButtonGoesToTheNextView) {
  EXPECT_EQ(cambio->GetEstadoCamara(), 0);
  EXPECT_EQ(camara->altura, 1.0f);
  EXPECT_EQ(camara->distancia, 5.0f);
  struct Vista {
    int estado;
    float altura, distancia;
  };
  // The fourth row returns to view 1 to show that the 4.5 of view 0 does not carry over into the
  // next view's distance.
  const Vista vistas[] = {{1, 0.5f, 5.0f}, {2, 1.2f, 5.0f}, {0, 1.0f, 4.5f}, {1, 0.5f, 5.0f}};
  for (const Vista& vista : vistas) {
    SCOPED_TRACE(vista.estado);
    platform::Input::FingerDown(1, kSobreElBoton);
    Frames(1);
    // On the touch, before the finger lifts.
    EXPECT_EQ(cambio->GetEstadoCamara(), vista.estado);
    EXPECT_EQ(camara->altura, vista.altura);
    EXPECT_EQ(camara->distancia, vista.distancia);
    platform::Input::FingerUp(1, kSobreElBoton);
    Frames(2);
    EXPECT_EQ(cambio->GetEstadoCamara(), vista.estado);
  }
}

TEST_F(CambioCamaraTest, OnlyATouchThatBeginsOnTheShownButtonChangesTheView) {
  Tocar(kFueraDelBoton);
  EXPECT_EQ(cambio->GetEstadoCamara(), 0);

  // Slid onto the button from elsewhere.
  platform::Input::FingerDown(2, kFueraDelBoton);
  Frames(1);
  platform::Input::FingerMove(2, kSobreElBoton);
  Frames(3);
  platform::Input::FingerUp(2, kSobreElBoton);
  Frames(2);
  EXPECT_EQ(cambio->GetEstadoCamara(), 0);

  // A hidden button must ignore the touch. Reaching view 1, not 2, once it is shown again proves
  // that the ignored touch was not kept for later.
  boton->object().SetActive(false);
  Tocar(kSobreElBoton);
  EXPECT_EQ(cambio->GetEstadoCamara(), 0);
  boton->object().SetActive(true);
  Tocar(kSobreElBoton);
  EXPECT_EQ(cambio->GetEstadoCamara(), 1);
}

// Every change hushes the game for 0.3 s from that change, also when it comes during the
// hush of the one before.
TEST_F(CambioCamaraTest, EachChangeSilencesTheGameForThreeTenthsOfASecond) {
  // With 0.2 s, the first hush would end 0.1 s after the second press, so silence at 0.25 s shows
  // that the second press restarted the count. With 1.0 s the first hush is long over.
  const double intervalos[] = {0.2, 1.0};  // s from one press to the next
  for (double intervalo : intervalos) {
    SCOPED_TRACE(intervalo);
    cambio->CambiarSiguienteVistaCamara();
    Segundos(intervalo);
    cambio->CambiarSiguienteVistaCamara();
    EXPECT_EQ(platform::AudioListener::Volume(), 0);
    Segundos(0.25);
    EXPECT_EQ(platform::AudioListener::Volume(), 0);
    Segundos(0.1);
    EXPECT_EQ(platform::AudioListener::Volume(), 1);
  }
}

TEST(CambioCamaraSolo, WithoutAChaseCameraTheButtonStillCyclesItsViews) {
  platform::Engine engine;
  platform::Log::SetQuiet(true);
  auto* cambio = engine.scene().CreateObject("GameLogic")->AddComponent<CambioCamara>();
  engine.Frame(kFrame);
  for (int esperado : {1, 2, 0}) {
    cambio->CambiarSiguienteVistaCamara();
    EXPECT_EQ(cambio->GetEstadoCamara(), esperado);
  }
  // The volume is global and no frame runs after the last change to end its hush, so it is
  // restored here for later tests.
  platform::AudioListener::SetVolume(1);
}

}  // namespace
