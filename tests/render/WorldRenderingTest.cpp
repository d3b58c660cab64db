// The 3D view as drawn: faces, light, sky, fog, cameras and their projection, materials
// through renderers, static batches that still follow their objects (and are drawn whole
// when one renderer spans many of their regions), and the world drawn at a lower render
// scale under a full-resolution overlay.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "RenderFixture.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/render/TextureImage.h"

using platform::Camera;
using platform::CameraClearFlags;
using platform::Color;
using platform::Material;
using platform::RenderSettings;
using platform::Vector3;

namespace {

// Each call builds a separate Material even when the name repeats, so a test that needs boxes to
// share one must pass the same pointer. With unlit shading a pixel can be compared with the exact
// colour, whatever the lights are.
std::shared_ptr<Material> Paint(const char* name, Color color, Material::Shading shading = Material::Shading::lit) {
  auto m = std::make_shared<Material>(name, color);
  m->shading = shading;
  return m;
}

// The two ends may come in either order and the range is widened by the tolerance on both sides:
// Between(0.52, 0.5, 0.3) accepts 0.26 to 0.54 and so is true.
bool Between(float v, float a, float b, float tolerance = 0.04f) {
  return v >= std::min(a, b) - tolerance && v <= std::max(a, b) + tolerance;
}

}  // namespace

class WorldRenderingTest : public RenderFixture {};

// Wrong winding would cull the faces turned to the camera and show the far faces' dark
// insides; a wrong light direction would leave the faces turned to it black.
TEST_F(WorldRenderingTest, EveryFaceOfABoxShowsItsColourLitFromTheFrontAndBlackFromBehind) {
  struct View {
    const char* name;
    Vector3 from;
    // Looking straight down or up with an up vector of (0, 1, 0) would leave the roll undefined,
    // because it is parallel to the view; "above" and "below" therefore use +z.
    Vector3 up;
  };
  const View views[] = {
      {"front", {0, 0, -4}, {0, 1, 0}}, {"back", {0, 0, 4}, {0, 1, 0}},  {"left", {-4, 0, 0}, {0, 1, 0}},
      {"right", {4, 0, 0}, {0, 1, 0}},  {"above", {0, 4, 0}, {0, 0, 1}}, {"below", {0, -4, 0}, {0, 0, 1}},
  };
  for (bool is_static : {false, true}) {
    for (const View& view : views) {
      for (bool light_from_behind_the_camera : {true, false}) {
        SCOPED_TRACE(std::string(view.name) + (is_static ? " static" : " dynamic") +
                     (light_from_behind_the_camera ? " lit" : " unlit"));
        // Each of the 24 rounds (2 x 6 x 2) loads first and then adds its own camera, light and
        // box, so no pointer from an earlier round is used again.
        engine.scene().Load("", nullptr);
        Camera* camera = AddCamera(view.from, Vector3(0));
        // The camera was added with zero rotation, which looks along +z; this turns it to the box
        // from whichever side it stands on.
        camera->transform().LookAt(Vector3(0), view.up);
        // A light is given by the direction it travels. From the front view at (0, 0, -4) this is
        // (0, 0, 4), which strikes the face at z = -0.5 head on; the negated direction reaches
        // only the far side and the visible face must be black.
        const Vector3 toward_box = -view.from;
        AddLight(light_from_behind_the_camera ? toward_box : -toward_box);
        AddBox("Caja", Vector3(0), Vector3(1), Paint("Rojo", kRed), is_static);
        const Frame frame = Draw();
        const Color center = frame.At(frame.width / 2, frame.height / 2);
        EXPECT_TRUE(Near(center, light_from_behind_the_camera ? kRed : Color{0, 0, 0, 1})) << center;
      }
    }
  }
}

