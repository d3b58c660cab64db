/*
 * Checks components that correct an element's vertical position relative to the screen, a
 * background image or a text, leaving x as it was. PlacedImage and PlacedText make elements whose
 * own parameters place them first, and the relative component then works from that result.
 * Centring on the screen and on a background image takes effect at creation, while the two
 * components that involve a text wait until just before the first frame. That wait lets them refer
 * to elements created after them.
 */
#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "hud/ParametrosGUIText.h"
#include "hud/ParametrosGUITexture.h"
#include "hud/PosicionadorGUITextRelativoFondo.h"
#include "hud/PosicionadorGUITextureCentrado.h"
#include "hud/PosicionadorGUITextureRelativoFondo.h"
#include "hud/PosicionadorGUITextureRelativoGUIText.h"

using namespace platform;

namespace {

class PosicionadoresRelativosTest : public HudFixture {
 protected:
  // The x and both scales are fractions of the width, and y is a fraction of the height. The pixel
  // rectangle is filled in by the creation hooks, so read it only after Build returns.
  static ScreenImage* PlacedImage(Scene& scene, const std::string& name, float x, float y, float ex, float ey) {
    SceneObject* o = scene.CreateObject(name);
    auto* image = o->AddComponent<ScreenImage>();
    auto* params = o->AddComponent<ParametrosGUITexture>();
    params->posicion_x = x;
    params->posicion_y = y;
    params->escala_x = ex;
    params->escala_y = ey;
    return image;
  }
  static ScreenText* PlacedText(Scene& scene, const std::string& name, float x, float y) {
    SceneObject* o = scene.CreateObject(name);
    auto* text = o->AddComponent<ScreenText>();
    auto* params = o->AddComponent<ParametrosGUIText>();
    params->posicion_x = x;
    params->posicion_y = y;
    params->size_fuente = 0.03f;
    return text;
  }
};

TEST_F(PosicionadoresRelativosTest, CentredImageSitsMidScreenOnEveryAspect) {
  struct Case {
    int w, h;
    float y, x;
  };
  // Height 0.2 W: 256, 288, 384, 512 px.
  const Case cases[] = {
      {1280, 720, 232, 128},
      {1440, 1080, 396, 144},   // 4:3
      {1920, 1080, 348, 192},   // 16:9
      {2560, 1080, 284, 256},   // 21:9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    Screen::SetSize(c.w, c.h);
    ScreenImage* image = nullptr;
    Build([&](Scene& scene) {
      // The parameters ask for y at 0.9 of the height, so a centred result shows that the centring
      // has the last word.
      image = PlacedImage(scene, "Panel", 0.1f, 0.9f, 0.3f, 0.2f);
      image->object().AddComponent<PosicionadorGUITextureCentrado>();
    });
    EXPECT_FLOAT_EQ(image->pixel_inset.y, c.y);
    EXPECT_FLOAT_EQ(image->pixel_inset.x, c.x) << "only the vertical position changes";
  }
}

TEST_F(PosicionadoresRelativosTest, ImageCentredOnItsBackgroundAtCreation) {
  ScreenImage* fondo = nullptr;
  ScreenImage* image = nullptr;
  Build([&](Scene& scene) {
    fondo = PlacedImage(scene, "Fondo", 0.0f, 0.5f, 0.5f, 0.2f);   // y 360, h 256
    image = PlacedImage(scene, "Boton", 0.1f, 0.0f, 0.1f, 0.1f);   // h 128
    image->object().AddComponent<PosicionadorGUITextureRelativoFondo>()->fondo_guitexture = fondo;
  });
  // 360 + (256 - 128) / 2 = 424, so the two centres share one height.
  EXPECT_FLOAT_EQ(image->pixel_inset.y, 424);
  EXPECT_FLOAT_EQ(image->pixel_inset.x, 128);
}

// The text and the background are made after the element that follows them: placing
// before the first frame still sees where their own rules put them.
TEST_F(PosicionadoresRelativosTest, BeforeFirstFramePlacementsSeeLaterElementsFinalPlaces) {
  ScreenImage* icono = nullptr;
  ScreenText* etiqueta = nullptr;
  Build([&](Scene& scene) {
    icono = PlacedImage(scene, "Icono", 0.2f, 0.0f, 0.1f, 0.1f);  // h 128
    auto* relativo_texto = icono->object().AddComponent<PosicionadorGUITextureRelativoGUIText>();
    etiqueta = PlacedText(scene, "Etiqueta", 0.4f, 0.0f);
    auto* relativo_fondo = etiqueta->object().AddComponent<PosicionadorGUITextRelativoFondo>();
    ScreenText* linea = PlacedText(scene, "Linea", 0.5f, 0.5f);  // offset y 360
    // Both references are set last because their targets have only just been made; this is still
    // inside the build, before the hooks run.
    relativo_texto->guitext = linea;
    relativo_fondo->fondo_guitexture = PlacedImage(scene, "Fondo", 0.0f, 0.5f, 0.5f, 0.2f);  // y 360, h 256
  });
  EXPECT_FLOAT_EQ(icono->pixel_inset.y, 0) << "nothing moves at creation";
  Frames(1);
  // The icon's middle goes to the text's offset: 360 - 128 / 2 = 296.
  EXPECT_FLOAT_EQ(icono->pixel_inset.y, 296);
  EXPECT_FLOAT_EQ(icono->pixel_inset.x, 256);
  // The text goes to the middle of the background: 360 + 256 / 2 = 488. Its x stays at 0.4 * 1280
  // = 512.
  EXPECT_FLOAT_EQ(etiqueta->pixel_offset.y, 488);
  EXPECT_FLOAT_EQ(etiqueta->pixel_offset.x, 512);
}

TEST_F(PosicionadoresRelativosTest, MissingReferencesLeaveElementsWhereTheyAre) {
  ScreenImage* image = nullptr;
  ScreenText* text = nullptr;
  Build([&](Scene& scene) {
    image = PlacedImage(scene, "Boton", 0.1f, 0.25f, 0.1f, 0.1f);
    // The references stay null, so each component has to leave the element where its parameters
    // put it, at 0.25 * 720 = 180, both at creation and before the first frame.
    image->object().AddComponent<PosicionadorGUITextureRelativoFondo>();
    image->object().AddComponent<PosicionadorGUITextureRelativoGUIText>();
    text = PlacedText(scene, "Texto", 0.1f, 0.25f);
    text->object().AddComponent<PosicionadorGUITextRelativoFondo>();
    // A centring component on an object without an image.
    scene.CreateObject("Vacio")->AddComponent<PosicionadorGUITextureCentrado>();
  });
  Frames(2);
  EXPECT_FLOAT_EQ(image->pixel_inset.y, 180);
  EXPECT_FLOAT_EQ(text->pixel_offset.y, 180);
}

}  // namespace
