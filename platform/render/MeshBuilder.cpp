/*
 * Builds simple solids and flat shapes as indexed triangle meshes. Each builder creates a writer,
 * adds vertices with position, normal and texture coordinates, joins them by the indices the
 * writer hands back, and ends with Finish(), which colours the vertices and returns the mesh.
 * Winding is settled in one place, from the normals, so a builder must give correct outward
 * normals but may list corners in either direction. Vertices are shared only where normal and
 * texture coordinates agree, which keeps box edges and cylinder rims sharp.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Collects vertices and triangles; each triangle is wound to face the way its vertices'
// normals point, so the shapes below only say where the corners are.
class MeshWriter {
 public:
  explicit MeshWriter(const char* name) : mesh_(std::make_shared<Mesh>(name)) {}

  uint32_t Vertex(Vector3 p, Vector3 n, Vector2 uv) {
    mesh_->positions.push_back(p);
    mesh_->normals.push_back(n);
    mesh_->uvs.push_back(uv);
    return static_cast<uint32_t>(mesh_->positions.size() - 1);
  }

  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto& p = mesh_->positions;
    const auto& n = mesh_->normals;
    const Vector3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
    // The cross product points out of the front face, so a negative dot product means the triangle
    // faces away from its normals. Corners (0,0,0), (1,0,0), (0,0,1) with normals +y give a cross
    // product of (0,-1,0) and a dot of -3, so b and c change places.
    if (glm::dot(face, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
    mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
  }

  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // The corners must go round the edge in order, since the quad is split along the diagonal from
    // a to c.
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  // A flat rectangle: centre, outward normal, and half extents along two face axes.
  void Face(Vector3 center, Vector3 normal, Vector3 half_u, Vector3 half_v) {
    uint32_t a = Vertex(center - half_u - half_v, normal, {0, 0});
    uint32_t b = Vertex(center - half_u + half_v, normal, {0, 1});
    uint32_t c = Vertex(center + half_u + half_v, normal, {1, 1});
    uint32_t d = Vertex(center + half_u - half_v, normal, {1, 0});
    Quad(a, b, c, d);
  }

  std::shared_ptr<Mesh> Finish(Color color) {
    // Runs after the last vertex, because it gives one colour to each position present at this
    // moment; a vertex added later would have none.
    mesh_->colors.assign(mesh_->positions.size(), color);
    mesh_->Changed();
    return mesh_;
  }

 private:
  std::shared_ptr<Mesh> mesh_;
};

// Angle 0 points along +z and a quarter turn along +x. With radius 1 and y 0 the result is also a
// unit normal for an upright wall.
Vector3 Around(float angle, float radius, float y) { return {radius * std::sin(angle), y, radius * std::cos(angle)}; }

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::Box(Vector3 size, Color color) {
  MeshWriter w("Box");
  const Vector3 h = size * 0.5f;
  const Vector3 x(h.x, 0, 0), y(0, h.y, 0), z(0, 0, h.z);
  // On each of the six faces the first half extent runs to the right and the second upward as seen
  // from outside, so a picture is not mirrored.
  w.Face(x, {1, 0, 0}, z, y);
  w.Face(-x, {-1, 0, 0}, -z, y);
  w.Face(y, {0, 1, 0}, x, z);
  w.Face(-y, {0, -1, 0}, x, -z);
  w.Face(z, {0, 0, 1}, -x, y);
  w.Face(-z, {0, 0, -1}, x, y);
  return w.Finish(color);
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments, Color color) {
  MeshWriter w("Cylinder");
  // Fewer than three sides would enclose no volume.
  segments = std::max(segments, 3);
  const float top = height * 0.5f;
  const float step = 2 * math::kPi / static_cast<float>(segments);
  for (int i = 0; i < segments; ++i) {
    const float a0 = step * static_cast<float>(i), a1 = a0 + step;
    // The angle grows leftward seen from outside, so u runs against it to keep pictures unmirrored.
    const float u0 = 1 - static_cast<float>(i) / static_cast<float>(segments);
    const float u1 = 1 - static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vector3 n0 = Around(a0, 1, 0), n1 = Around(a1, 1, 0);
    // The order in which these Vertex calls run is unspecified, but each returns the index of its
    // own corner, so the quad comes out the same either way.
    w.Quad(w.Vertex(Around(a0, radius, -top), n0, {u0, 0}), w.Vertex(Around(a0, radius, top), n0, {u0, 1}),
           w.Vertex(Around(a1, radius, top), n1, {u1, 1}), w.Vertex(Around(a1, radius, -top), n1, {u1, 0}));
  }
  // The caps add their own rim vertices instead of reusing the wall's: these normals point along
  // the axis, and sharing would round off the edge's shading.
  for (float side : {1.0f, -1.0f}) {
    const Vector3 n(0, side, 0);
    const uint32_t center = w.Vertex({0, side * top, 0}, n, {0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
      const float a0 = step * static_cast<float>(i), a1 = a0 + step;
      auto rim = [&](float a) {
        return w.Vertex(Around(a, radius, side * top), n, {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
      };
      w.Triangle(center, rim(a0), rim(a1));
    }
  }
  return w.Finish(color);
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings, Color color) {
  MeshWriter w("Sphere");
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  for (int r = 0; r <= rings; ++r) {
    const float polar = math::kPi * static_cast<float>(r) / static_cast<float>(rings);
    // One column more than there are segments: the last lies on the first in space but has u = 1
    // instead of 0. Without it the final segment would squeeze the whole picture backwards into
    // one strip.
    for (int s = 0; s <= segments; ++s) {
      const float azimuth = 2 * math::kPi * static_cast<float>(s) / static_cast<float>(segments);
      const Vector3 n = Around(azimuth, std::sin(polar), std::cos(polar));
      w.Vertex(n * radius, n,
               {static_cast<float>(s) / static_cast<float>(segments), 1 - static_cast<float>(r) / static_cast<float>(rings)});
    }
  }
  const auto row = static_cast<uint32_t>(segments + 1);
  for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      const uint32_t a = r * row + s, b = a + 1, c = a + row + 1, d = a + row;
      // At the top pole a and b coincide, and at the bottom pole c and d do, so the triangle that
      // would have no area is left out. With 3 segments and 2 rings this gives 3 + 3 = 6
      // triangles.
      if (r > 0) w.Triangle(a, b, c);
      if (r + 1 < static_cast<uint32_t>(rings)) w.Triangle(a, c, d);
    }
  }
  return w.Finish(color);
}

std::shared_ptr<Mesh> MeshBuilder::Plane(Vector2 size, Vector2 uv_repeat, int cells, Color color) {
  MeshWriter w("Plane");
  cells = std::max(cells, 1);
  const auto row = static_cast<uint32_t>(cells + 1);
  for (int j = 0; j <= cells; ++j) {
    for (int i = 0; i <= cells; ++i) {
      const float fx = static_cast<float>(i) / static_cast<float>(cells);
      const float fz = static_cast<float>(j) / static_cast<float>(cells);
      w.Vertex({(fx - 0.5f) * size.x, 0, (fz - 0.5f) * size.y}, {0, 1, 0}, {fx * uv_repeat.x, fz * uv_repeat.y});
    }
  }
  for (uint32_t j = 0; j < static_cast<uint32_t>(cells); ++j) {
    for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
      // Vertices lie row by row along x. With 2 cells a row holds 3 vertices, so cell i = 1, j = 1
      // starts at 4 and uses 4, 5, 8 and 7.
      const uint32_t a = j * row + i;
      w.Quad(a, a + 1, a + row + 1, a + row);
    }
  }
  return w.Finish(color);
}

std::shared_ptr<Mesh> MeshBuilder::Wedge(Vector3 size, Color color) {
  MeshWriter w("Wedge");
  const Vector3 h = size * 0.5f;
  const Vector3 low_left(-h.x, -h.y, -h.z), low_right(h.x, -h.y, -h.z);
  const Vector3 back_bottom_left(-h.x, -h.y, h.z), back_bottom_right(h.x, -h.y, h.z);
  const Vector3 top_left(-h.x, h.y, h.z), top_right(h.x, h.y, h.z);
  auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
    w.Quad(w.Vertex(a, n, {0, 0}), w.Vertex(b, n, {0, 1}), w.Vertex(c, n, {1, 1}), w.Vertex(d, n, {1, 0}));
  };
  quad(low_left, back_bottom_left, back_bottom_right, low_right, {0, -1, 0});
  quad(back_bottom_right, top_right, top_left, back_bottom_left, {0, 0, 1});
  // The slope runs along (0, size.y, size.z), and this normal is perpendicular to it, pointing up
  // and towards the low edge. For height 1 and length 2 it is (0, 2, -1) before scaling, and 1 × 2
  // - 2 × 1 = 0.
  quad(low_left, top_left, top_right, low_right, math::Normalized(Vector3(0, size.z, -size.y)));
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 n(side, 0, 0);
    const Vector3 s(side * h.x, 0, 0);
    w.Triangle(w.Vertex(Vector3(s.x, -h.y, -h.z), n, {0, 0}), w.Vertex(Vector3(s.x, -h.y, h.z), n, {1, 0}),
               w.Vertex(Vector3(s.x, h.y, h.z), n, {1, 1}));
  }
  return w.Finish(color);
}

std::shared_ptr<Mesh> MeshBuilder::Disc(float radius, int segments, Color color) {
  MeshWriter w("Disc");
  segments = std::max(segments, 3);
  const Vector3 up(0, 1, 0);
  const uint32_t center = w.Vertex(Vector3(0), up, {0.5f, 0.5f});
  std::vector<uint32_t> rim;
  for (int i = 0; i < segments; ++i) {
    const float a = 2 * math::kPi * static_cast<float>(i) / static_cast<float>(segments);
    rim.push_back(w.Vertex(Around(a, radius, 0), up, {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)}));
  }
  // The remainder closes the circle: with 24 rim vertices, the last triangle joins rim 23 to rim
  // 0.
  for (size_t i = 0; i < rim.size(); ++i) w.Triangle(center, rim[i], rim[(i + 1) % rim.size()]);
  return w.Finish(color);
}

}  // namespace platform
