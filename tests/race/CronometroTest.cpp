// The race clock: its countdown runs on below zero with no bound, and its texts show
// minutes, seconds and hundredths, all zeros once it has run out.
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "race/Cronometro.h"

namespace {

// Simulated seconds per frame, so 60 frames make one second whatever the real speed of the test.
constexpr double kFrame = 1.0 / 60;

// A clock value in seconds with its short text, minutes and seconds, and its exact text, which
// adds hundredths.
struct Lectura {
  float reloj;
  const char* texto;
  const char* exacto;
};

TEST(CronometroTest, TheClockReadsMinutesSecondsAndHundredthsAndZerosOnceRunOut) {
  platform::Engine engine;
  auto* reloj = engine.scene().CreateObject("GameLogic")->AddComponent<Cronometro>();
  EXPECT_EQ(reloj->text_time, "00:00");
  EXPECT_EQ(reloj->text_time_exacto, "00:00:00");
  // Fractions of a second are cut, not rounded, in the short text: 59.5 reads "00:59". 76.53
  // splits into 1 minute, 16 seconds and 53 hundredths. Minutes never roll over into hours, so
  // 6000 reads "100:00".
  const Lectura casos[] = {
      {77, "01:17", "01:17:00"},      {76.53f, "01:16", "01:16:53"}, {59.5f, "00:59", "00:59:50"},
      {0.25f, "00:00", "00:00:25"},   {600, "10:00", "10:00:00"},    {6000, "100:00", "100:00:00"},
      {0, "00:00", "00:00:00"},       {-4.2f, "00:00", "00:00:00"},
  };
  for (const Lectura& caso : casos) {
    SCOPED_TRACE(caso.reloj);
    reloj->IniciarCronometroRegresivo(caso.reloj);
    EXPECT_EQ(reloj->TiempoCronoTexto(), caso.texto);
    EXPECT_EQ(reloj->text_time, caso.texto);
    EXPECT_EQ(reloj->TiempoCronoTextoExacto(), caso.exacto);
    EXPECT_EQ(reloj->text_time_exacto, caso.exacto);
  }
}

TEST(CronometroTest, TheCountdownLosesEachFramesTimeAndKeepsGoingBelowZero) {
  platform::Engine engine;
  auto* reloj = engine.scene().CreateObject("GameLogic")->AddComponent<Cronometro>();
  reloj->IniciarCronometroRegresivo(1.5f);
  // 240 frames are 4 seconds, which takes 1.5 down to -2.5. The clock drops only through the call
  // made after each frame, so a caller has to make it once per frame.
  for (int i = 0; i < 240; ++i) {
    engine.Frame(kFrame);
    reloj->CronometroRegresivo();
  }
  EXPECT_NEAR(reloj->TiempoCronoNumerico(), 1.5 - 4.0, 1e-4);
}

TEST(CronometroTest, TheStopwatchCountsUpFromWhenItWasStarted) {
  platform::Engine engine;
  auto* reloj = engine.scene().CreateObject("GameLogic")->AddComponent<Cronometro>();
  // Half a second passes before the start and must not be counted.
  for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
  reloj->IniciarCronometro();
  for (int i = 0; i < 150; ++i) engine.Frame(kFrame);
  // One call after 150 frames is enough to read 2.5 seconds: the stopwatch measures from its start
  // moment, whereas the countdown needs a call every frame.
  reloj->CronometroProgresivo();
  EXPECT_NEAR(reloj->TiempoCronoNumerico(), 2.5, 1e-6);
}

}  // namespace
