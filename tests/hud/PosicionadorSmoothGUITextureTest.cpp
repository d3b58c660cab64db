/*
 * Checks a button that waits a moment after it is created and then slides toward another element,
 * closing a share of the remaining distance each frame. SetUp makes the goal and the button, and
 * UntilSliding runs frames until the wait is over, so tests can count frames from the start of the
 * slide. The tests also cover the offset for different widths, pausing while inactive, the delayed
 * caption and the one-shot sound. Tests with several cases call SetUp again, which adds new
 * objects to the same scene and rebinds the pointers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "HudFixture.h"
#include "hud/PosicionadorSmoothGUITexture.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"

using namespace platform;

namespace {

class PosicionadorSmoothGUITextureTest : public HudFixture {
 protected:
  // A button at the origin that slides toward a slot at (500, 300).
  void SetUp() override {
    HudFixture::SetUp();
    SceneObject* destino = engine.scene().CreateObject("Destino");
    goal = destino->AddComponent<ScreenImage>();
    goal->pixel_inset = {500, 300, 100, 100};
    SceneObject* o = engine.scene().CreateObject("Boton");
    own = o->AddComponent<ScreenImage>();
    own->pixel_inset = {0, 0, 100, 100};
    slide = o->AddComponent<PosicionadorSmoothGUITexture>();
    slide->objetivo_guitexture_smooth = goal;
    slide->smooth = 6;  // a tenth of the way per 1/60 s frame
  }
  // Runs frames until the slide has started; the rectangle first moves on the next frame.
  void UntilSliding() {
    // Capped at 60 frames, one second of game time, so a slide that never starts fails the
    // assertion instead of looping forever.
    for (int i = 0; i < 60 && !slide->posicionar_guitexture; ++i) Frames(1);
    ASSERT_TRUE(slide->posicionar_guitexture);
  }
  ScreenImage* goal = nullptr;
  ScreenImage* own = nullptr;
  PosicionadorSmoothGUITexture* slide = nullptr;
};

TEST_F(PosicionadorSmoothGUITextureTest, WaitsThenClosesAFractionOfTheDistanceEachFrame) {
  Frames(15);  // 0.25 s
  EXPECT_FALSE(slide->posicionar_guitexture);
  UntilSliding();
  EXPECT_GE(engine.time().game_time, 0.3);
  EXPECT_EQ(own->pixel_inset, (Rect{0, 0, 100, 100}));
  Frames(1);
  // A tenth of 500 is 50 and a tenth of 300 is 30. The next frame takes a tenth of what is left:
  // 50 + 450 * 0.1 = 95 and 30 + 270 * 0.1 = 57.
  EXPECT_FLOAT_EQ(own->pixel_inset.x, 50);
  EXPECT_FLOAT_EQ(own->pixel_inset.y, 30);
  EXPECT_EQ(slide->vector_objetivo, Vector2(own->pixel_inset.x, own->pixel_inset.y));
  Frames(1);
  EXPECT_FLOAT_EQ(own->pixel_inset.x, 95);
  EXPECT_FLOAT_EQ(own->pixel_inset.y, 57);
  // Each frame leaves 0.9 of the distance, so after 300 more the remainder is far below the
  // tolerance.
  Frames(300);
  EXPECT_NEAR(own->pixel_inset.x, 500, 1e-3);
  EXPECT_NEAR(own->pixel_inset.y, 300, 1e-3);
  EXPECT_EQ(own->pixel_inset.width, 100) << "the slide moves, it never resizes";
}

TEST_F(PosicionadorSmoothGUITextureTest, FastSlideLandsExactlyAndKeepsHoldingTheGoal) {
  slide->smooth = 120;  // 2 per frame, clamped to the whole distance
  UntilSliding();
  Frames(1);
  EXPECT_EQ(own->pixel_inset, (Rect{500, 300, 100, 100}));
  // Moving the goal after arrival shows that the slide stays active and reads the goal's rectangle
  // anew.
  goal->pixel_inset.x = 700;
  Frames(1);
  EXPECT_EQ(own->pixel_inset.x, 700);
  EXPECT_TRUE(slide->posicionar_guitexture);
}

TEST_F(PosicionadorSmoothGUITextureTest, DifferenceFromWidthsShiftsTheGoalOnBothAxes) {
  struct Case {
    float goal_width;
    bool diferencia_escala;
    float diferencia;
  };
  // The offset is half the difference in widths: (100 - 60) / 2 = 20. The same number is
  // subtracted on y, although the heights are equal.
  const Case cases[] = {
      {100, true, 0},   // same width: straight onto the corner
      {60, true, 20},   // a wider button is centred on a smaller slot
      {60, false, 0},   // not asked for: no offset whatever the widths
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "goal width " << c.goal_width << " diferencia_escala " << c.diferencia_escala);
    SetUp();
    goal->pixel_inset.width = c.goal_width;
    slide->diferencia_escala = c.diferencia_escala;
    // Covers the whole distance in one frame, so the final corner can be checked exactly.
    slide->smooth = 120;
    UntilSliding();
    EXPECT_EQ(slide->diferencia, c.diferencia);
    Frames(1);
    EXPECT_EQ(own->pixel_inset.x, 500 - c.diferencia);
    EXPECT_EQ(own->pixel_inset.y, 300 - c.diferencia);
  }
}

TEST_F(PosicionadorSmoothGUITextureTest, InactiveElementHoldsStillThenContinuesFromWhereItIs) {
  UntilSliding();
  Frames(3);
  own->object().SetActive(false);
  const Rect stopped = own->pixel_inset;
  Frames(30);
  EXPECT_EQ(own->pixel_inset, stopped);
  own->object().SetActive(true);
  Frames(1);
  // Just one tenth of the remaining distance is covered, so the 30 inactive frames are not made up
  // for.
  EXPECT_FLOAT_EQ(own->pixel_inset.x, stopped.x + (500 - stopped.x) * 0.1f);
  EXPECT_FLOAT_EQ(own->pixel_inset.y, stopped.y + (300 - stopped.y) * 0.1f);
}

TEST_F(PosicionadorSmoothGUITextureTest, CaptionIsHiddenAtStartAndShownWellAfterTheSlideBegins) {
  for (bool aparecer : {true, false}) {
    SCOPED_TRACE(testing::Message() << "aparecer_texto_despues_movimiento " << aparecer);
    SetUp();
    SceneObject* caption = engine.scene().CreateObject("TextoBoton");
    slide->texto_boton = caption;
    slide->aparecer_texto_despues_movimiento = aparecer;
    Frames(1);
    EXPECT_FALSE(caption->ActiveSelf());
    UntilSliding();
    // 66 frames are 1.1 s and 12 more make 1.3 s, so the caption has to appear between those two
    // moments, counted from the start of the slide and not from creation.
    Frames(66);  // 1.1 s into the slide
    EXPECT_FALSE(caption->ActiveSelf());
    Frames(12);  // 1.3 s
    EXPECT_EQ(caption->ActiveSelf(), aparecer);
  }
}

TEST_F(PosicionadorSmoothGUITextureTest, WhooshPlaysOnceWhenTheSlideStartsIfAskedFor) {
  // One second of sound outlasts the 10 frames run after the start, so the first shot is still
  // counted then and a second one would show as 2.
  auto clip = std::make_shared<platform::AudioClip>(std::vector<int16_t>(8000, 1000), 8000);  // 1 s
  for (bool activar : {true, false}) {
    SCOPED_TRACE(testing::Message() << "activar_sonido_movimiento_individual " << activar);
    SetUp();
    auto* sonido = engine.scene().CreateObject("SonidoBotones")->AddComponent<AudioSource>();
    sonido->SetClip(clip);
    slide->sonido_desplazamiento_botones = sonido;
    slide->activar_sonido_movimiento_individual = activar;
    // The sound must wait for the slide, not for the creation of the button.
    Frames(1);
    EXPECT_EQ(sonido->PlayingOneShots(), 0);
    UntilSliding();
    EXPECT_EQ(sonido->PlayingOneShots(), activar ? 1 : 0);
    EXPECT_FALSE(sonido->IsPlaying()) << "a one-shot, not the source's own playback";
    Frames(10);
    EXPECT_EQ(sonido->PlayingOneShots(), activar ? 1 : 0) << "played once, not every frame";
  }
}

}  // namespace
