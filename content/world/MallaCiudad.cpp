/*
 * Writes triangle meshes corner by corner. The shapes end in Vertice, which adds a corner, and
 * Triangulo, which joins three of them and settles their winding from the normal; boxes, posts and
 * ground rectangles get there through Cara. Terminar hands over the very mesh being written, so it
 * comes after the last shape. MallasPorMaterial keeps one writer per material, placed by the
 * material's number.
 */
#include "content/world/MallaCiudad.h"

#include <cmath>
#include <utility>

using platform::Color;
using platform::Vector2;
using platform::Vector3;

MallaCiudad::MallaCiudad(std::string nombre, float suelo)
    : malla_(std::make_shared<platform::Mesh>(std::move(nombre))), suelo_(suelo) {}

// The four arrays grow together, so one index stands for a corner in each of them. Faces do not
// share corners, which keeps their edges sharp.
uint32_t MallaCiudad::Vertice(Vector3 p, Vector3 n, Vector2 uv, Color color) {
  malla_->positions.push_back(p);
  malla_->normals.push_back(n);
  malla_->uvs.push_back(uv);
  malla_->colors.push_back(color);
  return static_cast<uint32_t>(malla_->positions.size() - 1);
}

// Front faces wind clockwise seen from outside: the cross product of the first two edges
// points out of the face.
void MallaCiudad::Triangulo(uint32_t a, uint32_t b, uint32_t c) {
  const auto& p = malla_->positions;
  const Vector3 cara = glm::cross(p[b] - p[a], p[c] - p[a]);
  // Callers may give corners in either order. Only the first corner's normal is consulted, so the
  // three must face the same way.
  if (glm::dot(cara, malla_->normals[a]) < 0) std::swap(b, c);
  malla_->indices.insert(malla_->indices.end(), {a, b, c});
}

void MallaCiudad::Cara(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal, Color color, Vector2 uv_a,
                       Vector2 uv_c) {
  // `uv_a` and `uv_c` belong to opposite corners; b takes the first's u and the second's v, so a
  // to b has to be the picture's upward edge. The face is split along a-c.
  const uint32_t ia = Vertice(a, normal, uv_a, color);
  const uint32_t ib = Vertice(b, normal, {uv_a.x, uv_c.y}, color);
  const uint32_t ic = Vertice(c, normal, uv_c, color);
  const uint32_t id = Vertice(d, normal, {uv_c.x, uv_a.y}, color);
  Triangulo(ia, ib, ic);
  Triangulo(ia, ic, id);
}

void MallaCiudad::Caja(Vector3 min, Vector3 max, Color color, Vector2 metros, bool tapa_lisa, unsigned caras) {
  // With the default ground of 0.12, a box standing at 0 loses its base whatever the caller asked
  // for, while one starting at 3.1 keeps it.
  if (min.y <= suelo_) caras &= ~kAbajo;
  const Vector3 s = max - min;
  // Counts of repeats: a side 12 long with a picture of 3 gives u = 4, so the textures must wrap.
  // Neither value of `metros` may be zero.
  const Vector2 lado_x(s.x / metros.x, s.y / metros.y);
  const Vector2 lado_z(s.z / metros.x, s.y / metros.y);
  // Sides: u along the face, v up.
  if (caras & kSur) {
    Cara({min.x, min.y, min.z}, {min.x, max.y, min.z}, {max.x, max.y, min.z}, {max.x, min.y, min.z}, {0, 0, -1},
         color, {0, 0}, lado_x);
  }
  if (caras & kNorte) {
    Cara({max.x, min.y, max.z}, {max.x, max.y, max.z}, {min.x, max.y, max.z}, {min.x, min.y, max.z}, {0, 0, 1},
         color, {0, 0}, lado_x);
  }
  if (caras & kOeste) {
    Cara({min.x, min.y, max.z}, {min.x, max.y, max.z}, {min.x, max.y, min.z}, {min.x, min.y, min.z}, {-1, 0, 0},
         color, {0, 0}, lado_z);
  }
  if (caras & kEste) {
    Cara({max.x, min.y, min.z}, {max.x, max.y, min.z}, {max.x, max.y, max.z}, {max.x, min.y, max.z}, {1, 0, 0},
         color, {0, 0}, lado_z);
  }
  // Ends take their coordinates from the position, so neighbouring boxes carry the picture on. A
  // plain end gives both corners the same point, and the whole face shows that one spot.
  const Vector2 tapa_a = tapa_lisa ? kUVLiso : Vector2(min.x, min.z) / metros.x;
  const Vector2 tapa_c = tapa_lisa ? kUVLiso : Vector2(max.x, max.z) / metros.x;
  if (caras & kArriba) {
    Cara({min.x, max.y, min.z}, {min.x, max.y, max.z}, {max.x, max.y, max.z}, {max.x, max.y, min.z}, {0, 1, 0},
         color, tapa_a, tapa_c);
  }
  if (caras & kAbajo) {
    Cara({min.x, min.y, min.z}, {min.x, min.y, max.z}, {max.x, min.y, max.z}, {max.x, min.y, min.z}, {0, -1, 0},
         color, tapa_a, tapa_c);
  }
}

