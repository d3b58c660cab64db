// A menu scene as the game builds it, on the live engine of EscenaHUDCarrera: the sounds,
// an in-memory store, the scenes it leads to counting their loads, and taps on its
// buttons found by their object names. The text language is put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "content/sounds/Sounds.h"
#include "platform/input/Input.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "platform/store/Preferences.h"
#include "tests/hud/EscenaHUDCarrera.h"
#include "text/TextoJuego.h"

class EscenaMenuReal : public EscenaHUDCarrera {
 protected:
  EscenaMenuReal() : idioma_(TextoJuego::indice_idioma) {
    RegisterSounds();
    platform::Preferences::Install(platform::PreferencesStore::InMemory());
  }
  ~EscenaMenuReal() override { TextoJuego::EstablecerIdioma(idioma_); }

  void Contar(std::initializer_list<const char*> escenas) {
    for (const char* e : escenas) {
      platform::Scenes::Register(e, [this, nombre = std::string(e)](platform::Scene&) { ++cargas[nombre]; });
    }
  }
  void Abrir(const char* escena) {
    ASSERT_TRUE(engine.LoadScene(escena));
    Frames(1);
  }

  template <class T>
  static T* Elemento(const std::string& nombre) {
    platform::SceneObject* o = platform::Objects::Find(nombre);
    return o ? o->GetComponent<T>() : nullptr;
  }
  static platform::ScreenImage* Boton(const std::string& nombre) { return Elemento<platform::ScreenImage>(nombre); }
  static std::string Texto(const std::string& nombre) {
    const platform::ScreenText* t = Elemento<platform::ScreenText>(nombre);
    return t ? t->text : "(no text " + nombre + ")";
  }

  // A finger down on the button's centre for one frame, then lifted there.
  void Tocar(const std::string& nombre, int dedo = 1) {
    const platform::ScreenImage* b = Boton(nombre);
    ASSERT_NE(b, nullptr) << nombre;
    platform::Input::FingerDown(dedo, b->ScreenRect().Center());
    Frames(1);
    platform::Input::FingerUp(dedo, b->ScreenRect().Center());
    Frames(1);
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
    auto* fuente = Elemento<platform::AudioSource>("SonidoPulsacion");
    return fuente ? fuente->PlayingOneShots() : -1;
  }

  // The screen shapes every menu must suit.
  static constexpr std::pair<int, int> kPantallas[] = {{1280, 720}, {1024, 768}, {2560, 1080}, {720, 1280}};
  static bool Solapan(const platform::Rect& a, const platform::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
  }
  static bool EnPantalla(const platform::Rect& r, int w, int h) {
    return r.x >= 0 && r.y >= 0 && r.XMax() <= static_cast<float>(w) && r.YMax() <= static_cast<float>(h);
  }

  std::map<std::string, int> cargas;

 private:
  int idioma_;
};