TEST_F(WorldRenderingTest, TheSkyShowsAboveTheHorizonBehindARedBoxInTheMiddle) {
  // The camera is level with the box's centre at y = 1 and looks along +z, so the box covers the
  // middle pixel and the sky is left above it.
  AddCamera(Vector3(0, 1, -5), Vector3(0));
  AddLight(Vector3(0, -1, 1));
  RenderSettings::Current().ambient_light = Color{0.4f, 0.4f, 0.4f, 1};
  AddBox("Caja", Vector3(0, 1, 0), Vector3(1), Paint("Rojo", kRed));
  const Frame frame = Draw();
  frame.Save("box_and_sky");
  const Color center = frame.At(frame.width / 2, frame.height / 2);
  // The light falls on the front face at a slant and ambient light is added, so the red is checked
  // against limits and not for an exact value.
  EXPECT_GT(center.r, 0.5f) << center;
  EXPECT_LT(center.g, 0.1f) << center;
  EXPECT_LT(center.b, 0.1f) << center;
  const RenderSettings& s = RenderSettings::Current();
  // Rows count from the bottom of the picture, as in the camera's screen points, so height - 1 is
  // the top row.
  const Color top = frame.At(frame.width / 2, frame.height - 1);
  const Color sky = s.SkyColor(), horizon = s.HorizonColor();
  // How the sky blends from horizon to top is left open: each channel only has to lie between the
  // two colours.
  EXPECT_TRUE(Between(top.r, sky.r, horizon.r) && Between(top.g, sky.g, horizon.g) && Between(top.b, sky.b, horizon.b))
      << top;
  EXPECT_GT(top.b, top.r);
}

// Fog goes by the depth along the view axis: a small box near, a big one far, and a
// ground plane made of two huge triangles that must still be clear under the camera.
TEST_F(WorldRenderingTest, ExponentialFogFadesSurfacesByTheirDepthEvenAcrossHugeTriangles) {
  Camera* camera = AddCamera(Vector3(0), Vector3(0));
  // A reference to the current settings, so the fog formula below reads the same density and
  // colour that the renderer is given.
  RenderSettings& s = RenderSettings::Current();
  s.fog = true;
  s.fog_mode = platform::FogMode::exponential;
  s.fog_density = 0.05f;
  s.fog_color = Color{0.2f, 0.8f, 0.3f, 1};
  // The pixels checked are on the front faces, half a box nearer than the centres: 1 - 0.15 = 0.85
  // here and 200 - 30 = 170 for the far box.
  AddBox("Cerca", Vector3(-0.2f, 0, 1), Vector3(0.3f), Paint("Rojo", kRed, Material::Shading::unlit));
  AddBox("Lejos", Vector3(40, 0, 200), Vector3(60), Paint("Rojo", kRed, Material::Shading::unlit));
  scene().CreateObject("Suelo")->AddComponent<platform::MeshRenderer>(
      platform::MeshBuilder::Plane({4000, 4000}), Paint("Azul", Color{0, 0, 1, 1}, Material::Shading::unlit));
  scene().Find("Suelo")->transform().SetPosition(Vector3(0, -1, 0));
  const Frame frame = Draw();
  frame.Save("fog");
  // The expected colour keeps exp(-density x depth) of the surface and takes the rest from the
  // fog. At depth 30, keep = exp(-1.5) = 0.223, so the blue ground becomes about (0.16, 0.62,
  // 0.46).
  auto fogged = [&](Color surface, float depth) {
    const float keep = std::exp(-s.fog_density * depth);
    return Color{surface.r * keep + s.fog_color.r * (1 - keep), surface.g * keep + s.fog_color.g * (1 - keep),
                 surface.b * keep + s.fog_color.b * (1 - keep), 1};
  };
  // Truncating the screen point gives the pixel that contains it, as long as the point is inside
  // the picture.
  auto pixel = [&](Vector3 p) {
    const Vector3 at = camera->WorldToScreenPoint(p);
    return frame.At(static_cast<int>(at.x), static_cast<int>(at.y));
  };
  EXPECT_TRUE(Near(pixel(Vector3(-0.2f, 0, 0.85f)), fogged(kRed, 0.85f)));
  // At depth 170, keep = exp(-8.5), about 0.0002, so no red is left to see and the plain fog
  // colour is expected.
  EXPECT_TRUE(Near(pixel(Vector3(40, 0, 170)), s.fog_color, 0.02f));
  // Depth 2 is close to the nearest ground in view: with a 60 degree field of view half the height
  // there is 2 x tan(30) = 1.15, just enough to include y = -1. Fog interpolated from the plane's
  // distant corners would be wrong at these depths.
  for (float depth : {2.0f, 8.0f, 30.0f}) {
    SCOPED_TRACE(depth);
    EXPECT_TRUE(Near(pixel(Vector3(0.5f, -1, depth)), fogged(Color{0, 0, 1, 1}, depth), 0.03f));
  }
}

