#include "content/TexturasMenu.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Lienzo.h"
#include "content/TexturasHUD.h"
#include "platform/render/TextureImage.h"

using platform::Color;
using platform::Texture;
using platform::Vector2;

namespace {

using F = Lienzo::Forma;
using Caja = Lienzo::Caja;

// Night-blue glass and asphalt, with the race HUD's amber as the one accent.
constexpr Color kBlanco{1, 1, 1, 1};
constexpr Color kNegro{0, 0, 0, 1};
constexpr Color kAmbar{1, 0.76f, 0.16f, 1};
constexpr Color kAmbarClaro{1, 0.9f, 0.5f, 1};
constexpr Color kAmbarOscuro{0.86f, 0.46f, 0.03f, 1};
constexpr Color kAmbarProfundo{0.42f, 0.2f, 0.01f, 1};
constexpr Color kCristalArriba{0.12f, 0.15f, 0.23f, 0.92f};
constexpr Color kCristalAbajo{0.04f, 0.05f, 0.08f, 0.92f};
constexpr Color kCian{0.4f, 0.9f, 1, 1};
constexpr Color kAzul{0.28f, 0.62f, 1, 1};
constexpr Color kAzulOscuro{0.06f, 0.24f, 0.58f, 1};

// One light and one dark tone per class (B, A, S, OFFROAD): the badges and the scenario frames.
struct ColorClase {
  Color claro, oscuro;
};
constexpr ColorClase kColoresClase[4] = {
    {{0.36f, 0.74f, 1, 1}, {0.04f, 0.28f, 0.74f, 1}},
    {{0.8f, 0.52f, 1, 1}, {0.38f, 0.1f, 0.7f, 1}},
    {{1, 0.42f, 0.36f, 1}, {0.68f, 0.04f, 0.1f, 1}},
    {{0.64f, 0.9f, 0.3f, 1}, {0.2f, 0.48f, 0.06f, 1}},
};
constexpr const char* kLetrasClase[4] = {"B", "A", "S", "Offroad"};

float Fl(int v) { return static_cast<float>(v); }
float Rad(float grados) { return grados * 0.017453293f; }

// Straight interpolation, not clamped: DegradadoEntre extrapolates with it.
Color Tono(Color a, Color b, float t) {
  return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Alfa(Color c, float a) { return Color{c.r, c.g, c.b, a}; }
// A direction on screen: 0 degrees up, growing clockwise.
Vector2 Rumbo(float grados) { return Vector2(std::sin(Rad(grados)), -std::cos(Rad(grados))); }

// Shapes Lienzo lacks. Exact distances wherever they are cheap, since Engordar and Trazo
// need them to round corners and draw even outlines. Each keeps its box (see Lienzo::Forma)
// so that Lienzo asks only the pixels it may cover.

// Either box holds for the intersection; the smaller is taken.
F Interseccion(F a, F b) {
  const Caja caja = a.caja.Area() < b.caja.Area() ? a.caja : b.caja;
  return {[a = std::move(a.distancia), b = std::move(b.distancia)](float x, float y) {
            return Lienzo::Mayor(a(x, y), b(x, y));
          },
          caja};
}

F Unir(std::vector<F> formas) {
  Caja caja = formas.empty() ? Caja{} : formas.front().caja;
  for (const F& f : formas) caja = caja.Envolvente(f.caja);
  return {[formas = std::move(formas)](float x, float y) {
            float d = 1e9f;
            for (const F& f : formas) d = Lienzo::Menor(d, f(x, y));
            return d;
          },
          caja};
}

// Grows the shape by r (shrinks it when r < 0); grown corners come out round.
F Engordar(F f, float r) {
  const Caja caja = r > 0 ? f.caja.Crecida(r) : f.caja;
  return {[f = std::move(f.distancia), r](float x, float y) { return f(x, y) - r; }, caja};
}

// The shape's outline, `grosor` wide, centred on its edge.
F Trazo(F f, float grosor) {
  const Caja caja = f.caja.Crecida(grosor * 0.5f);
  return {[f = std::move(f.distancia), g = grosor * 0.5f](float x, float y) { return std::fabs(f(x, y)) - g; }, caja};
}

F Desplazar(F f, float dx, float dy) {
  const Caja caja = f.caja.Desplazada(dx, dy);
  return {[f = std::move(f.distancia), dx, dy](float x, float y) { return f(x - dx, y - dy); }, caja};
}

// Turned clockwise on screen by `grados` about `centro`; its box is the one round the
// turned box.
F Girar(F f, Vector2 centro, float grados) {
  const float c = std::cos(Rad(grados)), s = std::sin(Rad(grados));
  auto girada = [&](float x, float y) {
    const float u = x - centro.x, v = y - centro.y;
    return Vector2(centro.x + u * c - v * s, centro.y + u * s + v * c);
  };
  const Caja& b = f.caja;
  Vector2 bajo = girada(b.x0, b.y0), alto = bajo;
  for (const Vector2 p : {girada(b.x1, b.y0), girada(b.x0, b.y1), girada(b.x1, b.y1)})
    bajo = glm::min(bajo, p), alto = glm::max(alto, p);
  return {[f = std::move(f.distancia), centro, c, s](float x, float y) {
            const float dx = x - centro.x, dy = y - centro.y;
            return f(centro.x + dx * c + dy * s, centro.y - dx * s + dy * c);
          },
          Caja{bajo.x, bajo.y, alto.x, alto.y}};
}

// Mirrored about the vertical line x = eje.
F Espejo(F f, float eje) {
  const Caja caja{2 * eje - f.caja.x1, f.caja.y0, 2 * eje - f.caja.x0, f.caja.y1};
  return {[f = std::move(f.distancia), eje](float x, float y) { return f(2 * eje - x, y); }, caja};
}

// First-order distance to an ellipse: exact on its edge, which is all a soft edge reads.
// Off its axes it grows slower than the way out of any box, so it has none.
F Elipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    const float qx = (x - cx) / rx, qy = (y - cy) / ry;
    const float k = Lienzo::Largo(qx, qy), g = Lienzo::Largo(qx / rx, qy / ry);
    return g < 1e-6f ? -std::min(rx, ry) : k * (k - 1) / g;
  };
}

// How far along a segment from its start, from 0 to 1, the point nearest to a point lies:
// q is the point's (from the start) dot product with the segment, ee the segment's own.
// Divided only where not clamped.
float AlLargo(float q, float ee) { return q <= 0 ? 0 : q >= ee ? 1 : q / ee; }

// Any simple polygon, convex or not: the distance to the nearest edge, negative inside
// (the even-odd rule). Far outside its bounding box, farther than any outline, glow or
// rounding in these pictures reaches, the box's distance stands in for the corners' walk.
F Contorno(const std::vector<Vector2>& v) {
  constexpr float kAlcance = 24;
  // Each edge from a corner `a` to the one before it, `a` + `e`, whose height is `y_fin`.
  struct Lado {
    Vector2 a, e;
    float ee, y_fin;
  };
  std::vector<Lado> lados;
  Vector2 bajo = v[0], alto = v[0];
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const Vector2 e = v[j] - v[i];
    lados.push_back({v[i], e, glm::dot(e, e), v[j].y});
    bajo = glm::min(bajo, v[i]), alto = glm::max(alto, v[i]);
  }
  const Caja caja = Caja{bajo.x, bajo.y, alto.x, alto.y}.Crecida(1);
  // Worked in floats, as glm's vector sums come to, since a sanitizer build keeps each
  // vector in a guarded slot of the stack.
  return {[lados = std::move(lados), primera = v[0], bajo, alto](float x, float y) {
            const float fx = Lienzo::Mayor(Lienzo::Mayor(bajo.x - x, x - alto.x), 0.0f);
            const float fy = Lienzo::Mayor(Lienzo::Mayor(bajo.y - y, y - alto.y), 0.0f);
            const float fuera = std::sqrt(fx * fx + fy * fy);
            if (fuera > kAlcance) return fuera;
            float d2 = (x - primera.x) * (x - primera.x) + (y - primera.y) * (y - primera.y);
            bool dentro = false;
            for (const Lado& l : lados) {
              const float wx = x - l.a.x, wy = y - l.a.y;
              // An edge of no length (a corner twice over) adds nothing but its corner, as
              // its neighbours do.
              if (l.ee > 0) {
                const float t = AlLargo(wx * l.e.x + wy * l.e.y, l.ee);
                const float bx = wx - l.e.x * t, by = wy - l.e.y * t;
                d2 = Lienzo::Menor(d2, bx * bx + by * by);
              }
              if ((l.a.y > y) != (l.y_fin > y) && x < l.e.x * (y - l.a.y) / l.e.y + l.a.x) dentro = !dentro;
            }
            return (dentro ? -1.0f : 1.0f) * std::sqrt(d2);
          },
          caja};
}

// `puntas` points at radius r_fuera, the notches between them at r_dentro; one point straight up.
std::vector<Vector2> Puntas(Vector2 c, float r_fuera, float r_dentro, int puntas) {
  std::vector<Vector2> v;
  for (int i = 0; i < 2 * puntas; ++i) v.push_back(c + Rumbo(Fl(i) * 180 / Fl(puntas)) * (i % 2 ? r_dentro : r_fuera));
  return v;
}

F Estrella(Vector2 c, float r) { return Contorno(Puntas(c, r, r * 0.47f, 5)); }

F PoligonoRegular(Vector2 c, float r, int lados, float giro = 0) {
  std::vector<Vector2> v;
  for (int i = 0; i < lados; ++i) v.push_back(c + Rumbo(giro + Fl(i) * 360 / Fl(lados)) * r);
  return Contorno(std::move(v));
}

// An arc centred on the direction `centro` and `abertura` degrees wide, with round ends;
// boxed as its whole circle.
F Arco(Vector2 c, float r, float grosor, float centro, float abertura) {
  const Vector2 fin_1 = c + Rumbo(centro - abertura * 0.5f) * r, fin_2 = c + Rumbo(centro + abertura * 0.5f) * r;
  const float medio = Rad(centro), mitad = Rad(abertura) * 0.5f, fuera = r + grosor * 0.5f;
  return {[=](float x, float y) {
            const Vector2 p(x, y), q = p - c;
            const float desvio = std::remainder(std::atan2(q.x, -q.y) - medio, 6.2831853f);
            const float d = std::fabs(desvio) <= mitad ? std::fabs(glm::length(q) - r)
                                                       : Lienzo::Menor(glm::length(p - fin_1), glm::length(p - fin_2));
            return d - grosor * 0.5f;
          },
          Caja{c.x - fuera, c.y - fuera, c.x + fuera, c.y + fuera}.Crecida(1)};
}

// A pie slice from the direction `desde` to `hasta` (clockwise), as a fine polygon.
F Sector(Vector2 c, float r, float desde, float hasta) {
  std::vector<Vector2> v{c};
  for (int i = 0; i <= 24; ++i) v.push_back(c + Rumbo(desde + (hasta - desde) * Fl(i) / 24) * r);
  return Contorno(std::move(v));
}

// Lienzo asks a shape about every pixel of its box. A distance is never more than the
// way to the edge, so one look at the middle of a tile settles the whole tile when the edge
// (or, with `alcance`, what reaches that far from it) is farther than the tile's half
// diagonal. Tiles of 16 pixels settle the open spaces, tiles of 4 most of the rest, and only
// the pixels along the edge are asked one by one. Shapes of soft coverage never settle a
// tile unless they give a distance outside it (Cobertura).
class Baldosas {
 public:
  Baldosas(F f, float alcance) : f_(std::move(f)), alcance_(alcance) {}

