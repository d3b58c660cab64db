/*
 * Turns a module's description into a template that can be copied into a scene. The first copy
 * runs CrearGeometria, where the ground, streets, zones, buildings, cranes and ramps add their
 * faces to one mesh per material and their collision shapes to a Geometria. Instanciar then makes
 * the scene objects of each copy from that Geometria, so copies share their drawn meshes and
 * differ only in objects and components. Colliders are grouped by tag ("Asfalto", "Muro",
 * "Tierra"), which keeps the kinds of surface apart. Positions are in the module's own space, with
 * a Vector2's y standing for z.
 */
#include "content/world/ConstructorModulo.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/world/EstilosEdificio.h"
#include "content/world/MallaCiudad.h"
#include "content/world/MaterialesCiudad.h"
#include "content/world/MundoGenerado.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "world/GestionadorElementosModuloCiudad.h"
#include "world/GestionadorItemsModuloCiudad.h"
#include "world/MoverTexturaMaterial.h"
#include "world/RedViariaModulo.h"
#include "world/RotorPivot.h"

using platform::Color;
using platform::Scene;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;
using namespace modulo;

namespace {

// The flat layers lie at different heights so that none flickers through another: asphalt at 0,
// plaza paving at 0.015, grass and dirt at 0.02, markings at 0.03. Keep that order when changing
// one of them.
constexpr float kAlturaAcera = 0.12f;
constexpr float kAlturaMarcas = 0.03f;
constexpr float kAlturaSueloBlando = 0.02f;  // grass and dirt stand this much above the asphalt
constexpr float kAlturaBordilloAgua = 0.6f;
constexpr Color kBlanco{0.95f, 0.95f, 0.92f, 1};
constexpr Color kNeutro{1, 1, 1, 1};

struct CajaColision {
  Vector3 centro, tamano;
  // In degrees, 0 meaning that the box's length runs along z. Only dirt streets set it.
  float rumbo = 0;  // turned about y (dirt stretches off the axes)
};

struct MallaDibujada {
  MaterialCiudad material;
  std::shared_ptr<platform::Mesh> malla;
};

struct MallaColision {
  std::vector<Vector3> vertices;
  std::vector<uint32_t> triangulos;

  // Vertices are not shared between triangles, so the indices just run on: the third triangle
  // added uses 6, 7 and 8.
  void Triangulo(Vector3 a, Vector3 b, Vector3 c) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    triangulos.insert(triangulos.end(), {base, base + 1, base + 2});
  }
  // The corners must go round the outline in order, because the quad is split along the diagonal
  // from a to c.
  void Cuadrilatero(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    Triangulo(a, b, c);
    Triangulo(a, c, d);
  }
};

struct GeometriaGrua {
  // Dibujar takes only x and z from here; the jib's height comes from alto.
  Vector3 pie;
  float alto;
  float velocidad;
  std::shared_ptr<platform::Mesh> pluma;
};

// Everything a module's copies share: built once, on the first copy.
struct Geometria {
  std::vector<CajaColision> suelo;   // "Asfalto"
  std::vector<CajaColision> muros;   // "Muro"
  std::vector<CajaColision> tierra;  // "Tierra"
  MallaColision tierra_malla;        // round grass and dirt, "Tierra"
  MallaColision rampas;              // "Asfalto"
  std::vector<MallaDibujada> mallas;
  std::vector<GeometriaGrua> gruas;
  std::vector<RedViariaModulo::Tramo> tramos;
};

Vector2 Desde(const Calle& c) { return {c.x0, c.z0}; }
Vector2 Hasta(const Calle& c) { return {c.x1, c.z1}; }

// How many road centre lines of the module end at each point: 3 or more is a junction.
class Grados {
 public:
  // Only ends are counted, so a street that runs straight through a crossing must be described as
  // two streets meeting there. Otherwise the point misses two of its counts and may not reach 3.
  explicit Grados(std::span<const Calle> calles) {
    for (const Calle& c : calles) {
      ++grados_[Clave(Desde(c))];
      ++grados_[Clave(Hasta(c))];
    }
  }
  int operator()(Vector2 p) const {
    auto it = grados_.find(Clave(p));
    return it == grados_.end() ? 0 : it->second;
  }

