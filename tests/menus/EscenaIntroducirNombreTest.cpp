// The pilot-name entry as the game builds it: the on-screen keys and the keyboard build
// the name the bar shows, up to its length; OK stores it and leaves through the
// interstitial stop; what the store held shows sanely; and the keys fit every screen.
#include <gtest/gtest.h>

#include <string>

#include "content/EscenaIntroducirNombre.h"
#include "menus/Escenas.h"
#include "platform/input/Screen.h"
#include "state/ClavesPreferencias.h"
#include "tests/menus/EscenaMenuReal.h"

using namespace platform;

namespace {

class EscenaIntroducirNombreTest : public EscenaMenuReal {
 protected:
  void SetUp() override {
    RegistrarEscenaIntroducirNombre();
    Contar({Escenas::intermedia_intersticial});
  }
  // The name goes into the store before the scene loads, because the screen takes it from there on
  // opening.
  void AbrirCon(const std::string& guardado) {
    Preferences::Get().SetString(ClavesPreferencias::nombre_piloto, guardado);
    Abrir(Escenas::introducir_nombre_sesion);
  }
  // The frame lets the screen take in the text; without it the next check would read the name as
  // it was before.
  void Escribir(const std::string& texto) {
    Input::TextTyped(texto);
    Frames(1);
  }
  static std::string Mostrado() { return Texto("NombrePiloto"); }
  // The default tells a key that was never written from a stored empty name, which OK can leave
  // behind.
  static std::string Guardado() { return Preferences::Get().GetString(ClavesPreferencias::nombre_piloto, "(none)"); }
};

TEST_F(EscenaIntroducirNombreTest, KeysAndTypingBuildTheNameAndDeleteTakesWholeCharacters) {
  Abrir(Escenas::introducir_nombre_sesion);
  EXPECT_EQ(Mostrado(), "") << "no stored name: the placeholder does not have to be deleted first";
  EXPECT_TRUE(Input::TextInputActive());
  Tocar("Tecla_J");
  EXPECT_EQ(Clicks(), 1);
  for (const char* tecla : {"Tecla_O", "TeclaEspacio", "Tecla_7"}) Tocar(tecla);
  // The tab is dropped, which leaves six characters. The two deletions that follow, one by the
  // on-screen key and one by the keyboard, each take a whole letter, though ú and ñ are two bytes
  // long.
  Escribir("ñú\t");
  EXPECT_EQ(Mostrado(), "JO 7ñú");
  EXPECT_EQ(Texto("TextoCampoNombre"), "JO 7ñú_");
  Tocar("TeclaBorrar");
  Tecla("backspace");
  EXPECT_EQ(Mostrado(), "JO 7");
  // The keyboard's delete also works backwards: it takes the 7, and the x then lands after the
  // space that is left.
  Tecla("delete");
  Escribir("x");
  EXPECT_EQ(Mostrado(), "JO x");
  // Five deletions for four characters, so the last one meets an empty name.
  for (int i = 0; i < 5; ++i) Tocar("TeclaBorrar");
  EXPECT_EQ(Mostrado(), "") << "deleting past the start does nothing";
}

TEST_F(EscenaIntroducirNombreTest, TheNameStopsAtSixteenCharacters) {
  Abrir(Escenas::introducir_nombre_sesion);
  Escribir("Peñalver Núñez Ibáñez");
  EXPECT_EQ(Mostrado(), "Peñalver Núñez I");
  EXPECT_EQ(Texto("TextoCampoNombre"), "Peñalver Núñez I") << "no cursor once full";
  Tocar("Tecla_Q");
  Escribir("z");
  EXPECT_EQ(Mostrado(), "Peñalver Núñez I");
  Tocar("TeclaBorrar");
  Tocar("Tecla_Q");
  EXPECT_EQ(Mostrado(), "Peñalver Núñez Q");
}

TEST_F(EscenaIntroducirNombreTest, OkAndEnterStoreTheNameAndLeaveThroughTheInterstitial) {
  for (const bool enter : {false, true}) {
    SCOPED_TRACE(enter ? "Enter" : "OK");
    cargas.clear();
    AbrirCon("Ana");
    EXPECT_EQ(Mostrado(), "Ana");
    Tocar("Tecla_1");
    // No key is highlighted here, so Return confirms the name just as the OK key does.
    enter ? Tecla("return") : Tocar("TeclaOK");
    EXPECT_EQ(Guardado(), "Ana1");
    // The name is already stored, but the next scene still waits for its load, so this screen goes
    // on receiving input that it has to ignore.
    Escribir("zzz");
    Tocar("Tecla_Q");
    EXPECT_EQ(Mostrado(), "Ana1") << "nothing changes the name once it is on its way";
    EsperarCarga();
    EXPECT_EQ(cargas[Escenas::intermedia_intersticial], 1);
    EXPECT_EQ(Guardado(), "Ana1");
    EXPECT_FALSE(Input::TextInputActive()) << "the keyboard stops typing with the screen";
  }
}

TEST_F(EscenaIntroducirNombreTest, WhatIsTypedInTheFrameOkIsLetGoIsNotShown) {
  AbrirCon("Ana");
  const Vector2 ok = Sitio("TeclaOK").Center();
  Input::FingerDown(1, ok);
  Frames(1);
  // The release and the text reach the screen in the same frame. OK has to win: the name is closed
  // with "Ana", and the text must neither show nor be stored.
  Input::FingerUp(1, ok);
  Input::TextTyped("zzz");
  Frames(1);
  EXPECT_EQ(Mostrado(), "Ana");
  EXPECT_EQ(Guardado(), "Ana");
}

TEST_F(EscenaIntroducirNombreTest, TheBarsMainMenuButtonStoresTheNameToo) {
  AbrirCon("Bea");
  Escribir("tr");
  Tocar("BotonMenuPrincipalBarra");
  Frames(1);  // the bar acts once no finger is on the screen
  EXPECT_EQ(Guardado(), "Beatr");
  Escribir("zz");
  EXPECT_EQ(Mostrado(), "Beatr") << "nothing changes the name once it is on its way";
  EsperarCarga();
  EXPECT_EQ(cargas[Escenas::intermedia_intersticial], 1);
}

TEST_F(EscenaIntroducirNombreTest, TheBarsNameButtonDoesNotReopenThisScreen) {
  Abrir(Escenas::introducir_nombre_sesion);
  Escribir("Eva");
  Tocar("BotonEstablecerNombre");
  EsperarCarga();
  EXPECT_EQ(Mostrado(), "Eva") << "a reload would have lost what was typed";
  EXPECT_EQ(Texto("TextoCampoNombre"), "Eva_");
}

TEST_F(EscenaIntroducirNombreTest, WhatTheStoreHeldShowsOnlyAsFarAsItIsAName) {
  struct Caso {
    std::string guardado;
    std::string mostrado;
  };
  // The placeholder counts as no name, so its field opens empty and OK then stores an empty
  // string. As in the bar, control characters go and the printable "[2J" stays.
  const Caso casos[] = {
      {std::string(10000, 'x'), std::string(16, 'x')},
      {"Jo\x01\x1b[2Jse\x7f\n", "Jo[2Jse"},
      {"---", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mostrado);
    AbrirCon(c.guardado);
    EXPECT_EQ(Mostrado(), c.mostrado);
    Tocar("TeclaOK");
    EXPECT_EQ(Guardado(), c.mostrado) << "OK stores the name as shown";
  }
}

TEST_F(EscenaIntroducirNombreTest, TabStepsThroughTheKeysAndEnterPressesTheHighlightedOne) {
  Abrir(Escenas::introducir_nombre_sesion);
  Tecla("tab");  // shows the highlight on the first button: the bar's main-menu button
  Tecla("tab");
  // With a highlight showing, Return presses the highlighted key and does not confirm the name, so
  // this one types the 1 and stays on the screen.
  Tecla("return");
  Frames(2);
  EXPECT_EQ(Mostrado(), "1");
  // Two steps left from the 1 end on OK, so the next Return leaves the name alone and starts the
  // way out.
  Tecla("left");
  Tecla("left");
  Tecla("return");
  Frames(2);
  EXPECT_EQ(Mostrado(), "1") << "Enter on the OK key";
  EsperarCarga();
  EXPECT_EQ(cargas[Escenas::intermedia_intersticial], 1);
  EXPECT_EQ(Guardado(), "1");
}

// 8 named pieces and 36 character keys make 44. A key added to the screen has to be added here
// too, or the layout test does not cover it.
std::vector<std::string> Piezas() {
  std::vector<std::string> piezas = {"BotonEstablecerNombre", "BotonMenuPrincipalBarra", "BarraSuperior",
                                     "TituloNombrePiloto", "CampoNombre", "TeclaEspacio", "TeclaBorrar", "TeclaOK"};
  for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) piezas.push_back(std::string("Tecla_") + c);
  return piezas;
}

TEST_F(EscenaIntroducirNombreTest, OnEveryScreenTheKeysStayOnItAndClearOfEachOther) {
  const std::vector<std::string> piezas = Piezas();
  for (const auto& [w, h] : kPantallas) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Screen::SetSize(w, h);
    Abrir(Escenas::introducir_nombre_sesion);
    for (size_t i = 0; i < piezas.size(); ++i) {
      const Rect r = Sitio(piezas[i]);
      EXPECT_TRUE(EnPantalla(r, w, h)) << piezas[i];
      // Starting at i + 1 compares each pair once and no piece with itself: 44 * 43 / 2 = 946
      // pairs on each screen.
      for (size_t k = i + 1; k < piezas.size(); ++k) {
        EXPECT_FALSE(Solapan(r, Sitio(piezas[k]))) << piezas[i] << " / " << piezas[k];
      }
    }
  }
}

}  // namespace