void MallaCiudad::Poste(Vector3 pie, float radio, float alto, Color color, int lados) {
  for (int k = 0; k < lados; ++k) {
    const float a0 = 2 * platform::math::kPi * static_cast<float>(k) / static_cast<float>(lados);
    const float a1 = 2 * platform::math::kPi * static_cast<float>(k + 1) / static_cast<float>(lados);
    const Vector3 p0 = pie + radio * Vector3(std::sin(a0), 0, std::cos(a0));
    const Vector3 p1 = pie + radio * Vector3(std::sin(a1), 0, std::cos(a1));
    // The normal points out from the middle of the side, so each side is shaded flat.
    const float medio = (a0 + a1) / 2;
    Cara(p0, p0 + Vector3(0, alto, 0), p1 + Vector3(0, alto, 0), p1, {std::sin(medio), 0, std::cos(medio)}, color,
         kUVLiso, kUVLiso);
  }
}

void MallaCiudad::DiscoVertical(Vector3 centro, float radio, Color color, int lados, float hacia_z) {
  const Vector3 normal(0, 0, hacia_z < 0 ? -1 : 1);
  const uint32_t c = Vertice(centro, normal, kUVLiso, color);
  uint32_t primero = 0, previo = 0;
  for (int k = 0; k <= lados; ++k) {
    const float a = 2 * platform::math::kPi * static_cast<float>(k) / static_cast<float>(lados);
    // The last step returns to the first rim corner instead of adding a duplicate: 12 sides take
    // 13 corners, centre included, and 12 triangles.
    const uint32_t v =
        k == lados ? primero : Vertice(centro + radio * Vector3(std::sin(a), std::cos(a), 0), normal, kUVLiso, color);
    if (k == 0) primero = v;
    if (k > 0) Triangulo(c, previo, v);
    previo = v;
  }
}

// The y of `min` and `max` is the world's z; the height comes apart, in `y`.
void MallaCiudad::Suelo(Vector2 min, Vector2 max, float y, Color color, float metros) {
  Cara({min.x, y, min.y}, {min.x, y, max.y}, {max.x, y, max.y}, {max.x, y, min.y}, {0, 1, 0}, color, min / metros,
       max / metros);
}

// Picture coordinates follow the ground (x, z), so strips that cross or meet line up.
void MallaCiudad::Franja(Vector2 a, Vector2 b, float ancho, float y, Color color, float metros) {
  const Vector2 d = b - a;
  const float l = glm::length(d);
  // A strip without length has no direction, and the division below would be by zero.
  if (l <= 0) return;
  // Half the width, square to the line: from (0, 0) to (10, 0) with a width of 4, n is (0, 2) and
  // the strip covers z from -2 to 2.
  const Vector2 n = Vector2(-d.y, d.x) / l * (ancho * 0.5f);
  const Vector2 esquinas[4] = {a - n, a + n, b + n, b - n};
  uint32_t i[4];
  for (int k = 0; k < 4; ++k) {
    i[k] = Vertice({esquinas[k].x, y, esquinas[k].y}, {0, 1, 0}, esquinas[k] / metros, color);
  }
  Triangulo(i[0], i[1], i[2]);
  Triangulo(i[0], i[2], i[3]);
}

void MallaCiudad::Disco(Vector2 centro, float radio, float y, Color color, float metros, int lados) {
  const uint32_t c = Vertice({centro.x, y, centro.y}, {0, 1, 0}, centro / metros, color);
  uint32_t primero = 0, previo = 0;
  for (int k = 0; k <= lados; ++k) {
    const float a = 2 * platform::math::kPi * static_cast<float>(k) / static_cast<float>(lados);
    const Vector2 p = centro + radio * Vector2(std::sin(a), std::cos(a));
    // Closes the rim as DiscoVertical does, but each corner takes its picture from its place on
    // the ground, so a disc matches the strips that run into it.
    const uint32_t v = k == lados ? primero : Vertice({p.x, y, p.y}, {0, 1, 0}, p / metros, color);
    if (k == 0) primero = v;
    if (k > 0) Triangulo(c, previo, v);
    previo = v;
  }
}

void MallaCiudad::Anadir(const platform::Mesh& otra, const glm::mat4& pose, Color color) {
  malla_->Append(otra, pose, color);
}

// The mesh lives as long as its template, beside its GPU copy: no spare room.
std::shared_ptr<platform::Mesh> MallaCiudad::Terminar() {
  malla_->positions.shrink_to_fit();
  malla_->normals.shrink_to_fit();
  malla_->uvs.shrink_to_fit();
  malla_->colors.shrink_to_fit();
  malla_->indices.shrink_to_fit();
  // Comes after the last edit to the arrays. The pointer returned is the writer's own, so shapes
  // added later would alter a mesh already in use.
  malla_->Changed();
  return malla_;
}

namespace {

// MallaCiudad has no default constructor, so the array is filled in one go by expanding the
// indices, giving names such as "Farola_0" and "Farola_1".
template <size_t... I>
std::array<MallaCiudad, sizeof...(I)> Mallas(const std::string& nombre, std::index_sequence<I...>) {
  return {MallaCiudad(nombre + "_" + std::to_string(I))...};
}

}  // namespace

// Each writer takes the default ground height, so boxes based at or under it lose their underside.
MallasPorMaterial::MallasPorMaterial(const std::string& nombre)
    : mallas_(Mallas(nombre, std::make_index_sequence<MaterialesCiudad::kCantidad>())) {}
