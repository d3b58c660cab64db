/*
 * Steps a small test track to find out when the start gate opens, what it holds back and what it
 * tells the player. Each test puts a GestionarSalida on an object named GameLogic, advances time
 * in frames and watches the gate's effects. The wait runs on game time, so a time scale of zero
 * stops it. The race mode and the message texts are shared globals: they must be set before the
 * gate's first frame, when its message is shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "hud/GUICarrera.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Time.h"
#include "race/GestionarSalida.h"
#include "state/VariablesGlobales.h"
#include "text/TextoJuego.h"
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

// The value -1 in abierta means not open yet. The first open frame fixes the time, and from then
// on each frame up to ten seconds must find the gate still open.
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
  // Game time moves in steps of a frame, so the opening may be seen up to one frame off; the 1e-6
  // allows for rounding.
  EXPECT_NEAR(abierta, kEspera, kFrame + 1e-6);
}

// The gate sees 3 + 3.1 = 6.1 s of running time. If the ten paused seconds counted, it would be
// open at the first check.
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
  // Ends 7 s after the start, which leaves the car about one second of driving to pass 1 m/s.
  Segundos(1.2);
  ASSERT_TRUE(puerta->GetSalidaPermitida());
  EXPECT_GT(c.rb->Velocity().z, 1.0f);
}

struct MensajeSalida {
  TipoModoDesafio modo;
  const std::string* mensaje;  // null: no message
};

// Puts the start messages of the language in use back as they were.
struct TextosGuardados {
  std::string mensaje_0 = TextoJuego::mensaje_inicio_partida_0;
  std::string mensaje_1 = TextoJuego::mensaje_inicio_partida_1;
  // Restoring in the destructor puts the texts back even when a failed assertion leaves the test
  // early.
  ~TextosGuardados() {
    TextoJuego::mensaje_inicio_partida_0 = mensaje_0;
    TextoJuego::mensaje_inicio_partida_1 = mensaje_1;
  }
};

TEST_F(GestionarSalidaTest, TheGateShowsTheModesGoalForThreeSeconds) {
  // Must be created before the two texts are overwritten, since it copies them on construction.
  TextosGuardados textos;
  TextoJuego::mensaje_inicio_partida_0 = TextoJuego::array_mensaje_inicio_partida_0[1];
  TextoJuego::mensaje_inicio_partida_1 = TextoJuego::array_mensaje_inicio_partida_1[1];
  const MensajeSalida casos[] = {
      {TipoModoDesafio::objetivo_cronometrado, &TextoJuego::mensaje_inicio_partida_0},
      {TipoModoDesafio::versus, &TextoJuego::mensaje_inicio_partida_1},
      {TipoModoDesafio::libre, nullptr},
  };
  for (const MensajeSalida& caso : casos) {
    SCOPED_TRACE(static_cast<int>(caso.modo));
    // Set before the gate is added, so that the mode is in place when the gate picks its message.
    VariablesGlobales::tipo_modo_desafio = caso.modo;
    SceneObject* game_logic = scene().CreateObject("GameLogic");
    auto* gui = game_logic->AddComponent<GUICarrera>();
    gui->guitext_mensaje = scene().CreateObject("Mensaje")->AddComponent<platform::ScreenText>();
    gui->fondo_mensaje = scene().CreateObject("FondoMensaje")->AddComponent<platform::ScreenImage>();
    // A marker text: free drive has no message, so the gate must leave it as it is.
    gui->guitext_mensaje->text = "antes";
    game_logic->AddComponent<GestionarSalida>();
    Frames(1);
    EXPECT_EQ(gui->guitext_mensaje->text, caso.mensaje ? *caso.mensaje : "antes");
    if (caso.mensaje) {
      EXPECT_EQ(gui->duracion_mensaje, 3);
      EXPECT_TRUE(gui->aumentar_alpha);
    }
    // The frame after the destruction lets it take effect before the next case creates its own
    // GameLogic.
    platform::Objects::Destroy(game_logic);
    Frames(1);
  }
}

}  // namespace
