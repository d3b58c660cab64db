/*
 * Checks the two kinds of content the overlay handles: elements that live in the scene and are
 * found through a shared registry, and immediate draw calls that last a single frame. The fixture
 * owns an engine, and its drawer callback copies the recorded commands into a list on each frame.
 * Registry tests build elements and query Overlay directly, while the drawing test steps the
 * engine and compares one frame's commands with the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/Screen.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"

using namespace platform;

namespace {

constexpr double kDt = 1.0 / 60.0;

// Runs a drawing function in the overlay pass, as a HUD script would.
class Dibujante : public Component {
 public:
  std::function<void()> draw;
  void OnOverlay() override {
    // The guard matters because calling an empty std::function throws.
    if (draw) draw();
  }
};

class OverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    Screen::SetSize(1280, 720);
    // Overlay is reached through static calls and outlives the fixture, so each test begins on a
    // new overlay frame.
    Overlay::BeginFrame();
    // The engine empties the list before each overlay pass; the renderer takes it after.
    engine.SetDrawer([this] { drawn.push_back(Overlay::Commands()); });
  }
  // Anchor and scale keep their defaults, and the tests below count on the inset alone being the
  // rectangle on screen. The scene owns the image; the returned pointer is good until its object
  // is destroyed.
  ScreenImage* MakeImage(const std::string& name, int depth, Rect inset) {
    auto* image = engine.scene().CreateObject(name)->AddComponent<ScreenImage>();
    image->depth = depth;
    image->pixel_inset = inset;
    return image;
  }
  static std::vector<std::string> Names(const std::vector<OverlayElement*>& elements) {
    std::vector<std::string> names;
    for (const OverlayElement* e : elements) names.push_back(e->object().Name());
    return names;
  }
  Engine engine;
  // One entry per drawn frame, so back() is the latest.
  std::vector<std::vector<OverlayCommand>> drawn;
};

// MedioA and MedioB share depth 2, so creation order settles them, and since one is an image and
// the other a text, both kinds must share one ordering. Oculta has the highest depth, 9, so it is
// last in the list once shown.
TEST_F(OverlayTest, ElementsListTheShownOnesBackToFrontByDepthThenCreation) {
  MakeImage("Frente", 5, {0, 0, 100, 100});
  MakeImage("Fondo", -1, {0, 0, 100, 100});
  MakeImage("MedioA", 2, {0, 0, 100, 100});
  ScreenImage* oculta = MakeImage("Oculta", 9, {0, 0, 100, 100});
  auto* texto = engine.scene().CreateObject("MedioB")->AddComponent<ScreenText>();
  texto->depth = 2;
  oculta->object().SetActive(false);

  EXPECT_EQ(Names(Overlay::Elements()), (std::vector<std::string>{"Fondo", "MedioA", "MedioB", "Frente"}));
  oculta->object().SetActive(true);
  EXPECT_EQ(Names(Overlay::Elements()).back(), "Oculta");
}

// The two buttons overlap from x = 120 to 150. At x = 110 only Boton covers the panel; at x = 130
// both do, and the later one wins the tie at depth 3 until Boton is raised to 4.
TEST_F(OverlayTest, ElementAtFindsTheFrontmostShownElementUnderThePoint) {
  ScreenImage* panel = MakeImage("Panel", 0, {0, 0, 400, 400});
  ScreenImage* boton = MakeImage("Boton", 3, {100, 100, 50, 50});
  ScreenImage* igual = MakeImage("BotonEncima", 3, {120, 100, 50, 50});  // same depth, made later
  EXPECT_EQ(Overlay::ElementAt({110, 110}), boton);
  EXPECT_EQ(Overlay::ElementAt({130, 110}), igual);
  EXPECT_EQ(Overlay::ElementAt({300, 300}), panel);
  EXPECT_EQ(Overlay::ElementAt({500, 500}), nullptr);

  boton->depth = 4;
  EXPECT_EQ(Overlay::ElementAt({130, 110}), boton) << "depth changes take effect at once";
  boton->object().SetActive(false);
  EXPECT_EQ(Overlay::ElementAt({110, 110}), panel) << "a hidden element lets the touch through";
}

// Both images cover the same 10 x 10 area, so the lookup at (5, 5) passes over the place the
// destroyed one held and must still find something.
TEST_F(OverlayTest, DestroyedElementsLeaveTheRegistry) {
  ScreenImage* image = MakeImage("Efimera", 0, {0, 0, 10, 10});
  MakeImage("Queda", 0, {0, 0, 10, 10});
  engine.scene().Destroy(&image->object());
  engine.Frame(kDt);  // the object is freed here; a stale entry would be read after free
  EXPECT_EQ(Names(Overlay::Elements()), std::vector<std::string>{"Queda"});
  EXPECT_NE(Overlay::ElementAt({5, 5}), nullptr);
}

// A is created before B, and the expected order relies on A drawing first. The scripts choose what
// to draw by frame number, so three frames give 3, 1 and then 0 commands.
TEST_F(OverlayTest, ImmediateDrawsAreRecordedInCallOrderForOneFrameOnly) {
  const Texture volante{"HUD/volante", 256, 256};
  const Texture boton{"HUD/boton", 64, 64};
  auto* a = engine.scene().CreateObject("A")->AddComponent<Dibujante>();
  auto* b = engine.scene().CreateObject("B")->AddComponent<Dibujante>();
  a->draw = [&] {
    if (Time::FrameCount() != 1) return;
    Overlay::DrawTextureRotated({25, 269, 426, 426}, volante, -30.0f, {238, 482});
    Overlay::Label({512, 684, 256, 36}, "FPS : 60.00", {32, Color{0, 0, 0, 1}, TextAnchor::middle_center});
  };
  b->draw = [&] {
    if (Time::FrameCount() <= 2) Overlay::DrawTexture({0, 0, 64, 64}, boton, Color{1, 1, 1, 0.5f});
  };

  engine.Frame(kDt);
  ASSERT_EQ(drawn.back().size(), 3u);
  const OverlayCommand& rotated = drawn.back()[0];
  EXPECT_EQ(rotated.kind, OverlayCommand::Kind::texture);
  EXPECT_EQ(rotated.rect, (Rect{25, 269, 426, 426}));
  EXPECT_EQ(rotated.texture, volante);
  EXPECT_EQ(rotated.angle_degrees, -30.0f);
  EXPECT_EQ(rotated.pivot, Vector2(238, 482));
  // The call passed no colour, so the command must carry plain white. The zero angles checked
  // below are likewise what a call without rotation records.
  EXPECT_EQ(rotated.color, kWhite);
  const OverlayCommand& label = drawn.back()[1];
  EXPECT_EQ(label.kind, OverlayCommand::Kind::label);
  EXPECT_EQ(label.text, "FPS : 60.00");
  EXPECT_EQ(label.font_size, 32);
  EXPECT_EQ(label.color, (Color{0, 0, 0, 1}));
  EXPECT_EQ(label.alignment, TextAnchor::middle_center);
  EXPECT_EQ(label.angle_degrees, 0.0f);
  const OverlayCommand& plain = drawn.back()[2];
  EXPECT_EQ(plain.texture, boton);
  EXPECT_EQ(plain.angle_degrees, 0.0f);
  EXPECT_EQ(plain.color.a, 0.5f);

  engine.Frame(kDt);
  ASSERT_EQ(drawn.back().size(), 1u) << "last frame's calls are gone";
  EXPECT_EQ(drawn.back()[0].texture, boton);
  engine.Frame(kDt);
  EXPECT_TRUE(drawn.back().empty());
}

}  // namespace
