/*
 * Checks the rotation helpers and the parent and child arithmetic of transforms against values
 * worked out by hand. Angles are in degrees, +z is forward and +y is up. The transform tests set a
 * pose in one space, world or local, and read it back in the other, which exposes a wrong order of
 * scale, turn and offset.
 */
#include <gtest/gtest.h>

#include "platform/math/Math.h"
#include "platform/scene/Engine.h"

using namespace platform;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(MathTest, HeadingsTurnForwardTowardPlusXAndEulerRoundTrips) {
  // A heading of 90 degrees points along +x; a positive pitch points the nose down.
  ExpectNear(math::Euler(0, 90, 0) * Vector3(0, 0, 1), {1, 0, 0});
  ExpectNear(math::Euler(30, 0, 0) * Vector3(0, 0, 1), {0, -0.5f, 0.8660254f});
  struct Case {
    Vector3 angles;
  } cases[] = {{{10, 20, 30}}, {{350, 181, 5}}, {{0, 270, 0}}, {{45, 0, 300}}, {{0, 0, 0}}};
  // Different triples of angles can describe one rotation, so the round trip is judged by the
  // angle between the two rotations and not by comparing the triples.
  for (const Case& c : cases) {
    Vector3 back = math::EulerAngles(math::Euler(c.angles));
    // Same rotation, and angles reported in 0..360.
    EXPECT_LT(math::Angle(math::Euler(back), math::Euler(c.angles)), 1e-2f);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
  ExpectNear(math::EulerAngles(math::Euler(10, 20, 30)), {10, 20, 30}, 1e-3f);
}

TEST(MathTest, AngleHelpers) {
  // The difference takes the short way round: from 350 to 10 is +20 through 0, not -340.
  EXPECT_FLOAT_EQ(math::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(math::DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(math::SignedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90);
  EXPECT_FLOAT_EQ(math::MoveTowards(0, 10, 3), 3);
  // A step of 3 from 9 would reach 12, so the result stops at the target.
  EXPECT_FLOAT_EQ(math::MoveTowards(9, 10, 3), 10);
  ExpectNear(math::LookRotation({1, 0, 0}) * Vector3(0, 0, 1), {1, 0, 0});
  ExpectNear(math::FromToRotation({0, 0, 1}, {0, 1, 0}) * Vector3(0, 0, 1), {0, 1, 0});
}

class TransformTest : public ::testing::Test {
 protected:
  // Members are initialized in the order they are declared, so the engine must stay ahead of the
  // two objects made from it.
  Engine engine;
  SceneObject* parent = engine.scene().CreateObject("Padre");
  SceneObject* child = engine.scene().CreateObject("Hijo", parent);
};

TEST_F(TransformTest, ChildPoseComposesWithParent) {
  Transform& p = parent->transform();
  Transform& c = child->transform();
  p.SetPosition({10, 0, 0});
  p.SetRotation(math::Euler(0, 90, 0));
  p.SetLocalScale({2, 2, 2});
  c.SetLocalPosition({0, 0, 1});
  // The local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and then moved by the parent's
  // (10, 0, 0).
  ExpectNear(c.Position(), {12, 0, 0});
  ExpectNear(c.Forward(), {1, 0, 0});
  ExpectNear(p.InverseTransformPoint(c.Position()), {0, 0, 1});
  ExpectNear(p.TransformDirection({0, 0, 1}), {1, 0, 0});
  // A vector takes the parent's scale and comes out 2 long, while a direction, as above, keeps its
  // length of 1.
  ExpectNear(p.TransformVector({0, 0, 1}), {2, 0, 0});
  ExpectNear(p.InverseTransformDirection({1, 0, 0}), {0, 0, 1});

  c.SetPosition({10, 5, 0});  // a world position set through a scaled, turned parent
  ExpectNear(c.Position(), {10, 5, 0});
  // The offset from the parent is (0, 5, 0). The turn about y leaves it alone and the scale of 2
  // halves it.
  ExpectNear(c.LocalPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPose) {
  parent->transform().SetPosition({0, 3, 0});
  parent->transform().SetRotation(math::Euler(0, 45, 0));
  SceneObject* other = engine.scene().CreateObject("Otro");
  other->transform().SetPosition({5, 0, 5});
  child->transform().SetLocalPosition({1, 0, 0});
  Vector3 before = child->transform().Position();
  child->transform().SetParent(&other->transform());
  ExpectNear(child->transform().Position(), before);
  EXPECT_EQ(other->transform().Find("Hijo"), &child->transform());
  EXPECT_EQ(parent->transform().ChildCount(), 0);
  // A cycle is refused.
  other->transform().SetParent(&child->transform());
  EXPECT_EQ(other->transform().Parent(), nullptr);
}

TEST_F(TransformTest, LookAtAndRotate) {
  Transform& t = parent->transform();
  t.SetPosition({0, 0, 0});
  t.LookAt({0, 0, -10});
  ExpectNear(t.Forward(), {0, 0, -1});
  // A half turn about x would also face -z but would leave up pointing at -y, so this check tells
  // the two apart.
  ExpectNear(t.Up(), {0, 1, 0});
  t.SetRotation(math::Identity());
  t.Rotate({0, 90, 0});
  ExpectNear(t.Forward(), {1, 0, 0});
  t.Translate({0, 0, 2});  // along its own forward
  ExpectNear(t.Position(), {2, 0, 0});
  uint64_t version = child->transform().Version();
  t.SetPosition({0, 1, 0});
  EXPECT_GT(child->transform().Version(), version);  // moving a parent moves the child
}

}  // namespace
