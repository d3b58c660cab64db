/*
 * Checks where the touch controls land for a steering scheme and screen size, how they fade, which
 * scheme is in force and how the wheel picture is drawn. A test builds a HUD, calls
 * ActualizarControles with a scheme number and reads the HUD's images, the global scheme or the
 * stored preference. Tests that steer also create a car, run a frame, and only then choose scheme
 * 1, because the car's start puts scheme 0 back. The wheel picture is read from the overlay's
 * command list after frames have run.
 */
#include "vehicle/Controles.h"

#include <gtest/gtest.h>

#include "platform/overlay/Overlay.h"
#include "state/ClavesPreferencias.h"
#include "state/VariablesGlobales.h"
#include "tests/vehicle/CocheConControles.h"

namespace nucleo {
namespace {

using platform::Overlay;
using platform::OverlayCommand;
using platform::Preferences;
using platform::Rect;

class ControlesTest : public CocheConControles {
 protected:
  // The controls start out anchored and scaled, as a scene might leave them.
  HUD HUDDescolocado() {
    HUD hud = CrearHUD();
    for (ScreenImage* control : Controles(hud)) {
      // None of these values is what a placed control ends up with, so a control that
      // ActualizarControles skipped would show up in the zero checks.
      control->anchor = {0.5f, 0.5f};
      control->depth = 3;
      control->scale = {0.1f, 0.1f};
    }
    return hud;
  }
  // The HUD holds pointers, so changing an image through this list changes the HUD's own control.
  static std::vector<ScreenImage*> Controles(const HUD& h) {
    return {h.acelerador, h.frenar, h.nitro, h.izquierda, h.derecha, h.mitad_izquierda, h.mitad_derecha};
  }
  // Gives null unless exactly one command was drawn, so a missing wheel and a wheel drawn twice
  // both fail. The pointer leads into the overlay's list; fetch it again after running frames.
  static const OverlayCommand* DibujoVolante() {
    const auto& comandos = Overlay::Commands();
    return comandos.size() == 1 ? &comandos[0] : nullptr;
  }
};

struct CasoSitio {
  int ancho, alto, esquema;
  // A pointer to member lets the table name a control before any HUD exists; the test applies it
  // to its own HUD with .* below.
  ScreenImage* HUD::*control;
  const char* nombre;
  Rect sitio;
};

// Worked by hand from the layout rules: W/7, W/6, W/50 and H/50 are integer divisions.
TEST_F(ControlesTest, ControlsArePlacedForTheSchemeAndScreen) {
  // At 1280 wide a button is 1280/7 = 182, so the brake starts at 1280 - 182 = 1098. Nitro is 0.7
  // of that, 127.4, and sits 1.1 of its own width left of the pedals: 1098 - 140.14 = 957.86. The
  // right arrow starts at 1.3 * 182 = 236.6. A half is 1280/6 = 213 wide and 1.2 times as tall,
  // and the second half begins where the first ends, 25 + 213 = 238.
  const CasoSitio casos[] = {
      {1280, 720, 0, &HUD::frenar, "brake", {1098, 14, 182, 182}},
      {1280, 720, 0, &HUD::acelerador, "accelerator", {1098, 720 / 3.5f, 182, 182}},
      {1280, 720, 0, &HUD::nitro, "nitro", {957.86f, 720 / 3.5f, 127.4f, 127.4f}},
      {1280, 720, 0, &HUD::derecha, "right", {236.6f, 14, 182, 182}},
      {1280, 720, 0, &HUD::izquierda, "left", {25, 14, 182, 182}},
      {1280, 720, 1, &HUD::mitad_izquierda, "left half", {25, 25, 213, 255.6f}},
      {1280, 720, 1, &HUD::mitad_derecha, "right half", {238, 25, 213, 255.6f}},
      {1280, 720, 1, &HUD::frenar, "brake", {1098, 14, 182, 182}},
      {1280, 720, 1, &HUD::nitro, "nitro", {957.86f, 720 / 3.5f, 127.4f, 127.4f}},
      {800, 480, 0, &HUD::frenar, "brake", {686, 9, 114, 114}},
      {800, 480, 0, &HUD::acelerador, "accelerator", {686, 480 / 3.5f, 114, 114}},
      {800, 480, 0, &HUD::nitro, "nitro", {598.22f, 480 / 3.5f, 79.8f, 79.8f}},
      {800, 480, 0, &HUD::derecha, "right", {148.2f, 9, 114, 114}},
      {800, 480, 0, &HUD::izquierda, "left", {16, 9, 114, 114}},
      {800, 480, 1, &HUD::mitad_izquierda, "left half", {16, 16, 133, 159.6f}},
      {800, 480, 1, &HUD::mitad_derecha, "right half", {149, 16, 133, 159.6f}},
  };
  HUD hud = HUDDescolocado();
  for (const CasoSitio& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.nombre << ", scheme " << caso.esquema << ", " << caso.ancho << "x"
                                    << caso.alto);
    // The size has to be in place before ActualizarControles, since the expected rectangles are
    // worked out from it.
    platform::Screen::SetSize(caso.ancho, caso.alto);
    hud.controles->ActualizarControles(caso.esquema);
    const ScreenImage& control = *(hud.*caso.control);
    EXPECT_EQ(control.anchor, Vector2(0));
    EXPECT_EQ(control.scale, Vector2(0));
    EXPECT_EQ(control.depth, 0);
    const Rect r = control.ScreenRect();
    EXPECT_NEAR(r.x, caso.sitio.x, 1e-3f);
    EXPECT_NEAR(r.y, caso.sitio.y, 1e-3f);
    EXPECT_NEAR(r.width, caso.sitio.width, 1e-3f);
    EXPECT_NEAR(r.height, caso.sitio.height, 1e-3f);
  }
}

TEST_F(ControlesTest, EachSchemeShowsItsSteeringControlsAndFadesThePedals) {
  HUD hud = CrearHUD();
  // Coming back to 0 after 1 shows that a switch also hides the halves and brings the arrows back,
  // which a single pass would miss.
  for (int esquema : {0, 1, 0}) {
    SCOPED_TRACE(testing::Message() << "scheme " << esquema);
    hud.controles->ActualizarControles(esquema);
    EXPECT_EQ(hud.izquierda->Shown(), esquema == 0);
    EXPECT_EQ(hud.derecha->Shown(), esquema == 0);
    EXPECT_EQ(hud.mitad_izquierda->Shown(), esquema == 1);
    EXPECT_EQ(hud.mitad_derecha->Shown(), esquema == 1);
    for (ScreenImage* pedal : {hud.acelerador, hud.frenar, hud.izquierda, hud.derecha}) {
      EXPECT_FLOAT_EQ(pedal->color.a, 0.25f);
      // Only the alpha may change: the red channel must keep its natural value.
      EXPECT_FLOAT_EQ(pedal->color.r, ScreenImage::kNaturalColor.r);
    }
    EXPECT_FLOAT_EQ(hud.nitro->color.a, 0.3f);
  }
}

TEST_F(ControlesTest, AnUnknownSchemeOnlyFadesTheControls) {
  HUD hud = HUDDescolocado();
  // With 5 no layout applies, so anchor and scale keep the values from HUDDescolocado, while the
  // number is still recorded and the fade still happens.
  hud.controles->ActualizarControles(5);
  EXPECT_EQ(VariablesGlobales::control_seleccionado, 5);
  EXPECT_FLOAT_EQ(hud.acelerador->color.a, 0.25f);
  EXPECT_EQ(hud.acelerador->anchor, Vector2(0.5f));
  EXPECT_EQ(hud.acelerador->scale, Vector2(0.1f));
}

TEST_F(ControlesTest, ARaceStartsOnTheButtonsWhateverWasStored) {
  VariablesGlobales::SetControlSeleccionadoGuardado(1);
  HUD hud = CrearHUD();
  // Scheme 1 is in force before the car exists, so the 0 found later must come from the car's
  // start.
  EXPECT_EQ(VariablesGlobales::control_seleccionado, 1);
  CrearCoche({0, 50, 0}, {.gravedad = false});
  Frames(1);
  EXPECT_EQ(VariablesGlobales::control_seleccionado, 0);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Preferences::Get().GetInt(ClavesPreferencias::control, -1), 0);
  EXPECT_TRUE(hud.derecha->Shown());
  EXPECT_FALSE(hud.mitad_derecha->Shown());
}