  float operator()(float x, float y) {
    const int px = static_cast<int>(x), py = static_cast<int>(y);
    if (!Dentro(px, py)) return f_(x, y);
    const float fina = Fina(px, py);
    return fina == kSinAsentar ? f_(x, y) : fina;
  }

  // What the tile of 4 pixels at column `bx` and row `by` of tiles is settled as: outside
  // (its pixels covered not at all), inside (wholly) or neither.
  enum class Asiento { kFuera, kDentro, kBorde };
  Asiento Baldosa(int bx, int by) {
    const float fina = Dentro(4 * bx, 4 * by) ? Fina(4 * bx, 4 * by) : kSinAsentar;
    return fina == kSinAsentar ? Asiento::kBorde : fina > 0 ? Asiento::kFuera : Asiento::kDentro;
  }

 private:
  static constexpr int kLadoMaximo = 512;
  static constexpr float kSinMirar = 1e30f, kSinAsentar = 1e31f;

  // What the pixel nearest the middle of the tile of `lado` pixels round (px, py) says of
  // all the tile's pixels (asking at a pixel's middle lets Memoria answer).
  float DesdeElMedio(int px, int py, int lado) const {
    const float semidiagonal = Fl(lado) * 0.5f * 1.4142136f, holgura = semidiagonal + 1 + alcance_;
    const float medio = Fl(lado) * 0.5f - 0.5f;
    const float d = f_(Fl(px - px % lado) + medio, Fl(py - py % lado) + medio);
    return d > holgura ? d - semidiagonal : d < -holgura ? d + semidiagonal : kSinAsentar;
  }
  float Asentar(int px, int py) {
    float& gruesa = gruesas_[static_cast<size_t>((py / 16) * (kLadoMaximo / 16) + px / 16)];
    if (gruesa == kSinMirar) gruesa = DesdeElMedio(px, py, 16);
    return gruesa != kSinAsentar ? gruesa : DesdeElMedio(px, py, 4);
  }
  // One test for both signs: negative pixels turn into huge unsigned ones.
  static bool Dentro(int px, int py) { return static_cast<unsigned>(px | py) < static_cast<unsigned>(kLadoMaximo); }
  float Fina(int px, int py) {
    float& fina = finas_[static_cast<size_t>((py >> 2) * (kLadoMaximo / 4) + (px >> 2))];
    if (fina == kSinMirar) fina = Asentar(px, py);
    return fina;
  }

  F f_;
  float alcance_;
  std::vector<float> gruesas_ = std::vector<float>((kLadoMaximo / 16) * (kLadoMaximo / 16), kSinMirar);
  std::vector<float> finas_ = std::vector<float>((kLadoMaximo / 4) * (kLadoMaximo / 4), kSinMirar);
};

// The tiles' settled distances are good for painting only: they need not grow as fast as
// the way out of the shape's box, as a shape to be grown or outlined must. Only Halo, whose
// glow is painted, asks through them.
F PorBaldosas(F f, float alcance = 0) {
  const Caja caja = f.caja;
  return {Baldosas(std::move(f), alcance), caja};
}

// The shape's distance at each pixel's middle of the picture, worked out once however often
// it is asked: a shape, its rim, its shadow a whole number of pixels below and its outline
// ask the same middles.
F Memoria(F f, int ancho, int alto) {
  constexpr float kSinMirar = 1e30f;
  auto valores = std::make_shared<std::vector<float>>(static_cast<size_t>(ancho * alto), kSinMirar);
  const Caja caja = f.caja;
  return {[f = std::move(f.distancia), valores, ancho, alto](float x, float y) {
            const int px = static_cast<int>(x), py = static_cast<int>(y);
            if (x < 0 || y < 0 || px >= ancho || py >= alto || x - Fl(px) != 0.5f || y - Fl(py) != 0.5f) return f(x, y);
            float& v = (*valores)[static_cast<size_t>(py * ancho + px)];
            if (v == kSinMirar) v = f(x, y);
            return v;
          },
          caja};
}
F Memoria(F f, const Lienzo& l) { return Memoria(std::move(f), l.Ancho(), l.Alto()); }

// Paints the shape through its tiles: each band of 4 rows in runs of tiles settled alike.
// Lienzo never asks the tiles settled as outside, and paints those settled as inside as
// wholly covered (as their settled distances, under -1, say) without asking the tiles.
void PintarPorBaldosas(Lienzo& l, const F& f, Color arriba, Color abajo) {
  using Asiento = Baldosas::Asiento;
  Baldosas baldosas(f, 0);
  const F borde{std::ref(baldosas), f.caja}, dentro{[](float, float) { return -1.0f; }, f.caja};
  auto baldosa = [](float v, int lado) { return static_cast<int>(std::clamp(v, 0.0f, Fl(lado))) / 4; };
  const int bx0 = baldosa(std::floor(f.caja.x0), l.Ancho()), bx1 = baldosa(std::ceil(f.caja.x1) + 3, l.Ancho() + 3);
  const int by0 = baldosa(std::floor(f.caja.y0), l.Alto()), by1 = baldosa(std::ceil(f.caja.y1) + 3, l.Alto() + 3);
  for (int by = by0; by < by1; ++by) {
    int desde = bx0;
    Asiento asiento = Asiento::kFuera;
    for (int bx = bx0; bx <= bx1; ++bx) {
      const Asiento esta = bx < bx1 ? baldosas.Baldosa(bx, by) : Asiento::kFuera;
      if (bx > desde && esta == asiento) continue;
      if (asiento != Asiento::kFuera && bx > desde)
        l.PintarDegradado(asiento == Asiento::kDentro ? dentro : borde, arriba, abajo,
                          Caja{Fl(4 * desde), Fl(4 * by), Fl(4 * bx), Fl(4 * by + 4)});
      desde = bx, asiento = esta;
    }
  }
}

void Pintar(Lienzo& l, const F& f, Color c) { PintarPorBaldosas(l, f, c, c); }

// Lienzo covers a pixel by 0.5 − distance; a "distance" of 0.5 − c paints exactly the
// coverage c, which is how the soft fades below are made. The coverage must be nought
// outside `limite`; there the limit's own distance is given, so that the tiles far from it
// are settled at one look like any shape's.
F Cobertura(F limite, std::function<float(float, float)> c) {
  const Caja caja = limite.caja;
  return {[limite = std::move(limite.distancia), c = std::move(c)](float x, float y) {
            const float d = limite(x, y);
            return d > 0.5f ? d : 0.5f - c(x, y);
          },
          caja};
}

// Full inside the shape, fading to nothing `ancho` pixels out; to be painted (see PorBaldosas).
F Halo(F f, float ancho) {
  const Caja caja = f.caja.Crecida(ancho);
  return {[f = PorBaldosas(std::move(f), ancho), ancho](float x, float y) {
            const float d = f(x, y);
            if (d > ancho + 0.5f) return d - ancho;  // past the glow: a plain distance to where it ends
            const float t = Lienzo::Acotar(1 - d / ancho, 0.0f, 1.0f);
            return 0.5f - t * t;
          },
          caja};
}

// Diagonal stripes `paso` pixels apart, half of them filled.
F Rayas(float paso) {
  return [paso](float x, float y) {
    const float w = (x + y) * 0.70710678f;
    return std::fabs(w - paso * (std::floor(w / paso) + 0.5f)) - paso * 0.25f;
  };
}

// A vertical gradient over the rows y0..y1, wherever the shape stands (Lienzo's own runs
// over the whole picture's height).
void DegradadoEntre(Lienzo& l, const F& f, float y0, float y1, Color arriba, Color abajo) {
  auto en = [&](float fila) { return Tono(arriba, abajo, (fila + 0.5f - y0) / (y1 - y0)); };
  PintarPorBaldosas(l, f, en(0), en(Fl(l.Alto() - 1)));
}

// A rim `grosor` wide round the shape, reaching a pixel under it so that no seam shows
// when the shape is painted over it. Painting rims and shadows only where they show
// spares the blending of every pixel under the shape.
F Borde(const F& f, float grosor) { return Lienzo::Resta(Engordar(f, grosor), Engordar(f, -1)); }

// The soft shadow the shape casts `caida` pixels below it, where it shows round the shape.
void Sombra(Lienzo& l, const F& f, float caida, float difuminado, float opacidad) {
  Pintar(l, Lienzo::Resta(Halo(Desplazar(f, 0, caida), difuminado), Engordar(f, -1)), Alfa(kNegro, opacidad));
}

// --- Panels, buttons and strips -------------------------------------------------------

struct EstiloPlaca {
  Color arriba, abajo;
  Color labio;  // the darker edge under it that lifts it off the screen; clear for flat panels
  Color borde;
  float grosor_borde;
  float brillo;  // the glassy sheen over its upper half
};

constexpr EstiloPlaca kPanel{kCristalArriba, kCristalAbajo, {0, 0, 0, 0}, {1, 1, 1, 0.16f}, 2, 0.03f};
constexpr EstiloPlaca kPanelClaro{
    {0.24f, 0.28f, 0.37f, 0.86f}, {0.15f, 0.18f, 0.25f, 0.86f}, {0, 0, 0, 0}, {1, 1, 1, 0.22f}, 2, 0.04f};
constexpr EstiloPlaca kBotonAmbar{kAmbarClaro, kAmbarOscuro, kAmbarProfundo, {1, 1, 1, 0.45f}, 3, 0.16f};
constexpr EstiloPlaca kBotonOscuro{
    {0.17f, 0.2f, 0.28f, 0.96f}, {0.05f, 0.06f, 0.1f, 0.96f}, {0, 0, 0, 0.8f}, kAmbar, 5, 0.05f};
constexpr EstiloPlaca kTecla{
    {0.32f, 0.36f, 0.46f, 1}, {0.19f, 0.22f, 0.3f, 1}, {0.05f, 0.06f, 0.09f, 1}, {1, 1, 1, 0.2f}, 2, 0.06f};

// A rounded plate filling the picture: panels, buttons, keys. Room is left under it for its
// lip and shadow when it has them.
Texture Placa(const char* ruta, int w, int h, float radio, const EstiloPlaca& e) {
  Lienzo l(w, h);
  const bool alzada = e.labio.a > 0;
  const float W = Fl(w), H = Fl(h), margen = alzada ? 4.0f : 1.0f, pie = alzada ? 0.06f * H : 0.0f;
  const F forma = Lienzo::Rectangulo(margen, margen, W - margen, H - margen - pie, radio);
  if (alzada) {
    Sombra(l, forma, pie, pie, 0.5f);
    Pintar(l, Lienzo::Resta(Desplazar(forma, 0, pie), Engordar(forma, -1)), e.labio);
  }
  DegradadoEntre(l, forma, margen, H - margen - pie, e.arriba, e.abajo);
  const float medio = (H - pie) * 0.5f;
  DegradadoEntre(l, Interseccion(forma, Lienzo::Rectangulo(0, 0, W, medio)), margen, medio, Alfa(kBlanco, e.brillo),
                 Alfa(kBlanco, 0));
  Pintar(l, Trazo(Engordar(forma, -e.grosor_borde * 0.5f - 0.5f), e.grosor_borde), e.borde);
  return l.Registrar(ruta);
}

