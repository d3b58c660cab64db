/*
 * Runs a MirarPlayer in a bare engine and reads back the rotation it leaves after whole frames.
 * With an object tagged Player in the scene it must end up level and facing that object; with none
 * it must leave the rotation alone. Each test builds its objects in the fixture's own engine, so
 * nothing carries over between tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/MirarPlayer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"

using platform::Vector3;
namespace math = platform::math;

namespace {

constexpr double kFrame = 1.0 / 60.0;
const Vector3 kObservador = {2, 3, -4};

class MirarPlayerTest : public ::testing::Test {
 protected:
  MirarPlayerTest() { platform::Log::SetQuiet(true); }
  platform::Engine engine;
};

// Wherever the player is, above or below, the object turns about the vertical only and
// faces the player's direction on the ground plane.
TEST_F(MirarPlayerTest, TurnsTowardThePlayerAboutTheVerticalOnly) {
  platform::SceneObject* player = engine.scene().CreateObject("CochePlayer");
  player->SetTag("Player");
  auto* mirar = engine.scene().CreateObject("Grua")->AddComponent<MirarPlayer>();
  mirar->transform().SetPosition(kObservador);
  // One object serves all five offsets, so a single frame has to complete each turn. At {3, 40,
  // -1} the player is almost overhead, where any leaked pitch would show most.
  const Vector3 desplazamientos[] = {{10, 0, 10}, {-5, 8, 0.5f}, {0, -3, -7}, {3, 40, -1}, {-6, -2, -6}};
  for (Vector3 d : desplazamientos) {
    SCOPED_TRACE(testing::Message() << d.x << "," << d.y << "," << d.z);
    player->transform().SetPosition(kObservador + d);
    engine.Frame(kFrame);
    const platform::Transform& t = mirar->transform();
    EXPECT_NEAR(t.Forward().y, 0, 1e-5f);
    EXPECT_NEAR(t.Up().y, 1, 1e-5f);
    const Vector3 hacia = math::Normalized(Vector3(d.x, 0, d.z));
    // A dot product of 0.99999 allows about a quarter of a degree of error.
    EXPECT_GT(glm::dot(t.Forward(), hacia), 0.99999f);
  }
}

TEST_F(MirarPlayerTest, WithoutAPlayerTheObjectKeepsItsRotation) {
  auto* mirar = engine.scene().CreateObject("Grua")->AddComponent<MirarPlayer>();
  // The 10 degree pitch means that levelling the object would fail the test too, not just turning
  // it.
  const platform::Quaternion giro = math::Euler(10, 40, 0);
  mirar->transform().SetRotation(giro);
  for (int i = 0; i < 5; ++i) engine.Frame(kFrame);
  EXPECT_EQ(mirar->transform().Rotation(), giro);
}

}  // namespace
