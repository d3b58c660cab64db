/*
 * Builds the race HUD and its on-screen controls at three screen shapes, lets one frame run, and
 * measures the resulting pixel rectangles against each other. Elements come either from the
 * structures returned by the two Crear calls or by object name from the current scene. The
 * expectations are mostly relations, such as a gap being a tenth of some panel's height, so they
 * hold at any screen size. Y grows upward, so an element's top is its YMax and hanging below means
 * a smaller y.
 */
#include <gtest/gtest.h>

#include <array>

#include "EscenaHUDCarrera.h"
#include "content/HUDCarrera.h"
#include "content/HUDControlesCoche.h"
#include "hud/GUICarrera.h"
#include "hud/IndicadoresCheckpoints.h"
#include "hud/MiniMap.h"
#include "vehicle/Controles.h"
#include "menus/MenuAjustes_Y_Pausa.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

// The race HUD as the game builds it, on screens of every common shape.
struct Pantalla {
  const char* nombre;
  int w, h;
};
// The height is the same for the three and only the width changes, so sizes taken from the width
// are largest against the height at 21:9.
constexpr Pantalla kPantallas[] = {{"4:3", 1440, 1080}, {"16:9", 1920, 1080}, {"21:9", 2560, 1080}};

// The three short helpers read the rectangle as laid out, in pixels; Y is the bottom edge.
float Top(const ScreenImage* e) { return e->pixel_inset.YMax(); }
float Y(const ScreenImage* e) { return e->pixel_inset.y; }
float Alto(const ScreenImage* e) { return e->pixel_inset.height; }
// Gives null for a name the scene lacks, which is why some tests assert the pointers before
// measuring. The result belongs to the scene of the latest Crear.
ScreenImage* Elemento(const std::string& nombre) {
  SceneObject* o = Engine::Current().scene().Find(nombre);
  return o ? o->GetComponent<ScreenImage>() : nullptr;
}

class DisposicionHUDCarreraTest : public EscenaHUDCarrera {
 protected:
  void Crear(const Pantalla& p) {
    // Set before the scene is built, so that the HUD is created and laid out for this size.
    Screen::SetSize(p.w, p.h);
    Build([&](Scene& scene) {
      SceneObject* gl = scene.CreateObject("GameLogic");
      // The controls come first because the HUD's own Crear takes them as an argument.
      controles = HUDControlesCoche::Crear(scene);
      hud = HUDCarrera::Crear(scene, gl, controles);
    });
    // Gives the components a frame in which to place their elements; the measurements are taken
    // after it.
    Frames(1);
  }

  HUDControlesCoche controles;
  HUDCarrera hud;
};

// With a speed panel 100 px tall on a 1080 px screen the gap is 10: the panel spans 970 to 1070,
// and the money panel's top is at 960.
TEST_F(DisposicionHUDCarreraTest, ThePanelsStackDownFromTheTopEdgeWithAGapOfATenthOfTheSpeedPanel) {
  for (const Pantalla& p : kPantallas) {
    SCOPED_TRACE(p.nombre);
    Crear(p);
    const ScreenImage* velocidad = Elemento("FondoVelocidad");
    const ScreenImage* dinero = Elemento("FondoDinero");
    const ScreenImage* items = Elemento("FondoItems");
    ASSERT_TRUE(velocidad && dinero && items);
    const float gap = 0.1f * Alto(velocidad);
    EXPECT_NEAR(static_cast<float>(p.h) - Top(velocidad), gap, 1e-3) << "off the top edge";
    EXPECT_NEAR(Y(velocidad) - Top(dinero), gap, 1e-3);
    EXPECT_NEAR(Y(dinero) - Top(items), gap, 1e-3);
    // The lowest of the three must still end above the bottom edge of the screen.
    EXPECT_GT(Y(items), 0);
  }
}

