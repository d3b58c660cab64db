// What the main menu's, the name entry's and the statistics screen's tests add to a menu
// screen as the game builds it: keys typed on the desktop, the wait for a scene change,
// the clicks sounding, and the screen shapes every menu must suit.
#pragma once

#include <initializer_list>
#include <utility>

#include "platform/overlay/Rect.h"
#include "platform/scene/Resources.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "tests/menus/PantallaMenu.h"

class EscenaMenuReal : public PantallaMenu {
 protected:
  static constexpr std::pair<int, int> kPantallas[] = {{1280, 720}, {1024, 768}, {2560, 1080}, {720, 1280}};

  void Contar(std::initializer_list<const char*> escenas) {
    for (const char* e : escenas) PantallaMenu::Contar(e);
  }
  // A key pressed on the desktop keyboard, seen for one frame.
  void Tecla(const char* tecla) {
    platform::Input::KeyPressed(tecla);
    Frames(1);
  }
  // Long enough for the click to end and the next scene to load.
  void EsperarCarga() { Segundos(platform::Resources::Get<platform::AudioClip>(sonidos::kPulsacion)->Length() + 0.1); }
  // Clicks sounding now from the screen's "SonidoPulsacion".
  static int Clicks() {
    auto* fuente = Pieza<platform::AudioSource>("SonidoPulsacion");
    return fuente ? fuente->PlayingOneShots() : -1;
  }
  static platform::Rect Sitio(const std::string& nombre) {
    const auto* e = Pieza<platform::OverlayElement>(nombre);
    EXPECT_NE(e, nullptr) << nombre;
    return e ? e->ScreenRect() : platform::Rect{};
  }
  static bool Solapan(const platform::Rect& a, const platform::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
  }
  static bool EnPantalla(const platform::Rect& r, int w, int h) {
    return r.x >= 0 && r.y >= 0 && r.XMax() <= static_cast<float>(w) && r.YMax() <= static_cast<float>(h);
  }
};
