// How a force or torque given to a RigidBody is interpreted.
#pragma once

namespace platform {

enum class ForceMode {
  kForce,           // newtons (N·m), spread over the physics step; depends on mass
  kAcceleration,    // m/s² (rad/s²), spread over the step; ignores mass
  kImpulse,         // N·s (N·m·s), applied at once; depends on mass
  kVelocityChange,  // m/s (rad/s), applied at once; ignores mass
};

}  // namespace platform
