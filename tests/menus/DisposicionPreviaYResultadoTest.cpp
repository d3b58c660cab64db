// The pre-race and result screens as the game builds them, on the common screen shapes:
// their layouts stack the pieces as they should, nothing runs off the screen or under
// the top bar, what shows together keeps apart, and texts and the button keep a usable size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/EscenaPrecarga.h"
#include "content/EscenaResultadoPartida.h"
#include "menus/Escenas.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayScale.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/menus/PantallaMenu.h"

using namespace platform;

namespace {

using VG = VariablesGlobales;

// The name goes into the failure trace; the two sizes are the pixels handed to Screen::SetSize.
struct Pantalla {
  const char* nombre;
  int w, h;
};
constexpr Pantalla kPantallas[] = {
    {"4:3", 1024, 768}, {"16:9", 1280, 720}, {"21:9", 2560, 1080}, {"portrait", 720, 1280}};

// The comparisons are strict, so pieces that only share an edge do not overlap: spans 0 to 10 and
// 10 to 20 pass as apart, while 0 to 11 and 10 to 20 do not.
bool Solapan(const Rect& a, const Rect& b) {
  return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}
// Inclusive on all four sides and without tolerance, so a piece flush with its container, or as
// large as it, still counts as inside.
bool Dentro(const Rect& a, const Rect& b) {
  return a.x >= b.x && a.y >= b.y && a.XMax() <= b.XMax() && a.YMax() <= b.YMax();
}

class DisposicionPreviaYResultadoTest : public PantallaMenu {
 protected:
  // Both scenes are registered here because the tests open them by name through Abrir.
  void SetUp() override {
    RegistrarEscenaPrecarga();
    RegistrarEscenaResultadoPartida();
    TextoJuego::EstablecerIdioma(0);  // the longer captions
  }
  // The size is set before the scene opens, so the layout is built for that shape instead of being
  // resized afterwards.
  void Abrir(const Pantalla& p, const char* escena) {
    Screen::SetSize(p.w, p.h);
    // The qualifier is required: this class's Abrir hides the inherited one.
    PantallaMenu::Abrir(escena);
    Segundos(2);  // the stars have landed
  }
  // Looks for an image first, then for a text. A missing piece records a failure and yields an
  // empty rectangle, so the remaining checks still run; ASSERT macros cannot be used in a function
  // that returns a value.
  static Rect Sitio(const std::string& nombre) {
    if (const ScreenImage* i = Pieza(nombre)) return i->ScreenRect();
    if (const ScreenText* t = Pieza<ScreenText>(nombre)) return t->ScreenRect();
    ADD_FAILURE() << nombre << " is not shown";
    return {};
  }
  static void Apartados(const std::vector<std::pair<std::string, std::string>>& pares) {
    for (const auto& [a, b] : pares) EXPECT_FALSE(Solapan(Sitio(a), Sitio(b))) << a << " covers " << b;
  }
  // Walks what the overlay lists rather than fixed names, so a piece added to a scene later is
  // checked too. The smallest font allowed depends on the screen size, hence the Pantalla
  // argument.
  static void EnPantallaYLegible(const Pantalla& p) {
    const Rect pantalla{0, 0, static_cast<float>(p.w), static_cast<float>(p.h)};
    for (OverlayElement* e : Overlay::Elements()) {
      const std::string nombre = e->object().Name();
      EXPECT_TRUE(Dentro(e->ScreenRect(), pantalla)) << nombre << " runs off the screen";
      if (auto* t = dynamic_cast<ScreenText*>(e)) {
        EXPECT_GE(t->font_size, OverlayScale::MinFontSize(p.w, p.h)) << nombre << " is too small to read";
      }
    }
  }
};

TEST_F(DisposicionPreviaYResultadoTest, ThePreRaceColumnStacksOverThePictureOnEveryShape) {
  // The mode, class and challenge must be in place before Abrir builds the scene, and they serve
  // all four shapes.
  VG::tipo_modo_desafio = TipoModoDesafio::objetivo_cronometrado;  // the two-line description
  VariablesGlobalesCoches::tipo_clase_seleccionada = TipoClase::cuatro;
  VG::desafio_activo = 11;
  for (const Pantalla& p : kPantallas) {
    SCOPED_TRACE(p.nombre);
    Abrir(p, Escenas::precarga);
    const Rect imagen = Pieza("ImagenDesafio")->pixel_inset;
    const Rect base = Pieza("FondoBaseImagenDesafio")->pixel_inset;
    // The column is spaced in units of a fifth of the base strip's height, measured upward from
    // the picture's top edge. With a strip 50 high, u is 10: the stars sit 20 above the picture,
    // the description 40 and the challenge type 90.
    const float u = 0.2f * base.height;
    const float arriba = imagen.y + imagen.height;
    EXPECT_FLOAT_EQ(base.y, imagen.y);
    for (const char* e : {"EstrellaConseguida0", "EstrellaConseguida1", "EstrellaConseguida2"}) {
      EXPECT_FLOAT_EQ(Pieza(e)->pixel_inset.y, arriba + 2 * u) << e;
    }
    const float descripcion = Pieza<ScreenText>("TextoDescripcionDesafio")->pixel_offset.y;
    EXPECT_FLOAT_EQ(descripcion, arriba + 4 * u);
    EXPECT_FLOAT_EQ(Pieza<ScreenText>("TextoTipoDesafio")->pixel_offset.y, descripcion + 5 * u);
    EXPECT_TRUE(Dentro(Sitio("TextoClaseActual"), Sitio("FondoBaseImagenDesafio")));
    Apartados({{"TextoTipoDesafio", "TextoDescripcionDesafio"},
               {"TextoDescripcionDesafio", "EstrellaConseguida1"},
               {"EstrellaConseguida0", "EstrellaConseguida1"},
               {"EstrellaConseguida2", "ImagenDesafio"},
               {"ImagenDesafio", "BotonContinuar"},
               {"BotonVerVideo", "ImagenDesafio"},
               {"BotonVerVideo", "BotonContinuar"},
               {"TextoInformacionRecompensa", "BotonVerVideo"},
               {"TextoInformacionRecompensa", "ImagenDesafio"},
               {"TextoInformacionRecompensa", "BotonContinuar"}});
    EnPantallaYLegible(p);
    const Rect boton = Sitio("BotonContinuar");
    // The shorter side is the one compared, so a wide but flat button fails.
    EXPECT_GE(std::min(boton.width, boton.height), OverlayScale::MinTouchSide(p.w, p.h));
  }
}

TEST_F(DisposicionPreviaYResultadoTest, TheResultRowsHangInThePanelUnderTheTopBarOnEveryShape) {
  VG::tipo_modo_desafio = TipoModoDesafio::versus;
  VariablesGlobalesCoches::tipo_clase_seleccionada = TipoClase::cuatro;
  VG::estrellas_conseguidas_desafio = 3;
  VG::posicion_player_ultima_carrera = 5;
  VG::desafio_activo = 17;
  // Listed from top to bottom; the gap checks below rely on this order.
  const std::vector<std::string> filas = {"FilaDesafio",      "FilaClase",         "FilaTiempo",
                                          "FilaDosEstrellas", "FilaTresEstrellas", "FilaCreditos",
                                          "FilaCreditosTotales", "FilaFichas",     "FilaFichasTotales"};
  for (const Pantalla& p : kPantallas) {
    SCOPED_TRACE(p.nombre);
    // Balance and pending flag are set again on each pass, so every shape opens from the same
    // state. The ten-digit balance gives the credit rows a wide number to fit and still lies below
    // the 32-bit signed limit of 2,147,483,647.
    VG::SetCreditos(2'000'000'000);
    VG::partida_por_liquidar = true;
    Abrir(p, Escenas::resultado_partida);
    const Rect panel = Sitio("PanelResultado");
    // Screen y grows upward, so YMax is a piece's top edge and y its foot.
    EXPECT_LE(panel.YMax(), Sitio("BarraSuperior").y) << "the panel reaches under the top bar";
    // The gap unit comes from the row's own height, which lets one rule serve every shape: a row
    // 50 high gives g = 4, so 32 under the heading row and 48 between the last row and the stars.
    const float g = 0.08f * Sitio(filas[0]).height;
    EXPECT_FLOAT_EQ(Sitio(filas[0]).YMax(), panel.YMax());
    // A fixed tolerance, because subtracting two large coordinates keeps their rounding error:
    // floats near 700 are about 0.00006 apart, too coarse for EXPECT_FLOAT_EQ on a gap of 4.
    EXPECT_NEAR(Sitio(filas[0]).y - Sitio(filas[1]).YMax(), 8 * g, 1e-3);
    for (size_t k = 0; k < filas.size(); ++k) {
      SCOPED_TRACE(filas[k]);
      const Rect fila = Sitio(filas[k]);
      EXPECT_TRUE(Dentro(fila, panel));
      // Row 0 has no row above it, and row 1 has the wider heading gap checked before the loop.
      if (k >= 2) {
        EXPECT_NEAR(Sitio(filas[k - 1]).y - fila.YMax(), g, 1e-3);
      }
      // Caption and value are found by suffix, as in "FilaTiempoEtiqueta" and "FilaTiempoValor",
      // so a renamed row must keep both.
      const Rect etiqueta = Sitio(filas[k] + "Etiqueta");
      const Rect valor = Sitio(filas[k] + "Valor");
      EXPECT_TRUE(Dentro(etiqueta, fila));
      EXPECT_TRUE(Dentro(valor, fila));
      EXPECT_FALSE(Solapan(etiqueta, valor));
    }
    Apartados({{"FilaDesafioValor", "TextoPosicion"}});
    for (const char* e : {"Estrella0", "Estrella1", "Estrella2"}) {
      const Rect estrella = Sitio(e);
      EXPECT_TRUE(Dentro(estrella, panel)) << e;
      EXPECT_NEAR(Sitio(filas.back()).y - estrella.YMax(), 12 * g, 1e-3) << e;
    }
    EnPantallaYLegible(p);
  }
}

TEST_F(DisposicionPreviaYResultadoTest, TheFreeDriveSummaryKeepsItsRowsApartOnEveryShape) {
  // Free drive is checked against its own panel and row names, which end in "ModoLibre".
  VG::tipo_modo_desafio = TipoModoDesafio::libre;
  VariablesGlobalesCoches::tipo_clase_seleccionada = TipoClase::cuatro;
  const std::vector<std::string> filas = {"FilaClaseModoLibre", "FilaCreditosModoLibre",
                                          "FilaCreditosTotalesModoLibre", "FilaFichasModoLibre",
                                          "FilaFichasTotalesModoLibre"};
  for (const Pantalla& p : kPantallas) {
    SCOPED_TRACE(p.nombre);
    Abrir(p, Escenas::resultado_partida);
    const Rect panel = Sitio("PanelResultadoModoLibre");
    EXPECT_LE(panel.YMax(), Sitio("BarraSuperior").y);
    // Five rows: the heading stands eight gaps above the first row, the rest one apart.
    const float g = 0.08f * Sitio(filas[0]).height;
    EXPECT_NEAR(Sitio(filas[0]).y - Sitio(filas[1]).YMax(), 8 * g, 1e-3);
    // Starts at 2 because the pair of rows 0 and 1 has just been checked with its wider gap.
    for (size_t k = 2; k < filas.size(); ++k) {
      EXPECT_NEAR(Sitio(filas[k - 1]).y - Sitio(filas[k]).YMax(), g, 1e-3);
    }
    for (const std::string& f : filas) {
      EXPECT_TRUE(Dentro(Sitio(f), panel)) << f;
      EXPECT_FALSE(Solapan(Sitio(f + "Etiqueta"), Sitio(f + "Valor"))) << f;
    }
    EnPantallaYLegible(p);
  }
}

}  // namespace