// The numbers a camera reports are where the pixels land.
TEST_F(WorldRenderingTest, WorldToScreenPointIsWhereThePointIsDrawn) {
  struct Lens {
    const char* name;
    bool orthographic;
    float size;  // field of view or orthographic size
  };
  const Lens lenses[] = {{"wide", false, 60}, {"narrow", false, 25}, {"orthographic", true, 3}};
  const Vector3 points[] = {{1.2f, 0.7f, 6}, {-2.5f, -1.0f, 9}, {0, 0, 4}};
  for (const Lens& lens : lenses) {
    SCOPED_TRACE(lens.name);
    engine.scene().Load("", nullptr);
    Camera* camera = AddCamera(Vector3(0.5f, 0.2f, -1), Vector3(4, 10, 0));
    camera->orthographic = lens.orthographic;
    // Both sizes get the same number and the orthographic flag decides which one counts, so the
    // table needs a single column.
    camera->field_of_view = lens.size;
    camera->orthographic_size = lens.size;
    // The boxes are small so that a projection that is slightly off samples the background beside
    // them and fails.
    for (const Vector3& p : points) AddBox("Punto", p, Vector3(0.12f), Paint("Rojo", kRed, Material::Shading::unlit));
    const Frame frame = Draw();
    for (const Vector3& p : points) {
      const Vector3 screen = camera->WorldToScreenPoint(p);
      // The z of a screen point is the distance along the camera's forward axis in world units,
      // neither the straight-line distance nor a 0 to 1 depth value.
      const float ahead = glm::dot(p - camera->transform().Position(), camera->transform().Forward());
      EXPECT_NEAR(screen.z, ahead, 1e-4f);
      // ScreenToWorldPoint must undo WorldToScreenPoint, and it needs that z to know how far along
      // the pixel's ray the point lies.
      const glm::vec3 back = camera->ScreenToWorldPoint(screen);
      EXPECT_NEAR(glm::distance(back, p), 0, 1e-3f);
      // A point outside the picture or on its outermost pixels is not looked up in the frame; its
      // depth and its way back have been checked by then.
      if (screen.x < 1 || screen.y < 1 || screen.x >= frame.width - 1 || screen.y >= frame.height - 1) continue;
      EXPECT_TRUE(Near(frame.At(static_cast<int>(screen.x), static_cast<int>(screen.y)), kRed))
          << p.x << "," << p.y << "," << p.z << " at " << screen.x << "," << screen.y;
    }
  }
}

TEST_F(WorldRenderingTest, ACameraLookingAlongPlusZPutsPointsWhereTheFieldOfViewSays) {
  Camera* camera = AddCamera(Vector3(0), Vector3(0));
  const float w = static_cast<float>(kWidth), h = static_cast<float>(kHeight);
  // Half the height seen at depth 10 with a vertical field of view of 60 degrees: 10 x tan(30) =
  // 5.77. Half the width is that times w / h, so the cases land exactly on the centre, the right
  // edge, the top edge and the bottom left corner.
  const float half = 10 * std::tan(30 * platform::math::kDegToRad);
  const struct {
    Vector3 world;
    Vector3 screen;
  } cases[] = {
      {{0, 0, 10}, {w / 2, h / 2, 10}},
      {{half * w / h, 0, 10}, {w, h / 2, 10}},
      {{0, half, 10}, {w / 2, h, 10}},
      {{-half * w / h, -half, 10}, {0, 0, 10}},
  };
  for (const auto& c : cases) {
    const Vector3 s = camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
    EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
  }
  const platform::Ray ray = camera->ScreenPointToRay({w, h / 2});
  // The dot product of two unit vectors is 1 when they agree; a tolerance of 1e-4 allows an angle
  // of about 0.8 degrees.
  EXPECT_NEAR(glm::dot(ray.direction, platform::math::Normalized(Vector3(half * w / h, 0, 10))), 1, 1e-4f);
}

