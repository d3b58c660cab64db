// The overlay as drawn over the 3D view: screen images where their rectangles say, in
// depth order and with the doubled-colour rule; texts in DejaVu with their accents; and
// immediate drawing from the top-left corner, turned about its pivot.
#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/render/Fonts.h"
#include "platform/render/TextureImage.h"

using platform::Color;
using platform::Overlay;
using platform::Rect;
using platform::ScreenImage;
using platform::ScreenText;
using platform::Texture;
using platform::TextureImage;
using platform::Vector2;

namespace {

constexpr Color kBlack{0, 0, 0, 1};

// Registers a 4×4 picture of one colour under `path` and returns the handle that images and
// immediate drawing take. Tests share paths, so a path keeps one colour throughout: Pruebas/Verde
// is pure green wherever it is used.
Texture Plain(const std::string& path, Color color) {
  auto image = std::make_shared<TextureImage>(4, 4, color);
  return TextureImage::Register(path, image);
}

// Left half red, right half blue: shows which way a picture turned.
Texture Halves() {
  auto image = std::make_shared<TextureImage>(8, 2, Color{1, 0, 0, 1});
  // Stretched from 8×2 to 200×40, a smoothed picture would blend red into blue around the middle;
  // unsmoothed, each half keeps its pure colour.
  image->smooth = false;
  for (int y = 0; y < 2; ++y) {
    for (int x = 4; x < 8; ++x) image->SetPixel(x, y, Color{0, 0, 1, 1});
  }
  return TextureImage::Register("Pruebas/Mitades", image);
}

// Immediate drawing is done from OnOverlay, so this component carries a test's lambda into that
// callback. `paint` must be set before a frame runs, since calling an empty std::function throws.
class Painter : public platform::Component {
 public:
  std::function<void()> paint;
  void OnOverlay() override { paint(); }
};

// Pixels brighter than the background inside and outside a rectangle (lower-left frame).
struct Coverage {
  int inside = 0;
  int outside = 0;
};

// Judges by green alone, which white text on black carries in full. The rectangle is half-open, so
// with no margin x runs from r.x to XMax() - 1; `margin` widens it by that many pixels on each
// side.
Coverage Lit(const Frame& f, const Rect& r, int margin) {
  Coverage c;
  for (int y = 0; y < f.height; ++y) {
    for (int x = 0; x < f.width; ++x) {
      if (f.At(x, y).g < 0.2f) continue;
      const bool in = x >= r.x - margin && x < r.XMax() + margin && y >= r.y - margin && y < r.YMax() + margin;
      (in ? c.inside : c.outside)++;
    }
  }
  return c;
}

// Sums the alpha bytes of the first `rows` rows. A fully covered pixel adds 255, which is why the
// tests write their thresholds as 255 times a number of pixels. The min keeps a picture shorter
// than `rows` from being read past its end.
int UpperCoverage(const TextureImage& text, int rows) {
  int sum = 0;
  for (int y = 0; y < std::min(rows, text.height); ++y) {
    for (int x = 0; x < text.width; ++x) sum += text.rgba[(static_cast<size_t>(y) * text.width + x) * 4 + 3];
  }
  return sum;
}

}  // namespace

class OverlayRenderingTest : public RenderFixture {
 protected:
  ScreenImage* AddImage(const std::string& name, Texture texture, Rect inset, Color color = ScreenImage::kNaturalColor,
                        int depth = 0) {
    auto* image = scene().CreateObject(name)->AddComponent<ScreenImage>();
    image->texture = texture;
    image->pixel_inset = inset;
    image->color = color;
    image->depth = depth;
    return image;
  }
  // The lambda runs later, inside Draw(), so whatever it captures by reference must still be alive
  // then: call Draw() in the same scope.
  void Paint(std::function<void()> paint) { scene().CreateObject("Pintor")->AddComponent<Painter>()->paint = std::move(paint); }
};

TEST_F(OverlayRenderingTest, AnImageCoversExactlyItsRectangle) {
  AddImage("Verde", Plain("Pruebas/Verde", {0, 1, 0, 1}), {100, 50, 200, 100});
  const Frame frame = Draw();
  frame.Save("overlay_image");
  // The rectangle holds columns 100 to 299 and rows 50 to 149. The probes take two opposite
  // corners and the centre, then the first pixel beyond each of the four sides, so an error of one
  // pixel in place or size shows.
  const struct {
    int x, y;
    bool green;
  } probes[] = {{100, 50, true},  {299, 149, true}, {200, 100, true}, {99, 100, false},
                {300, 100, false}, {200, 49, false}, {200, 150, false}};
  for (const auto& p : probes) {
    EXPECT_TRUE(Near(frame.At(p.x, p.y), p.green ? Color{0, 1, 0, 1} : kBlack)) << p.x << "," << p.y;
  }
}

