// Draws a path through a list of points with the object's line renderer, once, before the
// first frame.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class LineRenderer;
class Transform;
}  // namespace platform

class LineRendererPath : public platform::Component {
 public:
  std::vector<platform::Transform*> wayPoints;
  platform::LineRenderer* lineRenderer = nullptr;

  void OnStart() override;
};