Texture BarraSuperior() {
  Lienzo l(512, 64);
  DegradadoEntre(l, Lienzo::Rectangulo(0, 0, 512, 64), 0, 58, {0.09f, 0.11f, 0.18f, 0.97f},
                 {0.03f, 0.04f, 0.07f, 0.97f});
  Pintar(l, Halo(Lienzo::Rectangulo(-8, 58, 520, 64), 14), Alfa(kAmbar, 0.22f));
  DegradadoEntre(l, Lienzo::Rectangulo(0, 57, 512, 64), 57, 64, kAmbarClaro, kAmbarOscuro);
  return l.Registrar("Menus/BarraSuperior");
}

// The pilot-name strip: dark glass with an amber tab at its left end and an amber underline.
Texture BarraPiloto() {
  Lienzo l(512, 80);
  const F forma = Lienzo::Rectangulo(2, 2, 510, 78, 18);
  DegradadoEntre(l, forma, 2, 78, kCristalArriba, kCristalAbajo);
  DegradadoEntre(l, Interseccion(forma, Lienzo::Rectangulo(0, 0, 18, 80)), 2, 78, kAmbarClaro, kAmbarOscuro);
  Pintar(l, Lienzo::Rectangulo(30, 72, 494, 75, 1.5f), Alfa(kAmbar, 0.7f));
  Pintar(l, Trazo(Engordar(forma, -1.5f), 2), Alfa(kBlanco, 0.16f));
  return l.Registrar("Menus/BarraPiloto");
}

// A glowing rectangular ring laid over a button or an option.
Texture Aro(const char* ruta, Color nucleo, Color brillo, float grosor) {
  Lienzo l(256, 160);
  const F marco = Lienzo::Rectangulo(14, 14, 242, 146, 18);
  Pintar(l, marco, Alfa(brillo, 0.08f));
  Pintar(l, Halo(Trazo(marco, grosor), 12), Alfa(brillo, 0.6f));
  Pintar(l, Trazo(marco, grosor), nucleo);
  return l.Registrar(ruta);
}

Texture BarraFondo() {
  Lienzo l(256, 32);
  const F forma = Lienzo::Rectangulo(1, 1, 255, 31, 11);
  Pintar(l, forma, Color{0.02f, 0.03f, 0.05f, 0.88f});
  Pintar(l, Interseccion(forma, Lienzo::Rectangulo(0, 0, 256, 7)), Alfa(kNegro, 0.35f));
  Pintar(l, Trazo(Engordar(forma, -0.75f), 1.5f), Alfa(kBlanco, 0.14f));
  return l.Registrar("Menus/BarraFondo");
}

// White bars the game tints: a bright upper half over a shaded lower one; the upgrade's
// part is a shade darker and striped.
Texture Tira(const char* ruta, float luz, bool rayada) {
  Lienzo l(256, 32);
  const F forma = Lienzo::Rectangulo(2, 3, 254, 29, 10);
  const Color alto{luz, luz, luz, 1}, medio = Tono(alto, kNegro, 0.08f), bajo = Tono(alto, kNegro, 0.26f);
  DegradadoEntre(l, Interseccion(forma, Lienzo::Rectangulo(0, 0, 256, 16)), 3, 16, alto, medio);
  DegradadoEntre(l, Interseccion(forma, Lienzo::Rectangulo(0, 16, 256, 32)), 16, 29, medio, bajo);
  if (rayada) Pintar(l, Interseccion(forma, Rayas(16)), Alfa(kBlanco, 0.9f));
  return l.Registrar(ruta);
}

// Black, fading from the middle outwards: the floor under a showroom car.
Texture SombraCoche() {
  Lienzo l(256, 128);
  Pintar(l,
         Cobertura(Elipse(128, 64, 122, 58),
                   [](float x, float y) {
                     const float s = Lienzo::Largo((x - 128) / 122, (y - 64) / 58);
                     return 0.85f * std::pow(Lienzo::Acotar(1 - s * s, 0.0f, 1.0f), 1.5f);
                   }),
         kNegro);
  return l.Registrar("Menus/SombraCoche");
}

// --- Backdrop --------------------------------------------------------------------------

// A streak of light fading in from `desde` to its bright end at `hasta`.
F Estela(Vector2 desde, Vector2 hasta, float grosor) {
  const F linea = Lienzo::Segmento(desde, hasta, grosor);
  const Vector2 eje = hasta - desde;
  return Cobertura(linea, [=](float x, float y) {
    const float t = Lienzo::Acotar(glm::dot(Vector2(x, y) - desde, eje) / glm::dot(eje, eje), 0.0f, 1.0f);
    return Lienzo::Acotar(0.5f - linea(x, y), 0.0f, 1.0f) * t * t;
  });
}

// A road's strip running to the vanishing point: its edges in x at the bottom row, as
// fractions of the way from the vanishing point.
F FranjaHaciaFuga(Vector2 fuga, float abajo, float x_0, float x_1, float desde = 0, float hasta = 1) {
  auto en = [&](float t, float x) { return Vector2(fuga.x + (x - fuga.x) * t, fuga.y + (abajo - fuga.y) * t); };
  return Contorno({en(desde, x_0), en(desde, x_1), en(hasta, x_1), en(hasta, x_0)});
}

// The centre line's dashes in perspective: each dash and gap shrinks toward the horizon.
F Discontinua(Vector2 fuga, float abajo, float ancho, int trazos) {
  std::vector<F> v;
  for (int i = 0; i < trazos; ++i) {
    const float t0 = 1 / (1 + 0.55f * Fl(i + 1)), t1 = 1 / (1 + 0.55f * Fl(i) + 0.2f);
    v.push_back(FranjaHaciaFuga(fuga, abajo, fuga.x - ancho, fuga.x + ancho, t0, t1));
  }
  return Unir(std::move(v));
}

// Blocks standing on one base line: {left, right, top}.
struct Bloque {
  float x0, x1, y0;
};
F Bloques(std::initializer_list<Bloque> bloques, float base) {
  std::vector<F> v;
  for (const Bloque& b : bloques) v.push_back(Lienzo::Rectangulo(b.x0, b.y0, b.x1, base));
  return Unir(std::move(v));
}

// Lit windows over `fachada`: a grid of whole windows at least 2 pixels in from its edge,
// some dark, chosen by a fixed scramble. Nothing in the neighbouring cells is nearer than
// this cell's edge plus their windows' margin.
F Ventanas(F fachada, float paso_x, float paso_y, float ancho, float alto) {
  const F dentro = Engordar(fachada, -2);
  const float margen = std::min(paso_x - ancho, paso_y - alto) * 0.5f, medio = Lienzo::Largo(ancho, alto) * 0.5f;
  return {[=](float x, float y) {
            const float ix = std::floor(x / paso_x), iy = std::floor(y / paso_y);
            const float fx = x - ix * paso_x, fy = y - iy * paso_y;
            float d = Lienzo::Menor(Lienzo::Menor(fx, paso_x - fx), Lienzo::Menor(fy, paso_y - fy)) + margen;
            const unsigned celda = static_cast<unsigned>(static_cast<int>(ix) * 73 + static_cast<int>(iy) * 151);
            const bool entera = dentro((ix + 0.5f) * paso_x, (iy + 0.5f) * paso_y) <= -medio;
            if (entera && (celda * 2654435761u >> 13) % 5 >= 2)
              d = Lienzo::Menor(d, Lienzo::Mayor(std::fabs(fx - paso_x * 0.5f) - ancho * 0.5f,
                                                 std::fabs(fy - paso_y * 0.5f) - alto * 0.5f));
            return Lienzo::Mayor(d, dentro(x, y));
          },
          dentro.caja};
}

Texture Fondo() {
  Lienzo l(512, 288);
  const Vector2 fuga(256, 150);
  DegradadoEntre(l, Lienzo::Rectangulo(0, 0, 512, 151), 0, 150, {0.02f, 0.04f, 0.11f, 1}, {0.09f, 0.12f, 0.25f, 1});
  DegradadoEntre(l, Lienzo::Rectangulo(0, 150, 512, 288), 150, 288, {0.07f, 0.075f, 0.1f, 1},
                 {0.02f, 0.022f, 0.03f, 1});
  const F cielo = Lienzo::Rectangulo(0, 0, 512, 150);
  const F resplandor =
      Lienzo::Union(Halo(Lienzo::Rectangulo(-50, 148, 562, 151), 60), Halo(Lienzo::Circulo(fuga.x, fuga.y, 4), 150));
  Pintar(l, Interseccion(resplandor, cielo), Alfa(kAmbar, 0.3f));
  Pintar(l, Halo(Lienzo::Rectangulo(-50, 148, 562, 151), 14), Alfa(kAmbar, 0.12f));
  const F horizonte = Bloques({{0, 30, 128},
                               {30, 48, 136},
                               {48, 80, 120},
                               {80, 96, 132},
                               {96, 130, 112},
                               {130, 150, 138},
                               {150, 176, 126},
                               {176, 196, 140},
                               {316, 340, 134},
                               {340, 372, 118},
                               {372, 384, 136},
                               {384, 420, 110},
                               {420, 444, 128},
                               {444, 470, 122},
                               {470, 512, 134}},
                              151);
  Pintar(l, horizonte, Color{0.05f, 0.07f, 0.14f, 1});
  Pintar(l, Ventanas(horizonte, 6, 7, 2, 2.5f), Alfa(kAmbarClaro, 0.35f));
  DegradadoEntre(l, FranjaHaciaFuga(fuga, 288, -150, 662), 150, 288, {0.08f, 0.085f, 0.11f, 1},
                 {0.11f, 0.115f, 0.14f, 1});
  Pintar(l, Lienzo::Union(FranjaHaciaFuga(fuga, 288, -150, -128), FranjaHaciaFuga(fuga, 288, 640, 662)),
         Alfa(kBlanco, 0.3f));
  Pintar(l, Discontinua(fuga, 288, 7, 9), Alfa(kAmbar, 0.55f));
  // Light streaking past toward the vanishing point, in three tints: {heading, from, to, width}.
  constexpr float kEstelas[3][4][4] = {
      {{-72, 90, 250, 2.5f}, {-98, 120, 330, 1.5f}, {72, 100, 260, 2.5f}, {97, 110, 320, 1.5f}},
      {{-80, 130, 300, 1.5f}, {80, 140, 320, 1.5f}, {-86, 170, 290, 1}, {88, 160, 300, 1}},
      {{-64, 150, 290, 2}, {63, 160, 300, 2}, {-58, 180, 300, 1.5f}, {57, 190, 310, 1.5f}},
  };
  constexpr Color kTintes[3] = {{1, 1, 1, 0.14f}, {0.4f, 0.9f, 1, 0.2f}, {1, 0.76f, 0.16f, 0.24f}};
  for (int tinte = 0; tinte < 3; ++tinte) {
    std::vector<F> estelas;
    for (const auto& e : kEstelas[tinte])
      estelas.push_back(Estela(fuga + Rumbo(e[0]) * e[1], fuga + Rumbo(e[0]) * e[2], e[3]));
    Pintar(l, Unir(std::move(estelas)), kTintes[tinte]);
  }
  // Darker toward the corners, leaving the middle alone.
  Pintar(l,
         Cobertura(Lienzo::Resta(Lienzo::Rectangulo(-1, -1, 513, 289), Elipse(256, 150, 300 * 0.7f, 190 * 0.7f)),
                   [](float x, float y) {
                     const float s = Lienzo::Largo((x - 256) / 300, (y - 150) / 190);
                     return Lienzo::Acotar(s - 0.7f, 0.0f, 1.0f) * 1.8f;
                   }),
         Alfa(kNegro, 0.7f));
  return l.Registrar("Menus/Fondo");
}