TEST_F(OverlayRenderingTest, AnImageShowsItsTextureTimesItsColourTimesTwo) {
  // Over black, {0.5, 0.5, 0.5, 0.25} doubles to white at alpha 0.5 and shows as 0.5 grey. {1, 1,
  // 1, 1} doubles to 2, which clamps to the same white as the natural colour.
  const struct {
    Color color;
    Color drawn;  // over black
  } cases[] = {
      {{0.5f, 0.5f, 0.5f, 0.5f}, {1, 1, 1, 1}},      {{0.25f, 0.5f, 0.25f, 0.5f}, {0.5f, 1, 0.5f, 1}},
      {{0.5f, 0.5f, 0.5f, 0.25f}, {0.5f, 0.5f, 0.5f, 1}}, {{1, 1, 1, 1}, {1, 1, 1, 1}},
      {{0.5f, 0.5f, 0.5f, 0}, {0, 0, 0, 1}},
  };
  const Texture white = Plain("Pruebas/Blanco", {1, 1, 1, 1});
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Squares 40 wide every 60 pixels leave gaps of 20, so no sample touches its neighbour; the
    // probe at 40 + 60i is the middle of square i.
    AddImage("Muestra", white, {20.0f + 60 * i, 20, 40, 40}, cases[i].color);
  }
  const Frame frame = Draw();
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_TRUE(Near(frame.At(40 + 60 * static_cast<int>(i), 40), cases[i].drawn, 0.03f))
        << i << ": " << frame.At(40 + 60 * static_cast<int>(i), 40);
  }
}

TEST_F(OverlayRenderingTest, TheDeeperImageIsDrawnInFrontWhateverTheOrderOfCreation) {
  // The deeper image is created first, so drawing in order of creation would put green on top at
  // (150, 150), where the two overlap. (250, 250) lies in the green one alone.
  AddImage("Delante", Plain("Pruebas/Azul", {0, 0, 1, 1}), {0, 0, 200, 200}, ScreenImage::kNaturalColor, 5);
  AddImage("Detras", Plain("Pruebas/Verde", {0, 1, 0, 1}), {100, 100, 200, 200}, ScreenImage::kNaturalColor, 1);
  const Frame frame = Draw();
  EXPECT_TRUE(Near(frame.At(150, 150), Color{0, 0, 1, 1}));
  EXPECT_TRUE(Near(frame.At(250, 250), Color{0, 1, 0, 1}));
}

// Texts hang from their anchor point as their text anchor says, at the font's real size.
TEST_F(OverlayRenderingTest, ATextWithAccentsIsDrawnAroundItsAnchorPointAtItsAlpha) {
  const struct {
    platform::TextAnchor anchor;
    Vector2 fraction;  // of the text's size left of and below the point
  } cases[] = {{platform::TextAnchor::upper_left, {0, 1}},
               {platform::TextAnchor::middle_center, {0.5f, 0.5f}},
               {platform::TextAnchor::lower_right, {1, 0}}};
  const std::string words = "Camión Nº 1\nAÑO ÉPICO";
  const Vector2 size = platform::Fonts::Measure(words, 32);
  ASSERT_GT(size.x, 100);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    // Each case starts from a new scene, so that the text of the case before is not there to be
    // counted as outside the box.
    engine.scene().Load("", nullptr);
    auto* text = scene().CreateObject("Texto")->AddComponent<ScreenText>();
    text->text = words;
    text->font_size = 32;
    text->text_anchor = c.anchor;
    text->anchor = Vector2(0.5f, 0.5f);
    text->pixel_offset = Vector2(-20, 10);
    Frame frame = Draw();
    if (c.anchor == platform::TextAnchor::upper_left) frame.Save("overlay_text");
    const Vector2 point = text->AnchorPoint();
    // The lower-left corner of the text's box. For upper_left the fraction {0, 1} puts it a full
    // height below the point, so the text lies right of and below it; for lower_right, {1, 0} puts
    // it a full width to the left.
    const Rect box{point.x - c.fraction.x * size.x, point.y - c.fraction.y * size.y, size.x, size.y};
    const Coverage coverage = Lit(frame, box, 1);
    EXPECT_GT(coverage.inside, 400);
    EXPECT_EQ(coverage.outside, 0);

    text->color = Color{1, 1, 1, 0.5f};
    frame = Draw();
    // Glyph edges are only partly covered and so dimmer than the text's alpha. The brightest pixel
    // stands for a fully covered one: white at alpha 0.5 over black reads 0.5.
    float brightest = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.YMax()); ++y) {
      for (int x = static_cast<int>(box.x); x < static_cast<int>(box.XMax()); ++x) {
        brightest = std::max(brightest, frame.At(x, y).g);
      }
    }
    EXPECT_NEAR(brightest, 0.5f, 0.03f);
  }
}

