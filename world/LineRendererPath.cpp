/*
 * Copies the points' positions into the line renderer once, so a point that moves later does not
 * move the line.
 */
#include "world/LineRendererPath.h"

#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

void LineRendererPath::OnStart() {
  lineRenderer = object().GetComponent<platform::LineRenderer>();
  if (!lineRenderer) return;
  lineRenderer->SetPositionCount(static_cast<int>(wayPoints.size()));
  for (size_t i = 0; i < wayPoints.size(); ++i) {
    // The index still advances past a null entry, so later points keep their places.
    if (wayPoints[i]) lineRenderer->SetPosition(static_cast<int>(i), wayPoints[i]->Position());
  }
}
