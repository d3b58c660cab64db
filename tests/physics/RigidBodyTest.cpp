/*
 * Checks rigid bodies by what they do in a running scene: a test builds its own PhysicsScene, sets
 * velocities, forces or poses, advances a known number of fixed steps and compares the result with
 * a value worked out from mass, time step and geometry. Forces act in the steps that follow the
 * call, so the order is set, run, read. Several tests switch gravity or angular drag off so that
 * one effect is left to measure. Others cover the links to the rest of the engine: the transform,
 * ray queries, child colliders and a disabled body.
 */
#include "platform/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Physics.h"
#include "tests/physics/PhysicsScene.h"

namespace platform {
namespace {

using testing::kStep;
using testing::PhysicsScene;

float Speed(const RigidBody& b) { return glm::length(b.Velocity()); }
float Spin(const RigidBody& b) { return glm::length(b.AngularVelocity()); }

TEST(RigidBody, FallsUnderGravityAndComesToRest) {
  PhysicsScene s;
  s.Ground();
  RigidBody* body = s.Box(Vector3(0, 5.5f, 0))->GetComponent<RigidBody>();
  s.Run(0.5f);
  // Semi-implicit Euler at 50 Hz: after n steps the fall is g·dt²·n(n+1)/2.
  const int n = 25;
  EXPECT_NEAR(body->Position().y, 5.5f - 9.81f * kStep * kStep * n * (n + 1) / 2, 0.01f);
  EXPECT_NEAR(body->Velocity().y, -9.81f * kStep * n, 0.01f);
  s.Run(2.5f);
  // The largest speed over a whole second is kept, so a body that twitches now and then fails even
  // if it happens to be still at the end.
  float worst = 0;
  for (int i = 0; i < 50; ++i) {
    s.Run(kStep);
    worst = std::max({worst, Speed(*body), Spin(*body)});
  }
  EXPECT_LT(worst, 1e-3f);
  EXPECT_NEAR(body->Position().y, 0.5f, 0.02f);
  EXPECT_NEAR(body->Position().x, 0.0f, 1e-3f);
}

TEST(RigidBody, DragScalesVelocityEachStep) {
  struct Case {
    float drag, angular_drag;
  } cases[] = {{0, 0}, {0.5f, 2}, {10, 0.05f}, {80, 80}};  // 80 × 0.02 > 1: stops at once
  for (const Case& c : cases) {
    PhysicsScene s;
    RigidBody* body = s.Box(Vector3(0))->GetComponent<RigidBody>();
    body->SetUseGravity(false);
    body->SetDrag(c.drag);
    body->SetAngularDrag(c.angular_drag);
    body->SetVelocity(Vector3(10, 0, 0));
    body->SetAngularVelocity(Vector3(0, 2, 0));
    const int steps = 10;
    s.Run(steps * kStep);
    // Each step multiplies the velocity by 1 - drag · dt, floored at zero. Drag 10 keeps 0.8 per
    // step, and 0.8^10 ≈ 0.107 leaves 1.07 of the 10; drag 80 would give a factor of -0.6, which
    // without the floor would reverse the motion at each step.
    float keep = std::pow(std::max(0.0f, 1 - c.drag * kStep), steps);
    float keep_spin = std::pow(std::max(0.0f, 1 - c.angular_drag * kStep), steps);
    EXPECT_NEAR(body->Velocity().x, 10 * keep, 1e-3f) << c.drag;
    EXPECT_NEAR(body->AngularVelocity().y, 2 * keep_spin, 1e-3f) << c.angular_drag;
  }
}

TEST(RigidBody, ForceModesChangeVelocityAsDefined) {
  const float mass = 2;
  const Vector3 push(4, 0, 0);
  // Force and impulse are divided by the mass, while force and acceleration are spread over the
  // step. In the order of the cases that gives 0.04, 0.08, 2 and 4.
  struct Case {
    ForceMode mode;
    float dv;  // expected change of the x velocity over one step
  } cases[] = {
      {ForceMode::kForce, 4 / mass * kStep},
      {ForceMode::kAcceleration, 4 * kStep},
      {ForceMode::kImpulse, 4 / mass},
      {ForceMode::kVelocityChange, 4},
  };
  for (const Case& c : cases) {
    PhysicsScene s;
    RigidBody* body = s.Box(Vector3(0), Vector3(1), mass)->GetComponent<RigidBody>();
    body->SetUseGravity(false);
    body->SetAngularDrag(0);
    body->AddForce(push, c.mode);
    s.Run(kStep);
    EXPECT_NEAR(body->Velocity().x, c.dv, 1e-4f) << static_cast<int>(c.mode);
    EXPECT_LT(Spin(*body), 1e-6f);
  }
}

TEST(RigidBody, OffCentreForcesSpinAboutTheCentreOfMass) {
  PhysicsScene s;
  RigidBody* body = s.Box(Vector3(0), Vector3(1), 1)->GetComponent<RigidBody>();
  body->SetUseGravity(false);
  body->SetAngularDrag(0);
  // +x at a point above the centre: torque r × F = (0, 1, 0) × (1, 0, 0) = −z.
  body->AddForceAtPosition(Vector3(1, 0, 0), Vector3(0, 1, 0), ForceMode::kImpulse);
  s.Run(kStep);
  EXPECT_LT(body->AngularVelocity().z, -0.1f);
  EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-4f);

