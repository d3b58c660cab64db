/*
 * Builds the visible cars from boxes, wedges, cylinders and discs, sized in metres by a car's
 * measurements and a style row found by class and car number. The body functions add pieces to one
 * set of meshes, one per material, which then become child objects of the car; wheels and rear
 * lamps are built by separate calls on objects the caller supplies. The body's space has y up from
 * the ground, z toward the nose and its origin midway along the car. Paint, rim and tyre materials
 * are registered per model, so later calls can share them.
 */
#include "content/ModelosCoches.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureImage.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

using platform::Color;
using platform::Mesh;
using platform::MeshBuilder;
using platform::SceneObject;
using platform::Vector3;

namespace {

enum class Aleron { ninguno, labio, ala };

// Shares are of the car's length (L), width (W) or the height above the ground clearance.
struct Estilo {
  int clase, coche;
  Color pintura, llanta;
  float caja;           // lower body, share of the height
  float cabina_largo;   // glasshouse length, share of L
  // Row 1, 0 on a car 4 m long: the glasshouse is 2 m long, centred at z = -0.36, so it runs from
  // -1.36 to 0.64 and leaves 1.36 m of bonnet.
  float cabina_z;       // its centre, share of L (negative = toward the tail)
  float cabina_ancho;   // share of W
  // A horizontal run, not a length along the glass, added in front of the glasshouse box.
  float parabrisas;     // windscreen slope length, m
  float luneta;         // rear window slope length, m
  float capo;           // bonnet rise toward the windscreen, m
  Aleron aleron;
  float altura_aleron;  // wing above the boot, m
  int radios;           // rim spokes
  bool baca;            // roof rack, bull bar and spare wheel
};

// The first row doubles as the style of any pair not listed, so putting another row on top changes
// how unknown cars look.
constexpr Estilo kEstilos[] = {
    // clase coche pintura                  llanta                    caja  cab_l cab_z  cab_w parab lunet capo  aleron          alt   radios baca
    {1, 0, {0.85f, 0.10f, 0.08f, 1}, {0.78f, 0.78f, 0.80f, 1}, 0.50f, 0.50f, -0.09f, 0.86f, 0.45f, 0.18f, 0.06f, Aleron::labio, 0.00f, 5, false},
    {1, 1, {0.98f, 0.82f, 0.12f, 1}, {0.20f, 0.20f, 0.22f, 1}, 0.48f, 0.42f, -0.02f, 0.86f, 0.50f, 0.45f, 0.08f, Aleron::ninguno, 0.00f, 6, false},
    {1, 2, {0.12f, 0.55f, 0.85f, 1}, {0.80f, 0.80f, 0.82f, 1}, 0.50f, 0.46f, -0.04f, 0.84f, 0.50f, 0.35f, 0.07f, Aleron::labio, 0.00f, 8, false},
    {1, 3, {0.95f, 0.95f, 0.93f, 1}, {0.15f, 0.15f, 0.16f, 1}, 0.52f, 0.54f, -0.10f, 0.88f, 0.40f, 0.12f, 0.05f, Aleron::ninguno, 0.00f, 4, false},
    {1, 4, {0.20f, 0.62f, 0.30f, 1}, {0.75f, 0.75f, 0.78f, 1}, 0.47f, 0.40f, 0.00f, 0.84f, 0.55f, 0.50f, 0.09f, Aleron::ala, 0.18f, 5, false},
    {1, 5, {0.95f, 0.45f, 0.08f, 1}, {0.82f, 0.82f, 0.84f, 1}, 0.50f, 0.48f, -0.07f, 0.86f, 0.48f, 0.22f, 0.07f, Aleron::ala, 0.12f, 6, false},
    {2, 0, {0.08f, 0.25f, 0.80f, 1}, {0.80f, 0.80f, 0.82f, 1}, 0.58f, 0.34f, -0.06f, 0.80f, 0.70f, 0.65f, 0.10f, Aleron::ala, 0.22f, 5, false},
    {2, 1, {0.85f, 0.05f, 0.10f, 1}, {0.18f, 0.18f, 0.20f, 1}, 0.56f, 0.32f, -0.08f, 0.78f, 0.75f, 0.70f, 0.12f, Aleron::labio, 0.00f, 10, false},
    {2, 2, {0.12f, 0.12f, 0.14f, 1}, {0.85f, 0.70f, 0.25f, 1}, 0.58f, 0.36f, -0.05f, 0.80f, 0.70f, 0.60f, 0.10f, Aleron::ala, 0.28f, 6, false},
    {2, 3, {0.95f, 0.95f, 0.95f, 1}, {0.20f, 0.20f, 0.22f, 1}, 0.57f, 0.35f, -0.06f, 0.80f, 0.72f, 0.62f, 0.11f, Aleron::ala, 0.20f, 5, false},
    {2, 4, {0.10f, 0.70f, 0.75f, 1}, {0.80f, 0.80f, 0.82f, 1}, 0.56f, 0.33f, -0.07f, 0.78f, 0.75f, 0.68f, 0.12f, Aleron::labio, 0.00f, 7, false},
    {2, 5, {0.98f, 0.75f, 0.05f, 1}, {0.12f, 0.12f, 0.13f, 1}, 0.58f, 0.34f, -0.06f, 0.80f, 0.70f, 0.66f, 0.10f, Aleron::ala, 0.25f, 5, false},
    {3, 0, {0.90f, 0.20f, 0.02f, 1}, {0.15f, 0.15f, 0.16f, 1}, 0.62f, 0.28f, -0.02f, 0.70f, 0.85f, 0.80f, 0.14f, Aleron::ala, 0.30f, 10, false},
    {3, 1, {0.55f, 0.85f, 0.10f, 1}, {0.20f, 0.20f, 0.22f, 1}, 0.64f, 0.26f, 0.00f, 0.68f, 0.90f, 0.85f, 0.16f, Aleron::ala, 0.34f, 5, false},
    {4, 0, {0.30f, 0.42f, 0.22f, 1}, {0.30f, 0.30f, 0.32f, 1}, 0.50f, 0.58f, -0.10f, 0.90f, 0.30f, 0.06f, 0.04f, Aleron::ninguno, 0.00f, 6, true},
    {4, 1, {0.80f, 0.60f, 0.35f, 1}, {0.15f, 0.15f, 0.16f, 1}, 0.52f, 0.54f, -0.12f, 0.90f, 0.30f, 0.06f, 0.04f, Aleron::ninguno, 0.00f, 5, true},
};

constexpr Color kCristal{0.07f, 0.09f, 0.12f, 1};
constexpr Color kMoldura{0.09f, 0.09f, 0.10f, 1};
constexpr Color kCromado{0.70f, 0.70f, 0.72f, 1};
constexpr Color kMatricula{0.92f, 0.92f, 0.88f, 1};
constexpr Color kPiloto{0.55f, 0.03f, 0.03f, 1};  // tail lamp, unlit by its own bulb
constexpr Color kFaro{0.95f, 0.95f, 0.88f, 1};
constexpr Color kFreno{1.0f, 0.12f, 0.10f, 1};
constexpr Color kMarchaAtras{1.0f, 1.0f, 0.96f, 1};
constexpr Color kFlanco{0.06f, 0.06f, 0.06f, 1};  // tyre sidewall
// Taken off the glasshouse's height in CajaYCabina, so that the top of the panel comes out at
// exactly `alto`.
constexpr float kTecho = 0.06f;                   // roof panel thickness

const Estilo& EstiloDe(int clase, int coche) {
  for (const Estilo& e : kEstilos) {
    if (e.clase == clase && e.coche == coche) return e;
  }
  return kEstilos[0];
}

// The matrix on the right acts first: the piece turns about its own centre, then moves to p.
// Angles are in degrees.
glm::mat4 En(Vector3 p, Vector3 giro = Vector3(0)) {
  return glm::translate(glm::mat4(1), p) * glm::mat4_cast(platform::math::Euler(giro));
}

// One mesh per material, filled piece by piece.
struct Piezas {
  Mesh pintura, cristal, moldura, piloto, faro;

