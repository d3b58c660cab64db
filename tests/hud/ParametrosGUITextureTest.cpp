/*
 * Checks how a screen image gets its rectangle and depth from fractions of the screen, and which
 * component is in charge of it. BuildImage makes an image with its parameters, which place it once
 * at creation; setters and screen changes then wait for SituarGUITexture. A positioner on the same
 * object as parameters is switched off, while one without them places its image every frame and
 * copies its values into the parameters it refers to. Tests that compare screen shapes set the
 * size first and then rebuild.
 */
#include <gtest/gtest.h>

#include "hud/ParametrosGUITexture.h"
#include "hud/PosicionadorGUITexture.h"
#include "HudFixture.h"

using namespace platform;

namespace {

// The x position and both scales are fractions of the screen width, and the y position is a
// fraction of the height. The depth is passed on unchanged.
struct Placement {
  float posicion_x, posicion_y, escala_x, escala_y;
  int posicion_z;
};

class ParametrosGUITextureTest : public HudFixture {
 protected:
  // One image object placed by its parameters; the scene first gives the element an
  // anchor, scale and depth of its own, which the rule must override.
  void BuildImage(const Placement& p) {
    Build([&](Scene& scene) {
      SceneObject* o = scene.CreateObject("Imagen");
      image = o->AddComponent<ScreenImage>();
      image->anchor = {0.5f, 0.5f};
      image->scale = {1, 1};
      image->depth = 99;
      params = o->AddComponent<ParametrosGUITexture>();
      params->posicion_x = p.posicion_x;
      params->posicion_y = p.posicion_y;
      params->escala_x = p.escala_x;
      params->escala_y = p.escala_y;
      params->posicion_z = p.posicion_z;
    });
  }
  // Compares field by field with a few units of float rounding allowed, since products such as
  // 0.8f * 720 need not come out exact.
  static void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_FLOAT_EQ(got.x, want.x);
    EXPECT_FLOAT_EQ(got.y, want.y);
    EXPECT_FLOAT_EQ(got.width, want.width);
    EXPECT_FLOAT_EQ(got.height, want.height);
  }
  ScreenImage* image = nullptr;
  ParametrosGUITexture* params = nullptr;
};

TEST_F(ParametrosGUITextureTest, SizesAndXComeFromTheWidthAndYFromTheHeight) {
  struct Case {
    int w, h;
    Placement placement;
    Rect expected;
  };
  // First row: x is 0.05 * 1280 = 64, y is 0.8 * 720 = 576, and both sides are 0.1 * 1280 = 128.
  // Equal scales therefore give a square on every screen shape.
  const Case cases[] = {
      {1280, 720, {0.05f, 0.8f, 0.1f, 0.1f, 3}, {64, 576, 128, 128}},
      {1440, 1080, {0.05f, 0.8f, 0.1f, 0.1f, 3}, {72, 864, 144, 144}},    // 4:3
      {1920, 1080, {0.05f, 0.8f, 0.1f, 0.1f, 3}, {96, 864, 192, 192}},    // 16:9
      {2560, 1080, {0.05f, 0.8f, 0.1f, 0.1f, 3}, {128, 864, 256, 256}},   // 21:9
      {1440, 1080, {0.6f, 0.1f, 0.2f, 0.05f, -2}, {864, 108, 288, 72}},
      {1920, 1080, {0.6f, 0.1f, 0.2f, 0.05f, -2}, {1152, 108, 384, 96}},  // height 0.05 W, not 0.05 H
      {2560, 1080, {0.6f, 0.1f, 0.2f, 0.05f, -2}, {1536, 108, 512, 128}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " escala_y " << c.placement.escala_y);
    Screen::SetSize(c.w, c.h);
    BuildImage(c.placement);
    ExpectRect(image->pixel_inset, c.expected);
    // Anchored at the lower-left corner with no scale: the inset is the true rectangle.
    EXPECT_EQ(image->anchor, Vector2(0));
    EXPECT_EQ(image->scale, Vector2(0));
    EXPECT_EQ(image->depth, c.placement.posicion_z);
    EXPECT_EQ(image->ScreenRect(), image->pixel_inset);
  }
}

