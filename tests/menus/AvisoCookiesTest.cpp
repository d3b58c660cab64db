/*
 * Checks the cookie notice from opening to leaving: accepting stores the answer and loads the next
 * scene, the link opens the policy page, and an answer stored earlier skips the notice. Each test
 * opens the scene, plays finger events frame by frame, and then reads what was stored, which
 * scenes were loaded and which addresses were opened. The next scene depends on the language: the
 * language scene if none was chosen, otherwise the promotion scene. Cases that loop install a new
 * in-memory store first, so one case's answer cannot reach the next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/DireccionesWeb.h"
#include "menus/AvisoCookies.h"
#include "platform/scene/Log.h"
#include "tests/menus/EscenasInicio.h"

using namespace platform;

namespace {

using Lista = std::vector<std::string>;

class AvisoCookiesTest : public EscenasInicio {
 protected:
  // The default "(none)" tells a missing answer apart from any stored text.
  std::string Guardado() const {
    return Preferences::Get().GetString(ClavesPreferencias::aviso_cookies_aceptado, "(none)");
  }
};

TEST_F(AvisoCookiesTest, AcceptingStoresItAndLeavesOnceNoFingerIsLeftForTheLanguageKnownOrNot) {
  struct Caso {
    int idioma;  // chosen before; -1 none
    const char* destino;
    const char* texto_aceptar_despues;  // the notice's language is the one left applied
  };
  const Caso casos[] = {
      {-1, Escenas::idioma, "Aceptar"},
      {0, Escenas::promocion, "Aceptar"},
      {1, Escenas::promocion, "Accept"},
  };
  for (const Caso& c : casos) {
    Preferences::Install(PreferencesStore::InMemory());
    // Language 0 is applied before opening, so the notice starts in Spanish even in the case where
    // language 1 was chosen.
    TextoJuego::EstablecerIdioma(0);
    if (c.idioma >= 0) IdiomaElegido(c.idioma);
    Abrir(Escenas::aviso_cookies);
    EXPECT_EQ(static_cast<ScreenText*>(Elemento("BotonAceptarAvisoTexto"))->text, "Aceptar")
        << "first shown in Spanish";
    // Pressed, slid off and lifted elsewhere while a second finger still rests on the screen.
    Poner(1, "BotonAceptarAviso");
    // The second finger keeps the screen touched after the first one lifts, so the accepted press
    // has to be remembered until both are gone.
    Input::FingerDown(2, {5, 5});
    Frames(1);
    Input::FingerMove(1, {5, 700});
    Frames(1);
    Input::FingerUp(1, {5, 700});
    Frames(5);
    EXPECT_TRUE(cargadas.empty()) << "a finger is still down";
    EXPECT_EQ(Guardado(), "(none)");
    Input::FingerUp(2, {5, 5});
    const double soltado = Ahora();
    Frames(2);
    EXPECT_EQ(Guardado(), AvisoCookies::kAceptado);
    ASSERT_EQ(Nombres(), Lista{c.destino}) << c.idioma;
    // Leaving may take up to two frames after the last finger lifts; the tiny extra absorbs
    // rounding in the times.
    EXPECT_LE(cargadas[0].second - soltado, 2 * kPaso + 1e-9) << "no wait";
    EXPECT_EQ(TextoJuego::boton_aceptar, c.texto_aceptar_despues);
    EXPECT_TRUE(abiertas.empty());
  }
}

TEST_F(AvisoCookiesTest, MoreInfoOpensThePolicyEachTimeAndTheNoticeStays) {
  Abrir(Escenas::aviso_cookies);
  Tocar("TextoMasInfo");
  EXPECT_EQ(abiertas, Lista{kDireccionPoliticaPrivacidad});
  // Five seconds is longer than the wait used when the answer was already stored, so no such timer
  // may be running here.
  Segundos(5);
  Tocar("TextoMasInfo");
  EXPECT_EQ(abiertas, (Lista{kDireccionPoliticaPrivacidad, kDireccionPoliticaPrivacidad}));
  Segundos(5);
  EXPECT_TRUE(cargadas.empty());
  EXPECT_EQ(Guardado(), "(none)");
  EXPECT_NE(Objects::Find("VentanaAvisoCookies"), nullptr);
}

TEST_F(AvisoCookiesTest, TheLinkTakesAFingertipThatLandsJustOffItsLetters) {
  Abrir(Escenas::aviso_cookies);
  const Rect letras = Elemento("TextoMasInfo")->ScreenRect();
  // y grows upward, so this point is 2 px below the lower edge of the text's rectangle.
  const Vector2 justo_debajo{letras.Center().x, letras.y - 2};
  Input::FingerDown(1, justo_debajo);
  Frames(1);
  Input::FingerUp(1, justo_debajo);
  Frames(2);
  EXPECT_EQ(abiertas, Lista{kDireccionPoliticaPrivacidad});
}

TEST_F(AvisoCookiesTest, WithoutABrowserTheLinkOnlyNamesThePageInTheLog) {
  WebAddress::SetOpener({});
  Abrir(Escenas::aviso_cookies);
  // Cleared after opening, so the line searched for must come from the tap.
  Log::Clear();
  Tocar("TextoMasInfo");
  const auto& lineas = Log::Lines();
  EXPECT_NE(std::find(lineas.begin(), lineas.end(), std::string("would open ") + kDireccionPoliticaPrivacidad),
            lineas.end());
  EXPECT_TRUE(cargadas.empty());
}

TEST_F(AvisoCookiesTest, AcceptWinsWhenTheLinkWasTouchedToo) {
  Abrir(Escenas::aviso_cookies);
  Poner(1, "TextoMasInfo");
  Frames(1);
  Poner(2, "BotonAceptarAviso");
  Frames(1);
  // Both fingers lift before the next frame, the link's first, so neither touching nor lifting
  // first gives the link priority.
  Input::FingerUp(1, Centro("TextoMasInfo"));
  Input::FingerUp(2, Centro("BotonAceptarAviso"));
  Frames(2);
  EXPECT_TRUE(abiertas.empty());
  EXPECT_EQ(Guardado(), AvisoCookies::kAceptado);
  EXPECT_EQ(Nombres(), Lista{Escenas::idioma});
}

TEST_F(AvisoCookiesTest, OnlyAStoredTrueSkipsTheNoticeAfterThreeSecondsOnAnEmptyScreen) {
  struct Caso {
    const char* nombre;
    std::function<void()> guardar;
    bool aceptado;
  };
  // Just the exact string "true" counts; another case, another value, or an integer under the same
  // key shows the notice again.
  const Caso casos[] = {
      {"true", [] { Preferences::Get().SetString(ClavesPreferencias::aviso_cookies_aceptado, "true"); }, true},
      {"missing", [] {}, false},
      {"false", [] { Preferences::Get().SetString(ClavesPreferencias::aviso_cookies_aceptado, "false"); }, false},
      {"TRUE", [] { Preferences::Get().SetString(ClavesPreferencias::aviso_cookies_aceptado, "TRUE"); }, false},
      {"an int", [] { Preferences::Get().SetInt(ClavesPreferencias::aviso_cookies_aceptado, 1); }, false},
  };
  for (const Caso& c : casos) {
    Preferences::Install(PreferencesStore::InMemory());
    IdiomaElegido(1);
    c.guardar();
    Abrir(Escenas::aviso_cookies);
    EXPECT_EQ(Objects::Find("VentanaAvisoCookies") == nullptr, c.aceptado) << c.nombre;
    // A tap on the screen must neither shorten the wait nor count as accepting.
    Input::FingerDown(1, {20, 20});
    Frames(1);
    Input::FingerUp(1, {20, 20});
    // 2.9 s stays just short of the wait and 0.2 s more passes it, which brackets the load from
    // both sides. Where the notice is shown, nothing loads at all.
    Segundos(2.9);
    EXPECT_TRUE(cargadas.empty()) << c.nombre;
    Segundos(0.2);
    EXPECT_EQ(Nombres(), c.aceptado ? Lista{Escenas::promocion} : Lista{}) << c.nombre;
    if (c.aceptado) {
      // Measured from the opening of the scene, with two frames of tolerance, so the tap did not
      // restart the wait.
      EXPECT_NEAR(cargadas[0].second - abierta_en, AvisoCookies::kEsperaYaAceptado, 2 * kPaso);
    }
    EXPECT_TRUE(abiertas.empty());
  }
}

}  // namespace
