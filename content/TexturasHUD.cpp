/*
 * Draws the pictures of the HUD and its menus in code. Each drawing function makes a Lienzo
 * canvas, paints shapes on it from back to front and registers the result under a path; Dibujar
 * collects the textures in one TexturasHUD, which Get builds once. Coordinates are pixels with y
 * growing downwards. A shape F is a function of a point that gives its distance to the outline,
 * negative inside, and shapes are combined by union and subtraction before they are painted.
 */
#include "content/TexturasHUD.h"

#include <algorithm>
#include <cmath>

#include "content/Lienzo.h"

using platform::Color;
using platform::Texture;
using platform::Vector2;

namespace {

// One palette for the whole HUD: dark glass panels with a light rim, amber accents.
constexpr Color kPanelArriba{0.13f, 0.16f, 0.22f, 0.82f};
constexpr Color kPanelAbajo{0.05f, 0.06f, 0.09f, 0.82f};
constexpr Color kBorde{1, 1, 1, 0.35f};
constexpr float kOpacidadMenu = 0.94f;  // the paused scene stays only faintly visible
constexpr Color kBlanco{1, 1, 1, 1};
constexpr Color kSombra{0, 0, 0, 0.55f};
constexpr Color kAmbar{1.0f, 0.74f, 0.12f, 1};
constexpr Color kAmbarOscuro{0.72f, 0.45f, 0.02f, 1};
constexpr Color kAzul{0.25f, 0.62f, 1.0f, 1};
constexpr Color kAzulOscuro{0.08f, 0.3f, 0.62f, 1};
constexpr Color kVerde{0.3f, 0.88f, 0.38f, 1};

using F = Lienzo::Forma;

float Fl(int v) { return static_cast<float>(v); }

// A rounded panel with a one-pixel-and-a-half light rim, filling the picture.
Texture Panel(const char* ruta, int w, int h, float radio, float opacidad = kPanelArriba.a) {
  Lienzo l(w, h);
  const float W = Fl(w), H = Fl(h);
  Color arriba = kPanelArriba, abajo = kPanelAbajo;
  // One opacity replaces the alpha of both gradient colours, which lets the menu panel be denser
  // than the HUD ones with the same palette.
  arriba.a = abajo.a = opacidad;
  l.PintarDegradado(Lienzo::Rectangulo(1, 1, W - 1, H - 1, radio), arriba, abajo);
  // The rim is the outer shape minus one inset by 1.5 pixels. The inner radius shrinks by the same
  // 1.5, so the rim keeps its width round the corners.
  l.Pintar(Lienzo::Resta(Lienzo::Rectangulo(1, 1, W - 1, H - 1, radio),
                         Lienzo::Rectangulo(2.5f, 2.5f, W - 2.5f, H - 2.5f, radio - 1.5f)),
           kBorde);
  return l.Registrar(ruta);
}

Texture BarraPuntuacion() {
  Lienzo l(256, 32);
  l.PintarDegradado(Lienzo::Rectangulo(1, 1, 255, 31, 8), Color{1, 1, 1, 0.95f}, Color{0.78f, 0.78f, 0.78f, 0.95f});
  return l.Registrar("HUD/BarraPuntuacion");
}

// Dark in the middle, fading to nothing at both ends, so the banner has no hard sides.
Texture FranjaMensaje() {
  Lienzo l(256, 32);
  for (int x = 0; x < 256; ++x) {
    // Distance from the middle, from almost 0 at the centre columns to almost 1 at both ends.
    const float t = std::fabs((Fl(x) + 0.5f) / 128.0f - 1.0f);
    // Full strength of 0.8 up to t = 0.65, then a straight fall to nothing: t = 0.825 gives half
    // of it, 0.4.
    const float a = 0.8f * std::clamp((1.0f - t) / 0.35f, 0.0f, 1.0f);
    const float x0 = Fl(x);
    // The fade runs sideways while PintarDegradado blends from top to bottom, so it is built from
    // columns one pixel wide.
    l.Pintar(Lienzo::Rectangulo(x0, 0, x0 + 1, 32), Color{0.03f, 0.04f, 0.07f, a});
  }
  l.Pintar(Lienzo::Rectangulo(24, 1, 232, 2.5f), Color{kAmbar.r, kAmbar.g, kAmbar.b, 0.6f});
  l.Pintar(Lienzo::Rectangulo(24, 29.5f, 232, 31), Color{kAmbar.r, kAmbar.g, kAmbar.b, 0.6f});
  return l.Registrar("HUD/FranjaMensaje");
}

// Drawn on a 64-pixel grid and scaled, so the menus' larger coin is the same coin.
Texture Moneda(const std::string& ruta, int lado) {
  Lienzo l(lado, lado);
  // Every measure below is multiplied by s; a side of 128 gives 2 and doubles them all.
  const float s = Fl(lado) / 64;
  // The shadow is the same disc one unit lower, so only a thin crescent of it shows below the
  // coin.
  l.Pintar(Lienzo::Circulo(32 * s, 33 * s, 29 * s), kSombra);
  l.Pintar(Lienzo::Circulo(32 * s, 32 * s, 29 * s), kAmbarOscuro);
  l.PintarDegradado(Lienzo::Circulo(32 * s, 32 * s, 24 * s), Color{1, 0.87f, 0.35f, 1}, kAmbar);
  l.Pintar(Lienzo::Anillo(32 * s, 32 * s, 18 * s, 2.5f * s), kAmbarOscuro);
  l.Pintar(Lienzo::Rectangulo(29 * s, 20 * s, 35 * s, 44 * s, 2 * s), kAmbarOscuro);
  return l.Registrar(ruta);
}

F Hexagono(float cx, float cy, float r) {
  // 0.866 is half the square root of 3, which makes the six sides equal with a corner at the top.
  // A radius of 30 gives a half width of about 26.
  const float s = r * 0.8660254f;
  return Lienzo::Poligono({{cx, cy - r}, {cx + s, cy - r * 0.5f}, {cx + s, cy + r * 0.5f},
                           {cx, cy + r}, {cx - s, cy + r * 0.5f}, {cx - s, cy - r * 0.5f}});
}

Texture Ficha() {
  Lienzo l(64, 64);
  l.Pintar(Hexagono(32, 33, 30), kSombra);
  l.Pintar(Hexagono(32, 32, 30), kAzulOscuro);
  l.PintarDegradado(Hexagono(32, 32, 24), Color{0.55f, 0.8f, 1, 1}, kAzul);
  l.Pintar(Lienzo::Resta(Hexagono(32, 32, 15), Hexagono(32, 32, 11)), kAzulOscuro);
  return l.Registrar("HUD/IconoFichas");
}

// A round glass button; `icono` is drawn in white over it.
Texture BotonRedondo(const char* ruta, const F& icono) {
  Lienzo l(96, 96);
  l.PintarDegradado(Lienzo::Circulo(48, 48, 45), kPanelArriba, kPanelAbajo);
  l.Pintar(Lienzo::Anillo(48, 48, 44.5f, 2), kBorde);
  l.Pintar(icono, kBlanco);
  return l.Registrar(ruta);
}

F IconoPausa() {
  // The two bars lie evenly about (48, 48), the middle of the 96-pixel button they are drawn on.
  return Lienzo::Union(Lienzo::Rectangulo(33, 28, 43, 68, 2), Lienzo::Rectangulo(53, 28, 63, 68, 2));
}

F IconoCamara() {
  const F cuerpo = Lienzo::Union(Lienzo::Rectangulo(24, 36, 72, 68, 5), Lienzo::Rectangulo(38, 29, 58, 38, 2));
  // Cutting a ring out of the body lets the glass show through around the lens, while the lens
  // centre stays white.
  return Lienzo::Resta(cuerpo, Lienzo::Anillo(48, 52, 8, 5));
}

// Two curved arrows chasing each other round: turn the car back over.
F IconoVoltear() {
  const F arco = [](float x, float y) {
    // A ring of radius 20 and half width 3.5, so it covers 16.5 to 23.5 pixels from the centre.
    const float d = std::fabs(Lienzo::Largo(x - 48, y - 48) - 20) - 3.5f;
    const bool hueco = std::fabs(y - 48) < 7 && std::fabs(x - 48) > 10;
    // Near the middle height the ring is opened on both sides to make room for the arrowheads. At
    // (68, 48) d is -3.5, but the second term is 7, so the point counts as outside; at (48, 28) d
    // stands and the point is inside.
    return hueco ? std::max(d, 7 - std::fabs(y - 48)) : d;
  };
  // The right head points down and the left one up, both on the ring's radius of 20, so the arrows
  // turn clockwise.
  const F punta_1 = Lienzo::Poligono({{60, 38}, {76, 38}, {68, 49}});
  const F punta_2 = Lienzo::Poligono({{20, 58}, {36, 58}, {28, 47}});
  return Lienzo::Union(arco, Lienzo::Union(punta_1, punta_2));
}

// A bold chevron, amber with a dark edge so it reads over sky and road alike.
Texture Flecha(const char* ruta, bool derecha) {
  Lienzo l(64, 96);
  // Mirrors the x coordinates for the left arrow: 8 becomes 56 on the 64-pixel canvas. Both arrows
  // thus share one set of points.
  auto x = [derecha](float v) { return derecha ? v : 64 - v; };
  const F chevron = Lienzo::Poligono({{x(8), 8}, {x(26), 8}, {x(58), 48}, {x(26), 88}, {x(8), 88}, {x(40), 48}});
  l.Pintar(chevron, Color{0.1f, 0.07f, 0.0f, 0.9f});
  const F interior =
      Lienzo::Poligono({{x(13), 13}, {x(24), 13}, {x(52), 48}, {x(24), 83}, {x(13), 83}, {x(41), 48}});
  l.PintarDegradado(interior, Color{1, 0.86f, 0.3f, 1}, kAmbar);
  return l.Registrar(ruta);
}

Texture Linea() {
  Lienzo l(4, 4);
  l.Pintar(Lienzo::Rectangulo(0, 0, 4, 4), Color{kAmbar.r, kAmbar.g, kAmbar.b, 0.9f});
  return l.Registrar("HUD/Linea");
}

Texture Marca(const char* ruta, bool hacia_abajo) {
  Lienzo l(32, 32);
  // Since y grows downwards, the tip at y = 28 points down and the one at y = 4 points up.
  const F triangulo = hacia_abajo ? Lienzo::Poligono({{3, 5}, {29, 5}, {16, 28}})
                                  : Lienzo::Poligono({{3, 27}, {29, 27}, {16, 4}});
  l.Pintar(triangulo, kAmbar);
  return l.Registrar(ruta);
}

Texture MarcoMiniMapa() {
  Lienzo l(256, 256);
  const F exterior = Lienzo::Rectangulo(0, 0, 256, 256, 6);
  const F interior = Lienzo::Rectangulo(5, 5, 251, 251, 2);
  // Only a band 5 pixels wide is painted; the middle stays transparent.
  l.Pintar(Lienzo::Resta(exterior, interior), Color{0.06f, 0.07f, 0.1f, 0.95f});
  l.Pintar(Lienzo::Resta(Lienzo::Rectangulo(1.5f, 1.5f, 254.5f, 254.5f, 5), Lienzo::Rectangulo(3, 3, 253, 253, 4)),
           kBorde);
  return l.Registrar("HUD/MarcoMiniMapa");
}

Texture BarraNitro() {
  Lienzo l(256, 16);
  l.PintarDegradado(Lienzo::Rectangulo(0.5f, 0.5f, 255.5f, 15.5f, 6), Color{0.55f, 0.9f, 1, 1}, kAzulOscuro);
  return l.Registrar("HUD/BarraNitro");
}

Texture BotonMenu() {
  Lienzo l(256, 64);
  l.PintarDegradado(Lienzo::Rectangulo(1, 1, 255, 63, 14), Color{0.98f, 0.78f, 0.2f, 1}, kAmbarOscuro);
  l.Pintar(Lienzo::Resta(Lienzo::Rectangulo(1, 1, 255, 63, 14), Lienzo::Rectangulo(3, 3, 253, 61, 12)),
           Color{1, 1, 1, 0.45f});
  return l.Registrar("HUD/BotonMenu");
}

Texture MarcaEleccion() {
  Lienzo l(64, 64);
  l.Pintar(Lienzo::Circulo(32, 32, 29), kVerde);
  // The two strokes of the tick share the point (28, 43), which joins them without a gap.
  l.Pintar(Lienzo::Union(Lienzo::Segmento({18, 33}, {28, 43}, 7), Lienzo::Segmento({28, 43}, {47, 22}, 7)), kBlanco);
  return l.Registrar("HUD/MarcaEleccion");
}

// A square tile with a white pictogram, for the two control schemes.
Texture Baldosa(const char* ruta, const F& icono) {
  Lienzo l(128, 128);
  l.PintarDegradado(Lienzo::Rectangulo(2, 2, 126, 126, 16), kPanelArriba, kPanelAbajo);
  l.Pintar(Lienzo::Resta(Lienzo::Rectangulo(2, 2, 126, 126, 16), Lienzo::Rectangulo(4, 4, 124, 124, 14)), kBorde);
  l.Pintar(icono, kBlanco);
  return l.Registrar(ruta);
}

F Volante(float cx, float cy, float r) {
  // Rim, hub and spokes all scale with the radius, so the wheel looks alike in the 128-pixel tile
  // and in the caption. For r = 40 the spokes get a thickness of 6.4.
  const float g = r * 0.16f;
  F f = Lienzo::Anillo(cx, cy, r, g * 1.4f);
  f = Lienzo::Union(f, Lienzo::Circulo(cx, cy, r * 0.22f));
  f = Lienzo::Union(f, Lienzo::Segmento({cx - r, cy}, {cx + r, cy}, g));
  return Lienzo::Union(f, Lienzo::Segmento({cx, cy}, {cx, cy + r}, g));
}

F DosBotones() {
  const F izquierda = Lienzo::Poligono({{18, 64}, {52, 40}, {52, 88}});
  // The left triangle mirrored about x = 64, the middle of the tile: 18 becomes 110 and 52 becomes
  // 76.
  const F derecha = Lienzo::Poligono({{110, 64}, {76, 40}, {76, 88}});
  return Lienzo::Union(izquierda, derecha);
}

// A caption strip: the pictogram on the left, a thin rule running off to the right.
Texture Titulo(const char* ruta, const F& icono) {
  Lienzo l(512, 64);
  l.Pintar(icono, kBlanco);
  // The rule starts at x = 76, so a pictogram has to stay left of that; the wheel and the brake
  // both do.
  l.Pintar(Lienzo::Rectangulo(76, 31, 500, 33, 1), Color{1, 1, 1, 0.4f});
  return l.Registrar(ruta);
}

// A brake disc with its hub and, over its right side, the calliper.
F Freno() {
  F disco = Lienzo::Resta(Lienzo::Anillo(32, 32, 19, 7), Lienzo::Circulo(32, 32, 4));
  disco = Lienzo::Union(disco, Lienzo::Circulo(32, 32, 7));
  return Lienzo::Union(disco, Lienzo::Rectangulo(47, 18, 57, 46, 4));
}

// Three slots, each with one, two or three rising bars: low, middle and high settings.
Texture FilaOpciones() {
  Lienzo l(384, 96);
  for (int i = 0; i < 3; ++i) {
    const float x0 = Fl(i * 128);
    l.PintarDegradado(Lienzo::Rectangulo(x0 + 4, 4, x0 + 124, 92, 12), kPanelArriba, kPanelAbajo);
    // Slot i gets i + 1 bars. They share a base at y = 76 and grow by 16 pixels each, so the third
    // slot holds bars 22, 38 and 54 high.
    for (int b = 0; b <= i; ++b) {
      const float bx = x0 + 34 + Fl(b) * 22, alto = 22 + Fl(b) * 16;
      l.Pintar(Lienzo::Rectangulo(bx, 76 - alto, bx + 14, 76, 2), kBlanco);
    }
  }
  return l.Registrar("HUD/FilaOpciones");
}

// Has the size of one slot of FilaOpciones, 128 by 96. The inside is tinted at only 0.18 opacity,
// so bars beneath it remain readable.
Texture OpcionElegida() {
  Lienzo l(128, 96);
  l.Pintar(Lienzo::Resta(Lienzo::Rectangulo(2, 2, 126, 94, 13), Lienzo::Rectangulo(7, 7, 121, 89, 9)), kAmbar);
  l.Pintar(Lienzo::Rectangulo(7, 7, 121, 89, 9), Color{kAmbar.r, kAmbar.g, kAmbar.b, 0.18f});
  return l.Registrar("HUD/OpcionElegida");
}

TexturasHUD Dibujar() {
  TexturasHUD t;
  t.panel_velocidad = Panel("HUD/PanelVelocidad", 256, 96, 14);
  t.panel_contador = Panel("HUD/PanelContador", 256, 56, 12);
  t.fondo_etiqueta = Panel("HUD/FondoEtiqueta", 192, 64, 12);
  t.barra_puntuacion = BarraPuntuacion();
  t.franja_mensaje = FranjaMensaje();
  t.icono_creditos = Moneda("HUD/IconoCreditos", 64);
  t.icono_fichas = Ficha();
  t.boton_pausa = BotonRedondo("HUD/BotonPausa", IconoPausa());
  t.boton_camara = BotonRedondo("HUD/BotonCamara", IconoCamara());
  t.boton_voltear = BotonRedondo("HUD/BotonVoltear", IconoVoltear());
  t.flecha_derecha = Flecha("HUD/FlechaDerecha", true);
  t.flecha_izquierda = Flecha("HUD/FlechaIzquierda", false);
  t.linea = Linea();
  t.marca_linea = Marca("HUD/MarcaLinea", true);
  t.marca_linea_arriba = Marca("HUD/MarcaLineaArriba", false);
  t.marco_minimapa = MarcoMiniMapa();
  t.barra_nitro = BarraNitro();
  t.panel_menu = Panel("HUD/PanelMenu", 512, 320, 24, kOpacidadMenu);
  t.boton_menu = BotonMenu();
  t.marca_eleccion = MarcaEleccion();
  t.esquema_botones = Baldosa("HUD/EsquemaBotones", DosBotones());
  t.esquema_volante = Baldosa("HUD/EsquemaVolante", Volante(64, 64, 40));
  t.titulo_direccion = Titulo("HUD/TituloDireccion", Volante(34, 32, 24));
  t.titulo_frenos = Titulo("HUD/TituloFrenos", Freno());
  t.fila_opciones = FilaOpciones();
  t.opcion_elegida = OpcionElegida();
  return t;
}

}  // namespace

const TexturasHUD& TexturasHUD::Get() {
  // Drawn and registered on the first call, and every later call returns the same object. C++
  // guarantees that this runs once even if threads arrive together.
  static const TexturasHUD texturas = Dibujar();
  return texturas;
}

// Unlike Get, this keeps nothing: each call draws and registers a coin again under the path given,
// with lado as its side in pixels.
Texture TexturasHUD::DibujarMoneda(const std::string& ruta, int lado) { return Moneda(ruta, lado); }
