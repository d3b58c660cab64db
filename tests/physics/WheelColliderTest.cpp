/*
 * Checks wheels by putting a whole car on a ground slab and reading back both the car's motion and
 * what the wheels report about their contact. The fixture lets its car settle for three seconds,
 * so its tests start from a standing car; tests that need another ground or other tyres build
 * their own scene and settle there. Torque, steering and friction are changed between runs, and
 * contacts are read once the steps are done. Expected values come from simple mechanics such as
 * load, grip and braking distance, with wide margins where tyres are involved.
 */
#include "platform/physics/WheelCollider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/physics/PhysicsScene.h"

namespace platform {
namespace {

using testing::kStep;
using testing::PhysicsScene;
using testing::TestCar;

class Vehicle : public ::testing::Test {
 protected:
  void SetUp() override {
    ground = s.Ground();
    car = s.Car();
    s.Run(3.0f);  // settle
  }

  float Speed() const { return glm::length(car.body->Velocity()); }
  Vector3 Position() const { return car.object->transform().Position(); }

  PhysicsScene s;
  SceneObject* ground = nullptr;
  TestCar car;
};

TEST_F(Vehicle, StandsStillOnFlatGroundWithoutDriftOrJitter) {
  // A second car, turned and nudged sideways as it lands, must come to rest as well.
  TestCar other = s.Car(Vector3(10, 1.0f, 0), 37);
  other.body->SetVelocity(Vector3(0.3f, 0, -0.2f));
  other.body->SetAngularVelocity(Vector3(0, 0.2f, 0));
  s.Run(3.0f);
  Vector3 other_start = other.object->transform().Position();
  Vector3 start = Position();
  // The worst values over five seconds catch jitter that a single reading would miss; the distance
  // from the start catches slow drift, which has hardly any speed.
  float worst_speed = 0, worst_spin = 0;
  for (int i = 0; i < 250; ++i) {
    s.Run(kStep);
    worst_speed = std::max(worst_speed, Speed());
    worst_spin = std::max(worst_spin, glm::length(car.body->AngularVelocity()));
  }
  EXPECT_LT(worst_speed, 1e-3f);
  EXPECT_LT(worst_spin, 1e-3f);
  EXPECT_LT(glm::distance(Position(), start), 2e-3f);
  EXPECT_LT(glm::length(other.body->Velocity()), 1e-3f);
  EXPECT_LT(glm::length(other.body->AngularVelocity()), 1e-3f);
  EXPECT_LT(glm::distance(other.object->transform().Position(), other_start), 2e-3f);
  float load = 0;
  for (WheelCollider* w : car.wheels) {
    WheelHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit));
    EXPECT_EQ(hit.collider, ground->GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);
    EXPECT_GT(w->Compression(), 0);
    EXPECT_LT(w->Compression(), w->suspension_distance);
    EXPECT_NEAR(w->Rpm(), 0, 0.1f);
    load += hit.force;
  }
  EXPECT_NEAR(load, 1200 * 9.81f, 1200 * 9.81f * 0.01f);  // the wheels carry the car
  EXPECT_NEAR(car.object->transform().Up().y, 1, 1e-4f);
}

TEST_F(Vehicle, WheelRaysIgnoreTheCarsOwnColliders) {
  // A collider hanging below the body, under every wheel mount, must not be taken for ground.
  SceneObject* skirt = s.scene().CreateObject("Skirt", car.object);
  skirt->transform().SetLocalPosition(Vector3(0, -0.45f, 0));
  skirt->AddComponent<BoxCollider>(Vector3(1.8f, 0.05f, 3.0f));
  // The wheels have to look again with the skirt in place before the contact is read.
  s.Run(0.5f);
  WheelHit hit;
  ASSERT_TRUE(car.wheels[0]->GetGroundHit(hit));
  EXPECT_EQ(hit.collider, ground->GetComponent<BoxCollider>());
}