  void Caja(Mesh& m, Vector3 centro, Vector3 tam, Color tinte = Color{1, 1, 1, 1}) {
    m.Append(*MeshBuilder::Box(tam), En(centro), tinte);
  }
};

// A new, unregistered material, so changing it affects just the object it was made for. With `luz`
// it keeps its colour whatever the scene's lighting.
std::shared_ptr<platform::Material> Material(const std::string& nombre, Color color, bool luz = false) {
  auto m = std::make_shared<platform::Material>(nombre, color);
  if (luz) m->shading = platform::Material::Shading::unlit;
  return m;
}

void Mostrar(platform::Scene& scene, SceneObject* padre, const char* nombre, Mesh& malla,
             std::shared_ptr<platform::Material> material) {
  // A mesh that nothing was added to gets no object, so a child of that name is not guaranteed.
  if (malla.positions.empty()) return;
  // The renderer needs its own copy: the caller's mesh is a local that dies when the building
  // function returns.
  auto compartida = std::make_shared<Mesh>(malla);
  compartida->name = nombre;
  compartida->Changed();
  scene.CreateObject(nombre, padre)->AddComponent<platform::MeshRenderer>(compartida, std::move(material));
}

// Visual body width: the tyres stand a little proud of the flanks.
float AnchoVisual(const MedidasCoche& m) { return std::fmin(m.ancho, m.via); }

// Leaves out the clearance below: a car 1.4 m tall with 0.2 m of clearance and `caja` 0.5 gives
// 0.6 m, so the glasshouse starts at 0.8 m.
float AltoCaja(const MedidasCoche& m, const Estilo& e) { return (m.alto - m.altura_libre) * e.caja; }

// Shared by the fixed lamps in Parachoques and the lit ones in Lamparas, which must be at one
// height to coincide.
float AlturaPilotos(const MedidasCoche& m, const Estilo& e) { return m.altura_libre + AltoCaja(m, e) * 0.72f; }

void CajaYCabina(Piezas& p, const MedidasCoche& m, const Estilo& e) {
  const float w = AnchoVisual(m), hb = AltoCaja(m, e), base = m.altura_libre + hb;
  p.Caja(p.pintura, {0, m.altura_libre + hb / 2, 0}, {w, hb, m.largo});
  const float cw = w * e.cabina_ancho, cl = m.largo * e.cabina_largo, cz = m.largo * e.cabina_z;
  // What is left between the lower body and the roof panel: 1.4 - 0.8 - 0.06 = 0.54 m for that 1.4
  // m car. The measurements must keep it above zero.
  const float hc = m.alto - base - kTecho;
  p.Caja(p.cristal, {0, base + hc / 2, cz}, {cw, hc, cl});
  p.Caja(p.pintura, {0, base + hc + kTecho / 2, cz}, {cw + 0.02f, kTecho, cl + 0.04f});
  // Pillars at the four corners and the middle, so the glass reads as windows.
  for (float lado : {-1.0f, 1.0f}) {
    for (float z : {cz - cl / 2 + 0.04f, cz, cz + cl / 2 - 0.04f}) {
      // Centred 5 mm outside the glass and 2 cm thick, a pillar stands 1.5 cm proud of it; faces
      // in the same plane would flicker.
      p.Caja(p.pintura, {lado * (cw / 2 + 0.005f), base + hc / 2, z}, {0.02f, hc, 0.08f});
    }
  }
  const float frente = cz + cl / 2, cola = cz - cl / 2;
  // The half turn puts the wedge's high end at the windscreen, so the bonnet falls toward the
  // nose.
  p.pintura.Append(*MeshBuilder::Wedge({w * 0.98f, e.capo, m.largo / 2 - frente}),
                   En({0, base + e.capo / 2, (frente + m.largo / 2) / 2}, {0, 180, 0}));
  p.cristal.Append(*MeshBuilder::Wedge({cw, hc, e.parabrisas}), En({0, base + hc / 2, frente + e.parabrisas / 2}, {0, 180, 0}));
  p.cristal.Append(*MeshBuilder::Wedge({cw, hc, e.luneta}), En({0, base + hc / 2, cola - e.luneta / 2}));
}

void Parachoques(Piezas& p, const MedidasCoche& m, const Estilo& e) {
  const float w = AnchoVisual(m), alto = m.todoterreno ? 0.28f : 0.20f;
  for (float lado : {-1.0f, 1.0f}) {
    // Reaches from 3 cm inside the body to 11 cm beyond it, so no gap shows; the two bumpers add
    // 22 cm to the drawn length.
    p.Caja(p.moldura, {0, m.altura_libre + alto / 2 - 0.02f, lado * (m.largo / 2 + 0.04f)}, {w - 0.04f, alto, 0.14f});
  }
  // Sills between the wheels.
  for (float lado : {-1.0f, 1.0f}) {
    // Ends 5 cm short of each tyre: a 2.5 m wheelbase with wheels of 0.3 m radius gives 2.5 - 0.6
    // - 0.1 = 1.8 m.
    p.Caja(p.moldura, {lado * (w / 2 + 0.01f), m.altura_libre + 0.06f, 0}, {0.04f, 0.12f, m.batalla - 2 * m.radio_rueda - 0.1f});
  }
  const float y = AlturaPilotos(m, e);
  for (float lado : {-1.0f, 1.0f}) {
    // LucesFrenos passes the same 12% inset to Lamparas, so the brake lamps fall on the tail
    // lamps. Change both together.
    const float x = lado * (w / 2 - w * 0.12f);
    p.Caja(p.piloto, {x, y, -m.largo / 2 - 0.01f}, {w * 0.20f, 0.11f, 0.04f});
    p.Caja(p.faro, {x, y - 0.03f, m.largo / 2 + 0.01f}, {w * 0.18f, 0.09f, 0.04f});
  }
  // The plate is in the headlamps' mesh although it sits at the tail, so it is drawn unlit with
  // their material.
  p.Caja(p.faro, {0, m.altura_libre + AltoCaja(m, e) * 0.38f, -m.largo / 2 - 0.012f}, {0.46f, 0.11f, 0.02f}, kMatricula);
  for (float lado : {-1.0f, 1.0f}) {
    // The quarter turn lays the pipe along z; it ends 13 cm behind the body, 2 cm past the
    // bumper's face.
    p.moldura.Append(*MeshBuilder::Cylinder(0.045f, 0.14f, 10), En({lado * w * 0.28f, m.altura_libre + 0.03f, -m.largo / 2 - 0.06f}, {90, 0, 0}),
                     kCromado);
  }
}

// Works from the top of the lower body, near the tail. Aleron::ninguno matches neither branch and
// adds nothing.
void AleronDe(Piezas& p, const MedidasCoche& m, const Estilo& e) {
  const float w = AnchoVisual(m), base = m.altura_libre + AltoCaja(m, e), z = -m.largo / 2 + 0.22f;
  if (e.aleron == Aleron::labio) {
    p.pintura.Append(*MeshBuilder::Wedge({w * 0.9f, 0.06f, 0.3f}), En({0, base + 0.03f, z + 0.05f}, {0, 180, 0}));
  } else if (e.aleron == Aleron::ala) {
    for (float lado : {-1.0f, 1.0f}) {
      p.Caja(p.moldura, {lado * w * 0.32f, base + e.altura_aleron / 2, z}, {0.05f, e.altura_aleron, 0.12f});
    }
    p.Caja(p.pintura, {0, base + e.altura_aleron + 0.03f, z - 0.02f}, {w * 0.96f, 0.05f, 0.32f});
    for (float lado : {-1.0f, 1.0f}) {
      p.Caja(p.moldura, {lado * w * 0.48f, base + e.altura_aleron + 0.03f, z - 0.02f}, {0.03f, 0.16f, 0.36f});
    }
  }
}

// Roof rack, bull bar, wheel-arch flares and the spare wheel on the tailgate.
void Todoterreno(Piezas& p, const MedidasCoche& m, const Estilo& e) {
  const float w = AnchoVisual(m), techo = m.alto, cz = m.largo * e.cabina_z, cl = m.largo * e.cabina_largo;
  for (float lado : {-1.0f, 1.0f}) {
    p.Caja(p.moldura, {lado * w * 0.40f, techo + 0.09f, cz}, {0.05f, 0.05f, cl * 0.95f});
  }
  for (float f : {-0.4f, -0.13f, 0.13f, 0.4f}) p.Caja(p.moldura, {0, techo + 0.09f, cz + f * cl}, {w * 0.82f, 0.04f, 0.04f});
  for (float f : {-0.45f, 0.45f}) p.Caja(p.moldura, {0, techo + 0.04f, cz + f * cl}, {w * 0.8f, 0.06f, 0.04f});
  // The bars are 6 cm thick, so at 14 cm ahead of the body their backs just touch the bumper's
  // face at 11 cm.
  const float frente = m.largo / 2 + 0.14f;
  p.Caja(p.moldura, {0, m.altura_libre + 0.45f, frente}, {w * 0.7f, 0.06f, 0.06f});
  for (float lado : {-1.0f, 1.0f}) p.Caja(p.moldura, {lado * w * 0.3f, m.altura_libre + 0.25f, frente}, {0.06f, 0.45f, 0.06f});
  for (float lado : {-1.0f, 1.0f}) {
    for (float eje : {-1.0f, 1.0f}) {
      p.Caja(p.moldura, {lado * (w / 2 + 0.03f), m.radio_rueda + 0.12f, eje * m.batalla / 2}, {0.1f, 0.1f, 2.2f * m.radio_rueda});
    }
  }
  const float rueda = m.radio_rueda * 0.85f, y = m.altura_libre + AltoCaja(m, e) + 0.05f;
  p.moldura.Append(*MeshBuilder::Cylinder(rueda, 0.22f, 20), En({0, y, -m.largo / 2 - 0.13f}, {90, 0, 0}));
  // Rests on the outer face of the spare wheel, which ends 13 + 11 = 24 cm behind the body.
  p.moldura.Append(*MeshBuilder::Cylinder(rueda * 0.55f, 0.02f, 16), En({0, y, -m.largo / 2 - 0.25f}, {90, 0, 0}), e.pintura);
}

// Tread pictures, 512 × 32 pixels: u runs round the tyre, v across it.
constexpr int kAnchoBanda = 512, kAltoBanda = 32;
constexpr Color kGoma{0.13f, 0.13f, 0.13f, 1};
constexpr Color kSurco{0.03f, 0.03f, 0.03f, 1};
constexpr Color kLineaDeportiva{0.75f, 0.06f, 0.05f, 1};

// Road: four fine circumferential grooves and thin sipes.
Color Calle(int x, int y) { return y % 8 == 0 || (x % 8 == 0 && y % 8 != 4) ? kSurco : kGoma; }

// Road, sport: grooves in a V pointing the way the tyre rolls, a red line along each shoulder.
Color Deportiva(int x, int y) {
  if (y == 2 || y == kAltoBanda - 3) return kLineaDeportiva;
  // Doubling y gives the even number of rows a true middle: rows 15 and 16 both come to 0, rows 0
  // and 31 both to 15, so the V is symmetrical.
  const int desde_centro = std::abs(2 * y - kAltoBanda + 1) / 2;
  // Two pixels of shift per row slant the groove: at the centre it covers x = 0 to 2, five rows
  // out x = 6 to 8.
  return y > 3 && y < kAltoBanda - 4 && (x + 2 * desde_centro) % 16 < 3 ? kSurco : kGoma;
}

// Off-road: chunky staggered blocks.
Color Tacos(int x, int y) {
  // Odd rows shift by half the 20-pixel step: at x = 0 the first row gives 0, a groove, and the
  // second gives 10, a block.
  const int fila = y / 8, bloque = (x + (fila % 2) * 10) % 20;
  return bloque < 6 || y % 8 < 2 ? kSurco : kGoma;
}

// Off-road, mud: wide paddles across the tread, from each shoulder in turn, deep voids between.
Color Barro(int x, int y) {
  constexpr int kPaso = 24;
  const bool desde_izquierda = (x / kPaso) % 2 == 0;
  // Paddles cover rows 0 to 21 or 10 to 31 in turn, so both kinds cross the middle 12 rows. At x =
  // 30 the step is 1, odd, so the paddle takes rows 10 to 31.
  const bool taco = x % kPaso < 12 && (desde_izquierda ? y < 22 : y > 9);
  return taco ? kGoma : kSurco;
}

using DibujoBanda = Color (*)(int x, int y);

platform::Texture Banda(const char* ruta, DibujoBanda dibujo) {
  auto img = std::make_shared<platform::TextureImage>(kAnchoBanda, kAltoBanda, kGoma);
  for (int y = 0; y < kAltoBanda; ++y) {
    for (int x = 0; x < kAnchoBanda; ++x) img->SetPixel(x, y, dibujo(x, y));
  }
  img->Changed();
  return platform::TextureImage::Register(ruta, std::move(img));
}

// The path is the key by which Compartido finds the material again, for example
// "MaterialesCoches/Clase_1/Coche_0/Carroceria".
std::string RutaMaterial(int clase, int coche, const char* parte) {
  return "MaterialesCoches/Clase_" + std::to_string(clase) + "/Coche_" + std::to_string(coche) + "/" + parte;
}

// The registered material, or a new one registered there.
std::shared_ptr<platform::Material> Compartido(const std::string& ruta, Color color) {
  // A registered material comes back as it is and `color` is ignored, so a repaint made on it
  // outlasts later calls.
  if (auto m = platform::Resources::Get<platform::Material>(ruta)) return m;
  auto m = std::make_shared<platform::Material>(ruta, color);
  platform::Resources::Register(ruta, m);
  return m;
}

// The face of the wheel on the cylinder's +y cap: sidewall, rim lip, dark dish, spokes, hub.
// The rim's parts are white, so the material's colour is theirs; the material tints the
// sidewall and the dish too, too dark to tell.
Mesh CaraRueda(const MedidasCoche& m, const Estilo& e, float ancho) {
  const float r = m.radio_rueda, llanta = r * (m.todoterreno ? 0.58f : 0.66f), y = ancho / 2;
  Mesh cara;
  // The discs are raised 2 mm apart above the cap; in one plane they would flicker through each
  // other.
  cara.Append(*MeshBuilder::Disc(r * 0.97f, 28), En({0, y + 0.002f, 0}), kFlanco);
  cara.Append(*MeshBuilder::Disc(llanta, 28), En({0, y + 0.004f, 0}));
  cara.Append(*MeshBuilder::Disc(llanta * 0.86f, 28), En({0, y + 0.006f, 0}), Color{0.12f, 0.12f, 0.13f, 1});
  for (int i = 0; i < e.radios; ++i) {
    const float angulo = 360.0f * static_cast<float>(i) / static_cast<float>(e.radios);
    // Read from the right: the spoke moves out by half its length, so it starts at the axle, then
    // turns to its angle. On a 0.2 m rim it reaches 0.18 m, past the dish's 0.172 and onto the
    // lip.
    const glm::mat4 radio = En({0, y + 0.012f, 0}, {0, angulo, 0}) * En({0, 0, llanta * 0.45f});
    cara.Append(*MeshBuilder::Box({llanta * 0.16f, 0.012f, llanta * 0.9f}), radio);
  }
  cara.Append(*MeshBuilder::Cylinder(llanta * 0.22f, 0.03f, 16), En({0, y + 0.015f, 0}));
  return cara;
}

}  // namespace

