/*
 * Builds the statistics screen by stacking rows downward inside one centred block. Construir makes
 * the common menu base and the top bar, adds the Estadisticas script, then passes one Bloque
 * through the title, the summary, the class table and the challenge grid. Each section takes its
 * height from that shared cursor with Fila, so the order of the calls is the order on screen, and
 * the heights taken must add up to AltoBloque. Captions get their text at once, while the figures
 * start as empty texts whose pointers are stored in the script.
 */
#include "content/EscenaLogrosYEstadisticas.h"

#include <array>
#include <string>

#include "content/EscenaMenu.h"
#include "content/Maqueta.h"
#include "content/TexturasMenu.h"
#include "menus/EscenaLogrosYEstadisticas.h"
#include "menus/Escenas.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "text/TextoJuego.h"

using maqueta::Imagen;
using maqueta::Texto;
using platform::Color;
using platform::Scene;
using platform::SceneObject;
using platform::ScreenImage;
using platform::ScreenText;
using platform::TextAnchor;
using Estadisticas = EscenaLogrosYEstadisticas;

namespace {

using escena_menu::kProfundidad;

// ---- Layout data (shares of the overlay base, x from the screen's centre) -------------
// One block, narrow enough for a screen held upright, centred under the top bar; its rows
// top to bottom.
constexpr float kAncho = 0.52f;
// Measured from the centre, this is -0.26; Bloque adds 0.5 when it creates a piece, so the block's
// left edge lands at 0.24.
constexpr float kIzquierda = -kAncho * 0.5f;
constexpr float kMargen = 0.012f;

constexpr float kAltoTitulo = 0.045f;
constexpr float kAltoResumen = 0.07f;
constexpr float kAltoCabecera = 0.03f;
constexpr float kAltoFilaClase = 0.032f;
// Less than the 0.032 of its row, which leaves 0.004 of the base between one class band and the
// next.
constexpr float kAltoFranja = 0.028f;
constexpr float kAltoCabeceraDesafios = 0.022f;
constexpr float kAltoFilaDesafios = 0.026f;
constexpr float kHuecoSeccion = 0.015f;

// The summary: three boxes side by side, a caption over each figure.
constexpr float kHuecoCajas = 0.012f;
// Two gaps separate three boxes: (0.52 - 0.024) / 3 is about 0.165, so the third box ends at the
// block's right edge.
constexpr float kAnchoCaja = (kAncho - 2 * kHuecoCajas) / 3;
constexpr float kFuenteRotulo = 0.013f;
constexpr float kFuenteCifra = 0.022f;
// The class table's columns (centres) and the challenge grid's.
constexpr float kColumnaNombre = kIzquierda + 0.012f;
constexpr float kColumnaEstrellas = 0.03f;
constexpr float kColumnaCoches = 0.185f;
constexpr float kFuenteTabla = 0.016f;
constexpr float kAnchoRotuloFila = 0.08f;
constexpr float kPasoCelda = (kAncho - kAnchoRotuloFila) / Estadisticas::kDesafios;
// Cells are square and stand on the lower edge of their row, so a side above kAltoFilaDesafios
// would run into the row above. The 0.003 taken off is the gap between columns.
constexpr float kLadoCelda = kPasoCelda - 0.003f;
constexpr float kFuenteCelda = 0.013f;

struct Clase {
  const char* nombre;  // the same in every language
  const char* corto;
};
// Indexed by the same class number as the script's per-class arrays, so reordering these entries
// would put names beside another class's figures.
constexpr std::array<Clase, Estadisticas::kClases> kClases = {
    {{"Class B", "B"}, {"Class A", "A"}, {"Class S", "S"}, {"Class OFFROAD", "OFFROAD"}}};

// ---- Pieces ---------------------------------------------------------------------------

// The block's rows from its top edge down, in pixels; x and sizes go to the 16:9 data of
// content/Maqueta, which fits them to the screen.
class Bloque {
 public:
  // Centres the block between the bottom margin and the margin under the top bar: the middle of
  // the free space plus half the block's height is its top edge. A block taller than that space
  // sticks out equally at both ends.
  Bloque(Scene& scene, SceneObject* padre, float alto) : scene_(scene), padre_(padre) {
    const float libre_arriba = maqueta::Alto() - escena_menu::AltoBarraSuperior() - kMargen * maqueta::Base();
    const float libre_abajo = kMargen * maqueta::Base();
    techo_ = (libre_arriba + libre_abajo + alto * maqueta::Base()) * 0.5f;
  }
  // The next row, `alto` of the base tall: its lower edge as a share of the screen height.
  float Fila(float alto) {
    // The cursor moves before it is read, so a call returns the bottom of the row it has just
    // taken. Calling twice for one row would skip a row's height.
    techo_ -= alto * maqueta::Base();
    return techo_ / maqueta::Alto();
  }
  // Mixes two units: `y` is a share of the screen height and `alto` a share of the base, so half
  // of `alto` goes through pixels before it is added.
  float Medio(float y, float alto) const { return y + alto * maqueta::Base() * 0.5f / maqueta::Alto(); }

