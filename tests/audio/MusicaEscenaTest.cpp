/*
 * Checks how a scene's music track waits, starts and fades in, by stepping the engine in fixed
 * 1/60 s frames and reading game time, so the speed of the machine does not matter. Each test must
 * call Pista first, since that creates the track and sets fuente.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio/MusicaEscena.h"
#include "content/sounds/Sounds.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioSource.h"

using platform::AudioSource;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class MusicaEscenaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already chosen in the environment; otherwise OpenAL Soft uses its
    // null output and needs no sound card.
    setenv("ALSOFT_DRIVERS", "null", 0);
    platform::Log::SetQuiet(true);
    RegisterSounds();
  }
  MusicaEscena* Pista(float retardo, float inicio, float final_) {
    platform::SceneObject* o = engine.scene().CreateObject("MusicaEscena");
    fuente = o->AddComponent<AudioSource>();
    fuente->SetClip(platform::Resources::Get<platform::AudioClip>(sonidos::kAmbiental0));
    fuente->SetLoop(true);
    auto* pista = o->AddComponent<MusicaEscena>();
    pista->retardo_desde_inicio_escena = retardo;
    pista->volumen_inicio = inicio;
    pista->volumen_final = final_;
    return pista;
  }

  platform::Engine engine;
  AudioSource* fuente = nullptr;
};

// A track from 0.2 to 0.8 reaches 0.8 about 0.6 s after it starts, and then rises no more.
TEST_F(MusicaEscenaTest, StartsAfterTheDelayAndFadesInAtOneVolumePerSecond) {
  MusicaEscena* pista = Pista(0.5f, 0.2f, 0.8f);
  while (platform::Time::GameTime() < 0.49) {
    engine.Frame(kFrame);
    EXPECT_FALSE(fuente->IsPlaying());
    EXPECT_FALSE(pista->audio_iniciado);
  }
  while (!pista->audio_iniciado) engine.Frame(kFrame);
  const double inicio = platform::Time::GameTime();
  EXPECT_TRUE(fuente->IsPlaying());
  EXPECT_NEAR(fuente->Volume(), 0.2f, 1e-6);
  // -1 means not reached yet, so only the first frame at 0.8 or above is timed.
  double alcanzado = -1;
  for (int i = 0; i < 120; ++i) {
    engine.Frame(kFrame);
    if (alcanzado < 0 && fuente->Volume() >= 0.8f) alcanzado = platform::Time::GameTime() - inicio;
  }
  EXPECT_NEAR(alcanzado, 0.6, kFrame + 1e-6);
  EXPECT_GE(fuente->Volume(), 0.8f);
  // The last step may overshoot by one frame's rise, 1/60 or about 0.017, so up to about 0.817 is
  // accepted.
  EXPECT_LE(fuente->Volume(), 0.8f + kFrame + 1e-6);
}

TEST_F(MusicaEscenaTest, StartingAtOrAboveTheFinalVolumeStaysThere) {
  // 0.9 is already above the final 0.6, and the volume must not be pulled down to it.
  Pista(0, 0.9f, 0.6f);
  for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
  EXPECT_TRUE(fuente->IsPlaying());
  EXPECT_FLOAT_EQ(fuente->Volume(), 0.9f);
}

}  // namespace