// Reads the table, not the registered material, so a repaint does not show here.
platform::Color ModelosCoches::Pintura(int clase, int coche) { return EstiloDe(clase, coche).pintura; }

// The first call makes and registers both sets, whichever is asked for; they are then kept, so the
// returned reference stays valid.
const std::array<platform::Texture, ModelosCoches::kDibujosNeumatico>& ModelosCoches::TexturasNeumaticos(bool todoterreno) {
  static const std::array<platform::Texture, kDibujosNeumatico> asfalto = {
      Banda("Texturas/NeumaticoAsfalto", Calle), Banda("Texturas/NeumaticoAsfaltoDeportivo", Deportiva)};
  static const std::array<platform::Texture, kDibujosNeumatico> tierra = {
      Banda("Texturas/NeumaticoTodoterreno", Tacos), Banda("Texturas/NeumaticoTodoterrenoBarro", Barro)};
  return todoterreno ? tierra : asfalto;
}

MaterialesCoche ModelosCoches::Materiales(int clase, int coche) {
  const Estilo& e = EstiloDe(clase, coche);
  MaterialesCoche m{Compartido(RutaMaterial(clase, coche, "Carroceria"), e.pintura),
                    Compartido(RutaMaterial(clase, coche, "Llantas"), e.llanta),
                    Compartido(RutaMaterial(clase, coche, "Neumaticos"), Color{1, 1, 1, 1})};
  if (m.neumaticos->GetTexture().Empty()) m.neumaticos->SetMainTexture(TexturasNeumaticos(clase == 4)[0]);
  return m;
}