  // Material velocity: ω × r.
  body->SetVelocity(Vector3(0));
  body->SetAngularVelocity(Vector3(0, 2, 0));
  // (0, 2, 0) × (1, 0, 0) = (0, 0, -2). The point is taken relative to the present centre of mass
  // because the impulse has already moved the body.
  Vector3 v = body->GetPointVelocity(body->WorldCenterOfMass() + Vector3(1, 0, 0));
  EXPECT_NEAR(v.x, 0, 1e-5f);
  EXPECT_NEAR(v.z, -2, 1e-5f);
}

TEST(RigidBody, MovedCentreOfMassKeepsThePoseAndTakesTheForces) {
  PhysicsScene s;
  SceneObject* o = s.Box(Vector3(3, 0, 0), Vector3(2, 1, 1), 1);
  RigidBody* body = o->GetComponent<RigidBody>();
  body->SetUseGravity(false);
  // The centre of mass is given relative to the body, so with the body at x = 3 it lies at 3.5 in
  // the world. The object's own x must still be 3 after the step.
  body->SetCenterOfMass(Vector3(0.5f, 0, 0));
  EXPECT_NEAR(body->WorldCenterOfMass().x, 3.5f, 1e-5f);
  body->AddForceAtPosition(Vector3(0, 0, 1), Vector3(3.5f, 0, 0), ForceMode::kImpulse);
  s.Run(kStep);
  EXPECT_LT(Spin(*body), 1e-5f);  // pushed through its centre of mass: no spin
  EXPECT_NEAR(o->transform().Position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(body->CenterOfMass().x, 0.5f, 1e-6f);
}

TEST(RigidBody, SettingTheTransformTeleportsAndKeepsVelocity) {
  PhysicsScene s;
  SceneObject* o = s.Box(Vector3(0));
  RigidBody* body = o->GetComponent<RigidBody>();
  body->SetUseGravity(false);
  body->SetVelocity(Vector3(0, 0, 1));
  s.Run(kStep * 5);
  o->transform().SetPosition(Vector3(50, 0, 0));
  s.Run(kStep);
  EXPECT_NEAR(o->transform().Position().x, 50, 1e-4f);
  EXPECT_NEAR(body->Velocity().z, 1, 1e-4f);
  body->SetPosition(Vector3(-7, 1, 2));
  // Cleared so that the step below does not carry the body 0.02 away from the position just set.
  body->SetVelocity(Vector3(0));
  EXPECT_TRUE(Physics::Raycast(Vector3(-7, 10, 2), Vector3(0, -1, 0)));  // Bullet moved at once
  s.Run(kStep);
  EXPECT_NEAR(glm::distance(o->transform().Position(), Vector3(-7, 1, 2)), 0, 1e-4f);
}

TEST(RigidBody, KinematicBodyFollowsMovesAndPushesOthers) {
  PhysicsScene s;
  s.Ground();
  SceneObject* pusher = s.Box(Vector3(-2, 0.6f, 0), Vector3(1, 1, 2), 1);
  RigidBody* paddle = pusher->GetComponent<RigidBody>();
  paddle->SetKinematic(true);
  RigidBody* crate = s.Box(Vector3(0, 0.5f, 0))->GetComponent<RigidBody>();
  s.Run(0.5f);
  // The paddle advances 2 in 50 steps and its front face ends at x = 0.5. A unit crate pushed
  // ahead of it must then have its centre near 1; the check at 0.8 leaves some slack.
  for (int i = 1; i <= 50; ++i) {
    paddle->MovePosition(Vector3(-2 + i * 0.04f, 0.6f, 0));
    s.Run(kStep);
  }
  EXPECT_NEAR(pusher->transform().Position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(pusher->transform().Position().y, 0.6f, 1e-4f);  // no gravity, not pushed back
  EXPECT_GT(crate->Position().x, 0.8f);
}

TEST(RigidBody, NonFiniteInputsNeverReachTheTransform) {
  PhysicsScene s;
  s.Ground();
  // The tiny mass matters further down: 3e38 / 0.001 is beyond the float range (about 3.4e38),
  // although the force itself still fits.
  SceneObject* o = s.Box(Vector3(0, 0.5f, 0), Vector3(1), 0.001f);
  RigidBody* body = o->GetComponent<RigidBody>();
  s.Run(0.2f);
  Vector3 before = o->transform().Position();
  body->SetVelocity(Vector3(NAN, 0, 0));
  body->AddForce(Vector3(INFINITY, 0, 0));
  body->AddTorque(Vector3(0, NAN, 0), ForceMode::kImpulse);
  body->SetPosition(Vector3(NAN));
  s.Run(0.2f);
  // A less-than comparison with NaN is false, so this also fails if the position itself is no
  // longer a number.
  EXPECT_LT(glm::distance(o->transform().Position(), before), 0.01f);

  // A finite force too big for floats overflows inside the solver; the body is put back.
  Log::Clear();
  body->AddForce(Vector3(3e38f, 0, 0));
  s.Run(kStep);
  EXPECT_LT(glm::distance(o->transform().Position(), before), 0.01f);
  EXPECT_FALSE(Log::Lines().empty());
  s.Run(0.5f);
  EXPECT_LT(glm::distance(o->transform().Position(), before), 0.01f);

  o->transform().SetPosition(Vector3(NAN, 0, 0));  // straight into the transform
  s.Run(kStep);
  EXPECT_LT(glm::distance(o->transform().Position(), before), 0.01f);

  // A drop of 2 takes about 0.64 s, so one second is enough to land and settle.
  body->SetPosition(before + Vector3(0, 2, 0));  // still simulated: it falls back down
  s.Run(1.0f);
  EXPECT_LT(glm::distance(o->transform().Position(), before), 0.01f);
}

// Continuous collision: at 50 Hz these bodies travel 2 m per step, ten times the wall.
TEST(RigidBody, FastBodiesDoNotTunnelThroughThinWalls) {
  for (bool sphere : {false, true}) {
    PhysicsScene s;
    SceneObject* wall = s.scene().CreateObject("Wall");
    wall->transform().SetPosition(Vector3(0, 0, 10));
    wall->AddComponent<BoxCollider>(Vector3(20, 20, 0.2f));
    SceneObject* o = s.scene().CreateObject("Bullet");
    // Steps of 2 from 0.7 would end at 8.7 and 10.7, while the wall fills 9.9 to 10.1. At neither
    // place does a body with a half size of 0.25 touch it, so checking overlaps at step ends alone
    // would find nothing.
    o->transform().SetPosition(Vector3(0, 0, 0.7f));  // no step ends inside the wall
    if (sphere) {
      o->AddComponent<SphereCollider>(0.25f);
    } else {
      o->AddComponent<BoxCollider>(Vector3(0.5f));
    }
    RigidBody* body = o->AddComponent<RigidBody>(1.0f);
    s.Watch(o);
    body->SetUseGravity(false);
    body->SetVelocity(Vector3(0, 0, 100));
    s.Run(1.0f);
    EXPECT_LT(o->transform().Position().z, 10.0f) << (sphere ? "sphere" : "box");
  }
}

TEST(RigidBody, ChildCollidersFormOneCompoundBody) {
  PhysicsScene s;
  s.Ground();
  SceneObject* root = s.scene().CreateObject("Dumbbell");
  root->transform().SetPosition(Vector3(0, 3, 0));
  // The root has no collider of its own and gets its body first; the two spheres join it
  // afterwards, as children.
  RigidBody* body = root->AddComponent<RigidBody>(10.0f);
  for (float x : {-1.0f, 1.0f}) {
    SceneObject* end = s.scene().CreateObject("End", root);
    end->transform().SetLocalPosition(Vector3(x, 0, 0));
    end->AddComponent<SphereCollider>(0.3f);
  }
  s.Watch(root);
  s.Run(3.0f);
  EXPECT_EQ(body->Colliders().size(), 2u);
  for (Collider* c : body->Colliders()) EXPECT_EQ(c->AttachedRigidBody(), body);
  EXPECT_NEAR(root->transform().Position().y, 0.3f, 0.02f);  // rests on both balls
  EXPECT_LT(Speed(*body), 1e-3f);
}

TEST(RigidBody, DisabledBodyLeavesItsCollidersAsStaticGeometry) {
  PhysicsScene s;
  SceneObject* o = s.Box(Vector3(0, 5, 0));
  RigidBody* body = o->GetComponent<RigidBody>();
  s.Run(0.2f);
  body->SetEnabled(false);
  // From here the object must hold this height, and its top face, half a unit higher, must be hit
  // as plain geometry with no body.
  float y = o->transform().Position().y;
  s.Run(0.5f);
  EXPECT_FLOAT_EQ(o->transform().Position().y, y);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 20, 0), Vector3(0, -1, 0), 100, hit));
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.point.y, y + 0.5f, 1e-3f);
  body->SetEnabled(true);
  s.Run(0.3f);
  EXPECT_LT(o->transform().Position().y, y - 0.1f);
}

}  // namespace
}  // namespace platform