TEST_F(WorldRenderingTest, CamerasDrawInDepthOrderEachIntoItsViewport) {
  AddCamera(Vector3(0), Vector3(0));
  // The wall is far larger than the first camera's view at this distance, so every pixel that the
  // second camera leaves alone must be red.
  AddBox("Muro", Vector3(0, 0, 5), Vector3(40, 40, 1), Paint("Rojo", kRed, Material::Shading::unlit));
  platform::SceneObject* map = scene().CreateObject("CamaraMapa");
  map->transform().SetPosition(Vector3(100, 50, 0));
  // A pitch of 90 degrees turns the map camera straight down onto the green floor, which is placed
  // 100 units aside, away from the wall.
  map->transform().SetEulerAngles(Vector3(90, 0, 0));
  Camera* map_camera = map->AddComponent<Camera>();
  map_camera->orthographic = true;
  map_camera->orthographic_size = 5;
  // The higher depth makes this camera draw second, over the red picture of the first.
  map_camera->depth = 1;
  // Only the depths are cleared, so the floor is not tested against those the wall left behind.
  map_camera->clear_flags = CameraClearFlags::depth_only;
  // The rectangle starts at half the height counted from the bottom, which makes it the top left
  // quarter. The four samples below take the middle of each quarter, and only this one may be
  // green.
  map_camera->SetPixelRect({0, kHeight / 2.0f, kWidth / 2.0f, kHeight / 2.0f});
  AddBox("Suelo", Vector3(100, 0, 0), Vector3(30, 1, 30), Paint("Verde", Color{0, 1, 0, 1}, Material::Shading::unlit));
  const Frame frame = Draw();
  frame.Save("two_cameras");
  EXPECT_TRUE(Near(frame.At(kWidth / 4, kHeight * 3 / 4), Color{0, 1, 0, 1}));
  EXPECT_TRUE(Near(frame.At(kWidth * 3 / 4, kHeight / 4), kRed));
  EXPECT_TRUE(Near(frame.At(kWidth / 4, kHeight / 4), kRed));
  EXPECT_TRUE(Near(frame.At(kWidth * 3 / 4, kHeight * 3 / 4), kRed));
  const platform::Rect px = map_camera->PixelRect();
  EXPECT_FLOAT_EQ(px.width, kWidth / 2.0f);
  EXPECT_FLOAT_EQ(px.y, kHeight / 2.0f);
}