 private:
  // Rounds to tenths so that ends which differ by a rounding error still meet: 11.98 and 12.04
  // both give 120. Ends on either side of a rounding limit stay apart, as 12.04 and 12.06 do (120
  // and 121), so ends that meet should be written with the same numbers.
  static std::pair<long, long> Clave(Vector2 p) { return {std::lround(p.x * 10), std::lround(p.y * 10)}; }
  std::map<std::pair<long, long>, int> grados_;
};

// ---------------------------------------------------------------- roads

// Markings stop short of a junction to leave room for its zebra crossings.
constexpr float kDespejeCruce = kBordeCalle + 5;

// The bars are the picture of one quad per crossing.
void Cebreado(Vector2 nodo, Vector2 hacia, Vector2 normal, MallaCiudad& cebra) {
  // Thirteen steps less half a step make the strip 13 x 1.1 - 0.55 = 13.75 wide. Divided by the
  // step, that is 12.5 repeats of the picture across the street, so the strip stops halfway
  // through the last repeat.
  constexpr float kPaso = 1.1f, kBarras = 13;
  const float desde = -kBordeCalle + 1.25f - kPaso / 4, hasta = desde + kBarras * kPaso - kPaso / 2;
  auto punto = [&](float a_lo_largo, float a_traves) {
    const Vector2 p = nodo + hacia * a_lo_largo + normal * a_traves;
    return Vector3(p.x, kAlturaMarcas, p.y);
  };
  // The crossing covers 1 to 4 units beyond the junction's edge. kDespejeCruce is 5 beyond it,
  // which leaves one clear unit before the lines begin; change them together.
  const float cerca = kBordeCalle + 1, lejos = kBordeCalle + 4;
  cebra.Cara(punto(cerca, desde), punto(lejos, desde), punto(lejos, hasta), punto(cerca, hasta), {0, 1, 0}, kBlanco,
             {0, 0}, {(hasta - desde) / kPaso, 1});
}

void MarcasCalle(const Calle& c, const Grados& grado, MallaCiudad& marcas, MallaCiudad& cebra) {
  const Vector2 a = Desde(c), b = Hasta(c);
  // The two ends must differ, as the direction below is divided by this length.
  const float l = glm::length(b - a);
  const Vector2 d = (b - a) / l, n(-d.y, d.x);
  const bool cruce_a = grado(a) >= 3, cruce_b = grado(b) >= 3;
  const float inicio = cruce_a ? kDespejeCruce : 0, fin = l - (cruce_b ? kDespejeCruce : 0);
  if (cruce_a) Cebreado(a, d, n, cebra);
  // The direction is reversed at the far end because Cebreado measures from the junction into the
  // street.
  if (cruce_b) Cebreado(b, -d, n, cebra);
  // A short street between two junctions keeps its crossings but has no room left for lines.
  if (fin <= inicio) return;
  // Dashes are 3 long and start every 7, and one that would not fit whole is left out. With a
  // clear run from 0 to 20 they cover 1-4, 8-11 and 15-18; the next would start at 22.
  for (float s = inicio + 1; s + 3 <= fin; s += 7) {
    marcas.Franja(a + d * s, a + d * (s + 3), 0.2f, kAlturaMarcas, kBlanco, 1);
  }
  // Unbroken edge lines, their centres 0.6 in from each side of the street.
  for (float lado : {-1.0f, 1.0f}) {
    const Vector2 o = n * (lado * (c.ancho / 2 - 0.6f));
    marcas.Franja(a + d * inicio + o, a + d * fin + o, 0.15f, kAlturaMarcas, kBlanco, 1);
  }
}

// A dirt stretch: its own surface and a "Tierra" box over it, leaving junctions paved.
void CalleTierra(const Calle& c, const Grados& grado, MallasPorMaterial& mallas, Geometria& g) {
  Vector2 a = Desde(c), b = Hasta(c);
  const Vector2 d = glm::normalize(b - a);
  // The direction is worked out before the ends move, so trimming one end cannot affect the other.
  // A street between two junctions must be longer than twice kBordeCalle, or its ends would pass
  // each other.
  if (grado(a) >= 3) a += d * kBordeCalle;
  if (grado(b) >= 3) b -= d * kBordeCalle;
  mallas[MaterialCiudad::tierra].Franja(a, b, kAnchoCalle, kAlturaSueloBlando, kNeutro,
                                        MaterialesCiudad::Metros(MaterialCiudad::tierra));
  const Vector2 m = (a + b) * 0.5f;
  // The arguments are x first, then z, because the angle is measured from +z, where the box has
  // its length. A street towards +x gives 90 and one towards +z gives 0.
  const float rumbo = std::atan2(d.x, d.y) * platform::math::kRadToDeg;
  // The box is 0.1 thick and centred 0.05 below the surface, so its top is level with the drawn
  // dirt at 0.02. That puts it just above the asphalt's box, whose top is at 0, and something
  // coming from above meets "Tierra" first.
  g.tierra.push_back({{m.x, kAlturaSueloBlando - 0.05f, m.y}, {kAnchoCalle, 0.1f, glm::length(b - a)}, rumbo});
}

