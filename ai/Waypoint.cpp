#include "ai/Waypoint.h"

#include <string>

#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

void Waypoint::AlinearWaypoint() {
  if (next) transform().LookAt(next->transform().Position());
}

// A final waypoint keeps the facing it was given.
void Waypoint::OnCreate() {
  if (!next) platform::Log::Line(std::string(kSinSiguiente) + " (" + object().Name() + ")");
  if (!waypoint_final) AlinearWaypoint();
}