TEST_F(Vehicle, MotorTorqueDrivesItForwardAndBrakesStopIt) {
  Vector3 start = Position();
  car.Drive(600);
  s.Run(3.0f);
  float v = car.ForwardSpeed();
  EXPECT_GT(v, 8.0f);
  EXPECT_LT(std::fabs(car.body->Velocity().x), 0.05f * v);  // straight ahead
  EXPECT_GT(Position().z - start.z, 8.0f);
  WheelHit hit;
  ASSERT_TRUE(car.wheels[2]->GetGroundHit(hit));
  EXPECT_GT(hit.forward_slip, 0);  // the driven tyre turns faster than the road
  EXPECT_LT(hit.forward_slip, 0.3f);
  EXPECT_NEAR(car.wheels[2]->AngularVelocity() * car.wheels[2]->radius, v, 0.3f * v);
  EXPECT_GT(car.wheels[2]->Rpm(), 0);

  car.Drive(0, 4000);
  float braking_from = car.ForwardSpeed();
  float z0 = Position().z;
  s.Run(4.0f);
  EXPECT_LT(Speed(), 1e-2f);
  // Braking distance is v² / (2 g μ). From v = 10 the bounds are 100 / 23.5 ≈ 4.2 for μ = 1.2 and
  // 100 / 7.85 ≈ 12.7 for μ = 0.4, so both a dead stop and a long, hardly braked slide fail.
  float distance = Position().z - z0;
  // Tyres limit the deceleration to about their grip (μ ≈ 1): no instant stop.
  EXPECT_GT(distance, braking_from * braking_from / (2 * 9.81f * 1.2f));
  EXPECT_LT(distance, braking_from * braking_from / (2 * 9.81f * 0.4f));
  Vector3 stopped = Position();
  s.Run(2.0f);
  EXPECT_LT(glm::distance(Position(), stopped), 5e-3f);  // and it stays there
}

// Pulling away from rest: over the first second the car gains what the smaller of the motor's
// push (torque / r) and the tyres' grip (stiffness × load at the curve's peak) allows, and it
// gains it smoothly, step by step.
TEST(VehicleFromRest, AcceleratesAsTheTorqueAndGripAllow) {
  struct Launch {
    const char* name;
    float torque, stiffness, extremum_slip, asymptote_value;
  };
  const Launch launches[] = {
      {"torque-limited", 484, 3.5f, 0.2f, 0.75f},
      {"torque-limited, stiff tyre peaking early", 484, 3.5f, 0.1f, 0.75f},
      {"torque-limited, in reverse", -484, 3.5f, 0.2f, 0.75f},
      {"grip-limited, spinning at the peak grip", 3000, 0.5f, 0.2f, 1.0f},
  };
  for (const Launch& l : launches) {
    SCOPED_TRACE(l.name);
    PhysicsScene s;
    s.Ground();
    TestCar car = s.Car();
    for (WheelCollider* w : car.wheels) {
      // The order is extremum slip and value, asymptote slip and value, stiffness. With an
      // asymptote value of 1.0 the curve stays level beyond its peak, so the spinning wheels of
      // the last case keep the grip the formula assumes.
      w->forward_friction = {l.extremum_slip, 1.0f, 0.8f, l.asymptote_value, l.stiffness};
    }
    s.Run(2.0f);  // settle
    const float mass = car.body->Mass();
    const float r = car.wheels[0]->radius;
    // Four wheels each push with torque / r, capped by the grip on the car's whole weight. The 50
    // steps last one second, so this acceleration is also the speed expected at the end: for
    // stiffness 0.5 it is 0.5 · 9.81 ≈ 4.9.
    const float push = std::min(std::fabs(l.torque) / r * 4, l.stiffness * mass * 9.81f);
    const float expected = std::copysign(push / mass, l.torque);
    car.Drive(l.torque);
    float previous = car.ForwardSpeed();
    int slowing_steps = 0;
    for (int i = 0; i < 50; ++i) {
      s.Run(kStep);
      float v = car.ForwardSpeed();
      // Multiplying by the expected sign lets one test serve both directions: a step counts when
      // the speed changes against the drive.
      slowing_steps += (v - previous) * expected < 0;
      previous = v;
    }
    EXPECT_NEAR(car.ForwardSpeed(), expected, 0.2f * std::fabs(expected));
    EXPECT_EQ(slowing_steps, 0);
  }
}

TEST(VehicleAtSpeed, LeftAloneItRunsStraight) {
  PhysicsScene s;
  s.Ground(0, Vector3(40, 1, 1400));
  TestCar car = s.Car(Vector3(0, 0.9f, -650));
  s.Run(1.0f);
  car.body->SetVelocity(Vector3(0, 0, 40));
  car.Drive(300);
  // At 40 for 25 s the car covers 1000, from about z = -650 to 350, so passing 300 means it has
  // roughly kept its speed.
  s.Run(25.0f);
  EXPECT_GT(car.object->transform().Position().z, 300);
  EXPECT_LT(std::fabs(car.object->transform().Position().x), 0.5f);
  EXPECT_LT(std::fabs(car.object->transform().Forward().x), 0.01f);
}