// --- Icons -----------------------------------------------------------------------------

constexpr int kLado = 256;
constexpr Vector2 kCentro(128, 128);

// A white pictogram over a soft shadow, so it reads on light and dark alike.
Texture Icono(const char* ruta, const F& dibujo) {
  Lienzo l(kLado, kLado);
  const F forma = Memoria(dibujo, l);
  Sombra(l, forma, 4, 5, 0.4f);
  Pintar(l, forma, kBlanco);
  return l.Registrar(ruta);
}

// A chequered flag waving off its pole: the white squares and the cloth's outline.
F BanderaCuadros() {
  constexpr float x0 = 72, x1 = 224, y0 = 44, lado = 38;
  constexpr float altura_ola = 10;
  auto ola = [](float x) { return altura_ola * std::sin((x - x0) / (x1 - x0) * 5.2f); };
  const F rectangulo = Lienzo::Rectangulo(x0, y0, x1, y0 + 3 * lado, 4);
  const Caja& r = rectangulo.caja;
  const F tela{[rectangulo, ola](float x, float y) { return rectangulo(x, y - ola(x)); },
               Caja{r.x0, r.y0 - altura_ola, r.x1, r.y1 + altura_ola}};
  const F cuadros = [ola](float x, float y) {
    const float u = (x - x0) / lado, v = (y - ola(x) - y0) / lado;
    const float fu = u - std::floor(u), fv = v - std::floor(v);
    const float borde = Lienzo::Menor(Lienzo::Menor(fu, 1 - fu), Lienzo::Menor(fv, 1 - fv)) * lado;
    const bool blanco = (static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) % 2 == 0;
    return blanco ? -borde : borde;
  };
  const F asta = Lienzo::Union(Lienzo::Segmento({60, 40}, {60, 228}, 15), Lienzo::Circulo(60, 34, 11));
  return Unir({asta, Trazo(tela, 8), Interseccion(cuadros, tela)});
}

// A sports wheel: thick rim with a marker at the top, three spokes, the horn ring on the hub.
F VolanteDeportivo() {
  const F marca = Lienzo::Union(Lienzo::Rectangulo(112, 16, 117, 60), Lienzo::Rectangulo(139, 16, 144, 60));
  const F aro = Lienzo::Resta(Lienzo::Anillo(128, 128, 88, 26), marca);
  const Vector2 eje(128, 138);
  const F radios = Unir({Lienzo::Segmento(eje, {46, 124}, 28), Lienzo::Segmento(eje, {210, 124}, 28),
                         Lienzo::Segmento(eje, {128, 210}, 30)});
  const F cubo = Lienzo::Resta(Lienzo::Circulo(eje.x, eje.y, 36), Lienzo::Anillo(eje.x, eje.y, 22, 6));
  return Unir({aro, radios, cubo});
}

F Encendido() { return Lienzo::Union(Arco({128, 140}, 80, 26, 180, 290), Lienzo::Segmento({128, 32}, {128, 118}, 26)); }

// A cup on a stem and a two-step base, with a star cut out of the bowl.
F Trofeo() {
  std::vector<Vector2> perfil;
  for (int i = 0; i <= 10; ++i) {
    const float t = Fl(i) / 10;
    perfil.push_back({128 + 68 * std::sqrt(1 - 0.9f * t * t), 36 + 118 * t});
  }
  for (int i = 10; i >= 0; --i)
    perfil.push_back({256 - perfil[static_cast<size_t>(i)].x, perfil[static_cast<size_t>(i)].y});
  const F copa = Lienzo::Resta(Contorno(std::move(perfil)), Estrella({128, 86}, 30));
  const F asa = Arco({64, 82}, 30, 14, 270, 210);
  return Unir({copa, asa, Espejo(asa, 128), Lienzo::Rectangulo(114, 148, 142, 186),
               Lienzo::Rectangulo(84, 180, 172, 202, 6), Lienzo::Rectangulo(70, 206, 186, 228, 8)});
}

F Globo() {
  const F lineas = Unir({Trazo(Elipse(128, 128, 42, 92), 11), Lienzo::Segmento({128, 30}, {128, 226}, 11),
                         Lienzo::Segmento({30, 128}, {226, 128}, 11), Lienzo::Segmento({30, 82}, {226, 82}, 10),
                         Lienzo::Segmento({30, 174}, {226, 174}, 10)});
  return Lienzo::Union(Lienzo::Anillo(128, 128, 92, 14), Interseccion(lineas, Lienzo::Circulo(128, 128, 92)));
}

F FlechaAtras() {
  return Unir({Lienzo::Segmento({84, 128}, {176, 128}, 26), Lienzo::Segmento({82, 128}, {124, 86}, 26),
               Lienzo::Segmento({82, 128}, {124, 170}, 26)});
}

F Casa() {
  const F tejado = Engordar(Contorno({{128, 66}, {184, 116}, {72, 116}}), 7);
  const F muros = Lienzo::Resta(Lienzo::Rectangulo(86, 112, 170, 184, 6), Lienzo::Rectangulo(114, 144, 142, 200, 5));
  return Unir({tejado, muros, Lienzo::Rectangulo(148, 70, 164, 100, 2)});
}

// A round button of its own (dark glass, amber rim) with the pictogram in white.
Texture BotonCircular(const char* ruta, const F& icono) {
  Lienzo l(kLado, kLado);
  const F disco = Lienzo::Circulo(128, 126, 112);
  Sombra(l, disco, 6, 8, 0.5f);
  DegradadoEntre(l, disco, 14, 238, {0.2f, 0.24f, 0.33f, 1}, {0.05f, 0.06f, 0.1f, 1});
  DegradadoEntre(l, Lienzo::Anillo(128, 126, 107, 10), 14, 238, kAmbarClaro, kAmbarOscuro);
  Pintar(l, Lienzo::Anillo(128, 126, 100, 2), Alfa(kBlanco, 0.12f));
  Pintar(l, Desplazar(icono, 0, -2), kBlanco);
  return l.Registrar(ruta);
}

// A full-face helmet seen from the side, looking right: the shell over the top down to
// the chin bar, the visor's opening across its front, the visor's pivot behind it and the
// trim round its lower edge.
F Casco() {
  std::vector<Vector2> perfil;
  const Vector2 centro(124, 124);
  for (int i = 0; i <= 30; ++i) {
    const Vector2 d = Rumbo(-128 + 206 * Fl(i) / 30);
    perfil.push_back(centro + Vector2(d.x * 84, d.y * 80));
  }
  for (const Vector2 p : {Vector2(210, 150), Vector2(204, 192), Vector2(116, 198)}) perfil.push_back(p);
  const F carcasa = Engordar(Contorno(std::move(perfil)), 8);
  const F abertura = Engordar(Contorno({{132, 106}, {240, 98}, {240, 140}, {140, 144}}), 8);
  const F ribete =
      Lienzo::Union(Lienzo::Segmento({40, 150}, {118, 184}, 6), Lienzo::Segmento({118, 184}, {230, 176}, 6));
  return Lienzo::Resta(carcasa, Unir({abertura, Lienzo::Circulo(112, 126, 9), ribete}));
}

// A pencil pointing down-left: lead, wood, body and eraser, each set off by a thin gap.
F Lapiz() {
  const F punta = Lienzo::Resta(Contorno({{18, 128}, {74, 100}, {74, 156}}), Lienzo::Rectangulo(38, 0, 45, 256));
  const F lapiz = Unir({punta, Lienzo::Rectangulo(81, 100, 198, 156, 4), Lienzo::Rectangulo(205, 100, 240, 156, 12)});
  return Girar(lapiz, kCentro, -45);
}

// An open-ended spanner with a ring end, across the picture.
F Llave() {
  const F pieza =
      Unir({Lienzo::Rectangulo(50, 112, 186, 144, 11), Lienzo::Circulo(194, 128, 44), Lienzo::Circulo(56, 128, 33)});
  const F huecos = Unir({Lienzo::Rectangulo(198, 110, 260, 146, 3), Lienzo::Circulo(198, 128, 18),
                         PoligonoRegular({56, 128}, 18, 6, 30)});
  return Girar(Lienzo::Resta(pieza, huecos), kCentro, -45);
}

// A spray can with its cap and nozzle, and the paint mist flying right.
F Spray() {
  const F bote =
      Lienzo::Resta(Lienzo::Union(Lienzo::Rectangulo(70, 104, 154, 230, 18), Lienzo::Rectangulo(80, 86, 144, 124, 24)),
                    Lienzo::Union(Lienzo::Rectangulo(60, 140, 170, 146), Lienzo::Rectangulo(60, 196, 170, 202)));
  std::vector<F> partes{bote, Lienzo::Rectangulo(94, 56, 130, 82, 7), Lienzo::Rectangulo(130, 60, 146, 72, 3)};
  constexpr float kGotas[][3] = {{168, 66, 7}, {188, 52, 6}, {190, 80, 6},    {208, 64, 5},
                                 {212, 40, 4}, {214, 92, 4}, {230, 54, 3.5f}, {232, 76, 3.5f}};
  for (const auto& g : kGotas) partes.push_back(Lienzo::Circulo(g[0], g[1], g[2]));
  return Unir(std::move(partes));
}

// --- The garage's upgrades and paint ---------------------------------------------------

// Top speed: a speedometer's dial, its needle far over to the right.
F Velocimetro() {
  const Vector2 eje(128, 150);
  std::vector<F> partes{Arco(eje, 96, 20, 0, 250), Lienzo::Segmento(eje, {196, 100}, 18), Lienzo::Circulo(eje.x, eje.y, 22)};
  for (int i = 0; i <= 4; ++i) {
    const Vector2 d = Rumbo(-125 + 62.5f * Fl(i));
    partes.push_back(Lienzo::Segmento(eje + d * 60.0f, eje + d * 74.0f, 10));
  }
  return Unir(std::move(partes));
}

// Acceleration: three chevrons rushing right.
F Chevrones() {
  std::vector<F> partes;
  for (const float x : {40.0f, 100.0f, 160.0f}) {
    partes.push_back(Lienzo::Segmento({x, 66}, {x + 54, 128}, 24));
    partes.push_back(Lienzo::Segmento({x + 54, 128}, {x, 190}, 24));
  }
  return Unir(std::move(partes));
}

// Grip: a tyre seen from the side, notched by its tread, round a rim.
F Neumatico() {
  std::vector<F> muescas;
  for (int i = 0; i < 14; ++i) muescas.push_back(Girar(Lienzo::Rectangulo(121, 20, 135, 42), kCentro, Fl(i) * 360 / 14));
  const F banda = Lienzo::Resta(Lienzo::Anillo(128, 128, 90, 36), Unir(std::move(muescas)));
  return Unir({banda, Lienzo::Anillo(128, 128, 40, 10), Lienzo::Circulo(128, 128, 14)});
}

// Nitro: a bottle with its valve, a lightning bolt cut out of it.
F BotellaNitro() {
  const F botella = Unir({Lienzo::Rectangulo(88, 76, 168, 232, 26), Lienzo::Rectangulo(112, 44, 144, 84, 4),
                          Lienzo::Rectangulo(96, 24, 160, 46, 6)});
  const F rayo = Contorno({{142, 96}, {104, 160}, {128, 160}, {114, 214}, {156, 144}, {132, 144}, {148, 96}});
  return Lienzo::Resta(botella, rayo);
}

