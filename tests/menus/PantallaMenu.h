// A menu screen as the game builds it, on the live engine of EscenaHUDCarrera: the game's
// sounds, an empty in-memory store, counting builders for the scenes it leads to, fingers
// on buttons found by name, and the language put back afterwards.
#pragma once

#include <map>
#include <string>

#include "content/sounds/Sounds.h"
#include "platform/input/Input.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/store/Preferences.h"
#include "tests/hud/EscenaHUDCarrera.h"
#include "text/TextoJuego.h"

class PantallaMenu : public EscenaHUDCarrera {
 protected:
  PantallaMenu() : idioma_(TextoJuego::indice_idioma) {
    RegisterSounds();
    platform::Preferences::Install(platform::PreferencesStore::InMemory());
  }
  ~PantallaMenu() override { TextoJuego::EstablecerIdioma(idioma_); }

  // `escena` becomes a scene that only counts its loads.
  void Contar(const char* escena) {
    cargas[escena] = 0;
    platform::Scenes::Register(escena, [this, nombre = std::string(escena)](platform::Scene&) { ++cargas[nombre]; });
  }
  // Loads the screen and runs its first frame.
  void Abrir(const char* escena) {
    ASSERT_TRUE(engine.LoadScene(escena));
    Frames(1);
  }
  template <class T = platform::ScreenImage>
  static T* Pieza(const std::string& nombre) {
    platform::SceneObject* o = platform::Objects::Find(nombre);
    return o ? o->GetComponent<T>() : nullptr;
  }
  static std::string Texto(const std::string& nombre) {
    const auto* t = Pieza<platform::ScreenText>(nombre);
    return t ? t->text : "<no " + nombre + ">";
  }
  // A finger down on the button's centre for a frame, then up there.
  void Tocar(const std::string& boton) {
    const platform::ScreenImage* b = Pieza(boton);
    ASSERT_NE(b, nullptr) << boton;
    const platform::Vector2 centro = b->ScreenRect().Center();
    platform::Input::FingerDown(1, centro);
    Frames(1);
    platform::Input::FingerUp(1, centro);
    Frames(1);
  }

  std::map<std::string, int> cargas;

 private:
  int idioma_;
};