bool RampaEnCalle(const Rampa& r, const Calle& c) {
  const Vector2 a = Desde(c), b = Hasta(c), p(r.x, r.z);
  const Vector2 ab = b - a;
  // Clamping keeps the nearest point on the street itself. For a street from x = 0 to 100 and a
  // ramp at x = 110, z = 3, the distance is taken to the end at 100 and is about 10.4; the endless
  // line would give 3.
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t)) <= kBordeCalle;
}

void Calles(const DescripcionModulo& d, MallasPorMaterial& mallas, Geometria& g) {
  // Counted over all the streets before any is drawn, since each one's ends depend on its
  // neighbours.
  const Grados grado(d.calles);
  for (const Calle& c : d.calles) {
    bool rampa = false;
    for (const Rampa& r : d.rampas) rampa = rampa || RampaEnCalle(r, c);
    // Dirt streets are recorded too, before the branch below leaves the loop, so the road network
    // holds the whole module.
    g.tramos.push_back({{c.x0, 0, c.z0}, {c.x1, 0, c.z1}, c.ancho, c.superficie, rampa});
    if (c.superficie == TipoSuperficie::tierra) {
      CalleTierra(c, grado, mallas, g);
      continue;
    }
    // The asphalt itself is the module's ground: blocks, plazas and yards stand on it.
    MarcasCalle(c, grado, mallas[MaterialCiudad::marcas], mallas[MaterialCiudad::cebra]);
  }
}

// ---------------------------------------------------------------- ground zones

void SueloBlando(const Zona& z, MaterialCiudad material, MallasPorMaterial& mallas, Geometria& g) {
  const float metros = MaterialesCiudad::Metros(material);
  const Vector2 min(z.x0, z.z0), max(z.x1, z.z1);
  if (!z.circular) {
    mallas[material].Suelo(min, max, kAlturaSueloBlando, kNeutro, metros);
    // Same thickness and depth as a dirt street's box, so the two kinds of dirt are level where
    // they meet.
    g.tierra.push_back(
        {{(z.x0 + z.x1) / 2, kAlturaSueloBlando - 0.05f, (z.z0 + z.z1) / 2}, {z.x1 - z.x0, 0.1f, z.z1 - z.z0}});
    return;
  }
  const Vector2 centro = (min + max) * 0.5f;
  // The radius comes from the x extent alone, so a circular zone should be given as a square; its
  // z extent only helps to place the centre.
  const float radio = (z.x1 - z.x0) / 2;
  constexpr int kLados = 32;
  mallas[material].Disco(centro, radio, kAlturaSueloBlando, kNeutro, metros, kLados);
  // A box cannot follow a round edge, so the collision is a fan of triangles about the centre,
  // with as many sides as the drawn disc. The rim starts at +z and turns towards +x, 11.25 degrees
  // at a time.
  for (int k = 0; k < kLados; ++k) {
    const float a0 = 2 * platform::math::kPi * static_cast<float>(k) / kLados;
    const float a1 = 2 * platform::math::kPi * static_cast<float>(k + 1) / kLados;
    g.tierra_malla.Triangulo({centro.x, kAlturaSueloBlando, centro.y},
                             {centro.x + radio * std::sin(a0), kAlturaSueloBlando, centro.y + radio * std::cos(a0)},
                             {centro.x + radio * std::sin(a1), kAlturaSueloBlando, centro.y + radio * std::cos(a1)});
  }
}

