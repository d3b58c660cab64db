/*
 * Checks that menu music lives on across scene loads as one object, is muted by a global flag, and
 * can use a source supplied from outside. The fixture registers two menu scenes that each create a
 * tagged music object, and the tests load them through the engine and look the survivor up by its
 * tag. Playback position is the main evidence: it must advance by exactly the frames run, which
 * shows that nothing was restarted or paused.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio/MusicaFondo.h"
#include "content/sounds/Sounds.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scenes.h"
#include "platform/sound/AudioSource.h"
#include "state/VariablesGlobales.h"

using platform::AudioSource;

namespace {

constexpr double kFrame = 1.0 / 60.0;
const char* const kTag = "ObjetoMusicaFondo";

// Two menu scenes that each bring their own copy of the music object, as every menu does.
void RegistrarMenus() {
  for (const char* nombre : {"PRUEBA_MENU_A", "PRUEBA_MENU_B"}) {
    platform::Scenes::Register(nombre, [](platform::Scene& scene) {
      platform::SceneObject* musica = scene.CreateObject("MusicaFondo");
      musica->SetTag(kTag);
      // The scene gives a clip but no AudioSource, so the source the tests find is the one
      // MusicaFondo provides.
      musica->AddComponent<MusicaFondo>()->sound_clip =
          platform::Resources::Get<platform::AudioClip>(sonidos::kMusicaFondo);
      scene.CreateObject("Menu");
    });
  }
}

class MusicaFondoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ALSOFT_DRIVERS", "null", 0);
    platform::Log::SetQuiet(true);
    RegisterSounds();
    RegistrarMenus();
    VariablesGlobales::reproducir_musica_menus = true;
  }
  // The flag is global and outlives the fixture, so a test that cleared it must not leave later
  // ones muted.
  void TearDown() override { VariablesGlobales::reproducir_musica_menus = true; }

  // The requested load takes effect during the frame that follows, and that frame also counts
  // towards the playback position.
  void Cargar(const char* escena) {
    engine.RequestLoad(escena);
    engine.Frame(kFrame);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  AudioSource* Fuente() {
    platform::SceneObject* musica = platform::Objects::FindWithTag(kTag);
    return musica ? musica->GetComponent<AudioSource>() : nullptr;
  }

  platform::Engine engine;
};

TEST_F(MusicaFondoTest, MusicPlaysOnAcrossMenusWithoutRestartOrCopies) {
  ASSERT_TRUE(engine.LoadScene("PRUEBA_MENU_A"));
  Frames(60);
  AudioSource* fuente = Fuente();
  ASSERT_NE(fuente, nullptr);
  EXPECT_TRUE(fuente->IsPlaying());
  EXPECT_TRUE(fuente->Loop());
  EXPECT_FLOAT_EQ(fuente->Volume(), 0.5f);
  double antes = fuente->PlaybackPosition();

  for (const char* escena : {"PRUEBA_MENU_B", "PRUEBA_MENU_A", "PRUEBA_MENU_B"}) {
    SCOPED_TRACE(escena);
    Cargar(escena);
    Frames(29);
    EXPECT_EQ(engine.scene().Name(), escena);
    EXPECT_EQ(platform::Objects::FindAllWithTag(kTag).size(), 1u);
    EXPECT_EQ(Fuente(), fuente);  // the first object, still
    EXPECT_TRUE(fuente->IsPlaying());
    // One frame in Cargar and 29 after it make 30, so the position must move on by 30 / 60 = 0.5
    // s. A restarted clip would fall short of that.
    EXPECT_NEAR(fuente->PlaybackPosition(), antes + 30 * kFrame, 1e-6);
    antes = fuente->PlaybackPosition();
  }
  EXPECT_EQ(fuente->object().GetComponentsInChildren<AudioSource>().size(), 1u);
}

// In a race the music is muted, not stopped: back in the menus it goes on from where it is.
TEST_F(MusicaFondoTest, MutedExactlyWhileMenuMusicIsNotWanted) {
  ASSERT_TRUE(engine.LoadScene("PRUEBA_MENU_A"));
  Frames(30);
  AudioSource* fuente = Fuente();
  ASSERT_NE(fuente, nullptr);
  EXPECT_FALSE(fuente->Mute());
  VariablesGlobales::reproducir_musica_menus = false;
  Frames(1);
  EXPECT_TRUE(fuente->Mute());
  // Taken after the frame that muted the music, so 60 silent frames and the one that unmutes it
  // give the 61 expected below.
  double silenciada = fuente->PlaybackPosition();
  Frames(60);
  EXPECT_TRUE(fuente->IsPlaying());
  VariablesGlobales::reproducir_musica_menus = true;
  Frames(1);
  EXPECT_FALSE(fuente->Mute());
  EXPECT_NEAR(fuente->PlaybackPosition(), silenciada + 61 * kFrame, 1e-6);
}

TEST_F(MusicaFondoTest, UsesTheSourceSetOnTheObjectWhenThereIsOne) {
  platform::SceneObject* musica = engine.scene().CreateObject("MusicaFondo");
  musica->SetTag(kTag);
  auto* propia = musica->AddComponent<AudioSource>();
  // 0.9 differs from the 0.5 expected later, so the final check shows that MusicaFondo sets the
  // volume even on a source it did not create.
  propia->SetVolume(0.9f);
  auto* fondo = musica->AddComponent<MusicaFondo>();
  EXPECT_EQ(fondo->sound_source, nullptr);  // not added: one is there, though not set yet
  // Set before the first frame runs, so the component finds its source and clip when it starts.
  fondo->sound_source = propia;
  fondo->sound_clip = platform::Resources::Get<platform::AudioClip>(sonidos::kMusicaFondo);
  Frames(1);
  EXPECT_EQ(musica->GetComponentsInChildren<AudioSource>().size(), 1u);
  EXPECT_TRUE(propia->IsPlaying());
  EXPECT_FLOAT_EQ(propia->Volume(), 0.5f);
  EXPECT_EQ(propia->Clip(), fondo->sound_clip);
}

}  // namespace