// The body: a car's side, its wheels standing clear of the arches.
F SiluetaCoche() {
  const F caja = Unir({Lienzo::Rectangulo(20, 122, 236, 178, 18), Contorno({{66, 126}, {96, 76}, {168, 76}, {204, 126}})});
  const F arcos = Lienzo::Union(Lienzo::Circulo(70, 180, 34), Lienzo::Circulo(186, 180, 34));
  const F ventanas = Lienzo::Union(Contorno({{88, 120}, {106, 90}, {128, 90}, {128, 120}}),
                                   Contorno({{140, 120}, {140, 90}, {162, 90}, {184, 120}}));
  return Unir({Lienzo::Resta(caja, Lienzo::Union(arcos, ventanas)), Lienzo::Circulo(70, 180, 25),
               Lienzo::Circulo(186, 180, 25)});
}

// The rims: five spokes and the hub inside the rim's lip.
F Llanta() {
  std::vector<F> partes{Lienzo::Anillo(128, 128, 96, 18), Lienzo::Circulo(128, 128, 26)};
  for (int i = 0; i < 5; ++i) partes.push_back(Lienzo::Segmento(kCentro, kCentro + Rumbo(Fl(i) * 72) * 90.0f, 20));
  return Unir(std::move(partes));
}

// The pointer from the chosen upgrade to the central panel on its left.
F FlechaPanel() { return Contorno({{192, 40}, {48, 128}, {192, 216}}); }

// A paint swatch: a rounded square in mid grey (the game's tint at full strength shows the
// colour itself) with a dark rim.
Texture Muestra() {
  Lienzo l(128, 128);
  const F muestra = Lienzo::Rectangulo(10, 10, 118, 118, 18);
  Pintar(l, muestra, Color{0.5f, 0.5f, 0.5f, 1});
  Pintar(l, Trazo(muestra, 4), Alfa(kNegro, 0.45f));
  return l.Registrar("Menus/MuestraColor");
}

// The elapsed time: an amber slice under the stopwatch's hand.
Texture Cronometro() {
  Lienzo l(kLado, kLado);
  const Vector2 c(128, 144);
  const F pulsador = Lienzo::Rectangulo(120, 46, 136, 66, 2);
  std::vector<F> piezas{
      Lienzo::Anillo(c.x, c.y, 76, 18), Lienzo::Rectangulo(106, 28, 150, 48, 7),       pulsador, Girar(pulsador, c, 45),
      Lienzo::Circulo(c.x, c.y, 11),    Lienzo::Segmento(c, c + Rumbo(60) * 50.0f, 10)};
  for (int i = 0; i < 4; ++i) piezas.push_back(Girar(Lienzo::Rectangulo(124, 82, 132, 96, 2), c, 90 * Fl(i)));
  const F reloj = Memoria(Unir(std::move(piezas)), l);
  Sombra(l, reloj, 4, 5, 0.4f);
  Pintar(l, Sector(c, 60, 0, 60), Alfa(kAmbar, 0.95f));
  Pintar(l, reloj, kBlanco);
  return l.Registrar("Menus/EmblemaCrono");
}

// A blue gaming chip: white inserts round the edge and the hexagon of the race's token.
Texture Ficha() {
  Lienzo l(kLado, kLado);
  const F disco = Lienzo::Circulo(128, 126, 112);
  Sombra(l, disco, 6, 8, 0.5f);
  DegradadoEntre(l, disco, 14, 238, kAzul, kAzulOscuro);
  std::vector<F> muescas;
  for (int i = 0; i < 8; ++i) muescas.push_back(Girar(Lienzo::Rectangulo(116, 14, 140, 40, 4), {128, 126}, 45 * Fl(i)));
  Pintar(l, Interseccion(Unir(std::move(muescas)), disco), Alfa(kBlanco, 0.92f));
  Pintar(l, Lienzo::Anillo(128, 126, 80, 6), kAzulOscuro);
  DegradadoEntre(l, Lienzo::Circulo(128, 126, 74), 52, 200, {0.5f, 0.78f, 1, 1}, kAzul);
  Pintar(l, Trazo(PoligonoRegular({128, 126}, 42, 6), 10), kBlanco);
  Pintar(l, Interseccion(disco, Elipse(100, 60, 110, 60)), Alfa(kBlanco, 0.14f));
  return l.Registrar("Menus/IconoFichas");
}

// --- Stars, lock, arrows ---------------------------------------------------------------

// A gold star with a dark rim; with facets, each arm lit from the upper left on one side.
void PintarEstrella(Lienzo& l, Vector2 c, float r, bool facetas) {
  const F estrella = Memoria(Estrella(c, r), l);
  Sombra(l, Engordar(estrella, r * 0.075f), std::round(r * 0.05f), r * 0.05f, 0.45f);
  Pintar(l, Borde(estrella, r * 0.075f), kAmbarProfundo);
  DegradadoEntre(l, estrella, c.y - r, c.y + r * 0.81f, kAmbarClaro, kAmbarOscuro);
  if (!facetas) return;
  const std::vector<Vector2> v = Puntas(c, r, r * 0.47f, 5);
  const Vector2 luz = glm::normalize(Vector2(-0.6f, -1));
  // Each facet lightened (or darkened) as much as it faces toward (or away from) the light.
  for (const bool hacia_luz : {true, false}) {
    std::vector<std::pair<F, float>> caras;
    for (size_t i = 0; i < v.size(); ++i) {
      const Vector2 a = v[i], b = v[(i + 1) % v.size()];
      const float encarada = glm::dot(glm::normalize((a + b) * 0.5f - c), luz);
      if ((encarada > 0) == hacia_luz) caras.push_back({Contorno({c, a, b}), 0.45f * std::fabs(encarada)});
    }
    Pintar(l,
           Cobertura(estrella,
                     [caras](float x, float y) {
                       // Outside a facet's box it covers nothing: it is not asked there.
                       float cobertura = 0;
                       for (const auto& [cara, fuerza] : caras)
                         if (cara.caja.Contiene(x, y))
                           cobertura = Lienzo::Mayor(cobertura, Lienzo::Acotar(0.5f - cara(x, y), 0.0f, 1.0f) * fuerza);
                       return cobertura;
                     }),
           hacia_luz ? kBlanco : kAmbarProfundo);
  }
  Pintar(l, Contorno(Puntas(c + Vector2(-0.3f, -0.3f) * r, r * 0.14f, r * 0.03f, 4)), Alfa(kBlanco, 0.9f));
}

Texture EstrellaOro(const char* ruta, int lado, bool facetas) {
  Lienzo l(lado, lado);
  const float s = Fl(lado) / kLado;
  PintarEstrella(l, Vector2(128, 138) * s, 108 * s, facetas);
  return l.Registrar(ruta);
}

Texture HuecoEstrella() {
  Lienzo l(kLado, kLado);
  const F estrella = Memoria(Estrella({128, 138}, 108), l);
  Pintar(l, estrella, Alfa(kNegro, 0.45f));
  Pintar(l, Trazo(estrella, 8), Color{0.46f, 0.52f, 0.64f, 0.9f});
  Pintar(l, Trazo(Engordar(estrella, -9), 2), Alfa(kBlanco, 0.08f));
  return l.Registrar("Menus/HuecoEstrella");
}

// A gold padlock with a steel shackle.
Texture Candado() {
  Lienzo l(kLado, kLado);
  const F arco = Unir({Arco({128, 104}, 50, 22, 0, 180), Lienzo::Segmento({78, 104}, {78, 136}, 22),
                       Lienzo::Segmento({178, 104}, {178, 136}, 22)});
  const F cuerpo = Lienzo::Rectangulo(54, 124, 202, 228, 24);
  Sombra(l, Lienzo::Union(arco, cuerpo), 4, 6, 0.45f);
  Pintar(l, Borde(arco, 3), Color{0.18f, 0.2f, 0.24f, 1});
  DegradadoEntre(l, arco, 43, 140, {0.92f, 0.94f, 0.98f, 1}, {0.5f, 0.54f, 0.62f, 1});
  Pintar(l, Borde(cuerpo, 4), kAmbarProfundo);
  DegradadoEntre(l, cuerpo, 124, 228, kAmbarClaro, kAmbarOscuro);
  Pintar(l, Lienzo::Rectangulo(68, 134, 188, 146, 6), Alfa(kBlanco, 0.3f));
  Pintar(l, Lienzo::Union(Lienzo::Circulo(128, 168, 15), Contorno({{120, 172}, {136, 172}, {142, 204}, {114, 204}})),
         Color{0.3f, 0.14f, 0, 1});
  return l.Registrar("Menus/Candado");
}

// A bold rounded chevron, amber over a dark edge, pointing right unless mirrored.
Texture Chevron(const char* ruta, bool derecha) {
  Lienzo l(128, 192);
  const F recta = Lienzo::Union(Lienzo::Segmento({42, 36}, {90, 96}, 38), Lienzo::Segmento({90, 96}, {42, 156}, 38));
  const F chevron = Memoria(derecha ? recta : Espejo(recta, 64), l);
  Sombra(l, chevron, 5, 6, 0.5f);
  Pintar(l, Borde(chevron, 5), Color{0.16f, 0.08f, 0, 0.92f});
  DegradadoEntre(l, chevron, 17, 175, kAmbarClaro, kAmbarOscuro);
  Pintar(l, Interseccion(chevron, Lienzo::Rectangulo(0, 0, 128, 96)), Alfa(kBlanco, 0.14f));
  return l.Registrar(ruta);
}

Texture Indicador() {
  Lienzo l(128, 128);
  const F punto = Lienzo::Circulo(64, 64, 52);
  Sombra(l, punto, 0, 8, 0.3f);
  DegradadoEntre(l, punto, 12, 116, kBlanco, Color{0.82f, 0.84f, 0.88f, 1});
  return l.Registrar("Menus/IndicadorPagina");
}

// --- Class badges ----------------------------------------------------------------------

// A shield: flat top, straight sides, curving in to a point at the bottom; round corners.
F Escudo() {
  std::vector<Vector2> v{{46, 36}, {210, 36}};
  for (int i = 0; i <= 6; ++i) {
    const float t = Fl(i) / 6;
    v.push_back({210 - 82 * t * t, 112 + 112 * t});
  }
  for (int i = 6; i >= 0; --i) {
    const float t = Fl(i) / 6;
    v.push_back({46 + 82 * t * t, 112 + 112 * t});
  }
  return Engordar(Contorno(std::move(v)), 10);
}

// `escudo` is the shield at this size, worked out once for all the classes.
Texture Insignia(const std::string& ruta, const ColorClase& c, const F& escudo) {
  Lienzo l(kLado, kLado);
  Sombra(l, escudo, 5, 6, 0.45f);
  Pintar(l, Borde(escudo, 6), Tono(c.oscuro, kNegro, 0.55f));
  DegradadoEntre(l, escudo, 26, 234, c.claro, c.oscuro);
  DegradadoEntre(l, Interseccion(escudo, Lienzo::Rectangulo(0, 0, 256, 130)), 26, 130, Alfa(kBlanco, 0.3f),
                 Alfa(kBlanco, 0));
  Pintar(l, Trazo(Engordar(escudo, -14), 3), Alfa(kBlanco, 0.6f));
  return l.Registrar(ruta);
}

// --- Scenario pictures -----------------------------------------------------------------

constexpr float kAnchoEscena = 256, kAltoEscena = 144;

// The rounded outline of every scenario picture.
F RecorteEscena() { return Lienzo::Rectangulo(1, 1, kAnchoEscena - 1, kAltoEscena - 1, 14); }

