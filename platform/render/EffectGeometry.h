// Engine side: the per-frame geometry of effects, built on the CPU in world space for one
// camera: particles as sprites facing it (or streaks along their motion), line ribbons
// turned toward it, and blob shadows lying on the ground.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/render/GpuGeometry.h"

namespace platform {

class BlobShadow;
class LineRenderer;
class ParticleEffect;

struct CameraFrame {
  Vector3 position;
  Vector3 right;
  Vector3 up;
  Vector3 forward;
};

class EffectGeometry {
 public:
  static void Particles(const ParticleEffect& effect, const CameraFrame& camera, std::vector<GpuVertex>& vertices,
                        std::vector<uint32_t>& indices);
  static void Line(const LineRenderer& line, const CameraFrame& camera, std::vector<GpuVertex>& vertices,
                   std::vector<uint32_t>& indices);
  static void Shadow(const BlobShadow& shadow, std::vector<GpuVertex>& vertices, std::vector<uint32_t>& indices);
};

}  // namespace platform