TEST_F(Vehicle, NegativeTorqueReverses) {
  car.Drive(-500);
  s.Run(2.0f);
  EXPECT_LT(car.ForwardSpeed(), -2.0f);
  EXPECT_LT(car.wheels[0]->Rpm(), 0);
}

TEST_F(Vehicle, PositiveSteerAngleTurnsTowardPlusX) {
  car.Drive(400);
  s.Run(2.0f);
  for (float steer : {15.0f, -15.0f}) {
    // A fresh scene for each angle keeps the first turn from affecting the second.
    PhysicsScene t;
    t.Ground();
    TestCar turning = t.Car();
    t.Run(1.0f);
    turning.Drive(400);
    t.Run(2.0f);
    turning.Steer(steer);
    t.Run(2.0f);
    Vector3 heading = turning.object->transform().Forward();
    Vector3 position = turning.object->transform().Position();
    float side = steer > 0 ? 1.0f : -1.0f;
    EXPECT_GT(heading.x * side, 0.3f) << steer;
    EXPECT_GT(position.x * side, 1.0f) << steer;
    EXPECT_GT(turning.ForwardSpeed(), 2.0f);
    WheelHit hit;
    ASSERT_TRUE(turning.wheels[0]->GetGroundHit(hit));
    // The contact's forward direction follows the steered wheel, not the car: the two differ by 15
    // degrees, a dot product of cos 15° ≈ 0.966 whichever way the wheel is turned.
    EXPECT_NEAR(glm::dot(hit.forward_dir, turning.object->transform().Forward()),
                std::cos(15 * math::kDegToRad), 0.01f);
  }
}

TEST_F(Vehicle, GroundThatGoesIsForgottenBeforeTheNextStep) {
  s.scene().Destroy(ground);
  s.engine().Frame(0.005);  // too short for a physics step: the wheels have not looked again
  // A remembered contact would name a collider that no longer exists, so the wheels must answer
  // with no contact.
  for (WheelCollider* w : car.wheels) {
    WheelHit hit;
    EXPECT_FALSE(w->GetGroundHit(hit));
  }
  s.Run(0.5f);
  EXPECT_LT(car.object->transform().Position().y, 0);  // and the car falls
}

TEST_F(Vehicle, WheelInTheAirHangsAtFullTravelAndSpinsFreely) {
  car.object->transform().SetPosition(Position() + Vector3(0, 3, 0));
  car.Drive(50);
  // In three steps the car falls only about 0.02 of the 3 it was lifted, so it is still clear of
  // the ground.
  s.Run(kStep * 3);
  for (WheelCollider* w : car.wheels) {
    EXPECT_FALSE(w->IsGrounded());
    WheelHit hit;
    EXPECT_FALSE(w->GetGroundHit(hit));
    Vector3 p;
    Quaternion q;
    w->GetWorldPose(p, q);
    Vector3 mount = w->transform().Position();
    EXPECT_NEAR(glm::distance(p, mount), w->suspension_distance, 1e-3f);
    EXPECT_GT(w->Rpm(), 0);
  }
}

TEST_F(Vehicle, ZeroGripLetsItSlide) {
  car.Drive(600);
  s.Run(2.0f);
  car.Drive(0);
  for (WheelCollider* w : car.wheels) {
    w->forward_friction.stiffness = 0;
    w->sideways_friction.stiffness = 0;
  }
  // Read after the torque is off and the grip gone; the tyres can neither drive nor brake the car,
  // so the speed should hold within 5 %.
  float v = car.ForwardSpeed();
  s.Run(1.0f);
  EXPECT_NEAR(car.ForwardSpeed(), v, 0.05f * v);
}

TEST_F(Vehicle, SlidingSidewaysGivesASidewaysSlipOfThatSide) {
  car.body->SetVelocity(Vector3(3, 0, 10));  // sliding toward +x (the car's right)
  // One step only, as the tyres work against the slide from the start. The expected slip is
  // atan2(3, 10) ≈ 0.29 rad, positive for a slide toward +x.
  s.Run(kStep);
  for (WheelCollider* w : car.wheels) {
    WheelHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit));
    EXPECT_NEAR(hit.sideways_slip, std::atan2(3.0f, 10.0f), 0.05f);
  }
}

}  // namespace
}  // namespace platform