// Uses the speed panel's tenth as its gap too, so changing that panel's height moves the pop-ups
// as well.
TEST_F(DisposicionHUDCarreraTest, TheScorePopUpsHangOneUnderTheOther) {
  for (const Pantalla& p : kPantallas) {
    SCOPED_TRACE(p.nombre);
    Crear(p);
    const float gap = 0.1f * Alto(Elemento("FondoVelocidad"));
    // Listed from top to bottom, as the loop measures each one's top from the bottom of the one
    // before.
    const std::array<const ScreenImage*, 3> barras = {Elemento("FondoPuntuacionDrift"),
                                                      Elemento("FondoPuntuacionSalto"),
                                                      Elemento("FondoPuntuacionPirueta")};
    for (size_t i = 1; i < barras.size(); ++i) EXPECT_NEAR(Y(barras[i - 1]) - Top(barras[i]), gap, 1e-3);
  }
}

// The buttons' gap is not a fixed number: it is measured between pause and camera, then expected
// again between pause and the flip button below it.
TEST_F(DisposicionHUDCarreraTest, TheButtonsLineUpWithTheSpeedPanelAndTheFlipButtonKeepsTheirGap) {
  for (const Pantalla& p : kPantallas) {
    SCOPED_TRACE(p.nombre);
    Crear(p);
    const ScreenImage* velocidad = Elemento("FondoVelocidad");
    const Rect& pausa = hud.boton_menu_ajustes->pixel_inset;
    const Rect& camara = hud.boton_cambio_camara->pixel_inset;
    const Rect& voltear = controles.boton_voltear_coche->pixel_inset;
    EXPECT_NEAR(pausa.Center().y, velocidad->pixel_inset.Center().y, 1e-3);
    EXPECT_FLOAT_EQ(camara.y, pausa.y);
    // Horizontal space from the right edge of pause to the left edge of camera, which must
    // therefore stand to its right.
    const float hueco = camara.x - pausa.XMax();
    EXPECT_GT(hueco, 0);
    EXPECT_NEAR(pausa.y - voltear.YMax(), hueco, 1e-3);
    EXPECT_LE(camara.XMax(), velocidad->pixel_inset.x) << "clear of the speed panel";
  }
}

// The y is the label's bottom edge, so a label 40 px tall on a 1080 px screen spans 960 to 1000
// and leaves two label heights free above it.
TEST_F(DisposicionHUDCarreraTest, TheCheckpointLabelsRowSitsThreeLabelHeightsDown) {
  for (const Pantalla& p : kPantallas) {
    SCOPED_TRACE(p.nombre);
    Crear(p);
    const ScreenImage* fondo = hud.indicadores->GetFondoGUITextIndicadorDistancia();
    EXPECT_NEAR(Y(fondo), static_cast<float>(p.h) - 3 * Alto(fondo), 1e-3);
  }
}

