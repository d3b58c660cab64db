// Scene queries and layer switches for script components: ray casts and line casts against
// the installed physics world, and the layer collision matrix. With no world installed every
// query misses.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/math/Math.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;

class Physics {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr int kLayerCount = 32;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest collider on a layer of `layer_mask` along the ray within `max_distance`
  // (an infinite distance is capped at 100 km). `direction` need not be unit length.
  static bool Raycast(Vector3 origin, Vector3 direction, float max_distance, RaycastHit& hit,
                      uint32_t layer_mask = kAllLayers, bool hit_triggers = false);
  static bool Raycast(Vector3 origin, Vector3 direction, float max_distance = kInfinity,
                      uint32_t layer_mask = kAllLayers);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                            float max_distance = kInfinity,
                                            uint32_t layer_mask = kAllLayers,
                                            bool hit_triggers = false);
  // A ray from `start` to `end`; triggers are not hit.
  static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, uint32_t layer_mask = kAllLayers);
  static bool Linecast(Vector3 start, Vector3 end, uint32_t layer_mask = kAllLayers);

  // Bodies on layers `a` and `b` pass through each other while ignored (layers 0..31).
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  // Two particular colliders pass through each other while ignored.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);
};

}  // namespace platform
