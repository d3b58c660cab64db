// The start-up screens as the game builds them (consent notice, promotion with the
// presentation, language selection) on a live engine with an in-memory store, the scenes
// they lead to recorded with the game time they loaded at, and the browser stood in for
// by a list of the pages it was asked to open. The language is put back to Spanish after.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/EscenaAvisoCookies.h"
#include "content/EscenaIdioma.h"
#include "content/EscenaPromocion.h"
#include "content/sounds/Sounds.h"
#include "menus/Escenas.h"
#include "platform/overlay/OverlayElement.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/store/Preferences.h"
#include "platform/window/WebAddress.h"
#include "state/ClavesPreferencias.h"
#include "tests/hud/EscenaHUDCarrera.h"
#include "text/TextoJuego.h"

class EscenasInicio : public EscenaHUDCarrera {
 protected:
  EscenasInicio() {
    platform::Preferences::Install(platform::PreferencesStore::InMemory());
    RegisterSounds();
    RegistrarEscenaAvisoCookies();
    RegistrarEscenaPromocion();
    RegistrarEscenaIdioma();
    platform::Scenes::Register(Escenas::menu_principal, [](platform::Scene&) {});
    TextoJuego::EstablecerIdioma(0);
    engine.AddLoadedListener([this](const std::string& escena) { cargadas.emplace_back(escena, Ahora()); });
    platform::WebAddress::SetOpener([this](const std::string& url) {
      abiertas.push_back(url);
      return true;
    });
  }
  ~EscenasInicio() override {
    platform::WebAddress::SetOpener({});
    TextoJuego::EstablecerIdioma(0);
  }

  // A language chosen before (stored as the language screen stores it), or none.
  static void IdiomaElegido(int idioma) {
    platform::Preferences::Get().SetInt(ClavesPreferencias::idioma, idioma);
    platform::Preferences::Get().SetInt(ClavesPreferencias::idioma_establecido, 1);
  }

  void Abrir(const char* escena) {
    abierta_en = Ahora();
    ASSERT_TRUE(engine.LoadScene(escena));
    cargadas.clear();
    Frames(1);
  }
  double Ahora() { return engine.time().game_time; }

  // The element of a shown object, by name: its image, else its text.
  static platform::OverlayElement* Elemento(const std::string& nombre);
  static platform::Vector2 Centro(const std::string& nombre) {
    const platform::OverlayElement* e = Elemento(nombre);
    EXPECT_NE(e, nullptr) << nombre << " is not shown";
    return e ? e->ScreenRect().Center() : platform::Vector2(-1);
  }

  void Poner(int dedo, const std::string& nombre) { platform::Input::FingerDown(dedo, Centro(nombre)); }
  // A finger put on the named piece and lifted one frame later, then one frame more: the
  // frame in which no finger is left on the screen.
  void Tocar(const std::string& nombre) {
    const platform::Vector2 p = Centro(nombre);
    platform::Input::FingerDown(1, p);
    Frames(1);
    platform::Input::FingerUp(1, p);
    Frames(2);
  }
  std::vector<std::string> Nombres() const {
    std::vector<std::string> nombres;
    for (const auto& [nombre, tiempo] : cargadas) nombres.push_back(nombre);
    return nombres;
  }

  double abierta_en = 0;
  std::vector<std::pair<std::string, double>> cargadas;  // since Abrir
  std::vector<std::string> abiertas;
};

inline platform::OverlayElement* EscenasInicio::Elemento(const std::string& nombre) {
  platform::SceneObject* o = platform::Objects::Find(nombre);
  if (!o) return nullptr;
  if (auto* imagen = o->GetComponent<platform::ScreenImage>()) return imagen;
  return o->GetComponent<platform::ScreenText>();
}