void Aparcamiento(const Zona& z, MallaCiudad& marcas) {
  // From here on l runs along the longer side and a across it, and punto turns the pair back into
  // x and z. One loop thus serves lots lying either way.
  const bool largo_x = z.x1 - z.x0 >= z.z1 - z.z0;
  const float l0 = largo_x ? z.x0 : z.z0, l1 = largo_x ? z.x1 : z.z1;
  const float a0 = largo_x ? z.z0 : z.x0, a1 = largo_x ? z.z1 : z.x1;
  auto punto = [&](float l, float a) { return largo_x ? Vector2(l, a) : Vector2(a, l); };
  // Each pass paints one line in the row along either long edge. A lot 20 long gets lines at 1,
  // 3.6 and so on up to 16.6, seven per row. The lines reach 5.5 in from both edges, so the rows
  // stay apart only if the lot is more than 11 deep.
  for (float l = l0 + 1; l <= l1 - 1; l += 2.6f) {
    marcas.Franja(punto(l, a0 + 0.5f), punto(l, a0 + 5.5f), 0.12f, kAlturaMarcas, kBlanco, 1);
    marcas.Franja(punto(l, a1 - 5.5f), punto(l, a1 - 0.5f), 0.12f, kAlturaMarcas, kBlanco, 1);
  }
}

// A pool behind a low concrete rim; the rim is a wall, the water is a scrolling surface.
void Agua(const Zona& z, MallasPorMaterial& mallas, Geometria& g) {
  constexpr float kGrosor = 0.5f;
  const Vector2 metros(MaterialesCiudad::Metros(MaterialCiudad::hormigon));
  // The first two sides run the full width and the other two fit between them, so the corners are
  // not built twice.
  const Vector3 bordes[4][2] = {
      {{z.x0, 0, z.z0}, {z.x1, kAlturaBordilloAgua, z.z0 + kGrosor}},
      {{z.x0, 0, z.z1 - kGrosor}, {z.x1, kAlturaBordilloAgua, z.z1}},
      {{z.x0, 0, z.z0 + kGrosor}, {z.x0 + kGrosor, kAlturaBordilloAgua, z.z1 - kGrosor}},
      {{z.x1 - kGrosor, 0, z.z0 + kGrosor}, {z.x1, kAlturaBordilloAgua, z.z1 - kGrosor}},
  };
  for (const auto& b : bordes) {
    mallas[MaterialCiudad::hormigon].Caja(b[0], b[1], kNeutro, metros);
    // Centre and size follow from the same two corners that were drawn, so wall and picture cannot
    // drift apart.
    g.muros.push_back({(b[0] + b[1]) * 0.5f, b[1] - b[0]});
  }
  // The surface fits inside the rim and lies 0.2 below its top, at 0.4.
  mallas[MaterialCiudad::agua].Suelo({z.x0 + kGrosor, z.z0 + kGrosor}, {z.x1 - kGrosor, z.z1 - kGrosor},
                                     kAlturaBordilloAgua - 0.2f, kNeutro,
                                     MaterialesCiudad::Metros(MaterialCiudad::agua));
}

void Zonas(const DescripcionModulo& d, MallasPorMaterial& mallas, Geometria& g) {
  const float metros_acera = MaterialesCiudad::Metros(MaterialCiudad::acera);
  for (const Zona& z : d.zonas) {
    switch (z.suelo) {
      case Suelo::acera:
        // Pavement and plaza are only drawn: they add no collision of their own, and the ground's
        // box below them stays the one that counts.
        mallas[MaterialCiudad::acera].Caja({z.x0, 0, z.z0}, {z.x1, kAlturaAcera, z.z1}, kNeutro,
                                           {metros_acera, metros_acera}, false);
        break;
      case Suelo::plaza:
        mallas[MaterialCiudad::acera].Suelo({z.x0, z.z0}, {z.x1, z.z1}, 0.015f, kNeutro, metros_acera);
        break;
      case Suelo::parque: SueloBlando(z, MaterialCiudad::cesped, mallas, g); break;
      case Suelo::tierra: SueloBlando(z, MaterialCiudad::tierra, mallas, g); break;
      case Suelo::aparcamiento: Aparcamiento(z, mallas[MaterialCiudad::marcas]); break;
      case Suelo::agua: Agua(z, mallas, g); break;
    }
  }
}

