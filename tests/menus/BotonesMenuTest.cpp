/*
 * Drives the shared main-menu and back buttons with simulated fingers and checks the dimming, the
 * click, the delayed scene load and the guard against a second change. SetUp builds the screen
 * once per test and registers counters in place of the two destination scenes. Tests feed finger
 * events to the input and run frames between them so that the buttons can react to each step. A
 * release over the pressed button starts the click and the load follows when it ends, so load
 * counts are read after EsperarCarga.
 */
#include <gtest/gtest.h>

#include "content/sounds/Sounds.h"
#include "menus/Escenas.h"
#include "menus/LogicaComunEscenasMenus.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "tests/hud/EscenaHUDCarrera.h"

using namespace platform;

namespace {

// A screen with the shared main-menu and back buttons side by side, the click on
// "SonidoPulsacion", and scenes that count their loads.
class BotonesMenuTest : public EscenaHUDCarrera {
 protected:
  void SetUp() override {
    RegisterSounds();
    for (const char* nombre : {Escenas::menu_principal, Escenas::intermedia_intersticial}) {
      // nombre is captured by value because the loop variable no longer exists when the scene
      // loads.
      Scenes::Register(nombre, [this, nombre](Scene&) { ++cargas[nombre]; });
    }
    Build([this](Scene& scene) {
      click = scene.CreateObject("SonidoPulsacion")->AddComponent<AudioSource>();
      click->SetClip(Resources::Get<AudioClip>(sonidos::kPulsacion));
      // This button spans 100 to 200 on both axes and the back button 300 to 400 across, so the
      // tests touch them at (150, 150) and (350, 150); (600, 600) is clear of both.
      menu_principal = Imagen(scene, "BotonMenuPrincipal", {100, 100, 100, 100});
      atras = Imagen(scene, "BotonAtras", {300, 100, 100, 100});
      menu_principal->color.a = atras->color.a = BotonesMenu::kAlfaNormal;
      logica = scene.CreateObject("LogicaComunEscenasMenus")->AddComponent<LogicaComunEscenasMenus>();
      logica->boton_menu_principal = menu_principal;
      logica->boton_atras = atras;
    });
    Frames(1);
  }
  // Long enough for the click to end and the next scene to load.
  void EsperarCarga() { Segundos(click->Clip()->Length() + 0.1); }

  // Reading a scene that was not loaded creates an entry of 0, so the tests compare counts without
  // looking for the key first.
  std::map<std::string, int> cargas;
  AudioSource* click = nullptr;
  ScreenImage* menu_principal = nullptr;
  ScreenImage* atras = nullptr;
  LogicaComunEscenasMenus* logica = nullptr;
};

TEST_F(BotonesMenuTest, ATapDimsTheButtonClicksOnceAndLoadsTheSceneAfterTheClick) {
  Input::FingerDown(1, {150, 150});
  Frames(1);
  EXPECT_FLOAT_EQ(menu_principal->color.a, BotonesMenu::kAlfaPulsado);
  EXPECT_FLOAT_EQ(atras->color.a, BotonesMenu::kAlfaNormal);
  Input::FingerUp(1, {150, 150});
  Frames(1);
  EXPECT_FLOAT_EQ(menu_principal->color.a, BotonesMenu::kAlfaNormal);
  EXPECT_EQ(click->PlayingOneShots(), 1);
  EXPECT_TRUE(logica->cargando_escena);
  EXPECT_EQ(cargas[Escenas::menu_principal], 0) << "the scene waits for the click";
  EsperarCarga();
  EXPECT_EQ(cargas[Escenas::menu_principal], 1);
  EXPECT_EQ(Scenes::Active(), Escenas::menu_principal);
}

TEST_F(BotonesMenuTest, SlidingOffLooksNormalAtOnceAndLiftingThereDoesNothing) {
  Input::FingerDown(1, {150, 150});
  Frames(1);
  // The finger stays down while it leaves the button, so the alpha checked next shows a reaction
  // to the move and not to the release.
  Input::FingerMove(1, {600, 600});
  Frames(1);
  EXPECT_FLOAT_EQ(menu_principal->color.a, BotonesMenu::kAlfaNormal);
  Input::FingerUp(1, {600, 600});
  Frames(1);
  // The flag went with that release: a finger that only lifts over the button later does nothing.
  Input::FingerDown(2, {600, 600});
  Frames(1);
  Input::FingerMove(2, {150, 150});
  Frames(1);
  Input::FingerUp(2, {150, 150});
  EsperarCarga();
  EXPECT_FALSE(logica->cargando_escena);
  EXPECT_EQ(cargas[Escenas::menu_principal], 0);
  EXPECT_EQ(click->PlayingOneShots(), 0);
}

TEST_F(BotonesMenuTest, ADoubleTapOrASecondButtonDuringTheChangeLoadsOnceWithOneClick) {
  // The first tap starts the change. The second, on the same button, and the third, on the other
  // one, come only a few frames later, while the click still sounds and the load is pending.
  for (Vector2 p : {Vector2{150, 150}, Vector2{150, 150}, Vector2{350, 150}}) {
    Input::FingerDown(1, p);
    Frames(1);
    Input::FingerUp(1, p);
    Frames(1);
  }
  EXPECT_EQ(click->PlayingOneShots(), 1);
  EXPECT_FLOAT_EQ(atras->color.a, BotonesMenu::kAlfaNormal) << "no press while the scene changes";
  EsperarCarga();
  EXPECT_EQ(cargas[Escenas::menu_principal], 1);
}

TEST_F(BotonesMenuTest, HiddenButtonsAndCancelledTouchesPressNothing) {
  atras->object().SetActive(false);
  Input::FingerDown(1, {350, 150});
  Frames(1);
  Input::FingerUp(1, {350, 150});
  // Finger 2 presses a visible button, so only the cancel keeps this touch from starting a load.
  Input::FingerDown(2, {150, 150});
  Frames(1);
  Input::FingerCancel(2);
  EsperarCarga();
  EXPECT_EQ(cargas[Escenas::menu_principal], 0);
}

TEST_F(BotonesMenuTest, WithTheInterstitialSetTheMainMenuButtonPassesThroughIt) {
  // Set after SetUp has already run a frame, so this also shows that the button reads the flag
  // when it is used and not when the screen starts.
  logica->mostrar_intersticial = true;
  Input::FingerDown(1, {150, 150});
  Frames(1);
  Input::FingerUp(1, {150, 150});
  EsperarCarga();
  EXPECT_EQ(cargas[Escenas::intermedia_intersticial], 1);
  EXPECT_EQ(cargas[Escenas::menu_principal], 0);
}

}  // namespace
