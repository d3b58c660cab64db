/*
 * Turns a building's record into boxes, added to the meshes of the shared materials. Construir
 * picks the style; shops and half-built blocks are put together from the flats' and the frame's
 * functions, which is why those take a starting height. The colour number chooses a tint from the
 * style's palette, and the containers' variety is hashed from the footprint's corner, so the same
 * record gives the same geometry each time. Faces covered by another box are masked out by the
 * style that knows about the cover.
 */
#include "content/world/EstilosEdificio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshBuilder.h"

using platform::Color;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kPiso = 3.5f;  // storey height of frames and half-built blocks
constexpr float kBajos = 4.5f;  // shop-front height
constexpr float kContenedorLargo = 12.19f, kContenedorCorto = 6.06f;
// kHolgura is the least gap assumed when counting how many containers fit; the gap drawn comes
// from sharing out the length evenly.
constexpr float kContenedorAncho = 2.44f, kContenedorAlto = 2.59f, kHolgura = 0.2f;
// Faces of two containers this close together look only into a slit: neither is drawn.
constexpr float kRendija = 0.5f;
using Caras = MallaCiudad::Caras;
// Masks over the six face bits: 63 without 16 is 47, and 63 without 32 is 31. Both together leave
// 15, the four sides.
constexpr unsigned kSinTecho = Caras::kTodas & ~Caras::kArriba;
constexpr unsigned kSinBase = Caras::kTodas & ~Caras::kAbajo;

// Tints multiplied into the style's picture, by the row's colour number.
constexpr std::array<Color, 6> kColoresOficinas = {{{0.78f, 0.86f, 0.96f, 1}, {0.62f, 0.80f, 0.84f, 1},
                                                    {0.88f, 0.86f, 0.80f, 1}, {0.58f, 0.66f, 0.82f, 1},
                                                    {0.92f, 0.82f, 0.72f, 1}, {0.72f, 0.90f, 0.80f, 1}}};
constexpr std::array<Color, 8> kColoresViviendas = {{{1.00f, 0.93f, 0.80f, 1}, {0.90f, 0.60f, 0.45f, 1},
                                                     {0.76f, 0.85f, 0.95f, 1}, {1.00f, 0.76f, 0.66f, 1},
                                                     {0.80f, 0.90f, 0.74f, 1}, {0.95f, 0.80f, 0.50f, 1},
                                                     {1.00f, 1.00f, 1.00f, 1}, {0.80f, 0.78f, 0.76f, 1}}};
constexpr std::array<Color, 4> kColoresHormigon = {{{1.00f, 1.00f, 1.00f, 1}, {0.90f, 0.90f, 0.88f, 1},
                                                    {0.86f, 0.82f, 0.76f, 1}, {0.78f, 0.80f, 0.84f, 1}}};
constexpr std::array<Color, 4> kColoresNaves = {{{0.78f, 0.32f, 0.26f, 1}, {0.32f, 0.46f, 0.72f, 1},
                                                 {0.86f, 0.86f, 0.86f, 1}, {0.42f, 0.62f, 0.42f, 1}}};
constexpr std::array<Color, 8> kColoresContenedores = {{{0.75f, 0.18f, 0.14f, 1}, {0.16f, 0.34f, 0.66f, 1},
                                                        {0.20f, 0.52f, 0.28f, 1}, {0.92f, 0.48f, 0.12f, 1},
                                                        {0.90f, 0.78f, 0.18f, 1}, {0.55f, 0.56f, 0.58f, 1},
                                                        {0.48f, 0.16f, 0.18f, 1}, {0.12f, 0.52f, 0.56f, 1}}};
constexpr Color kToldos[] = {{0.80f, 0.20f, 0.18f, 1}, {0.18f, 0.46f, 0.30f, 1}, {0.20f, 0.30f, 0.62f, 1},
                             {0.90f, 0.62f, 0.16f, 1}};

// Wraps a colour number of either sign into the palette: with six tints, 7 and -7 both give entry
// 1.
template <size_t N>
Color De(const std::array<Color, N>& paleta, int color) {
  return paleta[static_cast<size_t>(std::abs(color)) % N];
}

