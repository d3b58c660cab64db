// A polyline drawn as a flat ribbon that faces the camera: a path on the ground, a
// racing line. Points are in world space, or in the object's space when
// use_world_space is false.
#pragma once

#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace platform {

class LineRenderer : public Component {
 public:
  LineRenderer();
  ~LineRenderer() override;

  std::vector<Vector3> positions;
  float width = 0.5f;  // metres
  Color color{1, 1, 1, 1};
  bool use_world_space = true;
  // Optional: a picture along the line (its colour multiplies `color`); unlit either way.
  std::shared_ptr<Material> material;

  int PositionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count);
  // Ignores an index out of range.
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  // The points in world space.
  std::vector<Vector3> WorldPositions() const;
};

}  // namespace platform
