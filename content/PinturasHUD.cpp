#include "content/PinturasHUD.h"

#include "content/Lienzo.h"

using platform::Color;
using platform::Texture;
using platform::Vector2;

namespace {

constexpr int kLado = 128;
constexpr float kC = kLado / 2.0f;

// Bright faces: the controls are drawn faint over the road, so they need strong colours
// and a white symbol to read.
constexpr Color kBlanco{1, 1, 1, 1};
constexpr Color kBorde{0.02f, 0.02f, 0.03f, 0.9f};
constexpr Color kVerde{0.15f, 0.85f, 0.25f, 1};
constexpr Color kVerdeOscuro{0.05f, 0.45f, 0.12f, 1};
constexpr Color kRojo{0.95f, 0.18f, 0.12f, 1};
constexpr Color kRojoOscuro{0.50f, 0.05f, 0.04f, 1};
constexpr Color kAzul{0.15f, 0.55f, 1.0f, 1};
constexpr Color kAzulOscuro{0.04f, 0.18f, 0.55f, 1};
constexpr Color kGris{0.85f, 0.85f, 0.88f, 1};
constexpr Color kGrisOscuro{0.35f, 0.35f, 0.40f, 1};
constexpr Color kNaranja{1.0f, 0.62f, 0.10f, 1};

// A round button with a rim and a face lit from above.
Lienzo Boton(Color claro, Color oscuro) {
  Lienzo l(kLado, kLado);
  l.Pintar(Lienzo::Circulo(kC, kC + 2, kC - 3), Color{0, 0, 0, 0.5f});
  l.Pintar(Lienzo::Circulo(kC, kC, kC - 4), kBorde);
  l.PintarDegradado(Lienzo::Circulo(kC, kC, kC - 9), claro, oscuro);
  return l;
}

// Arrow pointing up (dir = -1) or down (dir = 1) on a pedal, left (-1) or right (1) on a
// steering button.
Lienzo::Forma Flecha(bool horizontal, float dir) {
  auto p = [&](float a, float b) { return horizontal ? Vector2(kC + dir * a, kC + b) : Vector2(kC + b, kC + dir * a); };
  return Lienzo::Union(Lienzo::Poligono({p(34, 0), p(4, -28), p(4, 28)}),
                       Lienzo::Poligono({p(8, -12), p(8, 12), p(-30, 12), p(-30, -12)}));
}

Texture Pedal(const char* ruta, Color claro, Color oscuro, float dir) {
  Lienzo l = Boton(claro, oscuro);
  l.Pintar(Flecha(false, dir), kBlanco);
  return l.Registrar(ruta);
}

Texture Giro(const char* ruta, float dir) {
  Lienzo l = Boton(kGris, kGrisOscuro);
  l.Pintar(Flecha(true, dir), kBlanco);
  return l.Registrar(ruta);
}

// A flame over an "N".
Texture Nitro() {
  Lienzo l = Boton(kAzul, kAzulOscuro);
  l.Pintar(Lienzo::Union(Lienzo::Circulo(kC, kC + 12, 26), Lienzo::Poligono({{kC - 22, kC + 2}, {kC, kC - 46}, {kC + 22, kC + 2}})),
           kNaranja);
  l.Pintar(Lienzo::Union(Lienzo::Circulo(kC, kC + 18, 15), Lienzo::Poligono({{kC - 12, kC + 12}, {kC, kC - 20}, {kC + 12, kC + 12}})),
           Color{1, 0.95f, 0.5f, 1});
  return l.Registrar("HUD/Controles/Nitro");
}

// A rim, three spokes and a hub; the top marker shows how far it is turned.
Texture Volante() {
  constexpr int kGrande = 256;
  constexpr float c = kGrande / 2.0f;
  Lienzo l(kGrande, kGrande);
  l.Pintar(Lienzo::Anillo(c, c + 3, 108, 22), Color{0, 0, 0, 0.45f});
  l.PintarDegradado(Lienzo::Anillo(c, c, 108, 22), Color{0.30f, 0.30f, 0.33f, 1}, Color{0.08f, 0.08f, 0.09f, 1});
  for (Vector2 fin : {Vector2(c - 100, c), Vector2(c + 100, c), Vector2(c, c + 100)}) {
    l.Pintar(Lienzo::Segmento({c, c}, fin, 18), Color{0.18f, 0.18f, 0.20f, 1});
  }
  l.Pintar(Lienzo::Circulo(c, c, 30), Color{0.12f, 0.12f, 0.14f, 1});
  l.Pintar(Lienzo::Circulo(c, c, 14), kGris);
  l.Pintar(Lienzo::Rectangulo(c - 7, c - 119, c + 7, c - 97, 3), kRojo);
  return l.Registrar("HUD/Controles/Volante");
}

// The wheel halves are touch areas over the wheel picture: only a faint arrow at the side.
Texture MitadVolante(const char* ruta, float dir) {
  Lienzo l(kLado, kLado);
  l.Pintar(Flecha(true, dir), Color{1, 1, 1, 0.35f});
  return l.Registrar(ruta);
}

PinturasHUD Dibujar() {
  PinturasHUD p;
  p.acelerador = Pedal("HUD/Controles/Acelerador", kVerde, kVerdeOscuro, -1);
  p.freno = Pedal("HUD/Controles/Freno", kRojo, kRojoOscuro, 1);
  p.nitro = Nitro();
  p.izquierda = Giro("HUD/Controles/Izquierda", -1);
  p.derecha = Giro("HUD/Controles/Derecha", 1);
  p.mitad_izquierda_volante = MitadVolante("HUD/Controles/MitadIzquierdaVolante", -1);
  p.mitad_derecha_volante = MitadVolante("HUD/Controles/MitadDerechaVolante", 1);
  p.volante = Volante();
  return p;
}

}  // namespace

const PinturasHUD& PinturasHUD::Get() {
  static const PinturasHUD pinturas = Dibujar();
  return pinturas;
}
