// The scene's sun: a directional light shining along its object's forward axis. The
// renderer lights lit materials with the first active light (plus the ambient light of
// RenderSettings).
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Light : public Component {
 public:
  enum class Shadows { none, hard, soft };

  Light();
  ~Light() override;

  Color color{1, 1, 1, 1};
  float intensity = 1;
  // Kept for the scenes that set it; the renderer draws blob shadows (BlobShadow) only.
  Shadows shadows = Shadows::none;

  Vector3 Direction() const;  // where the light travels, unit length
  // The light the renderer uses: the first active one, or null.
  static Light* Main();
};

}  // namespace platform