void Terreno(const DescripcionModulo& d, MallasPorMaterial& mallas, Geometria& g) {
  // The ground of a module that describes none: the full square. Terreno reads only the corners,
  // so the zone's type has no effect here. The array is static because the span below merely
  // points at it.
  static constexpr Zona kCuadrado[] = {{-kMitad, -kMitad, kMitad, kMitad, Suelo::plaza}};
  const std::span<const Zona> terreno = d.terreno.empty() ? std::span<const Zona>(kCuadrado) : d.terreno;
  for (const Zona& z : terreno) {
    mallas[MaterialCiudad::asfalto].Suelo({z.x0, z.z0}, {z.x1, z.z1}, 0, kNeutro,
                                          MaterialesCiudad::Metros(MaterialCiudad::asfalto));
    // A centimetre of overlap with the neighbour's ground, so no ray slips down the seam.
    constexpr float kSolape = 0.02f;
    // The box is 1 thick with its top at 0, level with the drawn asphalt. It reaches 0.01 past the
    // drawn ground on each side.
    g.suelo.push_back(
        {{(z.x0 + z.x1) / 2, -0.5f, (z.z0 + z.z1) / 2}, {z.x1 - z.x0 + kSolape, 1, z.z1 - z.z0 + kSolape}});
  }
}

// ---------------------------------------------------------------- buildings, trees, cranes

void Edificios(const DescripcionModulo& d, MallasPorMaterial& mallas, Geometria& g) {
  for (const Edificio& e : d.edificios) {
    EstilosEdificio::Construir(e, mallas);
    // The wall can be taller than the building that is drawn, never lower: a height of 3 with a
    // collision height of 10 gives a box from 0 to 10.
    const float alto = std::max(e.alto, e.alto_colision);
    g.muros.push_back({{(e.x0 + e.x1) / 2, alto / 2, (e.z0 + e.z1) / 2}, {e.x1 - e.x0, alto, e.z1 - e.z0}});
  }
  // Counts the trees in list order, so inserting one shifts the number passed on for those after
  // it.
  int variante = 0;
  for (const Arbol& a : d.arboles) {
    EstilosEdificio::Arbol({a.x, a.z}, variante++, mallas);
    // A post 0.6 wide from the ground up to 3.2, the same for all the variants.
    g.muros.push_back({{a.x, 1.6f, a.z}, {0.6f, 3.2f, 0.6f}});
  }
}

std::shared_ptr<platform::Mesh> MallaPluma(const Grua& grua) {
  MallaCiudad pluma("Pluma", -std::numeric_limits<float>::infinity());
  const Color amarillo{0.95f, 0.72f, 0.10f, 1};
  // Built about the point where the jib turns, the top of the mast, with the long arm towards +z.
  // The short arm behind is 0.3 of that length and carries the weight at its end: for an arm of 40
  // it reaches -12, and the weight fills -12 to -9.
  pluma.Caja({-0.7f, 0, -0.7f}, {0.7f, 1.6f, grua.pluma}, amarillo, {1, 1});
  pluma.Caja({-0.6f, 0, -grua.pluma * 0.3f}, {0.6f, 1.2f, -0.7f}, amarillo, {1, 1});
  pluma.Caja({-1.4f, -2.5f, -grua.pluma * 0.3f}, {1.4f, 0, -grua.pluma * 0.3f + 3}, {0.5f, 0.5f, 0.5f, 1}, {1, 1});
  pluma.Caja({-0.9f, -2.2f, 0.8f}, {0.9f, 0, 2.6f}, {0.85f, 0.85f, 0.80f, 1}, {1, 1});
  pluma.Caja({-0.8f, 1.6f, -0.8f}, {0.8f, 6, 0.8f}, amarillo, {1, 1});
  return pluma.Terminar();
}

void Gruas(const DescripcionModulo& d, MallasPorMaterial& mallas, Geometria& g) {
  const Color amarillo{0.95f, 0.72f, 0.10f, 1};
  for (const Grua& grua : d.gruas) {
    // Mast and footing never move, so they join the module's merged meshes. The jib turns and
    // needs a mesh of its own.
    mallas[MaterialCiudad::metal].Caja({grua.x - 1, 0, grua.z - 1}, {grua.x + 1, grua.alto, grua.z + 1}, amarillo,
                                       {1, 1});
    mallas[MaterialCiudad::hormigon].Caja({grua.x - 2.5f, 0, grua.z - 2.5f}, {grua.x + 2.5f, 1, grua.z + 2.5f}, kNeutro,
                                          {4, 4});
    // One box for the mast and a wide, low one for the footing; the jib overhead has no collision.
    g.muros.push_back({{grua.x, grua.alto / 2, grua.z}, {2, grua.alto, 2}});
    g.muros.push_back({{grua.x, 0.5f, grua.z}, {5, 1, 5}});
    g.gruas.push_back({{grua.x, grua.alto, grua.z}, grua.alto, grua.velocidad, MallaPluma(grua)});
  }
}

