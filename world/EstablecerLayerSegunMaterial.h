// Puts on layer 11 (the objects whose materials receive projected shadows) every direct child
// whose renderer holds its own copy of one of the listed materials: a copy is named after the
// listed material followed by " (Instance)"; a child sharing the listed material itself stays.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class Material;
}

class EstablecerLayerSegunMaterial : public platform::Component {
 public:
  static constexpr int kLayer = 11;

  std::vector<std::shared_ptr<platform::Material>> array_materiales_para_sombra_projector;

  void OnStart() override;
};
