/*
 * Checks how a screen text gets its pixel offset and font size from fractions of the screen, and
 * when that placement happens. BuildText makes a text with its parameters, which place it once at
 * creation; later changes to the parameters have no effect until SituarGUIText is called. The last
 * test covers the positioner, which is switched off beside parameters on the same object, but when
 * alone places its own text and copies its values into the parameters it refers to.
 */
#include <gtest/gtest.h>

#include "hud/ParametrosGUIText.h"
#include "hud/PosicionadorGUIText.h"
#include "HudFixture.h"

using namespace platform;

namespace {

class ParametrosGUITextTest : public HudFixture {
 protected:
  // A text the scene anchors at the bottom centre, centred on its point, at depth 4.
  void BuildText(float posicion_x, float posicion_y, float size_fuente) {
    Build([&](Scene& scene) {
      SceneObject* o = scene.CreateObject("Texto");
      text = o->AddComponent<ScreenText>();
      text->anchor = {0.5f, 0};
      text->depth = 4;
      text->text_anchor = TextAnchor::middle_center;
      // An offset the rule gives in none of the cases, so the case that expects {0, 0} also proves
      // that the offset was written.
      text->pixel_offset = {-1, -1};
      params = o->AddComponent<ParametrosGUIText>();
      params->posicion_x = posicion_x;
      params->posicion_y = posicion_y;
      params->size_fuente = size_fuente;
    });
  }
  ScreenText* text = nullptr;
  ParametrosGUIText* params = nullptr;
};

TEST_F(ParametrosGUITextTest, OffsetXAndFontSizeComeFromTheWidthAndOffsetYFromTheHeight) {
  struct Case {
    int w, h;
    float posicion_x, posicion_y, size_fuente;
    Vector2 offset;
    int font_size;
  };
  // First row: 0.5 * 1280 = 640, 0.9 * 720 = 648 and 0.03 * 1280 = 38.4, cut to 38. The font
  // follows the width, so 0.05 gives 72 px at 1440 wide and 96 px at 1920, although both screens
  // are 1080 high.
  const Case cases[] = {
      {1280, 720, 0.5f, 0.9f, 0.03f, {640, 648}, 38},
      {1280, 720, 0.0f, 0.0f, 37.9f / 1280.0f, {0, 0}, 37},  // 37.9 px truncates to 37
      {1440, 1080, 0.25f, 0.5f, 0.05f, {360, 540}, 72},       // 4:3
      {1920, 1080, 0.25f, 0.5f, 0.05f, {480, 540}, 96},       // 16:9
      {2560, 1080, 0.25f, 0.5f, 0.025f, {640, 540}, 64},      // 21:9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " size_fuente " << c.size_fuente);
    Screen::SetSize(c.w, c.h);
    BuildText(c.posicion_x, c.posicion_y, c.size_fuente);
    EXPECT_FLOAT_EQ(text->pixel_offset.x, c.offset.x);
    EXPECT_FLOAT_EQ(text->pixel_offset.y, c.offset.y);
    EXPECT_EQ(text->font_size, c.font_size);
    // The alignment around the anchor is the scene's: anchor and depth stay.
    EXPECT_EQ(text->anchor, Vector2(0.5f, 0));
    EXPECT_EQ(text->depth, 4);
    EXPECT_EQ(text->text_anchor, TextAnchor::middle_center);
  }
}

TEST_F(ParametrosGUITextTest, SettersWaitForTheNextPlacement) {
  BuildText(0.5f, 0.9f, 0.03f);
  params->SetPosicion_X(0.1f);
  params->SetPosicion_Y(0.2f);
  params->SetSizeFuente(0.05f);
  // Running frames shows that the stored values are not picked up by a per-frame update either.
  Frames(2);
  EXPECT_EQ(text->pixel_offset, Vector2(640, 648));
  EXPECT_EQ(text->font_size, 38);
  params->SituarGUIText();
  // 0.1 * 1280 = 128, 0.2 * 720 = 144 and 0.05 * 1280 = 64.
  EXPECT_FLOAT_EQ(text->pixel_offset.x, 128);
  EXPECT_FLOAT_EQ(text->pixel_offset.y, 144);
  EXPECT_EQ(text->font_size, 64);
}

TEST_F(ParametrosGUITextTest, PositionerIsOffInPlayAndAnchorsAtTheCornerWhenAlone) {
  PosicionadorGUIText* switched_off = nullptr;
  PosicionadorGUIText* alone = nullptr;
  ScreenText* alone_text = nullptr;
  Build([&](Scene& scene) {
    SceneObject* o = scene.CreateObject("Texto");
    text = o->AddComponent<ScreenText>();
    switched_off = o->AddComponent<PosicionadorGUIText>();
    // Would give a 128 px font if this positioner acted, far from the 38 px of the parameters.
    switched_off->size_fuente = 0.1f;
    params = o->AddComponent<ParametrosGUIText>();
    params->size_fuente = 0.03f;

    SceneObject* m = scene.CreateObject("Maqueta");
    alone_text = m->AddComponent<ScreenText>();
    alone_text->anchor = {0.5f, 0.5f};
    alone = m->AddComponent<PosicionadorGUIText>();
    alone->posicion_x = 0.5f;
    alone->posicion_y = 0.5f;
    alone->size_fuente = 0.02f;
    alone->posicion_z = 6;
    // These parameters sit on another object, so they receive the values without switching this
    // positioner off.
    alone->script_parametros_gui_text = params;
  });
  Frames(2);
  EXPECT_FALSE(switched_off->Enabled());
  // The parameters hold 0.02 by now, yet the font stays at 38 because copying values into them
  // does not place their text again.
  EXPECT_EQ(text->font_size, 38) << "the switched-off positioner never acted";

  EXPECT_EQ(alone_text->anchor, Vector2(0));
  EXPECT_EQ(alone_text->depth, 6);
  EXPECT_EQ(alone_text->pixel_offset, Vector2(640, 360));
  // 0.02 * 1280 = 25.6, cut to 25.
  EXPECT_EQ(alone_text->font_size, 25);
  EXPECT_EQ(params->posicion_x, 0.5f);
  EXPECT_EQ(params->posicion_y, 0.5f);
  EXPECT_EQ(params->size_fuente, 0.02f);
}

}  // namespace
