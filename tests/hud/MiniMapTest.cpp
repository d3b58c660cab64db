/*
 * Checks that the map's camera and frame are laid out from the screen size, and that the map and a
 * marker take another object's ground position and heading while keeping their own height. Crear
 * builds the scene and runs one frame, so a test begins from a settled layout. Tests then move the
 * car and run another frame, or set a new screen size and build again. Rumbo turns the rotation of
 * something looking straight down into a heading in degrees, so map and marker can be compared
 * with the car.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EscenaHUDCarrera.h"
#include "hud/MiniMap.h"
#include "hud/ObjetoMiniMap.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace {

class MiniMapTest : public EscenaHUDCarrera {
 protected:
  // Each call loads the scene again and rebinds the pointers below, so the layout is worked out
  // from the screen size set just before it.
  void Crear() {
    Build([&](Scene& scene) {
      coche = scene.CreateObject("Coche");
      coche->SetTag("Player");
      coche->transform().SetPositionAndRotation({30, 2, -40}, math::Euler(0, 20, 0));
      SceneObject* objeto = scene.CreateObject("CamaraMiniMapa");
      objeto->transform().SetPositionAndRotation({0, 250, 0}, math::Euler(90, 0, 0));
      camara = objeto->AddComponent<Camera>();
      marco = scene.CreateObject("Marco")->AddComponent<ScreenImage>();
      // Starts disabled, so finding it enabled later proves that the map switched it on.
      marco->SetEnabled(false);
      mapa = objeto->AddComponent<MiniMap>();
      mapa->TagObjetivo = "Player";
      mapa->anadir_marco = true;
      mapa->marco = marco;
      marcador = scene.CreateObject("Marcador")->AddComponent<ObjetoMiniMap>();
      marcador->NombreObjetivo = "Coche";
      marcador->transform().SetPositionAndRotation({0, 120, 0}, math::Euler(90, 0, 0));
    });
    Frames(1);
  }
  static float Rumbo(const Transform& t) {
    // Looking straight down, the forward axis has no ground direction, so the local up axis gives
    // the heading: 0 along +z, 90 along +x.
    const Vector3 arriba_en_pantalla = t.Rotation() * Vector3(0, 1, 0);  // the map's top, on the ground
    return std::atan2(arriba_en_pantalla.x, arriba_en_pantalla.z) * math::kRadToDeg;
  }

  SceneObject* coche = nullptr;
  Camera* camara = nullptr;
  ScreenImage* marco = nullptr;
  MiniMap* mapa = nullptr;
  ObjetoMiniMap* marcador = nullptr;
};

TEST_F(MiniMapTest, OnA1280By720ScreenTheMapAndItsFrameSitInTheTopLeftCorner) {
  Crear();
  // 0.18 * 1280 = 230.4 and the margin is 0.005 * 1280 = 6.4. With y measured from the bottom, 720
  // - 6.4 - 230.4 = 483.2.
  const Rect v = camara->PixelRect();
  EXPECT_NEAR(v.width, 230.4f, 1e-3);
  EXPECT_NEAR(v.height, 230.4f, 1e-3);
  EXPECT_NEAR(v.x, 6.4f, 1e-3);
  EXPECT_NEAR(v.y, 483.2f, 1e-3);
  // The frame is 1.02 times the map, 4.608 px larger, so it sticks out 2.304 px on each side: 6.4
  // - 2.304 = 4.096.
  const Rect& m = marco->pixel_inset;
  EXPECT_NEAR(m.width, 235.008f, 1e-3);
  EXPECT_NEAR(m.height, 235.008f, 1e-3);
  EXPECT_NEAR(m.x, 4.096f, 1e-3);
  EXPECT_NEAR(m.y, 480.896f, 1e-3);
  EXPECT_TRUE(marco->Enabled());
  EXPECT_TRUE(camara->orthographic);
  EXPECT_FLOAT_EQ(camara->orthographic_size, 300);
  EXPECT_FLOAT_EQ(camara->far_clip_plane, 1200);
  EXPECT_FLOAT_EQ(camara->near_clip_plane, 0.2f);
}

// Sized by the width up to 16:9; a flatter screen's map is as tall as a 16:9 screen's of
// its height, and a portrait screen's as large as on the same screen held sideways.
TEST_F(MiniMapTest, TheMapStaysSquareAndSizedByTheHUDsBaseOnAnyScreen) {
  // At 2560x1080 the base is 1080 * 16 / 9 = 1920, not 2560; at 720x1280 it is the longer side.
  const struct {
    int w, h;
    float base;
  } pantallas[] = {{720, 1280, 1280}, {1440, 1080, 1440}, {2560, 1080, 1920}, {3440, 1440, 2560}};
  for (const auto& p : pantallas) {
    SCOPED_TRACE(testing::Message() << p.w << "x" << p.h);
    Screen::SetSize(p.w, p.h);
    Crear();
    const float h = static_cast<float>(p.h);
    const Rect v = camara->PixelRect();
    EXPECT_NEAR(v.width, 0.18f * p.base, 1e-2);
    EXPECT_NEAR(v.height, v.width, 1e-2);
    EXPECT_NEAR(v.x, 0.005f * p.base, 1e-2) << "left margin";
    EXPECT_NEAR(h - v.YMax(), 0.005f * p.base, 1e-2) << "top margin, the same share";
  }
}

TEST_F(MiniMapTest, TheMapFollowsTheCarsGroundPositionAndHeadingButNotItsHeight) {
  Crear();
  const Transform& c = camara->transform();
  EXPECT_FLOAT_EQ(c.Position().x, 30);
  EXPECT_FLOAT_EQ(c.Position().z, -40);
  EXPECT_FLOAT_EQ(c.Position().y, 250);
  // Kept as a number because c refers to the live transform, which turns with the car.
  const float rumbo = Rumbo(c);
  EXPECT_NEAR(rumbo, 20, 1e-2);
  coche->transform().SetPositionAndRotation({-15, 60, 80}, math::Euler(0, 110, 0));
  Frames(1);
  EXPECT_FLOAT_EQ(c.Position().x, -15);
  EXPECT_FLOAT_EQ(c.Position().z, 80);
  EXPECT_FLOAT_EQ(c.Position().y, 250) << "climbing does not lift the map";
  EXPECT_NEAR(Rumbo(c) - rumbo, 90, 1e-2) << "a 90 degree turn turns the map by 90 degrees";
  EXPECT_NEAR((c.Rotation() * Vector3(0, 0, 1)).y, -1, 1e-4) << "still looking straight down";
}

TEST_F(MiniMapTest, AMarkerFollowsItsNamedObjectTheSameWay) {
  Crear();
  coche->transform().SetPositionAndRotation({5, 9, 7}, math::Euler(0, 270, 0));
  Frames(1);
  const Transform& m = marcador->transform();
  EXPECT_FLOAT_EQ(m.Position().x, 5);
  EXPECT_FLOAT_EQ(m.Position().z, 7);
  EXPECT_FLOAT_EQ(m.Position().y, 120);
  // atan2 returns -90 for a heading of 270; adding 360 before fmod brings it into 0 to 360.
  EXPECT_NEAR(std::fmod(Rumbo(m) + 360, 360.0f), 270, 1e-2);
}

}  // namespace
