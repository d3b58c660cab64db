// A triangle-mesh collider for static geometry (roads, terrain, buildings). On a moving body it
// only collides with convex shapes, never with other meshes; use convex hulls there.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  MeshCollider(std::vector<Vector3> vertices, std::vector<uint32_t> triangles);
  ~MeshCollider() override;

  // Object-local vertices and three indices per triangle. Replacing the mesh rebuilds the shape.
  void SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> triangles);
  const std::vector<Vector3>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Triangles() const { return triangles_; }
  size_t TriangleCount() const { return triangles_.size() / 3; }

 protected:
  btCollisionShape* CreateShape(Vector3 scale) const override;
  void AppendShapeKey(std::vector<float>& key) const override;

 private:
  struct MeshData;

  std::vector<Vector3> vertices_;
  std::vector<uint32_t> triangles_;
  uint32_t revision_ = 0;
  mutable std::unique_ptr<MeshData> mesh_;  // Bullet's view of the arrays above
};

}  // namespace platform