// ---------------------------------------------------------------- ramps

// The hump's profile along its length: (distance from the middle, height).
std::vector<Vector2> PerfilRampa() {
  constexpr int kPasos = 10;
  const float angulo = kAnguloRampa * platform::math::kDegToRad;
  // Half the hump's length: the horizontal run of one arc plus half the flat top.
  const float mitad = kRadioRampa * std::sin(angulo) + kMesetaRampa / 2;
  std::vector<Vector2> subida;
  for (int i = 0; i <= kPasos; ++i) {
    const float fi = angulo * static_cast<float>(i) / kPasos;
    // An arc that starts level with the road and steepens up to kAnguloRampa, so a wheel meets no
    // step at the foot. At i = 0 this gives the point (-mitad, 0); at the last step x is minus
    // half the flat top.
    subida.emplace_back(-mitad + kRadioRampa * std::sin(fi), kRadioRampa * (1 - std::cos(fi)));
  }
  std::vector<Vector2> perfil = subida;
  // The way down is the way up mirrored and read backwards, which keeps x rising. The two middle
  // points have the same height, and the stretch between them is the flat top. It must have some
  // length, because Rampas normalises a vector from each stretch.
  for (auto it = subida.rbegin(); it != subida.rend(); ++it) perfil.emplace_back(-it->x, it->y);
  return perfil;
}

void Rampas(const DescripcionModulo& d, MallasPorMaterial& mallas, Geometria& g) {
  const std::vector<Vector2> perfil = PerfilRampa();
  const float w = kAnchoRampa / 2, metros = MaterialesCiudad::Metros(MaterialCiudad::rampa);
  MallaCiudad& malla = mallas[MaterialCiudad::rampa];
  for (const Rampa& r : d.rampas) {
    // Along z, or turned a quarter to run along x.
    auto punto = [&](float lado, float y, float s) {
      // A true quarter turn, not a swap of axes: a swap would mirror the ramp and reverse the
      // order of its corners. The two directions below must follow the same turn.
      return r.a_lo_largo_x ? Vector3(r.x + s, y, r.z - lado) : Vector3(r.x + lado, y, r.z + s);
    };
    const Vector3 derecha = r.a_lo_largo_x ? Vector3(0, 0, -1) : Vector3(1, 0, 0);
    const Vector3 adelante = r.a_lo_largo_x ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
    for (size_t k = 0; k + 1 < perfil.size(); ++k) {
      const Vector2 p = perfil[k], q = perfil[k + 1];
      // The stretch's direction turned upright: a rise of 1 over a run of 2 gives 2 up and 1 back
      // against the climb. A flat stretch points straight up.
      const Vector3 normal = glm::normalize(Vector3(0, 1, 0) * (q.x - p.x) - adelante * (q.y - p.y));
      const Vector3 a = punto(-w, p.y, p.x), b = punto(-w, q.y, q.x), c = punto(w, q.y, q.x), e = punto(w, p.y, p.x);
      // The texture's v comes from the distance along the ramp, so the picture runs on from one
      // strip to the next.
      malla.Cara(a, b, c, e, normal, kNeutro, {0, p.x / metros}, {kAnchoRampa / metros, q.x / metros});
      g.rampas.Cuadrilatero(a, b, c, e);
      // Side walls from the ground up to the profile. The ends need none, as the profile begins
      // and finishes at height 0.
      for (float lado : {-w, w}) {
        const Vector3 s0 = punto(lado, 0, p.x), s1 = punto(lado, p.y, p.x), s2 = punto(lado, q.y, q.x),
                      s3 = punto(lado, 0, q.x);
        malla.Cara(s0, s1, s2, s3, derecha * (lado > 0 ? 1.0f : -1.0f), {0.55f, 0.55f, 0.55f, 1}, MallaCiudad::kUVLiso,
                   MallaCiudad::kUVLiso);
        g.rampas.Cuadrilatero(s0, s1, s2, s3);
      }
    }
  }
}

// ---------------------------------------------------------------- the template