// A scenario's picture, everything clipped to the rounded outline its class frame goes round.
class Escena {
 public:
  Escena() : lienzo_(static_cast<int>(kAnchoEscena), static_cast<int>(kAltoEscena)), recorte_(RecorteEscena()) {}

  void Pintar(const F& f, Color c) { ::Pintar(lienzo_, Interseccion(f, recorte_), c); }
  void Degradado(const F& f, float y0, float y1, Color arriba, Color abajo) {
    DegradadoEntre(lienzo_, Interseccion(f, recorte_), y0, y1, arriba, abajo);
  }
  // Sky from the top down to the horizon, glowing where it meets the ground.
  void Cielo(float horizonte, Color arriba, Color abajo, Color resplandor) {
    Degradado(Lienzo::Rectangulo(0, 0, kAnchoEscena, horizonte + 1), 0, horizonte, arriba, abajo);
    Pintar(Halo(Lienzo::Rectangulo(-20, horizonte - 1, kAnchoEscena + 20, horizonte + 1), 30), resplandor);
  }
  void Suelo(float horizonte, Color arriba, Color abajo) {
    Degradado(Lienzo::Rectangulo(0, horizonte, kAnchoEscena, kAltoEscena), horizonte, kAltoEscena, arriba, abajo);
  }
  Texture Registrar(const std::string& ruta) { return lienzo_.Registrar(ruta); }

 private:
  Lienzo lienzo_;
  F recorte_;
};

constexpr Color kSombraAzul{0.07f, 0.08f, 0.14f, 1};
constexpr Color kLuzCalida{1, 0.82f, 0.45f, 0.9f};

F Cajas(std::initializer_list<Caja> cajas, float radio = 0) {
  std::vector<F> v;
  for (const Caja& c : cajas) v.push_back(Lienzo::Rectangulo(c.x0, c.y0, c.x1, c.y1, radio));
  return Unir(std::move(v));
}

// Shipping containers in a few stock colours, ribbed, with a lit top edge; rows of
// {left, top, right, bottom, colour}.
struct Contenedor {
  float x0, y0, x1, y1;
  int color;
};
constexpr Color kColoresContenedor[] = {
    {0.72f, 0.18f, 0.14f, 1}, {0.12f, 0.36f, 0.66f, 1}, {0.18f, 0.5f, 0.3f, 1},
    {0.9f, 0.5f, 0.1f, 1},    {0.72f, 0.75f, 0.78f, 1}, {0.1f, 0.55f, 0.6f, 1},
};
void Contenedores(Escena& e, std::initializer_list<Contenedor> lista) {
  std::vector<F> todos;
  for (int c = 0; c < 6; ++c) {
    std::vector<F> de_este_color;
    for (const Contenedor& k : lista) {
      if (k.color != c) continue;
      de_este_color.push_back(Lienzo::Rectangulo(k.x0, k.y0, k.x1, k.y1));
      todos.push_back(de_este_color.back());
    }
    if (!de_este_color.empty()) e.Pintar(Unir(std::move(de_este_color)), kColoresContenedor[c]);
  }
  const F cajas = Unir(std::move(todos));
  const F nervios = [](float x, float) { return std::fabs(x - 3 * std::floor(x / 3) - 1.5f) - 0.5f; };
  e.Pintar(Interseccion(cajas, nervios), Alfa(kNegro, 0.22f));
  e.Pintar(Trazo(cajas, 1), Alfa(kNegro, 0.5f));
  e.Pintar(Lienzo::Resta(cajas, Desplazar(cajas, 0, 1.5f)), Alfa(kBlanco, 0.25f));
}

// A lamp's point and its soft glow.
void Luces(Escena& e, std::initializer_list<Vector2> puntos, float radio, Color color) {
  std::vector<F> v;
  for (const Vector2& p : puntos) v.push_back(Lienzo::Circulo(p.x, p.y, radio));
  const F luces = Unir(std::move(v));
  e.Pintar(Halo(luces, radio * 3), Alfa(color, 0.35f));
  e.Pintar(luces, color);
}

void Ciudad(Escena& e) {
  e.Cielo(96, {0.05f, 0.07f, 0.2f, 1}, {0.5f, 0.3f, 0.4f, 1}, Alfa(kAmbar, 0.35f));
  const F lejos = Bloques({{0, 20, 52},
                           {20, 38, 40},
                           {38, 60, 60},
                           {60, 74, 30},
                           {74, 100, 50},
                           {100, 118, 24},
                           {118, 140, 44},
                           {140, 160, 34},
                           {160, 184, 54},
                           {184, 200, 20},
                           {200, 226, 46},
                           {226, 256, 36}},
                          97);
  e.Pintar(lejos, Color{0.17f, 0.18f, 0.32f, 1});
  e.Pintar(Ventanas(lejos, 5, 6, 1.5f, 2), Alfa(kLuzCalida, 0.35f));
  const F cerca =
      Bloques({{-4, 34, 40}, {34, 56, 62}, {56, 92, 28}, {164, 200, 34}, {200, 222, 58}, {222, 260, 22}}, 100);
  e.Degradado(cerca, 20, 100, {0.12f, 0.13f, 0.22f, 1}, kSombraAzul);
  e.Pintar(Ventanas(cerca, 6, 7, 2.5f, 3.5f), kLuzCalida);
  // The pavement and the street along the blocks, with the light trails of the traffic.
  e.Suelo(99, {0.26f, 0.25f, 0.3f, 1}, {0.16f, 0.16f, 0.2f, 1});
  e.Degradado(Lienzo::Rectangulo(0, 104, 256, 132), 104, 132, {0.09f, 0.09f, 0.13f, 1}, {0.14f, 0.14f, 0.18f, 1});
  e.Pintar(Cajas({{0, 103, 256, 104.5f}, {0, 131.5f, 256, 133}}), Color{0.4f, 0.4f, 0.46f, 1});
  const F rayas_cortas = [](float x, float) { return std::fabs(x - 16 * std::floor(x / 16) - 8) - 4; };
  e.Pintar(Interseccion(rayas_cortas, Lienzo::Rectangulo(0, 117.5f, 256, 119)), Alfa(kBlanco, 0.55f));
  constexpr struct {
    float desde, hasta, y;
    Color color;
  } kEstelas[] = {
      {-20, 150, 110, {1, 0.22f, 0.16f, 1}},
      {30, 236, 113, {1, 0.3f, 0.2f, 0.9f}},
      {276, 70, 123, {1, 0.92f, 0.7f, 1}},
      {256, 150, 127, {1, 0.85f, 0.5f, 0.9f}},
  };
  for (const auto& t : kEstelas) {
    e.Pintar(Estela({t.desde, t.y}, {t.hasta, t.y}, 6), Alfa(t.color, 0.3f));
    e.Pintar(Estela({t.desde, t.y}, {t.hasta, t.y}, 2), t.color);
  }
  e.Pintar(Cajas({{40, 64, 42, 102}, {214, 64, 216, 102}}), Color{0.05f, 0.05f, 0.07f, 1});
  Luces(e, {{44, 64}, {212, 64}}, 2.5f, kLuzCalida);
}

// A quay-side container crane: two legs, the boom reaching out over the water to the left.
F Grua(float x, float suelo, float alto) {
  const float cima = suelo - alto;
  return Unir({Lienzo::Rectangulo(x, cima, x + 3, suelo), Lienzo::Rectangulo(x + 22, cima, x + 25, suelo),
               Lienzo::Rectangulo(x, cima + 10, x + 25, cima + 13), Lienzo::Rectangulo(x - 62, cima, x + 40, cima + 4),
               Contorno({{x + 2, cima}, {x + 12, cima - 14}, {x + 23, cima}}),
               Lienzo::Segmento({x + 12, cima - 14}, {x - 58, cima}, 1.2f),
               Lienzo::Segmento({x + 12, cima - 14}, {x + 38, cima}, 1.2f),
               Lienzo::Rectangulo(x - 30, cima + 4, x - 22, cima + 9)});
}

void Puerto(Escena& e) {
  e.Cielo(86, {0.02f, 0.05f, 0.14f, 1}, {0.12f, 0.32f, 0.42f, 1}, Alfa(kCian, 0.25f));
  e.Pintar(Halo(Lienzo::Circulo(60, 34, 9), 18), Alfa(kBlanco, 0.25f));
  e.Pintar(Lienzo::Circulo(60, 34, 9), Color{0.95f, 0.96f, 0.9f, 1});
  e.Degradado(Lienzo::Rectangulo(0, 86, 256, 144), 86, 144, {0.07f, 0.22f, 0.34f, 1}, {0.02f, 0.07f, 0.14f, 1});
  const F olas = [](float x, float y) {
    const float fila = std::floor(y / 5);
    const float paso = 14 + 6 * std::fmod(fila * 7, 3.0f), u = x + fila * 11;
    // Capped, since the dashes' run changes from one row to the next.
    const float a_lo_largo = Lienzo::Menor(std::fabs(u - paso * std::floor(u / paso) - paso / 2) - 3, 2.0f);
    return Lienzo::Mayor(std::fabs(y - fila * 5 - 2.5f) - 0.5f, a_lo_largo);
  };
  e.Pintar(Interseccion(olas, Lienzo::Rectangulo(0, 90, 256, 144)), Alfa(kBlanco, 0.14f));
  e.Pintar(Interseccion(olas, Lienzo::Rectangulo(54, 88, 66, 144)), Alfa(kBlanco, 0.3f));
  // A ship at anchor and the quay, both loaded.
  e.Pintar(Contorno({{6, 104}, {112, 104}, {104, 120}, {14, 120}}), Color{0.46f, 0.1f, 0.1f, 1});
  e.Pintar(Lienzo::Rectangulo(12, 88, 24, 104), Color{0.85f, 0.86f, 0.88f, 1});
  e.Pintar(Lienzo::Rectangulo(14, 90, 22, 93), Alfa(kCian, 0.9f));
  e.Degradado(Lienzo::Rectangulo(132, 108, 256, 144), 108, 144, {0.3f, 0.3f, 0.33f, 1}, {0.14f, 0.14f, 0.16f, 1});
  e.Pintar(Lienzo::Rectangulo(132, 106, 256, 109), Color{0.5f, 0.5f, 0.52f, 1});
  Contenedores(e, {{28, 96, 42, 104, 0},
                   {42, 96, 56, 104, 1},
                   {56, 96, 70, 104, 3},
                   {70, 96, 84, 104, 2},
                   {84, 96, 98, 104, 4},
                   {42, 88, 56, 96, 5},
                   {56, 88, 70, 96, 0},
                   {70, 88, 84, 96, 1},
                   {196, 94, 216, 106, 0},
                   {216, 94, 236, 106, 1},
                   {236, 94, 256, 106, 3},
                   {206, 82, 226, 94, 2},
                   {226, 82, 246, 94, 4},
                   {216, 70, 236, 82, 5}});
  e.Pintar(Lienzo::Union(Grua(146, 108, 70), Grua(184, 108, 62)), Color{0.95f, 0.52f, 0.12f, 1});
  Luces(e, {{158, 38}, {196, 46}, {140, 106}, {172, 106}}, 1.8f, Color{1, 0.3f, 0.2f, 1});
}

// A hall with a saw-tooth roof of `dientes` north lights, eaves at `alero`.
struct Nave {
  float x0, x1, alero;
  int dientes;

