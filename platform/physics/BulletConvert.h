// Conversions between our maths types and Bullet's, for the physics service's own .cpp files.
// Nothing outside platform/physics/*.cpp includes this (game code never sees Bullet).
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/math/Math.h"

namespace platform::bullet {

inline btVector3 ToBt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(Vector3 p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

// What a Bullet collision object stands for, kept in its user index; the user pointer is then
// the RigidBody or the Collider.
enum ObjectKind { kBodyObject = 1, kColliderObject = 2 };

}  // namespace platform::bullet