TEST_F(DisposicionHUDCarreraTest, ThePauseMenuHangsItsRowsFromThePanelTopAndKeepsThemInside) {
  for (const Pantalla& p : kPantallas) {
    SCOPED_TRACE(p.nombre);
    Crear(p);
    // No frame runs after this, so the layout has to be complete when SetActive returns.
    hud.menu_pausa->SetActive(true);  // the menu lays itself out when it first opens
    const ScreenImage* panel = Elemento("PanelMenu");
    const ScreenImage* esquema_0 = Elemento("BotonControlBotones");
    const ScreenImage* esquema_1 = Elemento("BotonControlVolante");
    const ScreenImage* titulo_0 = Elemento("TituloDireccion");
    const ScreenImage* fila_0 = Elemento("FilaDireccion");
    const ScreenImage* titulo_1 = Elemento("TituloFrenos");
    const ScreenImage* fila_1 = Elemento("FilaFrenos");
    ASSERT_TRUE(panel && esquema_0 && esquema_1 && titulo_0 && fila_0 && titulo_1 && fila_1);
    // The menu's own spacing, a tenth of a scheme button rather than of the speed panel.
    const float sep = 0.1f * Alto(esquema_0);
    EXPECT_NEAR(Y(panel), (static_cast<float>(p.h) - Alto(panel)) * 0.5f, 1e-3) << "centred";
    EXPECT_NEAR(Top(esquema_0), Top(panel), 1e-3);
    EXPECT_FLOAT_EQ(Y(esquema_1), Y(esquema_0));
    // From the panel's top down: scheme buttons, three spacings, first title, its row directly
    // beneath, one spacing, second title, its row.
    EXPECT_NEAR(Y(esquema_0) - Top(titulo_0), 3 * sep, 1e-3);
    EXPECT_NEAR(Top(fila_0), Y(titulo_0), 1e-3);
    EXPECT_NEAR(Y(fila_0) - Top(titulo_1), sep, 1e-3);
    // Measured with the first row's height, so the second row touches its title only while both
    // rows are equally tall.
    EXPECT_NEAR(Y(fila_1), Y(titulo_1) - Alto(fila_0), 1e-3);
    EXPECT_GE(Y(fila_1), Y(panel)) << "the brake row stays on the panel";
    // These two lie outside the panel, in the strip between its lower edge and the bottom of the
    // screen.
    for (const ScreenImage* boton : {hud.menu->boton_continuar, hud.menu->boton_abandonar}) {
      EXPECT_LE(Top(boton), Y(panel)) << boton->object().Name() << " sits below the panel";
      EXPECT_GE(Y(boton), 0);
    }
    // The three choices of each setting share the bottom edge of their row, steering in the first
    // and brakes in the second.
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(Y(hud.menu->array_botones_sensibilidad_control[i]), Y(fila_0));
      EXPECT_FLOAT_EQ(Y(hud.menu->array_botones_sensibilidad_frenos[i]), Y(fila_1));
    }
  }
}

// The pieces that share the screen's upper half, and the corners, keep clear of each other
// even on the flattest screen, where every size (a share of the width) is tallest.
TEST_F(DisposicionHUDCarreraTest, TheHUDsPiecesKeepClearOfEachOtherOnEveryScreen) {
  // Strict comparisons, so rectangles that merely touch do not count as overlapping: spans 0 to 10
  // and 10 to 20 are clear of each other.
  auto se_solapan = [](const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
  };
  // Ignores x altogether. The distance label slides sideways, so being clear of it at its present
  // position would prove nothing.
  auto en_vertical = [](const Rect& a, const Rect& b) { return a.y < b.YMax() && b.y < a.YMax(); };
  for (const Pantalla& p : kPantallas) {
    SCOPED_TRACE(p.nombre);
    Crear(p);
    // The rectangles are copied, and they hold where the pieces stood after the first frame.
    const Rect fila_etiqueta = hud.indicadores->GetFondoGUITextIndicadorDistancia()->pixel_inset;
    const Rect puntuacion_0 = Elemento("FondoPuntuacionDrift")->pixel_inset;
    const Rect puntuacion_2 = Elemento("FondoPuntuacionPirueta")->pixel_inset;
    const Rect franja = hud.gui->fondo_mensaje->pixel_inset;
    EXPECT_FALSE(en_vertical(fila_etiqueta, puntuacion_0)) << "the sliding label passes over no pop-up";
    EXPECT_FALSE(en_vertical(puntuacion_2, franja)) << "the banner stays under the pop-ups";
    EXPECT_FALSE(se_solapan(hud.minimapa->marco->pixel_inset, controles.barra_nitro->pixel_inset));
    EXPECT_FALSE(se_solapan(Elemento("FondoItems")->pixel_inset, controles.controles->boton_acelerador->pixel_inset));
    EXPECT_FALSE(se_solapan(hud.minimapa->marco->pixel_inset, puntuacion_0));
  }
}

}  // namespace
