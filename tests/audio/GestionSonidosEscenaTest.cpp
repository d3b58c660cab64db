/*
 * Checks the two sound switches of a race scene, one for the car's effects and one for the music.
 * The fixture builds a car with five sources and a separate music object, hands only the music to
 * GestionSonidosEscena, and expects the component to find the car's sounds by itself. Each switch
 * is judged twice: by the flag the component reports and by what happens to the objects and their
 * sources.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/GestionSonidosEscena.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "tests/vehicle/CocheConSonidos.h"

using platform::AudioSource;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class GestionSonidosEscenaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Log::SetQuiet(true);
    sonidos = InstanciarCocheConSonidos()->GetComponent<ControlSonidosPlayer>();
    musica = engine.scene().CreateObject("MusicaCarrera");
    musica_fuente = musica->AddComponent<AudioSource>();
    musica_fuente->SetClip(platform::Resources::Get<platform::AudioClip>(sonidos::kMusicaFondo));
    gestion = engine.scene().CreateObject("GestionSonidos")->AddComponent<GestionSonidosEscena>();
    gestion->musica_fondo = musica;
    // 70 frames of 1/60 s are about 1.17 s. The music object is assigned before the first of them,
    // so it is in place when the component first runs.
    for (int i = 0; i < 70; ++i) engine.Frame(kFrame);  // past the engine's one-second start
  }
  std::vector<AudioSource*> Cinco() const {
    return {sonidos->sonido_motor, sonidos->sonido_gravilla, sonidos->sonido_derrape, sonidos->sonido_impacto,
            sonidos->sonido_nitro};
  }

  platform::Engine engine;
  ControlSonidosPlayer* sonidos = nullptr;
  platform::SceneObject* musica = nullptr;
  AudioSource* musica_fuente = nullptr;
  GestionSonidosEscena* gestion = nullptr;
};

TEST_F(GestionSonidosEscenaTest, StartsWithEffectsOnAndMusicOff) {
  EXPECT_EQ(gestion->script_control_sonidos_player, sonidos);
  EXPECT_TRUE(gestion->GetEfectosActivados());
  EXPECT_FALSE(gestion->GetMusicaActivada());
  EXPECT_TRUE(sonidos->sonido_motor->IsPlaying());
}

TEST_F(GestionSonidosEscenaTest, EffectsSwitchTurnsTheCarSoundsOffAndOn) {
  gestion->DesactivarSonidosFX();
  EXPECT_FALSE(gestion->GetEfectosActivados());
  // Off means the object itself is inactive, not just that its source is silent.
  for (AudioSource* fuente : Cinco()) {
    EXPECT_FALSE(fuente->object().ActiveInHierarchy()) << fuente->object().Name();
    EXPECT_FALSE(fuente->IsPlaying());
  }
  gestion->ActivarSonidosFX();
  EXPECT_TRUE(gestion->GetEfectosActivados());
  for (AudioSource* fuente : Cinco()) EXPECT_TRUE(fuente->object().ActiveInHierarchy()) << fuente->object().Name();
  // Only the engine sound has to be playing again at once; the other four just need active
  // objects.
  EXPECT_TRUE(sonidos->sonido_motor->IsPlaying());
}

TEST_F(GestionSonidosEscenaTest, MusicSwitchHidesAndReplaysTheMusicObject) {
  gestion->ActivarMusica();
  EXPECT_TRUE(gestion->GetMusicaActivada());
  EXPECT_TRUE(musica->ActiveSelf());
  EXPECT_TRUE(musica_fuente->IsPlaying());
  gestion->DesactivarMusica();
  EXPECT_FALSE(gestion->GetMusicaActivada());
  EXPECT_FALSE(musica->ActiveSelf());
  EXPECT_FALSE(musica_fuente->IsPlaying());
  gestion->ActivarMusica();
  EXPECT_TRUE(musica_fuente->IsPlaying());
}

}  // namespace