Color Oscuro(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A repeatable hash: unsigned arithmetic wraps on overflow, so equal inputs give equal results.
// The two arguments are not interchangeable.
uint32_t Mezclar(uint32_t a, uint32_t b) {
  uint32_t h = a * 2654435761u ^ (b + 0x9E3779B9u + (a << 6) + (a >> 2));
  h ^= h >> 15;
  h *= 2246822519u;
  return h ^ (h >> 13);
}

Vector2 MetrosDe(MaterialCiudad m) {
  const float metros = MaterialesCiudad::Metros(m);
  return {metros, metros};
}

void Oficinas(const Edificio& e, MallasPorMaterial& m) {
  const Color c = De(kColoresOficinas, e.color);
  // This box keeps its roof, because the one set on it is drawn in by 0.3 and leaves a rim in
  // view. That inset needs a footprint more than 0.6 wide both ways.
  m[MaterialCiudad::fachada_oficinas].Caja({e.x0, 0, e.z0}, {e.x1, e.alto, e.z1}, c,
                                           MetrosDe(MaterialCiudad::fachada_oficinas));
  const Color techo{0.62f, 0.63f, 0.65f, 1};
  m[MaterialCiudad::hormigon].Caja({e.x0 + 0.3f, e.alto, e.z0 + 0.3f}, {e.x1 - 0.3f, e.alto + 1, e.z1 - 0.3f}, techo,
                                   MetrosDe(MaterialCiudad::hormigon), true, kSinBase);
  if (e.alto < 25) return;
  const float cx = (e.x0 + e.x1) / 2, cz = (e.z0 + e.z1) / 2;
  // Half-sizes of the upper box, so it takes 40% of each side: on a front of 30, hx is 6 and the
  // box is 12 wide. It stands on the roof box, from alto + 1 to alto + 4.
  const float hx = (e.x1 - e.x0) * 0.2f, hz = (e.z1 - e.z0) * 0.2f;
  m[MaterialCiudad::hormigon].Caja({cx - hx, e.alto + 1, cz - hz}, {cx + hx, e.alto + 4, cz + hz}, Oscuro(techo, 0.85f),
                                   MetrosDe(MaterialCiudad::hormigon), true, kSinBase);
}

// The cornice covers the whole roof; above shop fronts the flats stand on the shops' box.
void Viviendas(const Edificio& e, float desde, MallasPorMaterial& m) {
  const Color c = De(kColoresViviendas, e.color);
  // The picture's rows start from zero at `desde`, not at the ground, so storeys above a shop
  // begin with a whole row.
  m[MaterialCiudad::fachada_viviendas].Caja({e.x0, desde, e.z0}, {e.x1, e.alto, e.z1}, c,
                                            MetrosDe(MaterialCiudad::fachada_viviendas), true, kSinTecho & kSinBase);
  // Its underside is drawn, unlike other boxes set on a roof, because the 0.3 overhang can be seen
  // from the street.
  m[MaterialCiudad::hormigon].Caja({e.x0 - 0.3f, e.alto, e.z0 - 0.3f}, {e.x1 + 0.3f, e.alto + 0.5f, e.z1 + 0.3f},
                                   Oscuro(c, 0.9f), MetrosDe(MaterialCiudad::hormigon));
}

void Tiendas(const Edificio& e, MallasPorMaterial& m) {
  // The shift by 2 keeps the shop front's tint from following the office palette's own numbering:
  // colour 5 takes entry 7 % 6 = 1. The picture is fitted to kBajos in height, so it shows exactly
  // once from ground to awning.
  const Color escaparate = Oscuro(De(kColoresOficinas, e.color + 2), 0.8f);
  // The awning's top covers the shops' roof.
  m[MaterialCiudad::fachada_oficinas].Caja({e.x0, 0, e.z0}, {e.x1, kBajos, e.z1}, escaparate, {3.0f, kBajos}, true,
                                           kSinTecho);
  const Color toldo = kToldos[static_cast<size_t>(std::abs(e.color)) % std::size(kToldos)];
  m[MaterialCiudad::metal].Caja({e.x0 - 1.2f, kBajos - 0.4f, e.z0 - 1.2f}, {e.x1 + 1.2f, kBajos, e.z1 + 1.2f}, toldo,
                                {1, 1});
  // Needs more than 1 above the shops to be worth a block of flats: at a height of 5.5 the shops
  // stand alone, at 8 the flats fill 4.5 to 8.
  if (e.alto > kBajos + 1) Viviendas(e, kBajos, m);
}

// Columns round the edge (and down the middle of wide ones), a slab every storey up to
// `hasta`, columns standing bare above the last slab.
void Esqueleto(const Edificio& e, float desde, MallasPorMaterial& m) {
  MallaCiudad& h = m[MaterialCiudad::hormigon];
  const Color c = De(kColoresHormigon, e.color);
  const Vector2 metros = MetrosDe(MaterialCiudad::hormigon);
  const float ancho = e.x1 - e.x0, fondo = e.z1 - e.z0;
  // Bays are at most 7 wide: a side of 20 gives ceil(2.86) = 3 bays and so 4 lines of columns. The
  // minimum of 1 keeps the divisions below from dividing by zero.
  const int nx = std::max(1, static_cast<int>(std::ceil(ancho / 7))),
            nz = std::max(1, static_cast<int>(std::ceil(fondo / 7)));
  const float columna = 0.6f;
  for (int i = 0; i <= nx; ++i) {
    for (int j = 0; j <= nz; ++j) {
      const bool borde = i == 0 || j == 0 || i == nx || j == nz;
      // Inner columns stand on a single line, i = nx / 2, and only from three bays across x: nx =
      // 3 puts them at i = 1, nx = 2 has none.
      if (!borde && (i != nx / 2 || nx < 3)) continue;
      // Pulls the outer columns in by half their thickness so their faces are flush with the
      // footprint. std::clamp needs its lower limit not above the upper, so each side must be at
      // least 0.6.
      const float x = std::clamp(e.x0 + ancho * static_cast<float>(i) / static_cast<float>(nx), e.x0 + columna / 2,
                                 e.x1 - columna / 2);
      const float z = std::clamp(e.z0 + fondo * static_cast<float>(j) / static_cast<float>(nz), e.z0 + columna / 2,
                                 e.z1 - columna / 2);
      h.Caja({x - columna / 2, desde, z - columna / 2}, {x + columna / 2, e.alto, z + columna / 2}, c, metros, true,
             kSinBase);
    }
  }
  // The last slab lies at least a storey below the top. With a height of 14 from the ground, slabs
  // fall at 3.5, 7 and 10.5; below 7 there are none. The 0.01 absorbs the rounding gathered by
  // repeated addition.
  const float ultima = e.alto - kPiso;
  for (float y = desde + kPiso; y <= ultima + 0.01f; y += kPiso) {
    // `y` is the walking surface, with the slab's 0.35 hanging below it. Its top repeats the
    // concrete picture, since it can be seen between the columns.
    h.Caja({e.x0, y - 0.35f, e.z0}, {e.x1, y, e.z1}, c, metros, false);
  }
}

void Obra(const Edificio& e, MallasPorMaterial& m) {
  const float pisos = std::floor(e.alto / kPiso);
  // Half the whole storeys are finished, rounded down, but never fewer than one: 24.5 high is 7
  // storeys, so flats reach 3 * 3.5 = 10.5 and the frame goes on from there to 24.5.
  const float acabado = std::max(kPiso, std::floor(pisos / 2) * kPiso);
  // A copy, because the flats stop at the finished height while the frame still needs the full
  // one.
  Edificio abajo = e;
  abajo.alto = acabado;
  Viviendas(abajo, 0, m);
  Esqueleto(e, acabado, m);
}

void Nave(const Edificio& e, MallasPorMaterial& m) {
  const Color c = De(kColoresNaves, e.color);
  // Dividing by the building's own height stretches the picture to show once from ground to roof,
  // so the height must not be zero. The metal box above covers the open top.
  m[MaterialCiudad::chapa].Caja({e.x0, 0, e.z0}, {e.x1, e.alto, e.z1}, c,
                                {MaterialesCiudad::Metros(MaterialCiudad::chapa), e.alto}, true, kSinTecho);
  m[MaterialCiudad::metal].Caja({e.x0 - 0.4f, e.alto, e.z0 - 0.4f}, {e.x1 + 0.4f, e.alto + 0.6f, e.z1 + 0.4f},
                                Oscuro(c, 0.7f), {1, 1});
}

// Rows of containers along the footprint's longer side, stacked to the height; some tops are
// missing so the stacks do not read as blocks. A face that looks only into the slit to a
// neighbour (or onto the container above) is left out.
class Pila {
 public:
  // The long container is used where at least one fits, otherwise the short one. A side of 25
  // holds (25 + 0.2) / (12.19 + 0.2) = 2 of them, 12.5 apart, which leaves a gap of 0.31. Counts
  // never fall below 1, so a small footprint still gets a stack. The seed takes the corner in
  // tenths, so a stack looks the same each time it is built.
  explicit Pila(const Edificio& e)
      : e_(e),
        largo_x_(e.x1 - e.x0 >= e.z1 - e.z0),
        largo_(largo_x_ ? e.x1 - e.x0 : e.z1 - e.z0),
        ancho_(largo_x_ ? e.z1 - e.z0 : e.x1 - e.x0),
        pieza_(largo_ >= kContenedorLargo ? kContenedorLargo : kContenedorCorto),
        nl_(std::max(1, static_cast<int>((largo_ + kHolgura) / (pieza_ + kHolgura)))),
        na_(std::max(1, static_cast<int>((ancho_ + kHolgura) / (kContenedorAncho + kHolgura)))),
        niveles_(std::max(1, static_cast<int>(std::lround(e.alto / kContenedorAlto)))),
        paso_l_(largo_ / static_cast<float>(nl_)),
        paso_a_(ancho_ / static_cast<float>(na_)),
        semilla_(Mezclar(static_cast<uint32_t>(std::lround(e.x0 * 10)), static_cast<uint32_t>(std::lround(e.z0 * 10)))) {}

  void Dibujar(MallaCiudad& chapa) const {
    const Vector2 metros(MaterialesCiudad::Metros(MaterialCiudad::chapa), kContenedorAlto);
    for (int i = 0; i < nl_; ++i) {
      for (int j = 0; j < na_; ++j) {
        // Stops at the first absent container. Hay only takes away the top level, so nothing is
        // left floating.
        for (int k = 0; k < niveles_ && Hay(i, j, k); ++k) {
          // Centres the container in its cell: with a step of 12.5 and a piece of 12.19 it starts
          // 0.155 in.
          const float l0 = (largo_x_ ? e_.x0 : e_.z0) + paso_l_ * static_cast<float>(i) + (paso_l_ - pieza_) / 2;
          const float a0 = (largo_x_ ? e_.z0 : e_.x0) + paso_a_ * static_cast<float>(j) + (paso_a_ - kContenedorAncho) / 2;
          // The 0.05 taken off the top leaves a dark line between one container and the next.
          const float ya = kContenedorAlto * static_cast<float>(k), yb = ya + kContenedorAlto - 0.05f;
          const Vector3 min = largo_x_ ? Vector3(l0, ya, a0) : Vector3(a0, ya, l0);
          const Vector3 max = largo_x_ ? Vector3(l0 + pieza_, yb, a0 + kContenedorAncho)
                                       : Vector3(a0 + kContenedorAncho, yb, l0 + pieza_);
          // Dividing by 4 discards the two bits that decide whether a top is missing, so the
          // colour is not tied to that choice.
          const Color c = kColoresContenedores[(Azar(i, j, k) / 4 + static_cast<uint32_t>(std::abs(e_.color))) %
                                               kColoresContenedores.size()];
          chapa.Caja(min, max, c, metros, true, Visibles(i, j, k));
        }
      }
    }
  }

 private:
  // Cells get distinct keys as long as j stays below 31 and k below 17.
  uint32_t Azar(int i, int j, int k) const { return Mezclar(semilla_, static_cast<uint32_t>((i * 31 + j) * 17 + k)); }
  // The stacks stand whole but for some of their top containers.
  bool Hay(int i, int j, int k) const {
    // Cells outside the stack count as empty, which lets Visibles ask for neighbours without
    // checking the edges.
    if (i < 0 || j < 0 || k < 0 || i >= nl_ || j >= na_ || k >= niveles_) return false;
    // About one top in four is dropped, by the hash; a stack of a single level is left whole.
    return !(k == niveles_ - 1 && niveles_ > 1 && Azar(i, j, k) % 4 == 0);
  }
  // Every container but the lowest stands on another.
  unsigned Visibles(int i, int j, int k) const {
    // The lowest container loses nothing by this: its base at height 0 lies under the mesh's
    // ground level, where Caja leaves it out anyway.
    unsigned caras = Caras::kTodas & ~Caras::kAbajo;
    if (Hay(i, j, k + 1)) caras &= ~Caras::kArriba;
    // The gap is the step less the piece. Two rows across a width of 6 are 3 apart, a gap of 0.56,
    // so the facing sides are drawn; at 0.31 they are not.
    const bool rendija_l = paso_l_ - pieza_ <= kRendija, rendija_a = paso_a_ - kContenedorAncho <= kRendija;
    // Turns "before" and "after" along the rows and across them into compass faces, which swap
    // when the longer side runs along z.
    const unsigned menos_l = largo_x_ ? Caras::kOeste : Caras::kSur, mas_l = largo_x_ ? Caras::kEste : Caras::kNorte;
    const unsigned menos_a = largo_x_ ? Caras::kSur : Caras::kOeste, mas_a = largo_x_ ? Caras::kNorte : Caras::kEste;
    // The neighbour is asked at the same level, so a side beside a missing top stays visible.
    if (rendija_l && Hay(i - 1, j, k)) caras &= ~menos_l;
    if (rendija_l && Hay(i + 1, j, k)) caras &= ~mas_l;
    if (rendija_a && Hay(i, j - 1, k)) caras &= ~menos_a;
    if (rendija_a && Hay(i, j + 1, k)) caras &= ~mas_a;
    return caras;
  }

  // A reference, so a Pila must not outlive its building. The fields below are initialised in the
  // order declared here, and later ones are computed from earlier ones (the steps from the counts,
  // the counts from the piece), so keep that order.
  const Edificio& e_;
  bool largo_x_;
  float largo_, ancho_, pieza_;
  int nl_, na_, niveles_;
  float paso_l_, paso_a_;
  uint32_t semilla_;
};

void Contenedores(const Edificio& e, MallasPorMaterial& m) { Pila(e).Dibujar(m[MaterialCiudad::chapa]); }

void Muro(const Edificio& e, MallasPorMaterial& m) {
  m[MaterialCiudad::hormigon].Caja({e.x0, 0, e.z0}, {e.x1, e.alto, e.z1}, De(kColoresHormigon, e.color),
                                   MetrosDe(MaterialCiudad::hormigon), false);
}

}  // namespace