TEST_F(ControlesTest, SwitchingSchemesMidRaceIsStoredAndDrivesTheNextFrame) {
  HUD hud = CrearHUD();
  Coche c = CrearCoche({0, 50, 0}, {.gravedad = false});
  // This frame must run before the switch: a starting car selects scheme 0 and would undo an
  // earlier choice.
  Frames(1);
  hud.controles->ActualizarControles(1);
  EXPECT_EQ(Preferences::Get().GetInt(ClavesPreferencias::control), 1);
  // Half a half's width right of the centre asks for 1.25 of lock: full lock at once, no ramp.
  Pulsar(1, hud.mitad_derecha);
  Frames(1);
  EXPECT_FLOAT_EQ(c.control->input_giro, 1);
}

TEST_F(ControlesTest, TheWheelPictureSitsInTheLowerLeftCorner) {
  HUD hud = CrearHUD();
  hud.controles->ActualizarControles(1);
  // The picture spans both halves: 2 * 213 = 426 square, 25 from the left. Its y counts from the
  // top, so 720 - 25 - 426 = 269 leaves 25 below it. The pivot is the middle, 25 + 213 = 238 and
  // 269 + 213 = 482.
  EXPECT_EQ(hud.controles->encuadre, (Rect{25, 269, 426, 426}));
  EXPECT_EQ(hud.controles->centro, Vector2(238, 482));
}

