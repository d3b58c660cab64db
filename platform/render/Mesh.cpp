/*
 * Merges meshes, derives normals, checks the arrays and caches bounding boxes. Two counters tie
 * this together: a process-wide one that gives each mesh object its own id, and a per-mesh version
 * that Changed() raises. LocalBounds() goes by the version alone, so code that edits the arrays
 * directly must call Changed() before it asks for bounds.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

#include "platform/render/RenderRegistry.h"

namespace platform {

namespace {

uint64_t g_next_mesh_id = 1;

constexpr Color kWhite{1, 1, 1, 1};

Color Multiply(Color a, Color b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void Bounds::Encapsulate(Vector3 p) {
  min = glm::min(min, p);
  max = glm::max(max, p);
}

void Bounds::Encapsulate(const Bounds& b) {
  // An empty box holds min 1e30 and max -1e30; taking in those corners would stretch this box
  // across that whole range.
  if (b.Empty()) return;
  Encapsulate(b.min);
  Encapsulate(b.max);
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
  Bounds out;
  if (Empty()) return out;
  // Each bit of `corner` picks max or min on one axis, so 5 (binary 101) is max x, min y, max z.
  // All eight are needed because a rotation can make any of them the extreme.
  for (int corner = 0; corner < 8; ++corner) {
    Vector3 p((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z);
    out.Encapsulate(Vector3(m * Vector4(p, 1)));
  }
  return out;
}

Mesh::Mesh(std::string mesh_name) : name(std::move(mesh_name)), id_(g_next_mesh_id++) {}

Mesh::~Mesh() { RenderRegistry::MeshGone(id_); }

// A copy takes a fresh id; with a shared one, destroying either mesh would report the other as
// gone too.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      positions(other.positions),
      normals(other.normals),
      uvs(other.uvs),
      colors(other.colors),
      indices(other.indices),
      id_(g_next_mesh_id++) {}

Mesh& Mesh::operator=(const Mesh& other) {
  if (this == &other) return *this;
  name = other.name;
  positions = other.positions;
  normals = other.normals;
  uvs = other.uvs;
  colors = other.colors;
  indices = other.indices;
  Changed();
  return *this;
}

bool Mesh::Valid() const {
  const size_t n = positions.size();
  if (normals.size() != n) return false;
  if (!uvs.empty() && uvs.size() != n) return false;
  if (!colors.empty() && colors.size() != n) return false;
  if (indices.size() % 3 != 0) return false;
  return std::all_of(indices.begin(), indices.end(), [n](uint32_t i) { return i < n; });
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform, Color tint) {
  // Taken before any vertex is added: with 8 vertices here, the other mesh's index 2 becomes 10.
  const auto base = static_cast<uint32_t>(positions.size());
  const bool want_uvs = !uvs.empty() || !other.uvs.empty();
  const bool want_colors = !colors.empty() || !other.colors.empty() || tint != kWhite;
  if (want_uvs) uvs.resize(positions.size(), Vector2(0));
  if (want_colors) colors.resize(positions.size(), kWhite);

  // The inverse transpose keeps normals perpendicular to their surfaces when the transform scales
  // the axes unevenly.
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (size_t i = 0; i < other.positions.size(); ++i) {
    positions.push_back(Vector3(transform * Vector4(other.positions[i], 1)));
    Vector3 n = i < other.normals.size() ? normal_matrix * other.normals[i] : Vector3(0, 1, 0);
    normals.push_back(math::Normalized(n));
    if (want_uvs) uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vector2(0));
    if (want_colors) colors.push_back(Multiply(i < other.colors.size() ? other.colors[i] : kWhite, tint));
  }
  // A mirror turns clockwise triangles anticlockwise; swapping two corners turns them back.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  for (size_t t = 0; t + 2 < other.indices.size(); t += 3) {
    indices.push_back(base + other.indices[t]);
    indices.push_back(base + other.indices[t + (mirrored ? 2 : 1)]);
    indices.push_back(base + other.indices[t + (mirrored ? 1 : 2)]);
  }
  Changed();
}

// Clockwise front faces in a left-handed frame: the outward normal is (b - a) × (c - a).
void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vector3(0));
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const Vector3 a = positions[indices[t]], b = positions[indices[t + 1]], c = positions[indices[t + 2]];
    // Left unnormalised on purpose: its length is twice the triangle's area, so larger triangles
    // weigh more in a shared vertex's normal.
    const Vector3 face = glm::cross(b - a, c - a);
    for (int k = 0; k < 3; ++k) normals[indices[t + k]] += face;
  }
  for (Vector3& n : normals) n = math::Normalized(n);
  Changed();
}

void Mesh::Changed() { ++version_; }

Bounds Mesh::LocalBounds() const {
  if (bounds_version_ != version_) {
    bounds_ = Bounds{};
    for (const Vector3& p : positions) bounds_.Encapsulate(p);
    bounds_version_ = version_;
  }
  return bounds_;
}

}  // namespace platform