void ModelosCoches::Carroceria(platform::Scene& scene, SceneObject* coche, const MedidasCoche& m) {
  const Estilo& e = EstiloDe(m.clase, m.coche);
  Piezas p;
  CajaYCabina(p, m, e);
  Parachoques(p, m, e);
  AleronDe(p, m, e);
  if (e.baca) Todoterreno(p, m, e);
  // Recolouring this registered paint shows on the other bodies built with it; the four materials
  // below belong to this car alone.
  Mostrar(scene, coche, "Carroceria", p.pintura, Materiales(m.clase, m.coche).carroceria);
  Mostrar(scene, coche, "Cristales", p.cristal, Material("Cristales", kCristal));
  Mostrar(scene, coche, "Molduras", p.moldura, Material("Molduras", kMoldura));
  Mostrar(scene, coche, "Pilotos", p.piloto, Material("Pilotos", kPiloto, true));
  Mostrar(scene, coche, "Faros", p.faro, Material("Faros", kFaro, true));
}

void ModelosCoches::Rueda(platform::Scene& scene, SceneObject* giro, const MedidasCoche& m, bool pintura_del_modelo) {
  const Estilo& e = EstiloDe(m.clase, m.coche);
  const float ancho = m.todoterreno ? 0.32f : 0.24f;
  // A wheel has no body paint, hence the null. These own materials keep the wheel apart from
  // changes to the model's, unless `pintura_del_modelo` replaces them.
  MaterialesCoche materiales{nullptr, Material("Llanta", e.llanta), Material("Neumatico", Color{1, 1, 1, 1})};
  if (pintura_del_modelo) {
    materiales = Materiales(m.clase, m.coche);
  } else {
    materiales.neumaticos->SetMainTexture(TexturasNeumaticos(m.todoterreno)[0]);
  }
  // The cylinder stands on +y; laid on its side below the spinning object, it spins about x.
  SceneObject* rueda = scene.CreateObject("Llanta", giro);
  rueda->transform().SetLocalRotation(platform::math::Euler(0, 0, 90));
  Mesh banda = *MeshBuilder::Cylinder(m.radio_rueda, ancho, 28);
  Mostrar(scene, rueda, "Banda", banda, materiales.neumaticos);
  Mesh caras = CaraRueda(m, e, ancho);
  Mesh ambas = caras;
  // The half turn about x carries the face to the other cap, so the wheel looks finished from both
  // sides.
  ambas.Append(caras, En(Vector3(0), {180, 0, 0}));
  Mostrar(scene, rueda, "Caras", ambas, materiales.llantas);
}