  float Paso() const { return (x1 - x0) / Fl(dientes); }
  F Forma(float suelo) const {
    std::vector<Vector2> v{{x0, suelo}};
    for (int i = 0; i < dientes; ++i) {
      v.push_back({x0 + Paso() * Fl(i), alero});
      v.push_back({x0 + Paso() * Fl(i), alero - 10});
    }
    v.push_back({x1, alero});
    v.push_back({x1, suelo});
    return Contorno(std::move(v));
  }
  // The glazing on each tooth's steep face, lit from inside.
  F Lucernarios() const {
    std::vector<F> v;
    for (int i = 0; i < dientes; ++i) {
      const float x = x0 + Paso() * Fl(i);
      v.push_back(Contorno({{x + 1, alero - 8}, {x + 4, alero - 7}, {x + 4, alero}, {x + 1, alero}}));
    }
    return Unir(std::move(v));
  }
};

// A chimney with two red bands and its smoke drifting right.
void Chimenea(Escena& e, float x, float cima, float suelo) {
  e.Degradado(Lienzo::Rectangulo(x, cima, x + 8, suelo), cima, suelo, {0.45f, 0.42f, 0.42f, 1}, {0.2f, 0.19f, 0.2f, 1});
  e.Pintar(Cajas({{x, cima + 3, x + 8, cima + 6}, {x, cima + 10, x + 8, cima + 13}}), Color{0.8f, 0.2f, 0.16f, 1});
  std::vector<F> humo;
  for (int i = 0; i < 6; ++i)
    humo.push_back(Lienzo::Circulo(x + 4 + Fl(i) * 8, cima - 4 - Fl(i) * 4, 3.5f + Fl(i) * 1.6f));
  e.Pintar(Unir(std::move(humo)), Color{0.62f, 0.58f, 0.6f, 0.45f});
}

void ZonaIndustrial(Escena& e) {
  e.Cielo(92, {0.1f, 0.08f, 0.18f, 1}, {0.78f, 0.42f, 0.2f, 1}, Alfa(kAmbar, 0.4f));
  const F torre = Contorno({{150, 92}, {154, 70}, {152, 52}, {178, 52}, {176, 70}, {180, 92}});
  e.Pintar(Lienzo::Union(torre, Bloques({{0, 40, 76}, {40, 64, 82}, {190, 256, 78}}, 93)),
           Color{0.42f, 0.27f, 0.3f, 1});
  Chimenea(e, 64, 22, 92);
  Chimenea(e, 82, 34, 92);
  Chimenea(e, 226, 28, 92);
  const Nave izquierda{-6, 118, 82, 5}, derecha{136, 262, 86, 4};
  const F naves = Lienzo::Union(izquierda.Forma(114), derecha.Forma(114));
  e.Degradado(naves, 72, 114, {0.5f, 0.48f, 0.52f, 1}, {0.24f, 0.23f, 0.27f, 1});
  const F chapa = [](float x, float) { return std::fabs(x - 4 * std::floor(x / 4) - 2) - 0.5f; };
  e.Pintar(Interseccion(naves, chapa), Alfa(kNegro, 0.12f));
  e.Pintar(Lienzo::Union(izquierda.Lucernarios(), derecha.Lucernarios()), kLuzCalida);
  e.Pintar(Ventanas(Interseccion(Lienzo::Rectangulo(0, 85, 256, 96), naves), 6, 11, 3.5f, 4), kLuzCalida);
  const F puertas = Cajas({{18, 99, 38, 114}, {70, 99, 90, 114}, {160, 99, 184, 114}, {212, 99, 236, 114}});
  e.Pintar(puertas, Color{0.22f, 0.22f, 0.25f, 1});
  const F lamas = [](float, float y) { return std::fabs(y - 3 * std::floor(y / 3) - 1.5f) - 0.4f; };
  e.Pintar(Interseccion(puertas, lamas), Alfa(kNegro, 0.3f));
  e.Pintar(Lienzo::Union(Lienzo::Segmento({112, 96}, {142, 96}, 5), Lienzo::Segmento({112, 103}, {142, 103}, 3)),
           Color{0.6f, 0.56f, 0.52f, 1});
  e.Suelo(114, {0.24f, 0.23f, 0.24f, 1}, {0.1f, 0.1f, 0.11f, 1});
  e.Pintar(Lienzo::Rectangulo(0, 114, 256, 118), kAmbar);
  e.Pintar(Interseccion(Rayas(8), Lienzo::Rectangulo(0, 114, 256, 118)), kNegro);
  // A siding across the yard: sleepers under two rails.
  const F traviesas = [](float x, float) { return std::fabs(x - 6 * std::floor(x / 6) - 3) - 1.2f; };
  e.Pintar(Interseccion(traviesas, Lienzo::Rectangulo(0, 124, 256, 134)), Color{0.3f, 0.22f, 0.16f, 1});
  e.Pintar(Cajas({{0, 125.5f, 256, 127}, {0, 131, 256, 132.5f}}), Color{0.7f, 0.7f, 0.74f, 1});
}

// Columns every `paso_x` and floor slabs every `paso_y` over `zona`: a frame with no walls.
F Armazon(F zona, float paso_x, float paso_y) {
  const F dentro = Engordar(std::move(zona), -0.5f);
  return {[dentro, paso_x, paso_y](float x, float y) {
            const float columna = std::fabs(x - paso_x * std::round(x / paso_x)) - 1.2f;
            const float forjado = std::fabs(y - paso_y * std::round(y / paso_y)) - 1.6f;
            return Lienzo::Mayor(Lienzo::Menor(columna, forjado), dentro(x, y));
          },
          dentro.caja};
}

// A tower crane: lattice mast, long jib, counterweight and the hook on its cable.
F GruaTorre(float x, float cima, float suelo) {
  std::vector<F> v{Lienzo::Rectangulo(x, cima, x + 1.5f, suelo),
                   Lienzo::Rectangulo(x + 6, cima, x + 7.5f, suelo),
                   Lienzo::Rectangulo(x - 30, cima - 4, x + 70, cima),
                   Lienzo::Rectangulo(x - 28, cima, x - 16, cima + 7),
                   Contorno({{x, cima - 4}, {x + 3.75f, cima - 16}, {x + 7.5f, cima - 4}}),
                   Lienzo::Segmento({x + 3.75f, cima - 16}, {x + 66, cima - 4}, 0.9f),
                   Lienzo::Segmento({x + 3.75f, cima - 16}, {x - 28, cima - 4}, 0.9f),
                   Lienzo::Segmento({x + 50, cima}, {x + 50, cima + 30}, 0.8f),
                   Lienzo::Rectangulo(x + 47, cima + 30, x + 53, cima + 33)};
  for (float y = cima; y < suelo - 6; y += 6) v.push_back(Lienzo::Segmento({x + 0.75f, y}, {x + 6.75f, y + 6}, 0.9f));
  return Unir(std::move(v));
}

void CiudadEsqueleto(Escena& e) {
  e.Cielo(100, {0.16f, 0.2f, 0.32f, 1}, {0.58f, 0.52f, 0.54f, 1}, Alfa(kAmbar, 0.25f));
  e.Pintar(Bloques({{0, 30, 70}, {30, 46, 80}, {180, 210, 66}, {210, 256, 76}}, 101), Color{0.36f, 0.38f, 0.48f, 1});
  const F obras = Cajas({{12, 30, 82, 104}, {96, 46, 150, 104}, {164, 20, 236, 104}});
  e.Pintar(Armazon(obras, 14, 12), Color{0.72f, 0.7f, 0.68f, 1});
  const F acabado = Cajas({{12, 78, 82, 104}, {164, 66, 236, 104}, {96, 90, 150, 104}});
  e.Degradado(acabado, 66, 104, {0.6f, 0.58f, 0.56f, 1}, {0.36f, 0.35f, 0.36f, 1});
  e.Pintar(Interseccion(acabado, Ventanas(acabado, 7, 6, 3, 2.5f)), Color{0.16f, 0.17f, 0.22f, 1});
  e.Pintar(Lienzo::Union(GruaTorre(132, 22, 104), GruaTorre(40, 26, 40)), Color{1, 0.74f, 0.14f, 1});
  e.Suelo(104, {0.36f, 0.3f, 0.24f, 1}, {0.16f, 0.13f, 0.1f, 1});
  // The site's hoarding, open at the gate, and a heap of gravel by a stack of beams.
  const F tablas = Cajas({{-4, 110, 104, 118}, {152, 110, 260, 118}});
  e.Pintar(tablas, Color{0.92f, 0.92f, 0.9f, 1});
  e.Pintar(Interseccion(tablas, Rayas(9)), Color{0.85f, 0.2f, 0.15f, 1});
  e.Pintar(Cajas({{22, 108, 24, 124},
                  {62, 108, 64, 124},
                  {100, 108, 103, 124},
                  {153, 108, 156, 124},
                  {196, 108, 198, 124},
                  {236, 108, 238, 124}}),
           Color{0.2f, 0.2f, 0.22f, 1});
  e.Degradado(Interseccion(Elipse(196, 140, 40, 16), Lienzo::Rectangulo(0, 0, 256, 140)), 124, 140,
              {0.56f, 0.5f, 0.42f, 1}, {0.32f, 0.28f, 0.24f, 1});
  e.Pintar(Cajas({{40, 128, 92, 131}, {44, 131.5f, 96, 134.5f}, {38, 135, 90, 138}}), Color{0.62f, 0.3f, 0.18f, 1});
}

void DepositoContenedores(Escena& e) {
  e.Cielo(84, {0.08f, 0.12f, 0.3f, 1}, {0.85f, 0.55f, 0.35f, 1}, Alfa(kAmbar, 0.45f));
  e.Pintar(Halo(Lienzo::Circulo(196, 78, 10), 26), Alfa(kAmbarClaro, 0.5f));
  e.Suelo(84, {0.2f, 0.2f, 0.23f, 1}, {0.08f, 0.08f, 0.1f, 1});
  // Far rows seen down the lane between the near stacks.
  Contenedores(e, {{86, 72, 102, 84, 4},
                   {102, 72, 118, 84, 1},
                   {138, 72, 154, 84, 0},
                   {154, 72, 170, 84, 3},
                   {92, 62, 108, 72, 2},
                   {146, 62, 162, 72, 5},
                   {-4, 100, 40, 124, 0},
                   {40, 100, 84, 124, 3},
                   {-4, 76, 30, 100, 1},
                   {30, 76, 74, 100, 2},
                   {6, 52, 50, 76, 4},
                   {172, 100, 216, 124, 1},
                   {216, 100, 260, 124, 5},
                   {186, 76, 230, 100, 0},
                   {230, 76, 260, 100, 3},
                   {200, 52, 244, 76, 2}});
  const F portico = Unir({Lienzo::Rectangulo(160, 40, 165, 124), Lienzo::Rectangulo(250, 40, 255, 124),
                          Lienzo::Rectangulo(158, 36, 257, 44), Lienzo::Rectangulo(196, 44, 210, 52)});
  e.Pintar(portico, kAmbar);
  e.Pintar(Trazo(portico, 1), Alfa(kAmbarProfundo, 0.8f));
  e.Degradado(FranjaHaciaFuga({128, 84}, 144, 70, 186), 84, 144, {0.16f, 0.16f, 0.19f, 1}, {0.24f, 0.24f, 0.27f, 1});
  e.Pintar(Discontinua({128, 84}, 144, 2, 6), Alfa(kBlanco, 0.7f));
  e.Pintar(Cajas({{118, 30, 120, 84}}), Color{0.1f, 0.1f, 0.12f, 1});
  Luces(e, {{116, 30}, {122, 30}}, 2, kLuzCalida);
}

