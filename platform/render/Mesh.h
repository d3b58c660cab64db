// A mesh asset: triangles with per-vertex positions, normals, texture coordinates and
// colours, shared by every renderer that shows it.
//
// Winding: a triangle's front face is the side from which its three vertices run
// clockwise (x right, y up, z forward, left-handed); back faces are not drawn unless the
// material is double-sided. After editing the arrays call Changed() so the renderer
// uploads them again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

// An axis-aligned box; an empty one (min above max) contains nothing.
struct Bounds {
  Vector3 min{1e30f};
  Vector3 max{-1e30f};

  bool Empty() const { return min.x > max.x; }
  Vector3 Center() const { return (min + max) * 0.5f; }
  Vector3 Size() const { return Empty() ? Vector3(0) : max - min; }
  void Encapsulate(Vector3 p);
  void Encapsulate(const Bounds& b);
  // The box around this one after `m`, which may turn it.
  Bounds Transformed(const glm::mat4& m) const;
};

class Mesh {
 public:
  explicit Mesh(std::string mesh_name = "Mesh");
  ~Mesh();
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  std::string name;
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;  // one per position
  std::vector<Vector2> uvs;      // one per position, or none
  std::vector<Color> colors;     // one per position, or none (white)
  std::vector<uint32_t> indices;  // three per triangle

  size_t VertexCount() const { return positions.size(); }
  size_t TriangleCount() const { return indices.size() / 3; }
  // Every attribute array matches the positions and every index points at a vertex.
  bool Valid() const;

  // Adds another mesh's triangles, moved by `transform` and tinted by `tint` (multiplied
  // into its vertex colours); normals follow the transform. A mirroring transform keeps
  // the faces pointing out.
  void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1), Color tint = Color{1, 1, 1, 1});
  // Smooth normals from the triangles, for meshes built without them.
  void RecalculateNormals();
  void Changed();

  Bounds LocalBounds() const;
  // Unique for the life of the process; the renderer keys its buffers by it.
  uint64_t Id() const { return id_; }
  uint64_t Version() const { return version_; }

 private:
  uint64_t id_;
  uint64_t version_ = 1;
  mutable uint64_t bounds_version_ = 0;
  mutable Bounds bounds_;
};

}  // namespace platform