  ScreenImage* Caja(const std::string& nombre, float x, float y, float ancho, float alto) {
    return maqueta::CrearImagen(scene_, padre_, {nombre.c_str(), 0.5f + x, y, ancho, alto, kProfundidad + 1},
                                TexturasMenu::Get().panel_claro);
  }
  ScreenText* Texto(const std::string& nombre, float x, float y, float fuente, const std::string& texto,
                    Color color = escena_menu::kBlanco, TextAnchor ancla = TextAnchor::middle_center) {
    // One depth step above the boxes, so a figure shows over the box it shares a place with.
    return escena_menu::CrearTexto(scene_, padre_, {nombre.c_str(), 0.5f + x, y, fuente, ancla, kProfundidad + 2},
                                   texto, color);
  }

 private:
  Scene& scene_;
  SceneObject* padre_;
  float techo_;
};

// Repeats the heights that Construir and its helpers take through Fila. A row added there must be
// added here too, or the block is no longer centred. With four classes the sum is 0.459 of the
// base.
constexpr float AltoBloque() {
  return kAltoTitulo + kAltoResumen + kHuecoSeccion + kAltoCabecera + Estadisticas::kClases * kAltoFilaClase +
         kHuecoSeccion + kAltoCabecera + kAltoCabeceraDesafios + Estadisticas::kClases * kAltoFilaDesafios;
}

void CrearResumen(Bloque& b, Estadisticas& e) {
  const float y = b.Fila(kAltoResumen);
  // Pairs a caption with the address of the script field that will hold its figure's text, so one
  // loop can fill three different members. `nombres` below must keep the same order.
  const std::array<std::pair<const std::string*, ScreenText**>, 3> cifras = {{
      {&TextoJuego::carreras_disputadas, &e.guitext_carreras_disputadas},
      {&TextoJuego::creditos, &e.guitext_creditos},
      {&TextoJuego::fichas, &e.guitext_fichas},
  }};
  const std::array<const char*, 3> nombres = {"CarrerasDisputadas", "Creditos", "Fichas"};
  for (size_t i = 0; i < cifras.size(); ++i) {
    const float x = kIzquierda + static_cast<float>(i) * (kAnchoCaja + kHuecoCajas);
    const std::string nombre = nombres[i];
    b.Caja("Caja" + nombre, x, y, kAnchoCaja, kAltoResumen);
    const float centro = x + kAnchoCaja * 0.5f;
    // Scaling the height passed to Medio shifts the text off the middle: 1.45 puts the caption at
    // 0.725 of the box height, and 0.75 puts the figure below it at 0.375.
    b.Texto("Rotulo" + nombre, centro, b.Medio(y, kAltoResumen * 1.45f), kFuenteRotulo, *cifras[i].first,
            escena_menu::kGris);
    *cifras[i].second = b.Texto("Valor" + nombre, centro, b.Medio(y, kAltoResumen * 0.75f), kFuenteCifra, "");
  }
}

void CrearTablaClases(Bloque& b, Estadisticas& e) {
  const float cabecera = b.Medio(b.Fila(kAltoCabecera), kAltoCabecera);
  b.Texto("RotuloEstrellasClase", kColumnaEstrellas, cabecera, kFuenteRotulo, TextoJuego::estrellas,
          escena_menu::kGris);
  b.Texto("RotuloCochesClase", kColumnaCoches, cabecera, kFuenteRotulo, TextoJuego::coches_conseguidos,
          escena_menu::kGris);
  for (size_t k = 0; k < Estadisticas::kClases; ++k) {
    const std::string n = std::to_string(k);
    const float y = b.Fila(kAltoFilaClase);
    b.Caja("FranjaClase_" + n, kIzquierda, y, kAncho, kAltoFranja);
    // Centred on the band rather than on the taller row, so the text sits in the middle of what is
    // drawn.
    const float medio = b.Medio(y, kAltoFranja);
    b.Texto("NombreClase_" + n, kColumnaNombre, medio, kFuenteTabla, kClases[k].nombre, escena_menu::kAmbar,
            TextAnchor::middle_left);
    e.array_guitext_estrellas_clase[k] = b.Texto("EstrellasClase_" + n, kColumnaEstrellas, medio, kFuenteTabla, "");
    e.array_guitext_coches_clase[k] = b.Texto("CochesClase_" + n, kColumnaCoches, medio, kFuenteTabla, "");
  }
}

void CrearRejillaDesafios(Bloque& b, Estadisticas& e) {
  b.Texto("RotuloEstrellasDesafios", 0, b.Medio(b.Fila(kAltoCabecera), kAltoCabecera), kFuenteRotulo,
          TextoJuego::estrellas_por_desafio, escena_menu::kGris);
  const float numeros = b.Medio(b.Fila(kAltoCabeceraDesafios), kAltoCabeceraDesafios);
  const float primera = kIzquierda + kAnchoRotuloFila;
  for (size_t i = 0; i < Estadisticas::kDesafios; ++i) {
    // Half a cell is added because the number is anchored by its centre, while the boxes below
    // start from their left edge.
    const float x = primera + static_cast<float>(i) * kPasoCelda + kLadoCelda * 0.5f;
    // Object names count from 0, but the number the player sees counts from 1.
    b.Texto("NumeroDesafio_" + std::to_string(i), x, numeros, kFuenteCelda, std::to_string(i + 1), escena_menu::kGris);
  }
  for (size_t k = 0; k < Estadisticas::kClases; ++k) {
    const float y = b.Fila(kAltoFilaDesafios);
    const float medio = b.Medio(y, kLadoCelda);
    b.Texto("ClaseDesafios_" + std::to_string(k), kIzquierda, medio, kFuenteCelda, kClases[k].corto,
            escena_menu::kAmbar, TextAnchor::middle_left);
    for (size_t i = 0; i < Estadisticas::kDesafios; ++i) {
      const std::string n = std::to_string(k) + "_" + std::to_string(i);
      const float x = primera + static_cast<float>(i) * kPasoCelda;
      b.Caja("Celda_" + n, x, y, kLadoCelda, kLadoCelda);
      // The first index is the class and the second the challenge, matching the row and the column
      // on screen.
      e.array_guitext_estrellas_desafios[k][i] =
          b.Texto("EstrellasDesafio_" + n, x + kLadoCelda * 0.5f, medio, kFuenteCelda, "");
    }
  }
}

void Construir(Scene& scene) {
  escena_menu::Menu menu = escena_menu::CrearBase(scene);
  escena_menu::CrearBarraSuperior(scene, menu, escena_menu::Botones::ambos);
  auto* e = scene.CreateObject("EscenaLogrosYEstadisticas")->AddComponent<Estadisticas>();
  // AltoBarraSuperior works from layout data, so the block can be placed without asking the bar
  // object for its size.
  Bloque b(scene, menu.raiz, AltoBloque());
  b.Texto("TituloEstadisticas", 0, b.Medio(b.Fila(kAltoTitulo), kAltoTitulo), escena_menu::kFuenteTitulo * 0.7f,
          TextoJuego::estadisticas, escena_menu::kAmbar);
  CrearResumen(b, *e);
  // The returned edge is not needed; the call just moves the cursor down to leave space between
  // sections.
  b.Fila(kHuecoSeccion);
  CrearTablaClases(b, *e);
  b.Fila(kHuecoSeccion);
  CrearRejillaDesafios(b, *e);
}

}  // namespace

void RegistrarEscenaLogrosYEstadisticas() { platform::Scenes::Register(Escenas::logros_y_estadisticas, Construir); }
