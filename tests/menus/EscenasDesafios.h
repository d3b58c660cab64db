// The class and challenge selections as the game builds them, on a live engine with an
// in-memory store; the scenes they lead to count their loads. Fingers go where a player's
// would: on buttons found by name, or swept across the carousel.
#pragma once

#include <map>
#include <string>

#include "content/EscenaSeleccionDesafios.h"
#include "content/EscenaSeleccionGrupoDesafios.h"
#include "content/sounds/Sounds.h"
#include "menus/Escenas.h"
#include "platform/overlay/OverlayScale.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/sound/AudioClip.h"
#include "state/CatalogoDesafios.h"
#include "state/VariablesGlobales.h"
#include "tests/hud/EscenaHUDCarrera.h"

class EscenasDesafios : public EscenaHUDCarrera {
 protected:
  struct Pantalla {
    int w, h;
  };
  // The common shapes: 16:9, 4:3, 21:9 and a phone held upright.
  static constexpr Pantalla kPantallas[] = {{1280, 720}, {1024, 768}, {2560, 1080}, {720, 1280}};

  void SetUp() override {
    RegisterSounds();
    RegistrarEscenaSeleccionGrupoDesafios();
    RegistrarEscenaSeleccionDesafios();
    platform::Preferences::Install(platform::PreferencesStore::InMemory());
    for (const char* nombre : {Escenas::menu_principal, Escenas::seleccion_coche}) Contar(nombre);
  }
  // The scene is replaced by one that only counts its loads.
  void Contar(const char* nombre) {
    platform::Scenes::Register(nombre, [this, nombre](platform::Scene&) { ++cargas[nombre]; });
  }
  void Abrir(const char* escena) {
    ASSERT_TRUE(engine.LoadScene(escena));
    Frames(1);
  }

  static platform::ScreenImage* ImagenDe(const std::string& nombre) {
    platform::SceneObject* o = platform::Objects::Find(nombre);
    return o ? o->GetComponent<platform::ScreenImage>() : nullptr;
  }
  static platform::ScreenText* TextoDe(const std::string& nombre) {
    platform::SceneObject* o = platform::Objects::Find(nombre);
    return o ? o->GetComponent<platform::ScreenText>() : nullptr;
  }
  static bool Visible(const std::string& nombre) { return platform::Objects::Find(nombre) != nullptr; }

  void Tocar(const std::string& nombre) {
    platform::ScreenImage* boton = ImagenDe(nombre);
    ASSERT_NE(boton, nullptr) << nombre;
    const platform::Vector2 p = boton->ScreenRect().Center();
    platform::Input::FingerDown(1, p);
    Frames(1);
    platform::Input::FingerUp(1, p);
    Frames(1);
  }
  // Long enough for the click to end and the next scene to load.
  void EsperarCarga() { Segundos(platform::Resources::Get<platform::AudioClip>(sonidos::kPulsacion)->Length() + 0.1); }

  // `total` stars over the challenges, three a challenge, class uno first.
  static void RepartirEstrellas(int total) {
    for (TipoClase clase : {TipoClase::uno, TipoClase::dos, TipoClase::tres, TipoClase::cuatro}) {
      for (int32_t i = 0; i < CatalogoDesafios::desafios_por_clase; ++i) {
        const int s = std::min(3, total);
        if (s > 0) VariablesGlobales::SetEstrellasConseguidasDesafios(clase, i, s);
        total -= s;
      }
    }
  }

  static bool Solapan(const platform::Rect& a, const platform::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
  }
  static bool Dentro(const platform::Rect& a, const platform::Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.XMax() <= b.XMax() && a.YMax() <= b.YMax();
  }
  // Everything shown lies on the screen, and every text is large enough to read.
  static void VerificarEnPantalla(const Pantalla& p) {
    const platform::Rect pantalla{0, 0, static_cast<float>(p.w), static_cast<float>(p.h)};
    for (platform::OverlayElement* e : platform::Overlay::Elements()) {
      EXPECT_TRUE(Dentro(e->ScreenRect(), pantalla)) << e->object().Name() << " at x " << e->ScreenRect().x;
      if (auto* t = dynamic_cast<platform::ScreenText*>(e)) {
        EXPECT_GE(t->font_size, platform::OverlayScale::MinFontSize(p.w, p.h)) << e->object().Name();
      }
    }
  }

  std::map<std::string, int> cargas;
};
