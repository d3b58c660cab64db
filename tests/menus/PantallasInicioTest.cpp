// The start-up screens on the common screen shapes: everything stays on the screen, the
// pieces keep clear of each other, captions sit inside their buttons, buttons keep a
// fingertip's size and texts a legible one.
#include <gtest/gtest.h>

#include "platform/input/Screen.h"
#include "platform/overlay/OverlayScale.h"
#include "platform/overlay/ScreenText.h"
#include "tests/menus/EscenasInicio.h"

using namespace platform;

namespace {

// One screen shape in pixels. The name goes only into failure messages.
struct Pantalla {
  const char* nombre;
  int w, h;
};
constexpr Pantalla kPantallas[] = {
    {"16:9", 1280, 720}, {"4:3", 1024, 768}, {"21:9", 2560, 1080}, {"portrait", 720, 1280}};

// The layout rules for one start-up screen, as names of the pieces to look up once it has loaded.
// Names in botones are checked for touch size and names in textos for font size; the latter must
// be ScreenText elements, because the test reads font_size through a static_cast. The pairs in
// apartados must not overlap.
struct Escena {
  const char* nombre;
  std::vector<const char*> botones;
  std::vector<const char*> textos;
  std::vector<std::pair<const char*, const char*>> apartados;
  std::vector<std::pair<const char*, const char*>> dentro;  // (piece, what holds it)
};

// Just the listed pairs are compared, so a piece added to a screen needs its own entries here. The
// language screen lists BordeSeleccionEnglish where the English button might be expected, so it is
// the border that has to keep clear of its neighbours.
const Escena kEscenas[] = {
    {Escenas::aviso_cookies,
     {"BotonAceptarAviso"},
     {"MensajeAvisoCookies", "TextoMasInfo", "BotonAceptarAvisoTexto"},
     {{"MensajeAvisoCookies", "BotonAceptarAviso"}, {"BotonAceptarAviso", "TextoMasInfo"}},
     {{"MensajeAvisoCookies", "VentanaAvisoCookies"},
      {"BotonAceptarAviso", "VentanaAvisoCookies"},
      {"TextoMasInfo", "VentanaAvisoCookies"},
      {"BotonAceptarAvisoTexto", "BotonAceptarAviso"}}},
    {Escenas::promocion,
     {"BotonPromocional"},
     {"TituloJuego", "Subtitulo", "BotonPromocionalTexto"},
     {{"TituloJuego", "Subtitulo"}, {"Subtitulo", "BotonPromocional"}},
     {{"BotonPromocionalTexto", "BotonPromocional"}}},
    {Escenas::idioma,
     {"BotonIdiomaSpanish", "BotonIdiomaEnglish", "BotonGuardarIdioma"},
     {"TituloIdioma", "BotonIdiomaSpanishTexto", "BotonIdiomaEnglishTexto", "BotonGuardarIdiomaTexto"},
     {{"TituloIdioma", "BordeSeleccionEnglish"},
      {"BotonIdiomaSpanish", "BordeSeleccionEnglish"},
      {"BordeSeleccionEnglish", "BotonGuardarIdioma"}},
     {{"BotonIdiomaSpanishTexto", "BotonIdiomaSpanish"},
      {"BotonIdiomaEnglishTexto", "BotonIdiomaEnglish"},
      {"BotonGuardarIdiomaTexto", "BotonGuardarIdioma"}}},
};

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at x = 100 and one starting at x = 100 give 100 < 100, which is false.
bool Solapan(const Rect& a, const Rect& b) {
  return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}
// Edges count as inside, so a piece flush with the screen border passes.
bool Contiene(const Rect& fuera, const Rect& r) {
  return r.x >= fuera.x && r.y >= fuera.y && r.XMax() <= fuera.XMax() && r.YMax() <= fuera.YMax();
}

class PantallasInicioTest : public EscenasInicio {
 protected:
  // Three screens in two languages give six pairs, which the test runs on each of the four shapes:
  // 24 loads. The pointers refer to the static table, so they stay valid after the return.
  static std::vector<std::pair<const Escena*, int>> Combinaciones() {
    std::vector<std::pair<const Escena*, int>> todas;
    for (const Escena& e : kEscenas) {
      for (int idioma : {0, 1}) todas.emplace_back(&e, idioma);
    }
    return todas;
  }
  // A missing piece is a non-fatal failure and yields a default rectangle, so the comparison that
  // asked for it can still finish.
  static Rect Sitio(const char* nombre) {
    const OverlayElement* e = Elemento(nombre);
    EXPECT_NE(e, nullptr) << nombre;
    return e ? e->ScreenRect() : Rect{};
  }
};

TEST_F(PantallasInicioTest, EveryPieceIsOnScreenClearOfItsNeighboursAndLargeEnough) {
  for (const Pantalla& p : kPantallas) {
    // The size is set before the scene loads, so the screen is built for this shape and not for
    // the previous one.
    Screen::SetSize(p.w, p.h);
    const Rect pantalla{0, 0, static_cast<float>(p.w), static_cast<float>(p.h)};
    const float dedo = OverlayScale::MinTouchSide(p.w, p.h);
    for (const auto& [e, idioma] : Combinaciones()) {
      // Captions in either language (the language screen then applies its own).
      TextoJuego::EstablecerIdioma(idioma);
      Abrir(e->nombre);
      const std::string donde = std::string(e->nombre) + " on " + p.nombre + " in language " + std::to_string(idioma);
      for (const char* b : e->botones) {
        const Rect r = Sitio(b);
        EXPECT_TRUE(Contiene(pantalla, r)) << b << ", " << donde;
        // The shorter side decides, with half a pixel of slack for rounding: if the minimum were
        // 80, a side of 79.5 would still pass.
        EXPECT_GE(std::min(r.width, r.height), dedo - 0.5f) << b << ", " << donde;
      }
      for (const char* t : e->textos) {
        EXPECT_TRUE(Contiene(pantalla, Sitio(t))) << t << ", " << donde;
        EXPECT_GE(static_cast<ScreenText*>(Elemento(t))->font_size, OverlayScale::MinFontSize(p.w, p.h))
            << t << ", " << donde;
      }
      for (const auto& [a, b] : e->apartados)
        EXPECT_FALSE(Solapan(Sitio(a), Sitio(b))) << a << " / " << b << ", " << donde;
      for (const auto& [a, b] : e->dentro)
        EXPECT_TRUE(Contiene(Sitio(b), Sitio(a))) << a << " in " << b << ", " << donde;
    }
  }
}

}  // namespace
