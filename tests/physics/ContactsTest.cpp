/*
 * Runs small simulated scenes and checks which collision and trigger callbacks arrive, which side
 * gets them and what they carry. Each test places its objects, attaches recorders where it needs
 * them, steps the engine for a set time, then reads the logs and the final positions. Positions
 * show whether something was really stopped, which the logs alone can't. The later tests change
 * layers or destroy objects while bodies touch, where contact bookkeeping is easiest to upset.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Physics.h"
#include "tests/physics/PhysicsScene.h"

namespace platform {
namespace {

using testing::ContactRecorder;
using testing::kStep;
using testing::PhysicsScene;

TEST(Contacts, LandingReportsOneCollisionToEachSideWithTheImpactVelocity) {
  PhysicsScene s;
  SceneObject* ground = s.Ground();
  auto* ground_log = ground->AddComponent<ContactRecorder>();
  SceneObject* ball = s.scene().CreateObject("Ball");
  ball->transform().SetPosition(Vector3(2, 5.0f, -1));
  auto* ball_collider = ball->AddComponent<SphereCollider>(0.5f);
  RigidBody* body = ball->AddComponent<RigidBody>(1.0f);
  auto* ball_log = ball->AddComponent<ContactRecorder>();
  float fastest = 0;
  // Stops at the first step that reports a hit, and after 100 steps (2 s) at the latest, so a lost
  // callback fails the assertion below instead of looping forever. The speed is sampled before
  // each step; gravity adds about 0.2 m/s in one step, which the 0.25 tolerance below allows for.
  for (int i = 0; i < 100 && ball_log->collisions.empty(); ++i) {
    fastest = std::max(fastest, -body->Velocity().y);
    s.Run(kStep);
  }
  ASSERT_EQ(ball_log->collisions.size(), 1u);
  const Collision& hit = ball_log->collisions[0];
  EXPECT_EQ(hit.collider, ground->GetComponent<BoxCollider>());
  // The ground has a collider but no RigidBody, so the body is null while collider and object
  // still identify it.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.object, ground);
  // Measured before the solver stopped the ball: the speed it fell at, not the speed after.
  EXPECT_NEAR(hit.relative_velocity.y, -fastest, 0.25f);
  EXPECT_NEAR(hit.relative_velocity.x, 0, 1e-3f);
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].point.x, 2, 0.05f);
  EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.05f);
  EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-3f);  // away from the ground, toward the ball
  EXPECT_EQ(hit.contacts[0].this_collider, ball_collider);
  EXPECT_GT(hit.impulse.y, 0);

  ASSERT_EQ(ground_log->collisions.size(), 1u);
  const Collision& seen = ground_log->collisions[0];
  EXPECT_EQ(seen.collider, ball_collider);
  EXPECT_EQ(seen.rigidbody, body);
  EXPECT_EQ(seen.object, ball);
  // The ground gets the same hit seen from its side: velocity and normal both change sign.
  EXPECT_NEAR(seen.relative_velocity.y, fastest, 0.25f);
  EXPECT_NEAR(seen.contacts[0].normal.y, -1, 1e-3f);

  s.Run(2.0f);  // resting contact is not a new collision
  EXPECT_EQ(ball_log->collisions.size(), 1u);
  EXPECT_EQ(ground_log->collisions.size(), 1u);
}

// The car's nose starts at z = 2 and the wall's near face is at 9.75, so even at 5 m/s the gap of
// 7.75 m closes in 1.55 s, within the 2 s run. At 90 m/s the car covers 1.8 m per step, more than
// three times the wall's 0.5 m thickness, so a check of end positions alone could miss the hit.
TEST(Contacts, HardHitReportsTheSpeedOfImpact) {
  for (float speed : {5.0f, 30.0f, 90.0f}) {
    PhysicsScene s;
    SceneObject* wall = s.scene().CreateObject("Muro");
    wall->transform().SetPosition(Vector3(0, 0, 10));
    wall->AddComponent<BoxCollider>(Vector3(20, 20, 0.5f));
    SceneObject* car = s.Box(Vector3(0), Vector3(1.8f, 1, 4), 1200);
    // Without gravity the velocity stays purely along z, so its length at impact can be compared
    // with the starting speed.
    car->GetComponent<RigidBody>()->SetUseGravity(false);
    car->GetComponent<RigidBody>()->SetVelocity(Vector3(0, 0, speed));
    auto* log = car->AddComponent<ContactRecorder>();
    s.Run(2.0f);
    ASSERT_EQ(log->collisions.size(), 1u) << speed;
    // The tolerance grows with speed: 0.15 at 5 m/s, 2.7 at 90 m/s.
    EXPECT_NEAR(glm::length(log->collisions[0].relative_velocity), speed, speed * 0.03f);
    EXPECT_NEAR(log->collisions[0].contacts[0].normal.z, -1, 1e-3f);
    EXPECT_LT(car->transform().Position().z, 10);
  }
}

// The body sits on the root and its only collider on a child. Both objects must hear of the
// landing, and the contact must name the child's collider, so that a script on the root can tell
// which part was hit.
TEST(Contacts, CompoundBodyReportsTheChildColliderAndTellsBothObjects) {
  PhysicsScene s;
  s.Ground();
  SceneObject* root = s.scene().CreateObject("Car");
  root->transform().SetPosition(Vector3(0, 2, 0));
  RigidBody* body = root->AddComponent<RigidBody>(5.0f);
  auto* root_log = root->AddComponent<ContactRecorder>();
  SceneObject* bumper = s.scene().CreateObject("Bumper", root);
  bumper->transform().SetLocalPosition(Vector3(0, -0.5f, 0));
  auto* bumper_collider = bumper->AddComponent<BoxCollider>(Vector3(1, 0.2f, 1));
  auto* bumper_log = bumper->AddComponent<ContactRecorder>();
  s.Run(1.5f);
  ASSERT_EQ(root_log->collisions.size(), 1u);
  ASSERT_EQ(bumper_log->collisions.size(), 1u);
  EXPECT_EQ(root_log->collisions[0].contacts[0].this_collider, bumper_collider);
  EXPECT_EQ(bumper_collider->AttachedRigidBody(), body);
}

// The volume spans y = 1.5 to 2.5 and the box spends several steps inside it, yet each side must
// log a single entry. Each side is handed the other's collider, and neither may log a collision.
TEST(Contacts, TriggerReportsEntryToBothSidesAndStopsNothing) {
  PhysicsScene s;
  SceneObject* water = s.scene().CreateObject("Agua");
  water->transform().SetPosition(Vector3(0, 2, 0));
  auto* volume = water->AddComponent<BoxCollider>(Vector3(4, 1, 4));
  volume->is_trigger = true;
  auto* water_log = water->AddComponent<ContactRecorder>();
  SceneObject* car = s.Box(Vector3(0, 6, 0));
  car->SetTag("Player");
  auto* car_log = car->AddComponent<ContactRecorder>();
  s.Run(1.5f);  // falls 11 m: through the volume
  EXPECT_LT(car->transform().Position().y, 0.0f);
  ASSERT_EQ(water_log->triggers.size(), 1u);
  EXPECT_EQ(water_log->triggers[0], car->GetComponent<BoxCollider>());
  EXPECT_TRUE(water_log->triggers[0]->object().CompareTag("Player"));
  ASSERT_EQ(car_log->triggers.size(), 1u);
  EXPECT_EQ(car_log->triggers[0], volume);
  EXPECT_TRUE(water_log->collisions.empty());
  EXPECT_TRUE(car_log->collisions.empty());
}

// The same drop is run with the pair enabled and ignored, so the first pass proves that the box
// would otherwise land, with its centre at 0.5. The pair is set as (8, 9) and read as (9, 8)
// because the order of the layers must not matter.
TEST(Contacts, IgnoredLayerPairsPassThrough) {
  for (bool ignore : {false, true}) {
    PhysicsScene s;
    SceneObject* ground = s.Ground(0, Vector3(50, 1, 50), 9);
    auto* log = ground->AddComponent<ContactRecorder>();
    SceneObject* box = s.Box(Vector3(0, 2, 0), Vector3(1), 1, 8);
    Physics::IgnoreLayerCollision(8, 9, ignore);
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(9, 8), ignore);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    s.Run(1.5f);
    if (ignore) {
      EXPECT_LT(box->transform().Position().y, -2.0f);
      EXPECT_TRUE(log->collisions.empty());
    } else {
      EXPECT_NEAR(box->transform().Position().y, 0.5f, 0.02f);
      EXPECT_EQ(log->collisions.size(), 1u);
    }
  }
}

// The box starts already resting on the ground, so ignoring the pair has to end an existing
// contact and not just prevent new ones. Half a second of free fall is about 1.2 m, taking the
// centre from 0.5 to roughly -0.7, below the limit checked.
TEST(Contacts, SwitchingALayerPairOffWhileTouchingLetsGo) {
  PhysicsScene s;
  s.Ground(0, Vector3(50, 1, 50), 3);
  SceneObject* box = s.Box(Vector3(0, 0.5f, 0), Vector3(1), 1, 4);
  s.Run(0.5f);
  EXPECT_NEAR(box->transform().Position().y, 0.5f, 0.02f);
  Physics::IgnoreLayerCollision(3, 4);
  s.Run(0.5f);
  EXPECT_LT(box->transform().Position().y, -0.5f);
}

// Neither change affects this contact: layers 6 and 7 are not in use here, and layer 3 still
// collides with the ground's layer 0. If updating the filters dropped and rebuilt the contact, a
// second enter would be logged.
TEST(Contacts, ChangingTheMatrixDoesNotRepeatEnterForPairsStillTouching) {
  PhysicsScene s;
  s.Ground();
  SceneObject* box = s.Box(Vector3(0, 0.5f, 0));
  auto* log = box->AddComponent<ContactRecorder>();
  s.Run(0.5f);
  ASSERT_EQ(log->collisions.size(), 1u);
  Physics::IgnoreLayerCollision(6, 7);
  box->SetLayer(3);
  s.Run(0.5f);
  EXPECT_EQ(log->collisions.size(), 1u);
}

// Here the matrix stays as it is and the object changes layer, so SetLayer itself must cause the
// touching pair to be checked again. The first half second shows that the box rests normally while
// on layer 0.
TEST(Contacts, ObjectMovedToAnIgnoredLayerLetsGo) {
  PhysicsScene s;
  s.Ground();
  Physics::IgnoreLayerCollision(0, 5);
  SceneObject* box = s.Box(Vector3(0, 0.5f, 0));
  s.Run(0.5f);
  EXPECT_NEAR(box->transform().Position().y, 0.5f, 0.02f);
  box->SetLayer(5);
  s.Run(0.5f);
  EXPECT_LT(box->transform().Position().y, -0.5f);
}

// The ground's callback destroys the box while the hit is being reported, and the box has a
// recorder waiting for the same hit. Delivery has to cope with one side being destroyed partway
// through.
TEST(Contacts, CallbackThatDestroysTheOtherSideIsSafe) {
  struct Destroyer : Component {
    void OnCollisionEnter(const Collision& c) override { object().scene().Destroy(c.object); }
  };
  PhysicsScene s;
  SceneObject* ground = s.Ground();
  ground->AddComponent<Destroyer>();
  // Built by hand because the Box helper would add it to the watched list, and Run would then read
  // the pose of an object that has been freed.
  SceneObject* box = s.scene().CreateObject("Box");  // not watched: it goes
  box->transform().SetPosition(Vector3(0, 1, 0));
  box->AddComponent<BoxCollider>(Vector3(1));
  box->AddComponent<RigidBody>(1.0f);
  box->AddComponent<ContactRecorder>();
  s.Run(1.0f);
  EXPECT_EQ(s.scene().Find("Box"), nullptr);
  // The simulated body must go along with its scene object. The ground has no RigidBody and isn't
  // counted.
  EXPECT_EQ(s.world().BodyCount(), 0u);
}

}  // namespace
}  // namespace platform