// Adds to whatever the meshes already hold, so many buildings can share one set. There is no
// default case, which lets a compiler warn when a new style is not handled.
void EstilosEdificio::Construir(const Edificio& e, MallasPorMaterial& mallas) {
  switch (e.estilo) {
    case Estilo::oficinas: return Oficinas(e, mallas);
    case Estilo::viviendas: return Viviendas(e, 0, mallas);
    case Estilo::tiendas: return Tiendas(e, mallas);
    case Estilo::esqueleto: return Esqueleto(e, 0, mallas);
    case Estilo::obra: return Obra(e, mallas);
    case Estilo::nave: return Nave(e, mallas);
    case Estilo::contenedores: return Contenedores(e, mallas);
    case Estilo::muro: return Muro(e, mallas);
  }
}

void EstilosEdificio::Arbol(Vector2 p, int variante, MallasPorMaterial& mallas) {
  // Built on the first call and kept for later trees, each of which appends its own posed copy.
  static const auto copa = platform::MeshBuilder::Sphere(2.4f, 8, 6);
  constexpr Color kCopas[] = {{0.20f, 0.45f, 0.18f, 1}, {0.28f, 0.52f, 0.20f, 1}, {0.16f, 0.38f, 0.20f, 1}};
  // Size goes by fours and colour by threes, so twelve variants pass before one repeats: variant 7
  // has scale 0.85 + 0.3 = 1.15 and colour 7 % 3 = 1.
  const float escala = 0.85f + 0.1f * static_cast<float>(variante % 4);
  MallaCiudad& follaje = mallas[MaterialCiudad::follaje];
  // The trunk's top is inside the canopy.
  follaje.Poste({p.x, 0, p.y}, 0.25f, 3.2f, {0.40f, 0.28f, 0.18f, 1}, 6);
  // The centre rises with the scale, so the canopy keeps its seat on the trunk: at scale 1 it is
  // at 5.0 with a half-height of 2.76, and its bottom, 2.24, is below the trunk's top at 3.2.
  const glm::mat4 pose = glm::scale(glm::translate(glm::mat4(1), Vector3(p.x, 3.2f + 1.8f * escala, p.y)),
                                    Vector3(escala, escala * 1.15f, escala));
  follaje.Anadir(*copa, pose, kCopas[static_cast<size_t>(variante) % std::size(kCopas)]);
}
