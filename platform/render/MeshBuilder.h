// Procedural meshes for cars, props and worlds made in code. Every shape is centred on
// the origin unless it says otherwise, has outward normals and 0..1 texture coordinates
// per face, and carries `color` as its vertex colour (multiplied into the material's).
// Combine shapes with Mesh::Append to make one mesh of many parts.
#pragma once

#include <memory>

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace platform {

class MeshBuilder {
 public:
  static constexpr Color kWhite{1, 1, 1, 1};

  // A box of the given size (x width, y height, z length); flat-shaded faces.
  static std::shared_ptr<Mesh> Box(Vector3 size, Color color = kWhite);
  // An upright cylinder (axis +y) with capped ends; a wheel is one turned onto +x.
  static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24, Color color = kWhite);
  static std::shared_ptr<Mesh> Sphere(float radius, int segments = 24, int rings = 16, Color color = kWhite);
  // A flat rectangle facing +y, size.x along x and size.y along z, in a grid of
  // `cells` × `cells` quads; its texture coordinates run 0..uv_repeat.
  static std::shared_ptr<Mesh> Plane(Vector2 size, Vector2 uv_repeat = Vector2(1), int cells = 1,
                                     Color color = kWhite);
  // A ramp: bottom face on y = -size.y/2, rising along +z from the low edge at z = -size.z/2
  // to the full height at z = +size.z/2 (a vertical back face there).
  static std::shared_ptr<Mesh> Wedge(Vector3 size, Color color = kWhite);
  // A flat disc facing +y with texture coordinates 0..1 across it.
  static std::shared_ptr<Mesh> Disc(float radius, int segments = 24, Color color = kWhite);
};

}  // namespace platform
