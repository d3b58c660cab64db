/*
 * Checks a menu bar wired by hand into a loaded scene: how it turns a stored pilot name into the
 * text shown, where its two buttons lead, and which scene makes it store the name on leaving.
 * Abrir has to run first in a test, since it installs the store, registers the counted
 * destinations and fills the pointers that Tocar and the checks use. The counters belong to the
 * fixture and keep adding up when a test opens a second scene.
 */
#include <gtest/gtest.h>

#include "menus/BarraMenu.h"
#include "menus/Escenas.h"
#include "platform/scene/Scenes.h"
#include "platform/store/Preferences.h"
#include "state/ClavesPreferencias.h"
#include "tests/hud/EscenaHUDCarrera.h"

using namespace platform;

namespace {

class BarraMenuTest : public EscenaHUDCarrera {
 protected:
  // Installs an empty store on each call, so a test has to store its values after this and loses
  // what an earlier screen stored.
  void Abrir(const char* escena) {
    Preferences::Install(PreferencesStore::InMemory());
    Scenes::Register(Escenas::intermedia_intersticial, [this](Scene&) { ++intersticiales; });
    Scenes::Register(Escenas::introducir_nombre_sesion, [this](Scene&) { ++nombres; });
    engine.scene().Load(escena, [this](Scene& scene) {
      nombre_boton = Imagen(scene, "BotonEstablecerNombre", {0, 600, 300, 60});
      menu_boton = Imagen(scene, "BotonMenuPrincipalBarra", {320, 600, 60, 60});
      texto = Texto(scene, "NombrePiloto");
      barra = scene.CreateObject("BarraMenu")->AddComponent<BarraMenu>();
      barra->boton_establecer_nombre = nombre_boton;
      barra->boton_menu_principal = menu_boton;
      barra->nombre_piloto = texto;
    });
    Frames(1);
  }
  void Tocar(const ScreenImage* e) {
    Input::FingerDown(1, e->ScreenRect().Center());
    Frames(1);
    Input::FingerUp(1, e->ScreenRect().Center());
    Segundos(1);
  }

  int intersticiales = 0, nombres = 0;
  ScreenImage* nombre_boton = nullptr;
  ScreenImage* menu_boton = nullptr;
  ScreenText* texto = nullptr;
  BarraMenu* barra = nullptr;
};

TEST_F(BarraMenuTest, StoredNamesShowOnlyAsFarAsTheyAreAName) {
  struct Caso {
    std::string guardado;
    std::string mostrado;
  };
  // The limit of sixteen counts characters, not bytes: "Peñalver Núñez I" is 8 + 1 + 5 + 1 + 1,
  // though ñ and ú take two bytes each. Control characters go, but the printable rest of an escape
  // sequence stays. The literal before Eva is split so that its E does not join the hex escape.
  const Caso casos[] = {
      {"", "---"},
      {"Ana", "Ana"},
      {std::string(10000, 'x'), std::string(16, 'x')},
      {"Jo\x01\x1b[2Jse\x7f", "Jo[2Jse"},
      {"Peñalver Núñez Ibáñez", "Peñalver Núñez I"},
      {"\xff\xfe" "Eva\xc3", "Eva"},
      {"\n\t", "---"},
  };
  for (const Caso& c : casos) {
    Abrir(Escenas::menu_principal);
    Preferences::Get().SetString(ClavesPreferencias::nombre_piloto, c.guardado);
    barra->SetNombrePiloto(BarraMenu::NombreGuardado());
    EXPECT_EQ(texto->text, c.mostrado) << c.guardado.substr(0, 20);
  }
}

TEST_F(BarraMenuTest, TheNameButtonLeadsToTheNameEntry) {
  Abrir(Escenas::menu_principal);
  Tocar(nombre_boton);
  EXPECT_EQ(nombres, 1);
}

TEST_F(BarraMenuTest, OnlyTheNameEntryStoresTheNameOnTheWayOut) {
  Abrir(Escenas::introducir_nombre_sesion);
  barra->SetNombrePiloto("Marta");
  Tocar(menu_boton);
  EXPECT_EQ(intersticiales, 1);
  EXPECT_EQ(Preferences::Get().GetString(ClavesPreferencias::nombre_piloto), "Marta");

  // The store is empty again here, so the missing key shows that this exit wrote nothing.
  Abrir(Escenas::menu_principal);
  barra->SetNombrePiloto("Otro");
  Tocar(menu_boton);
  EXPECT_EQ(intersticiales, 2);
  EXPECT_FALSE(Preferences::Get().HasKey(ClavesPreferencias::nombre_piloto));
}

}  // namespace
