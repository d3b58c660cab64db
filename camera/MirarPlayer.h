// Keeps its object turned toward the player's car about the vertical axis only.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Transform;
}  // namespace platform

class MirarPlayer : public platform::Component {
 public:
  platform::Transform* player = nullptr;  // the object tagged "Player", found at start

  void OnStart() override;
  void OnUpdate() override;
};