TEST_F(WorldRenderingTest, WritingTheMaterialThroughARendererLeavesTheSharedOneAlone) {
  AddCamera(Vector3(0, 0, -4), Vector3(0));
  auto shared = Paint("Pintura", Color{1, 1, 1, 1}, Material::Shading::unlit);
  platform::MeshRenderer* left = AddBox("Izquierda", Vector3(-1, 0, 0), Vector3(1), shared, true);
  platform::MeshRenderer* right = AddBox("Derecha", Vector3(1, 0, 0), Vector3(1), shared, true);
  // Both boxes are drawn with the shared material first, so the later change must also reach
  // static geometry that has been drawn already.
  Draw();
  // The first GetMaterial gives this renderer its own copy and from then on SharedMaterial returns
  // that copy, while the other box and the original pointer still see white.
  left->GetMaterial().SetColor(kRed);
  EXPECT_EQ(left->SharedMaterial()->name, "Pintura (Instance)");
  EXPECT_TRUE(left->HasOwnMaterial());
  EXPECT_EQ(&left->GetMaterial(), left->SharedMaterial().get()) << "the instance is made once";
  EXPECT_EQ(shared->name, "Pintura");
  EXPECT_EQ(shared->GetColor(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(right->SharedMaterial(), shared);
  const Frame frame = Draw();
  const Camera* camera = Camera::Main();
  const Vector3 l = camera->WorldToScreenPoint(Vector3(-1, 0, -0.5f)), r = camera->WorldToScreenPoint(Vector3(1, 0, -0.5f));
  EXPECT_TRUE(Near(frame.At(static_cast<int>(l.x), static_cast<int>(l.y)), kRed));
  EXPECT_TRUE(Near(frame.At(static_cast<int>(r.x), static_cast<int>(r.y)), Color{1, 1, 1, 1}));

  auto own = Paint("Propia", Color{0, 0, 1, 1});
  right->SetMaterial(own);
  EXPECT_EQ(&right->GetMaterial(), own.get()) << "a material set as the renderer's own is not copied";
  EXPECT_EQ(own->name, "Propia");
}

// Static renderers are merged into batches; moving or hiding one must still show.
TEST_F(WorldRenderingTest, AStaticBoxThatMovesOrHidesIsDrawnWhereItIsNow) {
  Camera* camera = AddCamera(Vector3(0, 0, -6), Vector3(0));
  camera->clear_flags = CameraClearFlags::solid_color;
  camera->background_color = Color{0, 0, 0, 1};
  auto red = Paint("Rojo", kRed, Material::Shading::unlit);
  // The neighbours stand at x = -2, -1, 0, 1 and 2 with the same material as the box, so that they
  // can share its batch.
  for (int i = 0; i < 5; ++i) AddBox("Vecina", Vector3(-2.0f + i, -1.5f, 0), Vector3(0.5f), red, true);
  platform::MeshRenderer* box = AddBox("Caja", Vector3(-1.5f, 0.5f, 0), Vector3(0.8f), red, true);
  auto pixel = [&](const Frame& f, Vector3 p) {
    const Vector3 s = camera->WorldToScreenPoint(p);
    return f.At(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  EXPECT_TRUE(Near(pixel(Draw(), Vector3(-1.5f, 0.5f, -0.4f)), kRed));
  EXPECT_TRUE(Near(pixel(Draw(), Vector3(-1.5f, 0.5f, -0.4f)), kRed)) << "drawn again once the batch lives on the GPU only";
  box->transform().SetPosition(Vector3(1.5f, 0.5f, 0));
  Frame moved = Draw();
  // Black at the old place shows that no copy of the box stayed in the batch; red at the new one
  // shows that it is still drawn.
  EXPECT_TRUE(Near(pixel(moved, Vector3(-1.5f, 0.5f, -0.4f)), Color{0, 0, 0, 1}));
  EXPECT_TRUE(Near(pixel(moved, Vector3(1.5f, 0.5f, -0.4f)), kRed));
  EXPECT_TRUE(Near(pixel(moved, Vector3(0, -1.5f, -0.25f)), kRed)) << "the neighbours in the same batch stay";
  box->object().SetActive(false);
  EXPECT_TRUE(Near(pixel(Draw(), Vector3(1.5f, 0.5f, -0.4f)), Color{0, 0, 0, 1}));
  // Switching a destroyed object on again must not bring it back into the picture. The next line
  // still goes through the box pointer, so it relies on Destroy leaving the object in memory at
  // this point.
  scene().Destroy(&box->object());
  box->object().SetActive(true);
  EXPECT_TRUE(Near(pixel(Draw(), Vector3(1.5f, 0.5f, -0.4f)), Color{0, 0, 0, 1}));
  EXPECT_TRUE(Near(pixel(Draw(), Vector3(0, -1.5f, -0.25f)), kRed));
}

// A static ground far bigger than a batch region is cut into regions; every piece must
// still be drawn, and drawn where the ground is after it moves.
TEST_F(WorldRenderingTest, AStaticGroundSpanningManyBatchRegionsIsDrawnWholeWhereItIs) {
  Camera* camera = AddCamera(Vector3(0, 100, 0), Vector3(90, 0, 0));
  camera->orthographic = true;
  camera->orthographic_size = 300;
  camera->far_clip_plane = 500;
  camera->clear_flags = CameraClearFlags::solid_color;
  camera->background_color = Color{0, 0, 0, 1};
  platform::SceneObject* ground = scene().CreateObject("Suelo");
  ground->AddComponent<platform::MeshRenderer>(platform::MeshBuilder::Plane({1000, 1000}, {1, 1}, 16),
                                               Paint("Rojo", kRed, Material::Shading::unlit), true);
  // Samples a grid with a step of 37 units, 27 by 16 points for the whole ground, so a missing
  // square at least that wide within the sampled area is hit. One pixel that is not red fails the
  // whole check.
  auto covered = [&](const Frame& f, float from_x, float to_x) {
    int red = 0, total = 0;
    for (float x = from_x; x <= to_x; x += 37) {
      for (float z = -290; z <= 290; z += 37, ++total) {
        const Vector3 s = camera->WorldToScreenPoint(Vector3(x, 0, z));
        if (Near(f.At(static_cast<int>(s.x), static_cast<int>(s.y)), kRed)) ++red;
      }
    }
    return red == total;
  };
  const Frame whole = Draw();
  whole.Save("ground_in_regions");
  EXPECT_TRUE(covered(whole, -490, 490)) << "a piece of the ground is missing";
  // The ground now reaches from x = 100 to 1100. The samples from 110 on must be red, and x =
  // -200, covered before the move, must be background.
  ground->transform().SetPosition(Vector3(600, 0, 0));
  const Frame moved = Draw();
  EXPECT_TRUE(covered(moved, 110, 520));
  const Vector3 left = camera->WorldToScreenPoint(Vector3(-200, 0, 0));
  EXPECT_TRUE(Near(moved.At(static_cast<int>(left.x), static_cast<int>(left.y)), Color{0, 0, 0, 1}))
      << "a piece stayed where the ground was";
}

// At half scale the world is drawn into a quarter of the pixels and stretched: it still
// fills the frame where the camera puts it, while an overlay image keeps its exact edges.
TEST_F(WorldRenderingTest, AtAReducedRenderScaleTheWorldIsStretchedUnderASharpOverlay) {
  renderer.SetRenderScale(0.5f);
  Camera* camera = AddCamera(Vector3(0, 0, -5), Vector3(0));
  camera->clear_flags = CameraClearFlags::solid_color;
  camera->background_color = Color{0, 0, 0, 1};
  AddBox("Caja", Vector3(1.5f, 0.5f, 0), Vector3(1), Paint("Rojo", kRed, Material::Shading::unlit));
  auto* image = scene().CreateObject("Verde")->AddComponent<platform::ScreenImage>();
  image->texture = platform::TextureImage::Register("Pruebas/VerdeEscala",
                                                    std::make_shared<platform::TextureImage>(4, 4, Color{0, 1, 0, 1}));
  // The image covers columns 101 to 200 and rows 51 to 110. The odd start matters: at half scale
  // 101 / 2 = 50.5 falls inside a scaled pixel, so an overlay drawn at the world's scale could not
  // have this edge exactly.
  image->pixel_inset = platform::Rect{101, 51, 100, 60};
  const Frame frame = Draw();
  frame.Save("half_render_scale");
  EXPECT_FLOAT_EQ(renderer.Stats().render_scale, 0.5f);
  ASSERT_EQ(frame.width, kWidth);
  ASSERT_EQ(frame.height, kHeight);
  const Vector3 box = camera->WorldToScreenPoint(Vector3(1.5f, 0.5f, -0.5f));
  EXPECT_TRUE(Near(frame.At(static_cast<int>(box.x), static_cast<int>(box.y)), kRed));
  // The mirror image of the box's place must stay black, which a world stretched to the wrong spot
  // or smeared over the frame would not give.
  const Vector3 beside = camera->WorldToScreenPoint(Vector3(-1.5f, 0.5f, -0.5f));
  EXPECT_TRUE(Near(frame.At(static_cast<int>(beside.x), static_cast<int>(beside.y)), Color{0, 0, 0, 1}));
  const struct {
    int x, y;
    // Pairs of pixels on either side of the edges: 200 is the last green column and 201 the first
    // black one, 110 the last green row and 111 the first black one.
    bool green;
  } edges[] = {{101, 51, true}, {200, 110, true}, {100, 80, false}, {201, 80, false}, {150, 50, false}, {150, 111, false}};
  for (const auto& e : edges) {
    EXPECT_TRUE(Near(frame.At(e.x, e.y), e.green ? Color{0, 1, 0, 1} : Color{0, 0, 0, 1}, 0.02f)) << e.x << "," << e.y;
  }
}

// Meshes upload once and again only when changed: an edited mesh that kept its old
// buffers would keep its old colour, and one that grew would lose its new triangles.
TEST_F(WorldRenderingTest, AMeshEditedAfterItWasDrawnIsDrawnAsItIsNow) {
  Camera* camera = AddCamera(Vector3(0, 0, -5), Vector3(0));
  camera->clear_flags = CameraClearFlags::solid_color;
  camera->background_color = Color{0, 0, 0, 1};
  platform::MeshRenderer* box = AddBox("Caja", Vector3(0), Vector3(1), Paint("Blanco", Color{1, 1, 1, 1}, Material::Shading::unlit));
  const Vector3 center = camera->WorldToScreenPoint(Vector3(0, 0, -0.5f));
  // This spot is empty until the second box is appended. Both points can be worked out once
  // because the camera does not move.
  const Vector3 right = camera->WorldToScreenPoint(Vector3(1.5f, 0, -0.5f));
  auto at = [](const Frame& f, Vector3 p) { return f.At(static_cast<int>(p.x), static_cast<int>(p.y)); };
  EXPECT_TRUE(Near(at(Draw(), center), Color{1, 1, 1, 1}));

  // One colour for each vertex, on a white material that does not tint it, so the pixel shows the
  // vertex colour itself.
  box->mesh->colors.assign(box->mesh->VertexCount(), kRed);
  // The colours were written straight into the mesh, so it has to be told. Append below is not
  // followed by this call and must be noticed without it.
  box->mesh->Changed();
  Frame frame = Draw();
  EXPECT_TRUE(Near(at(frame, center), kRed)) << at(frame, center);
  EXPECT_TRUE(Near(at(frame, right), Color{0, 0, 0, 1}));

  // The added box spans x = 1 to 2 and the first one -0.5 to 0.5, so red in the centre shows that
  // the old triangles are still there beside the new ones.
  box->mesh->Append(*platform::MeshBuilder::Box(Vector3(1), Color{0, 1, 0, 1}), glm::translate(glm::mat4(1), Vector3(1.5f, 0, 0)));
  frame = Draw();
  EXPECT_TRUE(Near(at(frame, center), kRed)) << at(frame, center);
  EXPECT_TRUE(Near(at(frame, right), Color{0, 1, 0, 1})) << at(frame, right);
}

// The offscreen picture goes when the world is drawn at full resolution again and comes
// back when it is scaled down once more; each frame shows the box where it is.
TEST_F(WorldRenderingTest, SwitchingTheRenderScaleBackAndForthKeepsDrawingTheWorld) {
  Camera* camera = AddCamera(Vector3(0, 0, -5), Vector3(0));
  camera->clear_flags = CameraClearFlags::solid_color;
  camera->background_color = Color{0, 0, 0, 1};
  AddBox("Caja", Vector3(1.5f, 0.5f, 0), Vector3(1), Paint("Rojo", kRed, Material::Shading::unlit));
  // Worked out before any scale is set: screen points are in pixels of the full frame and must
  // hold at both scales.
  const Vector3 box = camera->WorldToScreenPoint(Vector3(1.5f, 0.5f, -0.5f));
  const Vector3 beside = camera->WorldToScreenPoint(Vector3(-1.5f, 0.5f, -0.5f));
  // The second 0.5 makes the offscreen picture come back after it was dropped, and the last 1.0
  // drops it again.
  for (float scale : {0.5f, 1.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(scale);
    renderer.SetRenderScale(scale);
    const Frame frame = Draw();
    EXPECT_FLOAT_EQ(renderer.Stats().render_scale, scale);
    EXPECT_TRUE(Near(frame.At(static_cast<int>(box.x), static_cast<int>(box.y)), kRed));
    EXPECT_TRUE(Near(frame.At(static_cast<int>(beside.x), static_cast<int>(beside.y)), Color{0, 0, 0, 1}));
  }
}
