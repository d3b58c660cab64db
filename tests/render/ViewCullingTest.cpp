// What a camera skips before drawing: boxes outside its view, boxes the fog has wholly
// hidden, and things too small at their depth to make out; and nothing it should show.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ViewCulling.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

using platform::Bounds;
using platform::FogMode;
using platform::RenderSettings;
using platform::Vector3;
using platform::ViewCulling;

namespace {

Bounds Box(Vector3 center, float size) { return Bounds{center - Vector3(size / 2), center + Vector3(size / 2)}; }

class ViewCullingTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::Screen::SetSize(1280, 720);
    platform::SceneObject* o = engine.scene().CreateObject("Camara");
    o->transform().SetPosition(Vector3(0, 2, 0));
    camera = o->AddComponent<platform::Camera>();
    camera->far_clip_plane = 2000;
  }

  platform::Engine engine;
  platform::Camera* camera = nullptr;
  RenderSettings settings;
};

TEST_F(ViewCullingTest, SkipsWhatIsOutOfViewHiddenByTheFogOrTooSmallAndKeepsTheRest) {
  settings.fog = true;
  settings.fog_mode = FogMode::linear;
  settings.fog_end_distance = 900;
  settings.fog_color = settings.HorizonColor();
  // 1 m at depth d covers 720 / (2 tan 30°) / d ≈ 623.5 / d pixels of the frame's height.
  const float small_fades_at = 623.5f / ViewCulling::kDetailPixels;
  const struct {
    const char* name;
    Bounds box;
    float detail_size;
    bool shown;
  } cases[] = {
      {"ahead", Box({0, 2, 50}, 10), 0, true},
      {"behind the camera", Box({0, 2, -50}, 10), 0, false},
      {"far off to the side", Box({500, 2, 50}, 10), 0, false},
      {"near side inside the fog's end", Box({0, 2, 895}, 20), 0, true},
      {"wholly beyond the fog's end", Box({0, 2, 915}, 20), 0, false},
      {"a long wall reaching from near to beyond the fog", Bounds{{-5, 0, 10}, {5, 5, 3000}}, 0, true},
      {"a 1 m lamp where it still shows", Box({0, 2, small_fades_at * 0.9f}, 1), 1, true},
      {"a 1 m lamp too far to make out", Box({0, 2, small_fades_at * 1.1f}, 1), 1, false},
      {"a building at that depth", Box({0, 2, small_fades_at * 1.1f}, 1), 0, true},
  };
  const ViewCulling culling(*camera, settings);
  for (const auto& c : cases) EXPECT_EQ(culling.Shows(c.box, c.detail_size), c.shown) << c.name;
}

// Where the fog leaves half a colour step of a surface, and no nearer: any earlier cut
// would show against the fog, any later one draws what cannot be seen. A fog unlike the
// sky shows fogged things as silhouettes, so then only the far plane cuts.
TEST_F(ViewCullingTest, TheDrawDistanceIsWhereTheFogHidesASurfaceOrTheFarPlane) {
  settings.fog_color = settings.HorizonColor();
  const struct {
    FogMode mode;
    float density;
  } fogs[] = {{FogMode::exponential, 0.004f}, {FogMode::exponential_squared, 0.004f}};
  for (const auto& f : fogs) {
    settings.fog = true;
    settings.fog_mode = f.mode;
    settings.fog_density = f.density;
    const float depth = ViewCulling::FogHidingDepth(settings);
    const float d = f.density * depth;
    const float keep = f.mode == FogMode::exponential ? std::exp(-d) : std::exp(-d * d);
    EXPECT_NEAR(keep * 255, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(ViewCulling(*camera, settings).DrawDistance(), std::min(depth, camera->far_clip_plane));
  }
  settings.fog_color = platform::Color{0.2f, 0.8f, 0.3f, 1};
  EXPECT_FLOAT_EQ(ViewCulling(*camera, settings).DrawDistance(), camera->far_clip_plane) << "fog unlike the sky";
  camera->clear_flags = platform::CameraClearFlags::solid_color;
  camera->background_color = settings.fog_color;
  EXPECT_LT(ViewCulling(*camera, settings).DrawDistance(), camera->far_clip_plane) << "fog like the background";
  settings.fog = false;
  EXPECT_FLOAT_EQ(ViewCulling(*camera, settings).DrawDistance(), camera->far_clip_plane);
}

}  // namespace