// Read as Latin-1, "á" would be two glyphs ("Ã¡") and "º" would gain an "Â".
TEST_F(OverlayRenderingTest, AccentedLettersAreOneGlyphWithTheirMarkAbove) {
  const int size = 40;
  const TextureImage plain = platform::Fonts::Render("a", size, platform::TextAlignment::left);
  for (const char* accented : {"á", "é", "ñ"}) {
    SCOPED_TRACE(accented);
    const TextureImage marked = platform::Fonts::Render(accented, size, platform::TextAlignment::left);
    EXPECT_LT(marked.width, plain.width * 1.3f);
    // The mark must add the worth of ten fully covered pixels within the top 20 rows; the width
    // limit above rules out a second glyph beside the letter.
    EXPECT_GT(UpperCoverage(marked, size / 2), UpperCoverage(plain, size / 2) + 255 * 10);
  }
  const TextureImage ordinal = platform::Fonts::Render("º", size, platform::TextAlignment::left);
  EXPECT_LT(ordinal.width, size * 0.7f);
  EXPECT_GT(UpperCoverage(ordinal, size / 2), 255 * 20);
}

// Top-left frame: the picture turns clockwise on screen, so its left half ends on top.
TEST_F(OverlayRenderingTest, ImmediateDrawingTurnsAboutItsPivotClockwise) {
  const Texture halves = Halves();
  // The pivot is the rectangle's own centre, so the 200×40 strip turns to cover x 180 to 220 and y
  // 20 to 220 from the top. The probes 60 above and below the pivot fall in its two halves; the
  // one 60 to the right lies only in the unturned strip.
  Paint([&] { Overlay::DrawTextureRotated(Rect{100, 100, 200, 40}, halves, 90, Vector2(200, 120)); });
  const Frame frame = Draw();
  frame.Save("overlay_rotated");
  // At() counts rows from the bottom: row 60 from the top of a 360-high frame is row 299.
  auto top_left = [&](int x, int y) { return frame.At(x, frame.height - 1 - y); };
  EXPECT_TRUE(Near(top_left(200, 120 - 60), Color{1, 0, 0, 1}));
  EXPECT_TRUE(Near(top_left(200, 120 + 60), Color{0, 0, 1, 1}));
  EXPECT_TRUE(Near(top_left(200 + 60, 120), kBlack)) << "the unturned rectangle is not drawn";
}

TEST_F(OverlayRenderingTest, ImmediateDrawingGoesOverTheElementsAndLabelsSitInTheirRectangle) {
  AddImage("Fondo", Plain("Pruebas/Azul", {0, 0, 1, 1}), {0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)},
           ScreenImage::kNaturalColor, 100);
  const Texture green = Plain("Pruebas/Verde", {0, 1, 0, 1});
  const Rect label_area{300, 20, 300, 100};
  Paint([&] {
    Overlay::DrawTexture(Rect{10, 10, 50, 50}, green);
    Overlay::Label(label_area, "Hola", platform::LabelStyle{30, Color{1, 1, 1, 1}, platform::TextAnchor::middle_center});
  });
  const Frame frame = Draw();
  EXPECT_TRUE(Near(frame.At(35, frame.height - 1 - 35), Color{0, 1, 0, 1}));
  // Starting from opposite ends leaves left > right when no pixel qualifies, so a label that was
  // not drawn fails the ASSERT_LT instead of passing with a made-up centre.
  int left = kWidth, right = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      // The backdrop is pure blue and the square pure green, so red picks out the white letters
      // alone.
      if (frame.At(x, y).r < 0.5f) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  ASSERT_LT(left, right);
  EXPECT_NEAR((left + right) / 2.0f, label_area.Center().x, 4) << "a centred label is centred";
}
