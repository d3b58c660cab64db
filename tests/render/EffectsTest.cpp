// Effect objects without a window: particles that emit while their object is active and
// leave the way it faces, and blob shadows that find the ground under their object.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/input/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/PngFile.h"
#include "platform/render/ScreenCapture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

using platform::ParticleEffect;
using platform::ParticlePreset;
using platform::Vector3;

namespace {

constexpr double kDt = 1.0 / 60.0;

// Runs whole frames until the time is used up, so the last one may go slightly past it: 0.1 s
// takes six frames, or seven if rounding leaves the sum just short.
void RunFor(platform::Engine& engine, double seconds) {
  for (double t = 0; t < seconds; t += kDt) engine.Frame(kDt);
}

}  // namespace

TEST(EffectsTest, ParticlesFlowWhileTheirObjectIsActiveAndLeaveAlongItsForwardAxis) {
  // Rain is left out because it falls around its object and does not follow the forward axis; it
  // has a test of its own.
  const ParticlePreset blowing[] = {ParticlePreset::drift_smoke, ParticlePreset::dirt_trail, ParticlePreset::sparks,
                                    ParticlePreset::exhaust_flame, ParticlePreset::nitro_flame};
  for (ParticlePreset preset : blowing) {
    SCOPED_TRACE(static_cast<int>(preset));
    platform::Engine engine;
    platform::SceneObject* o = engine.scene().CreateObject("Efecto");
    o->transform().SetPosition(Vector3(5, 1, 0));
    o->transform().SetEulerAngles(Vector3(0, 90, 0));  // forward is +x
    auto* effect = o->AddComponent<ParticleEffect>(preset);
    // Read before any frame has run, so these particles come from the burst at creation and not
    // from steady emission.
    EXPECT_EQ(static_cast<int>(effect->Particles().size()), effect->settings.burst);
    RunFor(engine, 0.1);
    ASSERT_FALSE(effect->Particles().empty());
    Vector3 mean_velocity(0);
    for (const auto& p : effect->Particles()) mean_velocity += effect->WorldVelocity(p);
    // The velocities are summed and not divided by their number, which makes no difference when
    // comparing two parts of the same sum. Sideways spread largely cancels out, so the forward
    // part must dominate.
    EXPECT_GT(mean_velocity.x, std::abs(mean_velocity.z));
    // The object is about 5.1 m from the world origin, so particles left there by a missing
    // transform would fail the 3 m bound.
    for (const auto& p : effect->Particles()) EXPECT_LT(glm::distance(effect->WorldPosition(p), Vector3(5, 1, 0)), 3.0f);

    // Switching the object off must clear the particles at once, as no frame runs before the next
    // check.
    o->SetActive(false);
    EXPECT_TRUE(effect->Particles().empty());
    RunFor(engine, 0.2);
    EXPECT_TRUE(effect->Particles().empty()) << "an inactive effect emits nothing";
  }
}

TEST(EffectsTest, RainFallsAroundItsObjectAndAPausedGameFreezesIt) {
  platform::Engine engine;
  platform::SceneObject* o = engine.scene().CreateObject("Lluvia");
  o->transform().SetPosition(Vector3(100, 0, -50));
  auto* rain = o->AddComponent<ParticleEffect>(ParticlePreset::rain);
  RunFor(engine, 0.5);
  // Stops the test if there is too little rain, since the loop below would pass without checking
  // anything on an empty list.
  ASSERT_GT(rain->Particles().size(), 100u);
  for (const auto& p : rain->Particles()) {
    const Vector3 at = rain->WorldPosition(p);
    EXPECT_LT(rain->WorldVelocity(p).y, -5);
    // The rain stays in a square reaching 20 m from the object in x and z; the extra 0.001 is for
    // rounding.
    EXPECT_LE(std::abs(at.x - 100), 20.001f);
    EXPECT_LE(std::abs(at.z + 50), 20.001f);
    EXPECT_GT(at.y, 0);
  }
  platform::Time::SetTimeScale(0);
  // Declared without a reference, so this is a copy. Otherwise the list would be compared with
  // itself and the check would prove nothing.
  const auto before = rain->Particles();
  RunFor(engine, 0.3);
  ASSERT_EQ(rain->Particles().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(rain->Particles()[i].position, before[i].position);
}

TEST(EffectsTest, ABlobShadowLiesOnTheGroundUnderItsObjectAndFadesWithHeight) {
  platform::Log::SetQuiet(true);
  platform::Engine engine;
  engine.SetPhysics(std::make_unique<platform::PhysicsWorld>());
  platform::SceneObject* ground = engine.scene().CreateObject("Suelo");
  // The box is 1 high and centred at -0.5, which puts its top face at y = 0, the height expected
  // of the shadow.
  ground->transform().SetPosition(Vector3(0, -0.5f, 0));
  ground->AddComponent<platform::BoxCollider>()->size = Vector3(100, 1, 100);
  platform::SceneObject* car = engine.scene().CreateObject("Coche");
  // The car's own box reaches 0.5 below its centre, so it lies between the centre and the ground
  // and must be skipped when the ground is looked for.
  car->AddComponent<platform::BoxCollider>()->size = Vector3(2, 1, 4);
  auto* shadow = car->AddComponent<platform::BlobShadow>();

  // The heights rise from case to case, which the comparison with last_alpha depends on. The
  // shadow must vanish somewhere between 5.9 and 6.5.
  const struct {
    float height;
    bool visible;
  } cases[] = {{0.6f, true}, {3, true}, {5.9f, true}, {6.5f, false}};
  float last_alpha = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    car->transform().SetPosition(Vector3(7, c.height, -3));
    engine.Frame(kDt);
    ASSERT_EQ(shadow->Visible(), c.visible);
    if (!c.visible) continue;
    EXPECT_NEAR(shadow->GroundPoint().y, 0, 1e-3f) << "the car's own collider is not the ground";
    EXPECT_NEAR(shadow->GroundPoint().x, 7, 1e-3f);
    // The fade is linear: at half of max_height the shadow has half its opacity.
    EXPECT_NEAR(shadow->Alpha(), shadow->opacity * (1 - c.height / shadow->max_height), 1e-3f);
    EXPECT_LT(shadow->Alpha(), last_alpha);
    last_alpha = shadow->Alpha();
  }
}

// Headless there is no picture, but the capture's file must still appear (the game
// numbers its captures by the files that exist).
TEST(EffectsTest, AHeadlessCaptureWritesABlackPictureOfTheScreensSize) {
  platform::Screen::SetSize(320, 180);
  const std::filesystem::path dir = std::filesystem::path(ZORVEK_TEST_TMP) / "render";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "headless_capture.png").string();
  // Removes the picture of an earlier run, so that a successful read proves this run wrote one.
  std::filesystem::remove(path);
  platform::ScreenCapture::CaptureScreenshot(path);
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  std::string error;
  ASSERT_TRUE(platform::PngFile::Read(path, w, h, rgba, error)) << error;
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 180);
  // Three zero bytes for each of the 57600 pixels make 172800. The fourth, the alpha, must not be
  // zero, or the count would be higher.
  EXPECT_EQ(std::count(rgba.begin(), rgba.end(), 0), 320 * 180 * 3);
  // The screen size is shared by the whole process, so it is changed back for the tests that
  // follow.
  platform::Screen::SetSize(1280, 720);
}
