/*
 * Steps a highlight over menu buttons with keyboard and gamepad names and presses them, on a
 * running scene. Each input goes from HeldInputs through TeclasMenus to the menu's components,
 * which respond when the next scene frame runs. The outcome is read from two counters, one for
 * each scene that a button can lead to, so a test sees both that a button worked and which one it
 * was.
 */
#include <gtest/gtest.h>

#include "content/TeclasMenus.h"
#include "content/sounds/Sounds.h"
#include "menus/Escenas.h"
#include "menus/LogicaComunEscenasMenus.h"
#include "menus/NavegacionMenu.h"
#include "platform/input/HeldInputs.h"
#include "platform/scene/Scenes.h"
#include "tests/hud/EscenaHUDCarrera.h"

using namespace platform;

namespace {

// Three buttons in press order (main menu, a hidden one, back) and the keys of the desktop.
class NavegacionMenuTest : public EscenaHUDCarrera {
 protected:
  void SetUp() override {
    Scenes::Register(Escenas::menu_principal, [this](Scene&) { ++cargas; });
    Scenes::Register(Escenas::intermedia_intersticial, [this](Scene&) { ++intersticiales; });
    Build([this](Scene& scene) {
      menu_principal = Imagen(scene, "BotonMenuPrincipal", {100, 100, 100, 100});
      oculto = Imagen(scene, "BotonOculto", {300, 100, 100, 100});
      // Stays in the list below at index 1, between the two shown buttons, so a step in either
      // direction can run into it.
      oculto->object().SetActive(false);
      atras = Imagen(scene, "BotonAtras", {500, 100, 100, 100});
      auto* logica = scene.CreateObject("Logica")->AddComponent<LogicaComunEscenasMenus>();
      logica->boton_menu_principal = menu_principal;
      logica->boton_atras = atras;
      // With this set, the main menu button leads to the intermediate scene and the back button
      // straight to the main menu, so each raises its own counter.
      logica->mostrar_intersticial = true;  // tells the two buttons apart
      nav = scene.CreateObject(NavegacionMenu::kNombre)->AddComponent<NavegacionMenu>();
      nav->botones = {menu_principal, oculto, atras};
      nav->boton_atras = atras;
      // Starts with an empty rectangle; the navigation has to place it over the chosen button.
      nav->resaltado = Imagen(scene, "Resaltado", {});
    });
    Frames(1);
  }
  // One frame with `entrada` held (or let go).
  void Frame(const char* entrada, bool abajo) {
    // Order matters: the change is recorded, TeclasMenus reads it, EndFrame closes that input
    // frame, and only then does the scene run and act on it.
    abajo ? entradas.Press(entrada) : entradas.Release(entrada);
    teclas.Actualizar(entradas);
    entradas.EndFrame();
    Frames(1);
  }
  // Takes two frames, one down and one up, because a button acts on the release.
  void Pulsar(const char* entrada) {
    Frame(entrada, true);
    Frame(entrada, false);
  }

  int cargas = 0;
  int intersticiales = 0;
  ScreenImage* menu_principal = nullptr;
  ScreenImage* oculto = nullptr;
  ScreenImage* atras = nullptr;
  NavegacionMenu* nav = nullptr;
  TeclasMenus teclas;
  HeldInputs entradas;
};

TEST_F(NavegacionMenuTest, TheHighlightShowsOnTheFirstStepAndSkipsWhatIsNotShown) {
  EXPECT_FALSE(nav->resaltado->Enabled());
  Pulsar("tab");
  EXPECT_TRUE(nav->resaltado->Enabled());
  // The first step lands on index 0 and does not move past it. From there, down passes the hidden
  // 1 to reach 2, right wraps from 2 to 0, and left wraps back to 2.
  EXPECT_EQ(nav->Resaltado(), menu_principal);
  EXPECT_TRUE(nav->resaltado->ScreenRect().Contains(menu_principal->ScreenRect().Center()));
  Pulsar("down");
  EXPECT_EQ(nav->Resaltado(), atras);
  Pulsar("pad:dpright");
  EXPECT_EQ(nav->Resaltado(), menu_principal) << "wraps round";
  Pulsar("left");
  EXPECT_EQ(nav->Resaltado(), atras);
}

TEST_F(NavegacionMenuTest, EnterPressesTheHighlightedButtonOnReleaseLikeAFinger) {
  Pulsar("tab");
  Frame("return", true);
  Frames(1);
  EXPECT_FLOAT_EQ(menu_principal->color.a, BotonesMenu::kAlfaPulsado) << "held: pressed, not yet released";
  Frame("return", false);
  // The scene need not load on the release frame itself, so a second is allowed before counting.
  Segundos(1);
  EXPECT_EQ(intersticiales, 1);
  EXPECT_EQ(cargas, 0);
}

TEST_F(NavegacionMenuTest, EscapeIsTheBackButton) {
  // Sent with no step before it, so the back button works without any highlight showing.
  Pulsar("escape");
  Segundos(1);
  EXPECT_EQ(cargas, 1);
  EXPECT_EQ(intersticiales, 0);
}

}  // namespace
