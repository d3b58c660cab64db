/*
 * Checks the ray, line and all-hits queries of Physics against small worlds whose hit points can
 * be worked out by hand. The fixture builds the same stack for each of its tests: a ray straight
 * down from y = 10 meets the trigger at y = 6, the crate at y = 2 and the ground at y = 0, and the
 * layer mask and trigger flag decide which of them counts. Tests that move or resize an existing
 * collider run the scene before they query, since the new values are expected after a physics
 * step.
 */
#include <gtest/gtest.h>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConvexHullCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "tests/physics/PhysicsScene.h"

namespace platform {
namespace {

using testing::PhysicsScene;

// A ground slab on layer 0, a crate on layer 8 above it, a trigger on layer 9 above that.
class Queries : public ::testing::Test {
 protected:
  void SetUp() override {
    ground = s.Ground(0);
    crate = s.scene().CreateObject("Crate");
    crate->SetLayer(8);
    crate->transform().SetPosition(Vector3(0, 1, 0));
    // A cube of side 2 centred at y = 1 spans y = 0 to 2, so it stands exactly on the ground and
    // its side faces lie at x = ±1.
    crate_collider = crate->AddComponent<BoxCollider>(Vector3(2));
    SceneObject* zone = s.scene().CreateObject("Zone");
    zone->SetLayer(9);
    zone->transform().SetPosition(Vector3(0, 5, 0));
    trigger = zone->AddComponent<SphereCollider>(1.0f);
    trigger->is_trigger = true;
  }

  PhysicsScene s;
  SceneObject* ground = nullptr;
  SceneObject* crate = nullptr;
  BoxCollider* crate_collider = nullptr;
  SphereCollider* trigger = nullptr;
};

TEST_F(Queries, RaycastReportsTheNearestHitOnTheMaskedLayers) {
  struct Case {
    uint32_t mask;
    bool triggers;
    float hit_y;  // expected hit height, or NAN for a miss
  } cases[] = {
      {Physics::kAllLayers, false, 2},        // the crate's top; the trigger is skipped
      {Physics::kAllLayers, true, 6},         // the trigger's top
      {~(1u << 8), false, 0},                 // past the crate to the ground
      {1u << 8, false, 2},
      {1u << 9, false, NAN},                  // only the trigger's layer, triggers off
      {1u << 7, false, NAN},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    // The direction has length 3, yet the hit distance is checked in world units: 8 for the
    // crate's top at y = 2, not 8 / 3. The query has to normalise what it is given.
    bool got = Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -3, 0), 100, hit, c.mask, c.triggers);
    ASSERT_EQ(got, !std::isnan(c.hit_y)) << c.mask;
    if (!got) continue;
    EXPECT_NEAR(hit.point.y, c.hit_y, 1e-3f);
    EXPECT_NEAR(hit.distance, 10 - c.hit_y, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
  }
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), 100, hit));
  EXPECT_EQ(hit.collider, crate_collider);
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), 7.9f));  // short of the crate
}

TEST_F(Queries, RaycastFromTheSideGivesTheFacingNormal) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(-10, 1, 0.3f), Vector3(1, 0, 0), 100, hit));
  EXPECT_NEAR(hit.point.x, -1, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  EXPECT_FALSE(Physics::Raycast(Vector3(-10, 1, 0), Vector3(0), 100));  // no direction, no hit
}

TEST_F(Queries, LinecastHitsOnlyBetweenItsEnds) {
  RaycastHit hit;
  EXPECT_FALSE(Physics::Linecast(Vector3(-5, 1, 0), Vector3(-1.1f, 1, 0)));
  ASSERT_TRUE(Physics::Linecast(Vector3(-5, 1, 0), Vector3(5, 1, 0), hit));
  EXPECT_EQ(hit.collider, crate_collider);
  EXPECT_NEAR(hit.distance, 4, 1e-3f);
  EXPECT_FALSE(Physics::Linecast(Vector3(-5, 1, 0), Vector3(5, 1, 0), ~(1u << 8)));
  // The segment crosses the trigger, which spans y = 4 to 6, and ends above the crate's top at y =
  // 2, so only the trigger could give a hit.
  EXPECT_FALSE(Physics::Linecast(Vector3(0, 7, 0), Vector3(0, 3, 0)));  // triggers never
}

