// Writes the static meshes of the generated worlds: boxes whose pictures repeat by the metre
// (facades, paving, containers), flat pieces of ground, strips along a line (roads and their
// markings), discs, and other meshes appended with a pose. Each module keeps one such mesh per
// material, built once and shared by every copy of the module.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "content/world/MaterialesCiudad.h"
#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

class MallaCiudad {
 public:
  // Texture coordinates of the plain corner of every facade picture: roofs and box ends use it.
  static constexpr platform::Vector2 kUVLiso{0.02f, 0.02f};
  // Where the ground of the worlds' frame lies (the pavements' top): nothing is seen from
  // below it.
  static constexpr float kSuelo = 0.12f;

  // The faces of a box, so those nobody can see (against another box) are left out.
  enum Caras : unsigned {
    kSur = 1,     // -z
    kNorte = 2,   // +z
    kOeste = 4,   // -x
    kEste = 8,    // +x
    kArriba = 16,
    kAbajo = 32,
    kTodas = 63,
  };

  // `suelo`: the height in the mesh's own frame below which no eye goes; a box's base at
  // or under it is left out. Meshes that are not laid on the ground (a crane's jib) pass
  // -infinity.
  explicit MallaCiudad(std::string nombre, float suelo = kSuelo);

  // An axis-aligned box between two corners. Its sides repeat the picture every `metros.x`
  // along and `metros.y` up; its top and bottom repeat it every `metros.x` both ways, or
  // show the plain corner when `tapa_lisa`. Only the faces in `caras` are written.
  void Caja(platform::Vector3 min, platform::Vector3 max, platform::Color color, platform::Vector2 metros,
            bool tapa_lisa = true, unsigned caras = kTodas);
  // An upright prism without its ends: a post whose foot stands on something and whose
  // top meets something else.
  void Poste(platform::Vector3 pie, float radio, float alto, platform::Color color, int lados);
  // A flat upright regular polygon facing +z (or -z when `hacia_z` is negative): the face
  // of a lamp or a sign.
  void DiscoVertical(platform::Vector3 centro, float radio, platform::Color color, int lados, float hacia_z = 1);
  // A flat rectangle facing up at height y, its picture repeating every `metros`.
  void Suelo(platform::Vector2 min, platform::Vector2 max, float y, platform::Color color, float metros);
  // A flat strip facing up from a to b (x, z) of the given width, picture every `metros`.
  void Franja(platform::Vector2 a, platform::Vector2 b, float ancho, float y, platform::Color color, float metros);
  // A flat disc facing up.
  void Disco(platform::Vector2 centro, float radio, float y, platform::Color color, float metros, int lados = 16);
  // One face: the corners in order around it; it is wound to face `normal`.
  void Cara(platform::Vector3 a, platform::Vector3 b, platform::Vector3 c, platform::Vector3 d,
            platform::Vector3 normal, platform::Color color, platform::Vector2 uv_a, platform::Vector2 uv_c);
  // Another mesh moved by `pose` and tinted by `color`.
  void Anadir(const platform::Mesh& otra, const glm::mat4& pose, platform::Color color);

  bool Vacia() const { return malla_->positions.empty(); }
  std::shared_ptr<platform::Mesh> Terminar();

 private:
  uint32_t Vertice(platform::Vector3 p, platform::Vector3 n, platform::Vector2 uv, platform::Color color);
  void Triangulo(uint32_t a, uint32_t b, uint32_t c);

  std::shared_ptr<platform::Mesh> malla_;
  float suelo_;
};

// One mesh being written per shared material: what a module, a perimeter or a piece of
// furniture draws.
class MallasPorMaterial {
 public:
  explicit MallasPorMaterial(const std::string& nombre);

  MallaCiudad& operator[](MaterialCiudad m) { return mallas_[static_cast<int>(m)]; }
  // Calls `usar(material, mesh)` for each material that received something.
  template <class F>
  void Terminar(F usar) {
    for (int i = 0; i < MaterialesCiudad::kCantidad; ++i) {
      if (!mallas_[i].Vacia()) usar(static_cast<MaterialCiudad>(i), mallas_[i].Terminar());
    }
  }

 private:
  std::array<MallaCiudad, MaterialesCiudad::kCantidad> mallas_;
};
