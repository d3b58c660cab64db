// A scrolling surface such as water: slides the material's picture along u with game time,
// its relief map at half the speed.
#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace platform {
class Material;
class MeshRenderer;
}  // namespace platform

class MoverTexturaMaterial : public platform::Component {
 public:
  static constexpr const char* kRelieve = "_BumpMap";

  float scrollSpeed = 0.5f;  // texture widths per second
  platform::MeshRenderer* rend = nullptr;
  float offset = 0;
  std::shared_ptr<platform::Material> mat;

  void OnStart() override;
  void OnUpdate() override;
};
