// Engine side: vertex data on the GPU. Meshes are uploaded once and again only when
// they change (keyed by Mesh::Id); per-frame geometry (sprites, ribbons, overlay quads)
// streams through one buffer that is refilled each draw.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace platform {

// The one vertex layout of every shader: attributes 0..3.
struct GpuVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  Vector4 color;
};

struct GpuMesh {
  unsigned vao = 0, vbo = 0, ibo = 0;
  int index_count = 0;
  uint64_t version = 0;
};

class GpuMeshCache {
 public:
  GpuMeshCache() = default;
  ~GpuMeshCache();
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;

  // The mesh's buffers, uploaded if new or changed; null for an empty or broken mesh
  // (a broken one is logged once).
  const GpuMesh* Get(const Mesh& mesh);
  void Forget(uint64_t mesh_id);

 private:
  std::unordered_map<uint64_t, GpuMesh> meshes_;
  std::unordered_map<uint64_t, uint64_t> broken_;  // mesh id -> version logged
};

class StreamBuffer {
 public:
  StreamBuffer() = default;
  ~StreamBuffer();
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;

  // Uploads and draws triangles (three indices each) with the bound program.
  void Draw(const std::vector<GpuVertex>& vertices, const std::vector<uint32_t>& indices);

 private:
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
};

// Two triangles over four corners given in order around the quad.
void AppendQuad(std::vector<GpuVertex>& vertices, std::vector<uint32_t>& indices, const GpuVertex (&corners)[4]);

// Draws one mesh's buffers with the bound program.
void DrawGpuMesh(const GpuMesh& mesh);

}  // namespace platform
