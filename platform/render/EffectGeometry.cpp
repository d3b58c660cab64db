/*
 * Turns particles, lines and blob shadows into coloured, textured quads in world space, added to
 * the caller's vertex and index lists. Particles and lines are turned toward the given camera, so
 * their geometry holds for that view only, while a shadow lies in the plane of the ground. Each
 * shape is reduced to a centre or edge points plus half-extent vectors, and its quads then go
 * through AppendQuad.
 */
#include "platform/render/EffectGeometry.h"

#include <algorithm>

#include "platform/render/BlobShadow.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Transform.h"

namespace platform {

namespace {

// A streak is as long as the distance its particle covers in this time, at least its width.
constexpr float kStreakSeconds = 0.035f;
// Shadows float this far off the ground so they do not fight it for depth.
constexpr float kShadowLift = 0.03f;

Vector4 ToVector(Color c) { return {c.r, c.g, c.b, c.a}; }

GpuVertex At(Vector3 p, Vector2 uv, Vector4 color) { return GpuVertex{p, Vector3(0, 1, 0), uv, color}; }

// The half vectors carry both size and orientation. Texture v runs along half_up, which for a
// streak is its direction of flight and for a shadow its heading.
void Sprite(Vector3 center, Vector3 half_right, Vector3 half_up, Vector4 color, std::vector<GpuVertex>& vertices,
            std::vector<uint32_t>& indices) {
  const GpuVertex corners[4] = {
      At(center - half_right - half_up, {0, 0}, color), At(center - half_right + half_up, {0, 1}, color),
      At(center + half_right + half_up, {1, 1}, color), At(center + half_right - half_up, {1, 0}, color)};
  AppendQuad(vertices, indices, corners);
}

}  // namespace

void EffectGeometry::Particles(const ParticleEffect& effect, const CameraFrame& camera,
                               std::vector<GpuVertex>& vertices, std::vector<uint32_t>& indices) {
  struct Placed {
    Vector3 position;
    const ParticleEffect::Particle* particle;
    float distance;
  };
  std::vector<Placed> placed;
  placed.reserve(effect.Particles().size());
  for (const auto& p : effect.Particles()) {
    const Vector3 at = effect.WorldPosition(p);
    // Depth along the view axis, not straight-line distance, is the sort key.
    placed.push_back({at, &p, glm::dot(at - camera.position, camera.forward)});
  }
  // Blended sprites need back-to-front order; added light does not care.
  if (effect.settings.blend == Material::Blend::alpha) {
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.distance > b.distance; });
  }
  for (const Placed& item : placed) {
    const float half = effect.SizeOf(*item.particle) * 0.5f;
    const Vector4 color = ToVector(effect.ColorOf(*item.particle));
    if (!effect.settings.stretch) {
      Sprite(item.position, camera.right * half, camera.up * half, color, vertices, indices);
      continue;
    }
    const Vector3 velocity = effect.WorldVelocity(*item.particle);
    const float speed = math::Magnitude(velocity);
    // A particle almost at rest has no usable direction, so it stands along the camera's up.
    const Vector3 along = speed > 1e-4f ? velocity / speed : camera.up;
    // Perpendicular to both the flight and the line of sight, this turns the streak's flat face to
    // the camera. It vanishes when the particle flies straight along that line, hence the fallback
    // to camera.right.
    Vector3 side = glm::cross(along, item.position - camera.position);
    side = math::Magnitude(side) > 1e-6f ? math::Normalized(side) : camera.right;
    // At 20 m/s a streak is 0.7 m long, so the half length is 0.35. At 1 m/s a 0.1 m particle
    // would cover only 0.035 m and keeps its 0.1 m.
    const float half_length = std::max(speed * kStreakSeconds, half * 2) * 0.5f;
    Sprite(item.position, side * half, along * half_length, color, vertices, indices);
  }
}

void EffectGeometry::Line(const LineRenderer& line, const CameraFrame& camera, std::vector<GpuVertex>& vertices,
                          std::vector<uint32_t>& indices) {
  const std::vector<Vector3> points = line.WorldPositions();
  if (points.size() < 2) return;
  const Vector4 color = ToVector(line.color);
  const float half = line.width * 0.5f;
  std::vector<Vector3> sides(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    // Inner points take the direction between their two neighbours, the end points that of their
    // single segment. Both quads meeting at a point share its side vector, so the ribbon has no
    // gaps at bends.
    const Vector3 tangent = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    const Vector3 side = glm::cross(tangent, points[i] - camera.position);
    sides[i] = math::Magnitude(side) > 1e-6f ? math::Normalized(side) * half : camera.right * half;
  }
  float u = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    // Texture u counts line widths, so the pattern keeps its proportions: 2 m of a 0.5 m wide line
    // advances u by 4. The floor avoids dividing by a zero width.
    const float next_u = u + math::Magnitude(points[i + 1] - points[i]) / std::max(line.width, 1e-3f);
    const GpuVertex corners[4] = {At(points[i] - sides[i], {u, 0}, color), At(points[i] + sides[i], {u, 1}, color),
                                  At(points[i + 1] + sides[i + 1], {next_u, 1}, color),
                                  At(points[i + 1] - sides[i + 1], {next_u, 0}, color)};
    AppendQuad(vertices, indices, corners);
    u = next_u;
  }
}

// Visible() is not checked here, so the caller must do it: after a frame that finds no ground, the
// shadow still holds its last point and alpha.
void EffectGeometry::Shadow(const BlobShadow& shadow, std::vector<GpuVertex>& vertices,
                            std::vector<uint32_t>& indices) {
  const Vector3 normal = math::Normalized(shadow.GroundNormal());
  Vector3 along = math::ProjectOnPlane(shadow.transform().Forward(), normal);
  // An object pointing straight along the normal has no heading on the ground, so world +z stands
  // in.
  along = math::Magnitude(along) > 1e-4f ? math::Normalized(along) : Vector3(0, 0, 1);
  // In this order the cross product gives the object's right: up (0, 1, 0) with forward (0, 0, 1)
  // yields (1, 0, 0).
  const Vector3 across = glm::cross(normal, along);
  const Vector3 center = shadow.GroundPoint() + normal * kShadowLift;
  Sprite(center, across * (shadow.size.x * 0.5f), along * (shadow.size.y * 0.5f), Vector4(0, 0, 0, shadow.Alpha()),
         vertices, indices);
}

}  // namespace platform
