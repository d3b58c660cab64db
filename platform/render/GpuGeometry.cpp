/*
 * Keeps vertex and index data in OpenGL buffers and draws it as indexed triangles. Lasting meshes
 * go through GpuMeshCache, which uploads when the version differs and hands back buffers for
 * DrawGpuMesh; changing geometry goes to StreamBuffer, which uploads and draws in one call. Both
 * use the same vertex layout, recorded in a vertex array object. Work on the buffers, destructors
 * included, needs the GL context current.
 */
#include "platform/render/GpuGeometry.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "platform/scene/Log.h"

namespace platform {

namespace {

// Each attribute remembers the buffer bound to GL_ARRAY_BUFFER at this moment, and the bound
// vertex array stores that, so both must be bound first.
void SetUpLayout() {
  const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, color)));
}

// Writes the vertices straight into the buffer's storage: a big batch would otherwise
// exist three times at once while it uploads (the mesh, an interleaved copy, the driver's).
void UploadVertices(const Mesh& mesh) {
  const auto bytes = static_cast<GLsizeiptr>(mesh.positions.size() * sizeof(GpuVertex));
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STATIC_DRAW);
  auto* out = static_cast<GpuVertex*>(glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, GL_MAP_WRITE_BIT));
  if (!out) return;
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    // Empty colour and uv arrays become white and (0, 0); normals are indexed for each vertex, so
    // that array must be as long as the positions.
    const Color c = mesh.colors.empty() ? Color{1, 1, 1, 1} : mesh.colors[i];
    out[i] = GpuVertex{mesh.positions[i], mesh.normals[i], mesh.uvs.empty() ? Vector2(0) : mesh.uvs[i],
                       Vector4(c.r, c.g, c.b, c.a)};
  }
  glUnmapBuffer(GL_ARRAY_BUFFER);
}

void Release(GpuMesh& m) {
  glDeleteVertexArrays(1, &m.vao);
  glDeleteBuffers(1, &m.vbo);
  glDeleteBuffers(1, &m.ibo);
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
  for (auto& [id, mesh] : meshes_) Release(mesh);
}

// The returned pointer stays valid until Forget or the cache's end, because an unordered_map does
// not move its elements when it grows.
const GpuMesh* GpuMeshCache::Get(const Mesh& mesh) {
  auto it = meshes_.find(mesh.Id());
  if (it != meshes_.end() && it->second.version == mesh.Version()) return &it->second;
  if (mesh.indices.empty()) return nullptr;
  if (!mesh.Valid()) {
    // Logging per version keeps a broken mesh requested each frame from flooding the log, yet
    // reports it again if it changes and is still broken.
    if (broken_[mesh.Id()] != mesh.Version()) Log::Line("Mesh \"" + mesh.name + "\" is not drawn: its arrays do not match");
    broken_[mesh.Id()] = mesh.Version();
    return nullptr;
  }
  GpuMesh& gpu = meshes_[mesh.Id()];
  // A changed mesh keeps its buffer names and only has their storage refilled.
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  UploadVertices(mesh);
  // The index buffer binding is stored in the vertex array, so DrawGpuMesh has to bind nothing
  // else.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  SetUpLayout();
  // Unbinding keeps a later index buffer binding from altering this vertex array.
  glBindVertexArray(0);
  gpu.index_count = static_cast<int>(mesh.indices.size());
  gpu.version = mesh.Version();
  return &gpu;
}

// Get never evicts, so a mesh's buffers stay until this call or the cache's end. An unknown id is
// ignored.
void GpuMeshCache::Forget(uint64_t mesh_id) {
  broken_.erase(mesh_id);
  auto it = meshes_.find(mesh_id);
  if (it == meshes_.end()) return;
  Release(it->second);
  meshes_.erase(it);
}

StreamBuffer::~StreamBuffer() {
  if (!vao_) return;
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
}

void StreamBuffer::Draw(const std::vector<GpuVertex>& vertices, const std::vector<uint32_t>& indices) {
  if (indices.empty()) return;
  // Buffers are created on the first draw with indices, so constructing a StreamBuffer needs no GL
  // context.
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    SetUpLayout();
  }
  glBindVertexArray(vao_);
  // Binding the vertex array restores the index buffer but not GL_ARRAY_BUFFER, which glBufferData
  // writes to.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Orphaning the old storage lets the driver keep drawing from it while we refill.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

void AppendQuad(std::vector<GpuVertex>& vertices, std::vector<uint32_t>& indices, const GpuVertex (&corners)[4]) {
  // Indices count from the vertices already present: with 4 there, the quad adds 4, 5, 6 and 4, 6,
  // 7, sharing the diagonal between its first and third corners.
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners, corners + 4);
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void DrawGpuMesh(const GpuMesh& mesh) {
  glBindVertexArray(mesh.vao);
  glDrawElements(GL_TRIANGLES, mesh.index_count, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

}  // namespace platform