struct CasoVolante {
  float fraccion;  // of a half's width from the centre; sensitivity 2.5, steer 30 degrees at full lock
  float angulo;
};

TEST_F(ControlesTest, TheWheelPictureTurnsFiveTimesTheSteerUpTo75Degrees) {
  // At 0.1 the lock is 0.1 * 2.5 = 0.25, the steer 7.5 degrees and the picture 37.5. At 0.9 the
  // lock is cut to 1 and the steer is 30, so five times that, 150, is held at 75.
  const CasoVolante casos[] = {{0.1f, 37.5f}, {-0.1f, -37.5f}, {0.9f, 75}, {-0.9f, -75}};
  HUD hud = CrearHUD();
  CrearCoche({0, 50, 0}, {.gravedad = false});
  Frames(1);
  EXPECT_TRUE(Overlay::Commands().empty());  // buttons: no wheel
  hud.controles->ActualizarControles(1);
  const Rect izquierda = hud.mitad_izquierda->ScreenRect();
  for (const CasoVolante& caso : casos) {
    SCOPED_TRACE(testing::Message() << "at " << caso.fraccion);
    // XMax of the left half is the line where the halves meet, so positive fractions touch the
    // right half and negative ones the left.
    Pulsar(1, Vector2(izquierda.XMax() + caso.fraccion * izquierda.width, izquierda.Center().y));
    // Long enough for the picture to settle within the tolerance; the same wait after the release
    // brings it back to rest for the next case.
    Frames(40);
    const OverlayCommand* dibujo = DibujoVolante();
    ASSERT_NE(dibujo, nullptr);
    EXPECT_NEAR(dibujo->angle_degrees, caso.angulo, 1e-3f);
    EXPECT_EQ(dibujo->rect, hud.controles->encuadre);
    EXPECT_EQ(dibujo->pivot, hud.controles->centro);
    EXPECT_EQ(dibujo->texture, hud.controles->textura_volante);
    Soltar(1);
    Frames(40);
  }
}

TEST_F(ControlesTest, TheWheelPictureEasesBackHalfWayEachFrame) {
  HUD hud = CrearHUD();
  CrearCoche({0, 50, 0}, {.gravedad = false});
  Frames(1);
  hud.controles->ActualizarControles(1);
  const Rect izquierda = hud.mitad_izquierda->ScreenRect();
  Pulsar(1, Vector2(izquierda.XMax() + 0.1f * izquierda.width, izquierda.Center().y));
  Frames(40);
  // The lifting frame still sees the touch, and the next physics step still steers.
  Soltar(1);
  Frames(3);
  ASSERT_NE(DibujoVolante(), nullptr);
  // The first two frames after the lift still steer, so the third is the first to halve the angle:
  // 37.5 to 18.75, then 9.375 a frame later.
  EXPECT_NEAR(DibujoVolante()->angle_degrees, 37.5f / 2, 1e-3f);
  Frames(1);
  EXPECT_NEAR(DibujoVolante()->angle_degrees, 37.5f / 4, 1e-3f);
}

}  // namespace
}  // namespace nucleo
