/*
 * Enters the interstitial stop with time scale and volume at 0 and checks that both are back at 1
 * after the first frame and that the result scene loads two seconds later.
 */
#include <gtest/gtest.h>

#include "ads/EscenaIntermediaIntersticial.h"
#include "content/EscenaIntermediaIntersticial.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioListener.h"
#include "tests/hud/EscenaHUDCarrera.h"

using namespace platform;

namespace {

constexpr const char* kResultado = "ESCENA_RESULTADO_PARTIDA";

class EscenaIntermediaIntersticialTest : public EscenaHUDCarrera {
 protected:
  // As a race left from the pause menu hands over: time stopped, sound off.
  void EntrarDesdeUnaPausa() {
    RegistrarEscenaIntermediaIntersticial();
    Time::SetTimeScale(0);
    AudioListener::SetVolume(0);
    // A failed ASSERT returns from this helper only; the calling test would carry on.
    ASSERT_TRUE(engine.LoadScene(kNombreEscenaIntermediaIntersticial));
    Frames(1);
  }
};

TEST_F(EscenaIntermediaIntersticialTest, ItUndoesThePauseAndLoadsTheResultAfterTwoSeconds) {
  int cargas = 0;
  Scenes::Register(kResultado, [&](Scene&) { ++cargas; });
  EntrarDesdeUnaPausa();
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1);
  // 1.9 seconds stop just short of the wait and 0.2 more make 2.1, so the load has to fall between
  // the two checks.
  Segundos(1.9);
  EXPECT_EQ(cargas, 0);
  EXPECT_EQ(Scenes::Active(), kNombreEscenaIntermediaIntersticial);
  Segundos(0.2);
  EXPECT_EQ(cargas, 1);
  EXPECT_EQ(Scenes::Active(), kResultado);
}

}  // namespace