// A jet climbing away to the right: fuselage, swept wing, fin and tailplane.
F Avion(Vector2 c, float giro) {
  const F avion =
      Unir({Lienzo::Rectangulo(c.x - 38, c.y - 4, c.x + 38, c.y + 4, 4),
            Contorno({{c.x - 6, c.y}, {c.x + 8, c.y}, {c.x - 12, c.y + 20}, {c.x - 20, c.y + 20}}),
            Contorno({{c.x - 28, c.y - 2}, {c.x - 36, c.y - 2}, {c.x - 40, c.y - 18}, {c.x - 34, c.y - 18}}),
            Contorno({{c.x - 26, c.y + 1}, {c.x - 36, c.y + 1}, {c.x - 42, c.y + 8}, {c.x - 36, c.y + 8}})});
  return Girar(avion, c, giro);
}

void Aeropuerto(Escena& e) {
  e.Cielo(88, {0.02f, 0.03f, 0.1f, 1}, {0.14f, 0.2f, 0.38f, 1}, Alfa(kCian, 0.2f));
  Luces(e, {{20, 14}, {64, 30}, {112, 10}, {170, 24}, {236, 12}, {206, 50}, {90, 44}}, 0.7f, Alfa(kBlanco, 0.8f));
  e.Suelo(88, {0.08f, 0.1f, 0.12f, 1}, {0.03f, 0.04f, 0.05f, 1});
  const F terminal = Cajas({{8, 74, 96, 89}, {20, 68, 60, 74}});
  e.Pintar(terminal, Color{0.16f, 0.18f, 0.26f, 1});
  e.Pintar(Cajas({{12, 78, 92, 82}}), Alfa(kCian, 0.75f));
  const F torre = Unir({Lienzo::Rectangulo(212, 40, 220, 89), Contorno({{204, 30}, {228, 30}, {224, 42}, {208, 42}}),
                        Lienzo::Rectangulo(203, 26, 229, 30, 1), Lienzo::Rectangulo(215.5f, 14, 216.5f, 26)});
  e.Pintar(torre, Color{0.24f, 0.27f, 0.36f, 1});
  e.Pintar(Contorno({{206, 32}, {226, 32}, {224, 38}, {208, 38}}), Alfa(kCian, 0.9f));
  const Vector2 fuga(128, 88);
  e.Degradado(FranjaHaciaFuga(fuga, 144, -30, 286), 88, 144, {0.12f, 0.13f, 0.16f, 1}, {0.2f, 0.21f, 0.25f, 1});
  e.Pintar(Discontinua(fuga, 144, 2.5f, 8), Alfa(kBlanco, 0.85f));
  const F teclas = [](float x, float) { return std::fabs(x - 9 * std::floor(x / 9) - 4.5f) - 2.5f; };
  e.Pintar(Interseccion(Interseccion(teclas, FranjaHaciaFuga(fuga, 144, 10, 246, 0.8f, 0.94f)),
                        Lienzo::Resta(Lienzo::Rectangulo(0, 0, 256, 256), Lienzo::Rectangulo(118, 0, 138, 256))),
           Alfa(kBlanco, 0.8f));
  std::vector<Vector2> balizas;
  for (int i = 0; i < 7; ++i) {
    const float t = 1 / (1 + 0.7f * Fl(i));
    balizas.push_back({fuga.x - 158 * t, fuga.y + 56 * t});
    balizas.push_back({fuga.x + 158 * t, fuga.y + 56 * t});
  }
  std::vector<F> puntos;
  for (const Vector2& b : balizas) puntos.push_back(Lienzo::Circulo(b.x, b.y, 1.4f));
  const F luces = Unir(std::move(puntos));
  e.Pintar(Halo(luces, 5), Alfa(kAmbar, 0.4f));
  e.Pintar(luces, kAmbarClaro);
  e.Pintar(Avion({150, 40}, -14), Color{0.9f, 0.92f, 0.96f, 1});
  Luces(e, {{186, 30}, {138, 62}}, 1.3f, Color{1, 0.3f, 0.25f, 1});
}

// The class's colour round a scenario, on its own to be laid over each: a foot darkened
// toward the class's colour for the caption, the rim and a sash across the top-right corner.
Texture MarcoClase(int clase) {
  const ColorClase& c = kColoresClase[clase];
  Lienzo l(static_cast<int>(kAnchoEscena), static_cast<int>(kAltoEscena));
  const F recorte = RecorteEscena();
  DegradadoEntre(l, Interseccion(recorte, Lienzo::Rectangulo(0, 92, 256, 144)), 92, 144, Alfa(c.oscuro, 0),
                 Alfa(Tono(c.oscuro, kNegro, 0.5f), 0.55f));
  DegradadoEntre(l, Interseccion(recorte, Contorno({{204, 0}, {226, 0}, {256, 30}, {256, 52}})), 0, 52, c.claro,
                 c.oscuro);
  DegradadoEntre(l, Trazo(Engordar(recorte, -2.5f), 5), 0, 144, c.claro, c.oscuro);
  Pintar(l, Trazo(Engordar(recorte, -6), 1), Alfa(kBlanco, 0.35f));
  return l.Registrar(std::string("Menus/MarcoClase") + kLetrasClase[clase]);
}

using DibujoEscena = void (*)(Escena&);
constexpr struct {
  const char* nombre;
  DibujoEscena dibujo;
} kEscenarios[6] = {
    {"Ciudad", Ciudad},
    {"Puerto", Puerto},
    {"Industrial", ZonaIndustrial},
    {"CiudadEsqueleto", CiudadEsqueleto},
    {"DepositoContenedores", DepositoContenedores},
    {"Aeropuerto", Aeropuerto},
};

// `arriba` over `abajo`, straight alpha, as Lienzo paints; pictures of one size.
void Superponer(platform::TextureImage& abajo, const platform::TextureImage& arriba) {
  for (size_t i = 0; i < abajo.rgba.size(); i += 4) {
    if (arriba.rgba[i + 3] == 0) continue;
    const float a = arriba.rgba[i + 3] / 255.0f;
    const float b = abajo.rgba[i + 3] / 255.0f * (1 - a), salida = a + b;
    for (size_t c = 0; c < 3; ++c)
      abajo.rgba[i + c] = static_cast<uint8_t>((arriba.rgba[i + c] * a + abajo.rgba[i + c] * b) / salida + 0.5f);
    abajo.rgba[i + 3] = static_cast<uint8_t>(salida * 255 + 0.5f);
  }
}

// Each scene and each class frame is painted once (and kept under its own name); the
// pictures the menus show are the scenes with the frames laid over them.
std::array<std::array<Texture, 4>, 6> Escenarios() {
  std::array<std::shared_ptr<platform::TextureImage>, 4> marcos;
  for (int c = 0; c < 4; ++c) marcos[static_cast<size_t>(c)] = platform::TextureImage::Find(MarcoClase(c));
  std::array<std::array<Texture, 4>, 6> escenarios;
  for (int s = 0; s < 6; ++s) {
    Escena e;
    kEscenarios[s].dibujo(e);
    const std::string ruta = std::string("Menus/Escenario") + kEscenarios[s].nombre;
    const auto escena = platform::TextureImage::Find(e.Registrar(ruta));
    for (int c = 0; c < 4; ++c) {
      auto imagen = std::make_shared<platform::TextureImage>(*escena);
      Superponer(*imagen, *marcos[static_cast<size_t>(c)]);
      imagen->Changed();
      escenarios[static_cast<size_t>(s)][static_cast<size_t>(c)] =
          platform::TextureImage::Register(ruta + "_Clase" + kLetrasClase[c], std::move(imagen));
    }
  }
  return escenarios;
}

TexturasMenu Dibujar() {
  TexturasMenu t;
  t.fondo = Fondo();
  t.panel = Placa("Menus/Panel", 384, 256, 24, kPanel);
  t.panel_claro = Placa("Menus/PanelClaro", 512, 96, 16, kPanelClaro);
  t.boton = Placa("Menus/Boton", 512, 128, 34, kBotonAmbar);
  t.boton_secundario = Placa("Menus/BotonSecundario", 512, 128, 34, kBotonOscuro);
  t.boton_baldosa = Placa("Menus/BotonBaldosa", 256, 256, 32, kBotonOscuro);
  t.icono_desafios = Icono("Menus/IconoDesafios", BanderaCuadros());
  t.icono_modo_libre = Icono("Menus/IconoModoLibre", VolanteDeportivo());
  t.icono_salir = Icono("Menus/IconoSalir", Encendido());
  t.icono_logros = Icono("Menus/IconoLogros", Trofeo());
  t.icono_idioma = Icono("Menus/IconoIdioma", Globo());
  t.icono_atras = BotonCircular("Menus/IconoAtras", FlechaAtras());
  t.icono_menu_principal = BotonCircular("Menus/IconoMenuPrincipal", Casa());
  t.icono_piloto = Icono("Menus/IconoPiloto", Casco());
  t.icono_editar = Icono("Menus/IconoEditar", Lapiz());
  t.icono_creditos = TexturasHUD::DibujarMoneda("Menus/IconoCreditos", kLado);
  t.icono_fichas = Ficha();
  t.icono_estrella_barra = EstrellaOro("Menus/IconoEstrellaBarra", 128, false);
  t.icono_mejoras = Icono("Menus/IconoMejoras", Llave());
  t.icono_pintura = Icono("Menus/IconoPintura", Spray());
  t.iconos_mejoras = {Icono("Menus/IconoMejoraVelocidadMaxima", Velocimetro()),
                      Icono("Menus/IconoMejoraAceleracion", Chevrones()),
                      Icono("Menus/IconoMejoraAgarre", Neumatico()), Icono("Menus/IconoMejoraNitro", BotellaNitro())};
  t.icono_carroceria = Icono("Menus/IconoCarroceria", SiluetaCoche());
  t.icono_llanta = Icono("Menus/IconoLlanta", Llanta());
  t.flecha_panel = Icono("Menus/FlechaPanel", FlechaPanel());
  t.muestra_color = Muestra();
  t.emblema_crono = Cronometro();
  t.flecha_derecha = Chevron("Menus/FlechaDerecha", true);
  t.flecha_izquierda = Chevron("Menus/FlechaIzquierda", false);
  t.indicador_pagina = Indicador();
  t.estrella = EstrellaOro("Menus/Estrella", kLado, true);
  t.hueco_estrella = HuecoEstrella();
  t.candado = Candado();
  t.barra_superior = BarraSuperior();
  t.barra_piloto = BarraPiloto();
  t.borde_seleccion = Aro("Menus/BordeSeleccion", kAmbar, kAmbarOscuro, 7);
  t.resaltado = Aro("Menus/Resaltado", Color{0.9f, 1, 1, 1}, kCian, 5);
  t.tecla = Placa("Menus/Tecla", 128, 128, 18, kTecla);
  t.barra_fondo = BarraFondo();
  t.barra_base = Tira("Menus/BarraBase", 1, false);
  t.barra_mejora = Tira("Menus/BarraMejora", 0.8f, true);
  t.sombra_coche = SombraCoche();
  const F escudo = Memoria(Escudo(), kLado, kLado);
  for (int c = 0; c < 4; ++c)
    t.clase[static_cast<size_t>(c)] = Insignia(std::string("Menus/Clase") + kLetrasClase[c], kColoresClase[c], escudo);
  t.escenarios = Escenarios();
  return t;
}

}  // namespace

const TexturasMenu& TexturasMenu::Get() {
  static const TexturasMenu texturas = Dibujar();
  return texturas;
}
