/*
 * Holds a line's points behind bounds-checked access and converts them to world space, registering
 * the line for its whole lifetime.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/RenderRegistry.h"
#include "platform/scene/Transform.h"

namespace platform {

LineRenderer::LineRenderer() { RenderRegistry::Add(this); }

LineRenderer::~LineRenderer() { RenderRegistry::Remove(this); }

// Growing from 2 to 4 keeps both points and adds two at the origin; a negative count clears the
// line.
void LineRenderer::SetPositionCount(int count) { positions.resize(count > 0 ? static_cast<size_t>(count) : 0, Vector3(0)); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index >= 0 && index < PositionCount()) positions[static_cast<size_t>(index)] = position;
}

// An index out of range gives the origin, which looks the same as a point really placed there.
Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < PositionCount() ? positions[static_cast<size_t>(index)] : Vector3(0);
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  if (use_world_space) return positions;
  std::vector<Vector3> world;
  world.reserve(positions.size());
  for (const Vector3& p : positions) world.push_back(transform().TransformPoint(p));
  return world;
}

}  // namespace platform
