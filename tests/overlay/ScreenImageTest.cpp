#include <gtest/gtest.h>

#include "platform/input/Screen.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"

using namespace platform;

namespace {

class ScreenImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    Screen::SetSize(1280, 720);
  }
  ScreenImage* MakeImage(const char* name, Rect inset) {
    auto* image = engine.scene().CreateObject(name)->AddComponent<ScreenImage>();
    image->pixel_inset = inset;
    return image;
  }
  Engine engine;
};

TEST_F(ScreenImageTest, ScreenRectFollowsAnchorScaleAndInset) {
  struct Case {
    Vector2 anchor, scale;
    Rect inset;
    Rect expected;
  };
  // 1280 x 720: the anchor moves the inset by a fraction of the screen; the scaled part
  // is centred on the anchor and the inset adds to it.
  const Case cases[] = {
      {{0, 0}, {0, 0}, {100, 50, 200, 80}, {100, 50, 200, 80}},
      {{0.5f, 0.5f}, {0, 0}, {-100, -40, 200, 80}, {540, 320, 200, 80}},
      {{1, 1}, {0, 0}, {-200, -80, 200, 80}, {1080, 640, 200, 80}},
      {{0.5f, 0.5f}, {1, 1}, {0, 0, 0, 0}, {0, 0, 1280, 720}},
      {{0.5f, 0.5f}, {0.5f, 0.25f}, {10, -10, 20, 30}, {330, 260, 660, 210}},
  };
  ScreenImage* image = MakeImage("Imagen", {});
  for (const Case& c : cases) {
    image->anchor = c.anchor;
    image->scale = c.scale;
    image->pixel_inset = c.inset;
    EXPECT_EQ(image->ScreenRect(), c.expected) << "anchor " << c.anchor.x << "," << c.anchor.y;
  }
}

TEST_F(ScreenImageTest, HitTestIsHalfOpenSoSharedEdgesBelongToOneElement) {
  // Two halves of a control side by side, as the steering wheel's are.
  ScreenImage* left = MakeImage("Izquierda", {25, 25, 213, 255.6f});
  ScreenImage* right = MakeImage("Derecha", {238, 25, 213, 255.6f});
  struct Case {
    Vector2 point;
    bool in_left, in_right;
  };
  const Case cases[] = {
      {{25, 25}, true, false},      // lower-left corner is inside
      {{237.9f, 100}, true, false},
      {{238, 100}, false, true},    // the shared edge goes to the right half only
      {{450.9f, 280.5f}, false, true},
      {{451, 100}, false, false},   // right edge is outside
      {{300, 280.6f}, false, false},  // top edge is outside
      {{24.9f, 100}, false, false},
      {{100, 24.9f}, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(left->HitTest(c.point), c.in_left) << c.point.x << "," << c.point.y;
    EXPECT_EQ(right->HitTest(c.point), c.in_right) << c.point.x << "," << c.point.y;
  }
}

TEST_F(ScreenImageTest, HitTestUsesTheAnchoredRectangleNotTheBareInset) {
  ScreenImage* image = MakeImage("Boton", {-50, -50, 100, 100});
  image->anchor = {0.5f, 0.5f};
  EXPECT_TRUE(image->HitTest({640, 360}));
  EXPECT_FALSE(image->HitTest({0, 0}));  // where the inset alone would be
  Screen::SetSize(1920, 1080);           // the anchor follows the screen
  EXPECT_TRUE(image->HitTest({960, 540}));
  EXPECT_FALSE(image->HitTest({640, 360}));
}

TEST_F(ScreenImageTest, RectangleWithoutAreaIsNeverHit) {
  ScreenImage* image = MakeImage("Vacia", {100, 100, 0, 50});
  EXPECT_FALSE(image->HitTest({100, 120}));
  image->pixel_inset = {100, 100, -40, 50};
  EXPECT_FALSE(image->HitTest({80, 120}));
  EXPECT_FALSE(image->HitTest({100, 120}));
}

TEST_F(ScreenImageTest, HiddenElementIsNotHitUntilShownAgain) {
  SceneObject* parent = engine.scene().CreateObject("Panel");
  SceneObject* child = engine.scene().CreateObject("Boton", parent);
  auto* image = child->AddComponent<ScreenImage>();
  image->pixel_inset = {0, 0, 100, 100};
  const Vector2 p(50, 50);
  ASSERT_TRUE(image->HitTest(p));

  child->SetActive(false);
  EXPECT_FALSE(image->HitTest(p));
  child->SetActive(true);
  parent->SetActive(false);
  EXPECT_FALSE(image->HitTest(p)) << "inactive parent";
  parent->SetActive(true);
  image->SetEnabled(false);
  EXPECT_FALSE(image->HitTest(p)) << "disabled element";
  image->SetEnabled(true);
  EXPECT_TRUE(image->HitTest(p));
  engine.scene().Destroy(child);
  EXPECT_FALSE(image->HitTest(p)) << "destroyed during the frame";
}

}  // namespace
