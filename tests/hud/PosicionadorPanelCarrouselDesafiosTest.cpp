/*
 * Checks when a carousel panel, its strip and its word are drawn as the panel moves across the
 * screen edges. SetUp wires one positioner to the elements and runs a frame; the test then sets
 * the panel's x by hand and runs one frame per case.
 */
#include <gtest/gtest.h>

#include "hud/PosicionadorPanelCarrouselDesafios.h"
#include "tests/hud/EscenaHUDCarrera.h"

using namespace platform;

namespace {

// A panel held where it is put (no slide), with its strip and its word, on a 1280 px wide screen.
class PosicionadorPanelCarrouselDesafiosTest : public EscenaHUDCarrera {
 protected:
  void SetUp() override {
    Build([this](Scene& scene) {
      zona = Imagen(scene, "Zona", {0, 200, 1280, 300});
      panel = Imagen(scene, "Panel", {100, 0, 100, 60});
      franja = Imagen(scene, "Franja", {100, 0, 100, 10});
      palabra = Texto(scene, "Palabra");
      posicionador = scene.CreateObject("Posicionador")->AddComponent<PosicionadorPanelCarrouselDesafios>();
      posicionador->fondo_zona_touch_carrousel = zona;
      posicionador->fondo_panel = panel;
      posicionador->fondo_panel_estrellas = franja;
      posicionador->texto_modo_desafio = palabra;
      posicionador->smooth = 0;
    });
    Frames(1);
  }

  ScreenImage* zona = nullptr;
  ScreenImage* panel = nullptr;
  ScreenImage* franja = nullptr;
  ScreenText* palabra = nullptr;
  PosicionadorPanelCarrouselDesafios* posicionador = nullptr;
};

TEST_F(PosicionadorPanelCarrouselDesafiosTest, APanelIsDrawnWhileAnyOfItCouldBeOnTheScreenBothEndsIncluded) {
  struct Caso {
    float x;
    bool dibujado;
  };
  // The panel is 100 px wide, so at x = -100 its right edge is at 0, and at x = 1280 its left edge
  // is at the screen's right edge. Both still count as drawn, and half a pixel further does not.
  // Hidden and drawn cases alternate, so switching back on is tested too.
  const Caso casos[] = {{1280.5f, false}, {1280, true}, {500, true}, {-100, true}, {-100.5f, false}, {0, true}};
  for (const Caso& c : casos) {
    panel->pixel_inset.x = c.x;
    Frames(1);
    EXPECT_EQ(panel->Enabled(), c.dibujado) << c.x;
    EXPECT_EQ(franja->Enabled(), c.dibujado) << c.x;
    EXPECT_EQ(palabra->Enabled(), c.dibujado) << c.x;
  }
}

}  // namespace