TEST_F(Queries, RaycastAllListsEveryHitNearestFirst) {
  auto hits = Physics::RaycastAll(Vector3(0, 10, 0), Vector3(0, -1, 0), 100, Physics::kAllLayers, true);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, trigger);
  EXPECT_EQ(hits[1].collider, crate_collider);
  EXPECT_EQ(hits[2].collider, ground->GetComponent<BoxCollider>());
}

TEST_F(Queries, ChangedColliderFieldsTakeEffectAtTheNextStep) {
  // Gives NAN on a miss, and a comparison with NAN fails, so a lost collider cannot pass as some
  // height.
  auto top = [] {
    RaycastHit hit;
    return Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), 100, hit) ? hit.point.y : NAN;
  };
  // The changes add up from here on. Side 4 about y = 1 puts the top at 3; the y scale of 0.5 then
  // cuts the half height to 1 and the top drops to 2.
  crate_collider->size = Vector3(4);
  s.Run(0.02f);
  EXPECT_NEAR(top(), 3, 1e-3f);
  crate->transform().SetLocalScale(Vector3(1, 0.5f, 1));
  s.Run(0.02f);
  EXPECT_NEAR(top(), 2, 1e-3f);
  // The offset of 2 becomes 1 under the y scale of 0.5, which lifts the centre to y = 2 and the
  // top to 3; unscaled, the top would be at 4.
  crate_collider->center = Vector3(0, 2, 0);
  s.Run(0.02f);
  EXPECT_NEAR(top(), 3, 1e-3f);  // the centre is scaled with the object
  crate_collider->is_trigger = true;
  s.Run(0.02f);
  EXPECT_NEAR(top(), 0, 1e-3f);
}

TEST_F(Queries, QueriesSeeWhereThingsAreAfterEachStep) {
  crate->transform().SetPosition(Vector3(20, 1, 0));
  s.Run(0.02f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(20, 10, 0), Vector3(0, -1, 0), 100, hit));
  EXPECT_EQ(hit.collider, crate_collider);

  // A falling body's children are hit where the body is now, and name the child collider.
  SceneObject* body = s.scene().CreateObject("Body");
  body->transform().SetPosition(Vector3(-20, 30, 0));
  RigidBody* rb = body->AddComponent<RigidBody>(1.0f);
  SceneObject* part = s.scene().CreateObject("Part", body);
  part->SetLayer(4);
  part->transform().SetLocalPosition(Vector3(0, 0, 1));
  auto* part_collider = part->AddComponent<CapsuleCollider>(0.5f, 2.0f);
  s.Run(0.5f);
  Vector3 c = part->transform().Position();
  ASSERT_TRUE(Physics::Raycast(c + Vector3(0, 20, 0), Vector3(0, -1, 0), 100, hit, 1u << 4));
  EXPECT_EQ(hit.collider, part_collider);
  EXPECT_EQ(hit.rigidbody, rb);
  EXPECT_NEAR(hit.point.y, c.y + 1.0f, 0.02f);  // capsule tip
  // The tip is 19 below the ray's start (20 minus the capsule's half height of 1), so 18.5 falls
  // short.
  EXPECT_FALSE(Physics::Raycast(c + Vector3(0, 20, 0), Vector3(0, -1, 0), 18.5f, 1u << 4));
}