std::shared_ptr<Geometria> CrearGeometria(const std::string& nombre, const DescripcionModulo& d) {
  auto g = std::make_shared<Geometria>();
  MallasPorMaterial mallas(nombre);
  Terreno(d, mallas, *g);
  Calles(d, mallas, *g);
  Zonas(d, mallas, *g);
  Edificios(d, mallas, *g);
  Gruas(d, mallas, *g);
  Rampas(d, mallas, *g);
  // Must come last: the steps above share these meshes, and several of them add to the same
  // material.
  mallas.Terminar([&](MaterialCiudad m, std::shared_ptr<platform::Mesh> malla) { g->mallas.push_back({m, malla}); });
  return g;
}

SceneObject* Hijo(Scene& scene, SceneObject* padre, const std::string& nombre, const char* etiqueta = nullptr) {
  SceneObject* hijo = scene.CreateObject(nombre, padre);
  if (etiqueta) hijo->SetTag(etiqueta);
  return hijo;
}

void Cajas(SceneObject* objeto, const std::vector<CajaColision>& cajas) {
  // Leaves rumbo aside, which is right for ground and walls because their boxes are all built
  // along the axes.
  for (const CajaColision& c : cajas) objeto->AddComponent<platform::BoxCollider>(c.tamano, c.centro);
}

// Boxes off the axes need objects of their own, turned.
void CajasTierra(Scene& scene, SceneObject* tierra, const std::vector<CajaColision>& cajas) {
  int n = 0;
  for (const CajaColision& c : cajas) {
    // Only a heading of exactly 0 can stay on the shared object, as a collider here takes a size
    // and a centre but no turn. A street along x has a heading of 90 and goes the other way.
    if (c.rumbo == 0) {
      tierra->AddComponent<platform::BoxCollider>(c.tamano, c.centro);
      continue;
    }
    // The tag is repeated because the collider now sits on this child and not on the tagged
    // parent.
    SceneObject* tramo = Hijo(scene, tierra, "TramoTierra_" + std::to_string(n++), "Tierra");
    tramo->transform().SetLocalPosition(c.centro);
    tramo->transform().SetLocalEulerAngles({0, c.rumbo, 0});
    // No centre is given, since the object itself has been moved there; adding it would shift the
    // box twice.
    tramo->AddComponent<platform::BoxCollider>(c.tamano);
  }
}

void Dibujar(Scene& scene, SceneObject* raiz, const Geometria& g) {
  for (const MallaDibujada& m : g.mallas) {
    const auto& material = MaterialesCiudad::Get(m.material);
    SceneObject* objeto = Hijo(scene, raiz, "Malla_" + material->name);
    objeto->AddComponent<platform::MeshRenderer>(m.malla, material, true);
    // The mover gets the same material that the renderer was given, so that what it moves is what
    // is drawn.
    if (m.material == MaterialCiudad::agua) objeto->AddComponent<MoverTexturaMaterial>()->mat = material;
  }
  int n = 0;
  for (const GeometriaGrua& grua : g.gruas) {
    SceneObject* pie = Hijo(scene, raiz, "Grua_" + std::to_string(n++));
    // The foot stays on the ground and the jib hangs from it, raised by the mast's height. The
    // foot is also the rotor's pivot, being on the mast's axis straight below the jib.
    pie->transform().SetLocalPosition({grua.pie.x, 0, grua.pie.z});
    SceneObject* pluma = Hijo(scene, pie, "Pluma");
    pluma->transform().SetLocalPosition({0, grua.alto, 0});
    pluma->AddComponent<platform::MeshRenderer>(grua.pluma, MaterialesCiudad::Get(MaterialCiudad::metal));
    auto* rotor = pluma->AddComponent<RotorPivot>();
    rotor->pivot = pie;
    rotor->velocidad_rotacion = grua.velocidad;
  }
}

void Colisiones(Scene& scene, SceneObject* raiz, const Geometria& g) {
  // Needs no test for empty, because Terreno adds at least the default square.
  Cajas(Hijo(scene, raiz, "Suelo", "Asfalto"), g.suelo);
  if (!g.muros.empty()) Cajas(Hijo(scene, raiz, "Muros", "Muro"), g.muros);
  if (!g.tierra.empty() || !g.tierra_malla.vertices.empty()) {
    SceneObject* tierra = Hijo(scene, raiz, "Tierra", "Tierra");
    CajasTierra(scene, tierra, g.tierra);
    if (!g.tierra_malla.vertices.empty()) {
      tierra->AddComponent<platform::MeshCollider>(g.tierra_malla.vertices, g.tierra_malla.triangulos);
    }
  }
  if (!g.rampas.vertices.empty()) {
    // Tagged like the ground, so a ramp counts as asphalt to whatever reads the tag.
    Hijo(scene, raiz, "Rampas", "Asfalto")
        ->AddComponent<platform::MeshCollider>(g.rampas.vertices, g.rampas.triangulos);
  }
}

