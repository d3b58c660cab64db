/*
 * Holds a triangle mesh and turns it into a Bullet triangle tree when the world asks for a shape.
 * SetMesh filters the triangles, raises the revision and marks the collider; at its next step the
 * world sees the changed key, deletes the old shape and calls CreateShape again.
 */
#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/physics/BulletConvert.h"
#include "platform/scene/Log.h"

namespace platform {

// The scaled copy of the mesh that Bullet's tree points into; it must outlive the shape.
struct MeshCollider::MeshData {
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  btTriangleIndexVertexArray array;
};

MeshCollider::MeshCollider(std::vector<Vector3> vertices, std::vector<uint32_t> triangles) {
  SetMesh(std::move(vertices), std::move(triangles));
}

// Must run here: mesh_ is destroyed before the base destructor, and the shape still points into
// it.
MeshCollider::~MeshCollider() { LeaveWorld(); }

// Triangles with an index out of range are dropped (and logged) rather than read past the end.
void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> triangles) {
  vertices_ = std::move(vertices);
  triangles_.clear();
  size_t dropped = 0;
  // Seven indices give two triangles; the seventh is left out.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) {
      ++dropped;
      continue;
    }
    triangles_.insert(triangles_.end(), {a, b, c});
  }
  if (dropped > 0 || triangles.size() % 3 != 0) {
    Log::Line("MeshCollider: dropped " + std::to_string(dropped) + " triangles with bad indices");
  }
  // The revision is the whole shape key, so without this step the marked collider would compare
  // equal and keep its old shape.
  ++revision_;
  MarkColliderChanged(*this);
}

btCollisionShape* MeshCollider::CreateShape(Vector3 scale) const {
  if (triangles_.empty()) return new btEmptyShape();
  // Frees the arrays of the previous shape, which must be gone by now; the world calls this only
  // while the collider has no shape.
  mesh_ = std::make_unique<MeshData>();
  mesh_->vertices.reserve(vertices_.size() * 3);
  for (Vector3 v : vertices_) {
    Vector3 s = v * scale;
    mesh_->vertices.insert(mesh_->vertices.end(), {s.x, s.y, s.z});
  }
  mesh_->indices.assign(triangles_.begin(), triangles_.end());
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(triangles_.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh_->indices.data());
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = static_cast<int>(vertices_.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh_->vertices.data());
  part.m_vertexStride = 3 * sizeof(btScalar);
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  mesh_->array.addIndexedMesh(part, PHY_INTEGER);
  return new btBvhTriangleMeshShape(&mesh_->array, true);
}

void MeshCollider::AppendShapeKey(std::vector<float>& key) const {
  key.push_back(static_cast<float>(revision_));
}

}  // namespace platform