TEST_F(Queries, MeshAndHullCollidersAreHitOnTheirSurfaces) {
  SceneObject* ramp = s.scene().CreateObject("Ramp");
  ramp->transform().SetPosition(Vector3(30, 0, 0));
  // One quad rising from y = 0 at z = 0 to y = 2 at z = 4 (two triangles).
  ramp->AddComponent<MeshCollider>(std::vector<Vector3>{{-2, 0, 0}, {2, 0, 0}, {2, 2, 4}, {-2, 2, 4}},
                                   std::vector<uint32_t>{0, 2, 1, 0, 3, 2});
  RaycastHit hit;
  // At z = 2 the ramp is half way up, at y = 1. The point also lies on the diagonal shared by both
  // triangles, so either index is a fair answer and only its sign is checked.
  ASSERT_TRUE(Physics::Raycast(Vector3(30, 10, 2), Vector3(0, -1, 0), 100, hit));
  EXPECT_NEAR(hit.point.y, 1, 1e-3f);
  EXPECT_GE(hit.triangle_index, 0);
  // The slope runs along (0, 2, 4), so the normal square to it that points up is (0, 4, -2) / √20.
  EXPECT_NEAR(hit.normal.z, -2 / std::sqrt(20.0f), 1e-3f);  // up the slope, facing the ray

  SceneObject* rock = s.scene().CreateObject("Rock");
  rock->transform().SetPosition(Vector3(-30, 0, 0));
  rock->transform().SetLocalScale(Vector3(2));
  rock->AddComponent<ConvexHullCollider>(
      std::vector<Vector3>{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 1.5f, 0}});
  ASSERT_TRUE(Physics::Raycast(Vector3(-30, 10, 0), Vector3(0, -1, 0), 100, hit));
  EXPECT_NEAR(hit.point.y, 3, 0.05f);  // the apex, scaled by 2
}

// Wheels stand on these rays: every one must hit, at the surface, square to it, even on a road
// box kilometres long and far from its centre.
TEST(QueriesOnBigShapes, BoxesAndSpheresAreHitExactly) {
  PhysicsScene s;
  SceneObject* road = s.Ground(0, Vector3(400, 1, 4000));
  road->transform().SetRotation(math::Euler(0, 30, 0));
  SceneObject* ball = s.scene().CreateObject("Ball");
  ball->transform().SetPosition(Vector3(900, 50, -1500));
  ball->AddComponent<SphereCollider>(20.0f);
  for (int i = 0; i < 200; ++i) {
    float t = i / 199.0f;
    // The origins stay 10 inside the road's edges (half sizes 200 and 2000) and 0.35 to 0.65 above
    // its top, within the ray length of 1. The turn is about y, so it leaves the heights alone.
    Vector3 origin = math::Euler(0, 30, 0) * Vector3(-190 + 380 * t, 0.35f + 0.3f * t, -1990 + 3980 * t);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(origin, Vector3(0, -1, 0), 1.0f, hit)) << i;
    EXPECT_NEAR(hit.point.y, 0, 1e-4f) << i;
    EXPECT_NEAR(hit.normal.y, 1, 1e-6f) << i;
    // The aim swings off the ball's centre by at most √125 ≈ 11.2, less than the radius of 20, so
    // every ray must hit.
    Vector3 aim = Vector3(900 + 10 * t, 50 + 5 * t, -1500) - Vector3(900, 50, -1400);
    ASSERT_TRUE(Physics::Raycast(Vector3(900, 50, -1400), aim, 200, hit)) << i;
    EXPECT_NEAR(glm::distance(hit.point, Vector3(900, 50, -1500)), 20, 1e-3f) << i;
    EXPECT_NEAR(glm::dot(hit.normal, math::Normalized(hit.point - Vector3(900, 50, -1500))), 1, 1e-5f);
  }
}

// No PhysicsScene is created in this test; the queries must still answer, with a miss or an empty
// list.
TEST(QueriesWithoutWorld, MissQuietly) {
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, -1, 0), 10, hit));
  EXPECT_FALSE(Physics::Linecast(Vector3(0), Vector3(0, -10, 0)));
  EXPECT_TRUE(Physics::RaycastAll(Vector3(0), Vector3(0, -1, 0)).empty());
}

}  // namespace
}  // namespace platform