namespace {

// `dentro`: the lamps' centres in from the flanks, share of the width.
void Lamparas(SceneObject* luces, const MedidasCoche& m, float ancho, float dentro, Color color, const char* nombre) {
  const Estilo& e = EstiloDe(m.clase, m.coche);
  const float w = AnchoVisual(m);
  // Replaces the caller's local position, so `luces` must hang directly from the object that holds
  // the body. The lamps end 4.5 cm behind it, 1.5 cm past the fixed tail lamps.
  luces->transform().SetLocalPosition({0, AlturaPilotos(m, e), -m.largo / 2 - 0.035f});
  Mesh malla;
  for (float lado : {-1.0f, 1.0f}) {
    malla.Append(*MeshBuilder::Box({ancho, 0.09f, 0.02f}), En({lado * (w / 2 - w * dentro), 0, 0}));
  }
  auto compartida = std::make_shared<Mesh>(malla);
  compartida->name = nombre;
  compartida->Changed();
  luces->AddComponent<platform::MeshRenderer>(compartida, Material(nombre, color, true));
}

}  // namespace

void ModelosCoches::LucesFrenos(SceneObject* luces, const MedidasCoche& m) {
  // Slightly narrower than the tail lamp (19% of the width against 20%), which leaves a darker rim
  // round the lit part.
  Lamparas(luces, m, AnchoVisual(m) * 0.19f, 0.12f, kFreno, "LucesFrenos");
}

void ModelosCoches::LucesMarchaAtras(SceneObject* luces, const MedidasCoche& m) {
  // Spans 23.5% to 30.5% of the width in from the flank, clear of the tail lamp, which ends at
  // 22%.
  Lamparas(luces, m, AnchoVisual(m) * 0.07f, 0.27f, kMarchaAtras, "LucesMarchaAtras");
}
