/*
 * Checks how a ScreenText turns its anchor, pixel offset and text size into a rectangle for layout
 * and touch. The size comes from Overlay, which estimates it unless a measuring function has been
 * installed. Tests that need exact numbers install a fixed one, and since that setting is shared,
 * the fixture removes it after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/input/Screen.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"

using namespace platform;

namespace {

// Round numbers stand in for font metrics: 10 px per byte, 20 px per line.
Vector2 FixedMeasure(std::string_view text, int) {
  // Counting starts at one because a newline separates lines: "A\nB" has one newline and measures
  // 30 x 40, the newline's own byte adding to the width.
  float lines = 1;
  for (char c : text) lines += c == '\n';
  return {10.0f * static_cast<float>(text.size()), 20.0f * lines};
}

class ScreenTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    Screen::SetSize(1280, 720);
    text = engine.scene().CreateObject("Texto")->AddComponent<ScreenText>();
  }
  // An empty function brings back the built-in estimate, so a fixed measure can't leak into the
  // next test.
  void TearDown() override { Overlay::SetTextMeasure({}); }
  Engine engine;
  ScreenText* text = nullptr;
};

TEST_F(ScreenTextTest, BoxIsLaidAroundTheAnchorPointAsTheTextAnchorSays) {
  Overlay::SetTextMeasure(FixedMeasure);
  text->text = "ABCD";  // 40 x 20
  text->anchor = {0.5f, 0.5f};
  text->pixel_offset = {10, -20};  // hangs from (650, 340)
  struct Case {
    TextAnchor text_anchor;
    Rect expected;
  };
  // The text anchor names the part of the box that sits on the point, and y grows upward. With
  // upper_left the top edge is at 340, so the box starts at 340 - 20 = 320; with middle_center it
  // starts at 650 - 20 = 630 and 340 - 10 = 330.
  const Case cases[] = {
      {TextAnchor::upper_left, {650, 320, 40, 20}},
      {TextAnchor::upper_right, {610, 320, 40, 20}},
      {TextAnchor::middle_center, {630, 330, 40, 20}},
      {TextAnchor::middle_left, {650, 330, 40, 20}},
      {TextAnchor::lower_center, {630, 340, 40, 20}},
      {TextAnchor::lower_right, {610, 340, 40, 20}},
  };
  for (const Case& c : cases) {
    text->text_anchor = c.text_anchor;
    EXPECT_EQ(text->ScreenRect(), c.expected) << static_cast<int>(c.text_anchor);
  }
  text->text_anchor = TextAnchor::middle_center;
  EXPECT_TRUE(text->HitTest({650, 340}));
  // The centred box ends at x = 670, so 671 is just outside.
  EXPECT_FALSE(text->HitTest({671, 340}));
  text->object().SetActive(false);
  EXPECT_FALSE(text->HitTest({650, 340}));
}

// In UTF-8 the accented word takes 8 bytes for 7 letters, so a width based on bytes would come out
// larger than the plain word's.
TEST_F(ScreenTextTest, EstimatedSizeCountsCharactersNotBytesAndLinesNotCharacters) {
  const Vector2 plain = Overlay::MeasureText("Desafio", 20);
  EXPECT_GT(plain.x, 0);
  EXPECT_EQ(Overlay::MeasureText("Desafío", 20), plain) << "an accented letter is one character";

  const Vector2 one_line = Overlay::MeasureText("FINISH", 20);
  const Vector2 two_lines = Overlay::MeasureText("FINISH\n123", 20);
  EXPECT_EQ(two_lines.x, one_line.x) << "as wide as its longest line";
  EXPECT_FLOAT_EQ(two_lines.y, 2 * one_line.y);

  const Vector2 big = Overlay::MeasureText("FINISH", 40);
  EXPECT_FLOAT_EQ(big.x, 2 * one_line.x);
  EXPECT_FLOAT_EQ(big.y, 2 * one_line.y);
}

TEST_F(ScreenTextTest, InstalledMeasureDecidesTheHitAreaUntilRemoved) {
  text->text = "Mas info";
  text->font_size = 20;
  const Rect estimated = text->ScreenRect();
  Overlay::SetTextMeasure(FixedMeasure);
  // Eight bytes at 10 pixels each.
  EXPECT_EQ(text->ScreenRect().width, 80);
  Overlay::SetTextMeasure({});
  EXPECT_EQ(text->ScreenRect(), estimated);
}

}  // namespace