TEST_F(ParametrosGUITextureTest, SameWidthKeepsPixelSizeWhileYScalesWithHeight) {
  const Placement p{0.3f, 0.7f, 0.25f, 0.1f, 0};
  Screen::SetSize(1280, 960);  // 4:3
  BuildImage(p);
  // Copied by value, because the next BuildImage points image at a new element.
  const Rect four_three = image->pixel_inset;
  Screen::SetSize(1280, 548);  // 21:9
  BuildImage(p);
  const Rect wide = image->pixel_inset;
  EXPECT_FLOAT_EQ(wide.width, four_three.width);
  EXPECT_FLOAT_EQ(wide.height, four_three.height);
  EXPECT_FLOAT_EQ(wide.x, four_three.x);
  // Both y values are 0.7 of their screen's height, so their ratio is that of the heights.
  EXPECT_FLOAT_EQ(four_three.y / wide.y, 960.0f / 548.0f);
}

TEST_F(ParametrosGUITextureTest, SettersAndScreenChangesWaitForTheNextPlacement) {
  BuildImage({0.05f, 0.8f, 0.1f, 0.1f, 3});
  const Rect placed = image->pixel_inset;
  params->SetPosicion_X(0.5f);
  params->SetPosicion_Y(0.5f);
  params->SetPosicion_Z(7);
  params->SetEscala_X(0.2f);
  params->SetEscala_Y(0.05f);
  // The screen changes as well as the parameters, so the frames below would expose a placement
  // triggered by either.
  Screen::SetSize(1920, 1080);
  Frames(3);
  EXPECT_EQ(image->pixel_inset, placed);
  EXPECT_EQ(image->depth, 3);

  params->SituarGUITexture();
  // Uses the new parameters and the new screen together: 0.5 * 1920 = 960, 0.5 * 1080 = 540, 0.2 *
  // 1920 = 384 and 0.05 * 1920 = 96.
  ExpectRect(image->pixel_inset, {960, 540, 384, 96});
  EXPECT_EQ(image->depth, 7);
}

TEST_F(ParametrosGUITextureTest, ParametersSwitchTheLiveLayoutPositionerOff) {
  PosicionadorGUITexture* positioner = nullptr;
  Build([&](Scene& scene) {
    SceneObject* o = scene.CreateObject("Imagen");
    image = o->AddComponent<ScreenImage>();
    positioner = o->AddComponent<PosicionadorGUITexture>();
    // These would give x 1152 and width 640, so the rectangle expected below can only come from
    // the parameters.
    positioner->posicion_x = 0.9f;
    positioner->escala_x = 0.5f;
    params = o->AddComponent<ParametrosGUITexture>();
    params->posicion_x = 0.05f;
    params->posicion_y = 0.8f;
    params->escala_x = 0.1f;
    params->escala_y = 0.1f;
  });
  Frames(3);
  EXPECT_FALSE(positioner->Enabled());
  ExpectRect(image->pixel_inset, {64, 576, 128, 128});
}

TEST_F(ParametrosGUITextureTest, PositionerAloneAppliesTheRuleEachFrameAndCopiesItsValues) {
  PosicionadorGUITexture* positioner = nullptr;
  ParametrosGUITexture* elsewhere = nullptr;
  Build([&](Scene& scene) {
    SceneObject* o = scene.CreateObject("Maqueta");
    image = o->AddComponent<ScreenImage>();
    positioner = o->AddComponent<PosicionadorGUITexture>();
    positioner->posicion_x = 0.5f;
    positioner->posicion_y = 0.25f;
    positioner->escala_x = 0.1f;
    positioner->escala_y = 0.2f;
    positioner->posicion_z = 4;
    // Placed on a separate object so that the positioner stays on; parameters beside it would
    // switch it off.
    elsewhere = scene.CreateObject("Parametros")->AddComponent<ParametrosGUITexture>();
    positioner->script_parametros_gui_texture = elsewhere;
  });
  Frames(1);
  // 0.5 * 1280 = 640, 0.25 * 720 = 180, 0.1 * 1280 = 128 and 0.2 * 1280 = 256.
  ExpectRect(image->pixel_inset, {640, 180, 128, 256});
  EXPECT_EQ(image->depth, 4);
  EXPECT_EQ(elsewhere->posicion_x, 0.5f);
  EXPECT_EQ(elsewhere->posicion_y, 0.25f);
  EXPECT_EQ(elsewhere->escala_x, 0.1f);
  EXPECT_EQ(elsewhere->escala_y, 0.2f);
  EXPECT_EQ(elsewhere->posicion_z, 4);

  Screen::SetSize(1920, 1080);
  // One frame is enough and no placement call is needed, unlike with the parameters, which keep
  // the old rectangle after a resize.
  Frames(1);
  ExpectRect(image->pixel_inset, {960, 270, 192, 384});
}

}  // namespace