void Items(Scene& scene, SceneObject* raiz, const DescripcionModulo& d) {
  if (d.items.empty()) return;
  SceneObject* puntos = Hijo(scene, raiz, "PuntosItems");
  auto* items = raiz->AddComponent<GestionadorItemsModuloCiudad>();
  items->prefab_item_creditos = MundoGenerado::kItemCreditos;
  items->prefab_item_fichas = MundoGenerado::kItemFichas;
  for (size_t i = 0; i < d.items.size(); ++i) {
    const Punto& p = d.items[i];
    SceneObject* punto = Hijo(scene, puntos, "Punto_" + std::to_string(i));
    // A height of 0 or less means "not given" and falls back to kAlturaItems, so an item cannot be
    // placed exactly on the ground this way.
    punto->transform().SetLocalPosition({p.x, p.y > 0 ? p.y : kAlturaItems, p.z});
    items->array_puntos.push_back(&punto->transform());
  }
}

SceneObject* Instanciar(Scene& scene, const std::string& nombre, const std::string& ruta_puntos,
                        const DescripcionModulo& d, const Geometria& g) {
  SceneObject* raiz = scene.CreateObject(nombre);
  // The stretches are in the module's own coordinates, the same for all its copies.
  raiz->AddComponent<RedViariaModulo>()->tramos = g.tramos;
  Dibujar(scene, raiz, g);
  Colisiones(scene, raiz, g);
  Items(scene, raiz, d);
  if (d.mobiliario)
    raiz->AddComponent<GestionadorElementosModuloCiudad>()->prefab_puntos_instanciar_elementos = ruta_puntos;
  return raiz;
}

void RegistrarPuntos(const std::string& ruta, const std::string& nombre, const PuntosMobiliario& p) {
  // The name is copied but the points are held by reference, so they must live as long as the
  // template can be used.
  platform::Resources::RegisterTemplate(ruta, [nombre, &p](Scene& scene) {
    SceneObject* raiz = scene.CreateObject("PuntosElementos_" + nombre);
    auto grupo = [&](const char* nombre_grupo, std::span<const Punto> puntos) {
      // The group is created even when it has no points, so the three names are there in every
      // copy.
      SceneObject* g = Hijo(scene, raiz, nombre_grupo);
      for (size_t i = 0; i < puntos.size(); ++i) {
        SceneObject* punto = Hijo(scene, g, "Punto_" + std::to_string(i));
        punto->transform().SetLocalPosition({puntos[i].x, 0, puntos[i].z});
        punto->transform().SetLocalEulerAngles({0, puntos[i].rumbo, 0});
      }
    };
    grupo("Semaforos", p.semaforos);
    grupo("Senales", p.senales);
    grupo("Farolas", p.farolas);
    return raiz;
  });
}

}  // namespace

void ConstructorModulo::Registrar(const std::string& ruta, const std::string& nombre, const std::string& ruta_puntos,
                                  const DescripcionModulo& descripcion) {
  // A pointer to a pointer: the inner one is empty until the first copy is made. Copies of the
  // function below share the outer one, so geometry built through one of them is seen by all.
  auto geometria = std::make_shared<std::shared_ptr<Geometria>>();
  // The description is captured by reference and read again for each copy, so it must outlive the
  // template.
  platform::Resources::RegisterTemplate(ruta, [nombre, ruta_puntos, &descripcion, geometria](Scene& scene) {
    // Built on first use, so registering a module that is never placed costs no meshes.
    if (!*geometria) *geometria = CrearGeometria(nombre, descripcion);
    return Instanciar(scene, nombre, ruta_puntos, descripcion, **geometria);
  });
  // Registered apart from the module, which knows its furniture points only by this path.
  if (descripcion.mobiliario) RegistrarPuntos(ruta_puntos, nombre, *descripcion.mobiliario);
}
