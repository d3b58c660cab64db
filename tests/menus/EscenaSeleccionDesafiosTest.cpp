/*
 * Plays the challenge selection with simulated fingers and checks what it shows, what it stores
 * and where it leads. A test writes stars or unlocks to the store, opens the scene, then taps or
 * swipes, and reads the result from named images and texts, the global variables and the counts of
 * scene loads. Eighteen panels lie on three pages of six, so most checks first settle which page
 * is lit. Sliding takes time after a page turn, so tests that tap or measure a panel on a new page
 * let it come to rest first.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "content/TexturasMenu.h"
#include "menus/GestionCarrouselDesafios.h"
#include "menus/LogicaEscenaMenusDesafios.h"
#include "menus/PanelDesafio.h"
#include "platform/overlay/OverlayScale.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/menus/EscenasDesafios.h"
#include "text/TextoJuego.h"

using namespace platform;

namespace {

using VG = VariablesGlobales;

// Panel i belongs to page i / 6: panels 0 to 5 are on page 0, and panel 14 is on page 2. The
// helpers assume the scene is open, except AbrirClase, which opens it.
class EscenaSeleccionDesafiosTest : public EscenasDesafios {
 protected:
  // The base set-up has to run first. Only the class selection is added to the counted scenes
  // here; the tests also read counts for the car selection and the main menu, which this fixture
  // does not add itself.
  void SetUp() override {
    EscenasDesafios::SetUp();
    Contar(Escenas::seleccion_grupo_desafios);
  }
  // The class's screen, its challenges unlocked up to `desbloqueados`.
  void AbrirClase(TipoClase clase, int desbloqueados = 18) {
    // Only adds unlocks: a second call in the same test with a smaller number leaves the earlier
    // ones in the store. The class and its unlocks are written before the scene opens, so it is
    // built with them.
    for (int i = 0; i < desbloqueados; ++i) VG::SetDesbloquearDesafio(clase, i);
    VariablesGlobalesCoches::tipo_clase_seleccionada = clase;
    Abrir(Escenas::seleccion_desafios);
  }
  // The index runs through all the pages, 0 to 17, not within the page shown.
  static std::string Boton(int i) { return "BotonDesafio_" + std::to_string(i); }
  // The page the indicators light.
  static int Pagina() {
    // Stays -1 when no indicator has the lit alpha, so a test that expects a page fails instead of
    // reading page 0.
    int pagina = -1;
    for (int p = 0; p < 3; ++p) {
      const ScreenImage* indicador = ImagenDe("IndicadorCarrusel_" + std::to_string(p));
      // The lit alpha is compared exactly, so an indicator that is halfway through a fade would
      // count as unlit.
      if (indicador && indicador->color.a == GestionCarrouselDesafios::kAlfaIndicadorActual) {
        EXPECT_EQ(pagina, -1) << "one page lit";
        pagina = p;
      }
    }
    return pagina;
  }
  static Rect Zona() { return ImagenDe("ZonaCarrusel")->ScreenRect(); }
  // A finger down at `desde`, moved and lifted at `hasta`, then the panels' slide.
  void Deslizar(Vector2 desde, Vector2 hasta) {
    // Each event gets a frame of its own, so the scene sees the press, the move and the lift one
    // after the other. Only one frame follows the lift: the page has turned by then, but the
    // panels have barely begun to slide.
    Input::FingerDown(1, desde);
    Frames(1);
    Input::FingerMove(1, (desde + hasta) * 0.5f);
    Frames(1);
    Input::FingerUp(1, hasta);
    Frames(1);
  }
  // Across the gap under the upper row, by `dx` px (positive: the finger moves left).
  void DeslizarZona(float dx) {
    // The first panel of the lit page is in the upper row and y grows upwards, so 2 px under its
    // foot lies in the gap between the rows. Starting there keeps the swipe off the panel buttons.
    const Rect panel = ImagenDe(Boton(6 * Pagina()))->ScreenRect();
    // The path is centred on the area: dx = 200 runs from 100 px right of the centre to 100 px
    // left of it, and dx = -200 runs the other way.
    const Vector2 desde{Zona().Center().x + dx * 0.5f, panel.y - 2};
    Deslizar(desde, desde - Vector2{dx, 0});
  }
};

TEST_F(EscenaSeleccionDesafiosTest, NinetySixStarsOpenClassSUpToItsFourteenthChallenge) {
  // Through the class selection, as the player gets there.
  RegistrarEscenaSeleccionGrupoDesafios();
  // The stars must be in the store before the class selection opens, because opening it is what
  // unlocks the challenges they have earned.
  RepartirEstrellas(96);
  Abrir(Escenas::seleccion_grupo_desafios);
  Tocar("BotonClase_2");
  EsperarCarga();
  ASSERT_EQ(Scenes::Active(), Escenas::seleccion_desafios);
  Frames(1);
  // 96 stars unlock fourteen challenges of this class, indices 0 to 13; the last four, 14 to 17,
  // stay locked.
  for (int i = 0; i < 18; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(Visible("DesafioDesbloqueado_" + n), i <= 13) << i;
    EXPECT_EQ(Visible("DesafioBloqueado_" + n), i > 13) << i;
  }
  ASSERT_TRUE(Visible("CocheNecesario_14"));
  EXPECT_EQ(TextoDe("CocheNecesario_14")->text, TextoJuego::clase + " S");
  // Each swipe is longer than the 50 px threshold and turns one page, from 0 to 1 and then to 2,
  // where panels 12 to 17 are.
  DeslizarZona(200);
  DeslizarZona(200);
  // A tap lands where the panel is drawn, so the slide has to be nearly over before panels 13 and
  // 14 are touched.
  Segundos(3);
  ASSERT_EQ(Pagina(), 2);
  // The locked panel goes first: choosing an open one starts the change of scene, after which a
  // refused tap would prove nothing.
  Tocar(Boton(14));
  EsperarCarga();
  EXPECT_EQ(cargas[Escenas::seleccion_coche], 0) << "a locked challenge cannot be chosen";
  Tocar(Boton(13));
  EsperarCarga();
  EXPECT_EQ(cargas[Escenas::seleccion_coche], 1);
  EXPECT_EQ(VG::desafio_activo, 13);
  EXPECT_EQ(VG::tipo_modo_desafio, TipoModoDesafio::versus);
}

TEST_F(EscenaSeleccionDesafiosTest, ChoosingAChallengeFixesItAndItsModeAndGoesOnToTheCar) {
  struct Caso {
    int indice;
    TipoModoDesafio modo;
  };
  // Index 4 goes first, so the 0 of the second case has to replace a 4 and cannot be a value left
  // from the start.
  for (const Caso c : {Caso{4, TipoModoDesafio::versus}, Caso{0, TipoModoDesafio::objetivo_cronometrado}}) {
    // Neither case expects libre, so a mode that was not written shows up at once.
    VG::tipo_modo_desafio = TipoModoDesafio::libre;
    AbrirClase(TipoClase::uno);
    Tocar(Boton(c.indice));
    // Checked before the wait: the choice is stored on the tap, not when the car selection loads.
    EXPECT_EQ(VG::desafio_activo, c.indice);
    EXPECT_EQ(VG::tipo_modo_desafio, c.modo);
    EsperarCarga();
  }
  EXPECT_EQ(cargas[Escenas::seleccion_coche], 2);
  EXPECT_EQ(Scenes::Active(), Escenas::seleccion_coche);
}

TEST_F(EscenaSeleccionDesafiosTest, BackLeadsToTheClassesAndMainMenuToTheMainMenu) {
  AbrirClase(TipoClase::uno);
  Tocar("BotonAtras");
  Tocar("BotonMenuPrincipal");  // during the change: ignored
  EsperarCarga();
  // Opened again because the first round left for the class selection.
  AbrirClase(TipoClase::uno);
  Tocar("BotonMenuPrincipal");
  EsperarCarga();
  EXPECT_EQ(cargas[Escenas::seleccion_grupo_desafios], 1);
  // This one load comes from the second round; had the tap during the change counted, there would
  // be two.
  EXPECT_EQ(cargas[Escenas::menu_principal], 1);
  EXPECT_EQ(cargas[Escenas::seleccion_coche], 0);
}

TEST_F(EscenaSeleccionDesafiosTest, EarnedStarsFillTheirSlotsAndLockedPanelsAreLeftAlone) {
  VG::SetEstrellasConseguidasDesafios(TipoClase::tres, 1, 2);
  VG::SetEstrellasConseguidasDesafios(TipoClase::tres, 2, 3);
  VG::SetEstrellasConseguidasDesafios(TipoClase::tres, 15, 3);  // locked
  // Unlocks indices 0 to 13, so panel 15 stays locked although the store holds three stars for it.
  AbrirClase(TipoClase::tres, 14);
  const Texture estrella = TexturasMenu::Get().estrella;
  const Texture hueco = TexturasMenu::Get().hueco_estrella;
  const std::array<std::array<Texture, 3>, 3> esperadas = {
      {{hueco, hueco, hueco}, {estrella, estrella, hueco}, {estrella, estrella, estrella}}};
  // Panel 0 was given no stars, panel 1 two and panel 2 three, so the slots fill from the first
  // one onwards.
  for (int i = 0; i < 3; ++i) {
    for (int s = 0; s < 3; ++s) {
      const std::string n = "EstrellaDesafio_" + std::to_string(i) + "_" + std::to_string(s);
      EXPECT_EQ(ImagenDe(n)->texture, esperadas[static_cast<size_t>(i)][static_cast<size_t>(s)]) << n;
    }
  }
  // The locked panel's slots are reached through its script, and they must keep the empty texture
  // whatever the store says.
  for (int s = 0; s < 3; ++s) {
    const auto* logica = engine.scene().FindComponent<LogicaEscenaMenusDesafios>();
    EXPECT_EQ(logica->array_scripts_paneles_desafios[15]->GetEstrellasDesafio()[static_cast<size_t>(s)]->texture,
              hueco);
  }
}

TEST_F(EscenaSeleccionDesafiosTest, EachPanelShowsItsScenarioAndItsModeWithTheNumberInWhite) {
  AbrirClase(TipoClase::dos);
  const auto& escenarios = TexturasMenu::Get().escenarios;
  for (int i = 0; i < 18; ++i) {
    // The panels use picture 1 of their scenario; the free-mode selection uses picture 0.
    const auto e = static_cast<size_t>(VG::GetEscenarioDesafio(TipoClase::dos, i));
    EXPECT_EQ(ImagenDe(Boton(i))->texture, escenarios[e][1]) << i;
  }
  // Class dos: challenge 0 a time trial, 1 a race.
  const auto* logica = engine.scene().FindComponent<LogicaEscenaMenusDesafios>();
  struct Caso {
    int indice;
    const char* palabra;
    Color color;
  };
  for (const Caso c : {Caso{0, "CHALLENGE ", logica->color_modo_crono}, Caso{1, "RACE ", logica->color_modo_versus}}) {
    const ScreenText* palabra = TextoDe("ModoDesafio_" + std::to_string(c.indice));
    const ScreenText* numero = TextoDe("NumeroDesafio_" + std::to_string(c.indice));
    EXPECT_EQ(palabra->text, c.palabra);
    EXPECT_EQ(palabra->color, c.color);
    // The number shown counts from one: index 0 reads "1".
    EXPECT_EQ(numero->text, std::to_string(c.indice + 1));
    EXPECT_EQ(numero->color, (Color{1, 1, 1, 1}));
    EXPECT_LE(palabra->ScreenRect().XMax(), numero->ScreenRect().x + 0.5f) << "the number follows its word";
  }
  // Were the two colours equal, the colour checks above would pass even with the modes mixed up.
  EXPECT_NE(logica->color_modo_crono, logica->color_modo_versus);
}

TEST_F(EscenaSeleccionDesafiosTest, ClassUnoChallengeFiveIsARace) {
  AbrirClase(TipoClase::uno);
  EXPECT_EQ(TextoDe("ModoDesafio_4")->text, "RACE ");
  EXPECT_EQ(TextoDe("NumeroDesafio_4")->text, "5");
  EXPECT_EQ(TextoDe("ModoDesafio_4")->color,
            engine.scene().FindComponent<LogicaEscenaMenusDesafios>()->color_modo_versus);
}

TEST_F(EscenaSeleccionDesafiosTest, TheArrowsTurnThePageOnceTheFingersAreOffAndHideAtTheEnds) {
  AbrirClase(TipoClase::uno);
  EXPECT_EQ(Pagina(), 0);
  EXPECT_FALSE(Visible("FlechaCarruselIzquierda"));
  // Another finger resting on the screen holds the arrow back.
  Input::FingerDown(2, {5, 5});
  // The tap is kept, not lost: nothing happens while finger 2 is down, and the page turns after it
  // lifts without a second tap.
  Tocar("FlechaCarruselDerecha");
  Frames(2);
  EXPECT_EQ(Pagina(), 0);
  Input::FingerUp(2, {5, 5});
  Frames(2);
  EXPECT_EQ(Pagina(), 1);
  EXPECT_TRUE(Visible("FlechaCarruselIzquierda"));
  EXPECT_TRUE(Visible("FlechaCarruselDerecha"));
  Tocar("FlechaCarruselDerecha");
  Frames(1);
  EXPECT_EQ(Pagina(), 2);
  EXPECT_FALSE(Visible("FlechaCarruselDerecha"));
  Tocar("FlechaCarruselIzquierda");
  Frames(1);
  EXPECT_EQ(Pagina(), 1);
  // Pagina() only looks for the lit alpha, so the dimmed value of the other two is checked here.
  for (float a : {ImagenDe("IndicadorCarrusel_0")->color.a, ImagenDe("IndicadorCarrusel_2")->color.a}) {
    EXPECT_FLOAT_EQ(a, GestionCarrouselDesafios::kAlfaIndicador);
  }
}

TEST_F(EscenaSeleccionDesafiosTest, OnlyASwipeOfMoreThanFiftyPixelsTurnsThePageAndNeverPastTheEnds) {
  AbrirClase(TipoClase::uno);
  struct Paso {
    float dx;
    int pagina;
  };
  // Each step starts from the page the last one left. Exactly 50 px either way turns nothing; -51
  // on page 0 and the second 300 on page 2 have nowhere to go. The steps follow each other while
  // the panels still slide, so a turn does not wait for them to rest.
  const Paso pasos[] = {{50, 0}, {-51, 0}, {51, 1}, {-50, 1}, {300, 2}, {300, 2}, {-51, 1}, {-400, 0}};
  for (const Paso& p : pasos) {
    DeslizarZona(p.dx);
    EXPECT_EQ(Pagina(), p.pagina) << p.dx;
    EXPECT_EQ(Visible("FlechaCarruselIzquierda"), p.pagina != 0) << p.dx;
    EXPECT_EQ(Visible("FlechaCarruselDerecha"), p.pagina != 2) << p.dx;
  }
  EXPECT_EQ(cargas[Escenas::seleccion_coche], 0);
}

TEST_F(EscenaSeleccionDesafiosTest, AFingerLiftedOutsideTheAreaChangesNothing) {
  AbrirClase(TipoClase::uno);
  // Starts 2 px inside the lower edge and travels 300 px sideways, far over the threshold, so only
  // the place where the finger lifts, 20 px below or above the area, can stop the turn.
  const Vector2 desde{Zona().Center().x, Zona().y + 2};
  Deslizar(desde, {desde.x - 300, Zona().y - 20});
  EXPECT_EQ(Pagina(), 0);
  Deslizar(desde, {desde.x - 300, Zona().YMax() + 20});
  EXPECT_EQ(Pagina(), 0);
}

TEST_F(EscenaSeleccionDesafiosTest, ASwipeStartedOnAPanelTurnsThePageWithoutChoosingIt) {
  AbrirClase(TipoClase::uno);
  const Rect panel = ImagenDe(Boton(1))->ScreenRect();
  // 80 px of travel, enough to turn the page, with the press on the panel itself.
  Deslizar(panel.Center() + Vector2{40, 0}, panel.Center() - Vector2{40, 0});
  // Leaves time for a choice made by mistake to load, so that the zero below means something.
  EsperarCarga();
  EXPECT_EQ(cargas[Escenas::seleccion_coche], 0);
  EXPECT_NE(VG::desafio_activo, 1);
  EXPECT_EQ(Pagina(), 1);
}

TEST_F(EscenaSeleccionDesafiosTest, PanelsSlideOneScreenPerPageAndAreDrawnOnlyOnTheScreen) {
  AbrirClase(TipoClase::uno);
  const float w = static_cast<float>(Screen::Width());
  const Rect inicio_0 = ImagenDe(Boton(0))->ScreenRect();
  EXPECT_TRUE(ImagenDe(Boton(0))->Enabled());
  EXPECT_FALSE(ImagenDe(Boton(6))->Enabled()) << "a page away";
  EXPECT_FLOAT_EQ(ImagenDe(Boton(6))->ScreenRect().x, inicio_0.x + w) << "at rest on its page";
  DeslizarZona(100);
  // Each frame covers smooth 2 × 0.02 s of what is left of the way.
  const float antes = ImagenDe(Boton(0))->ScreenRect().x;
  Frames(1);
  // With a screen 1000 px wide and a panel that rested at 0, a panel at -40 has 960 px to go and
  // moves 38.4 px, to -78.4.
  EXPECT_NEAR(ImagenDe(Boton(0))->ScreenRect().x, antes + (inicio_0.x - w - antes) * 0.04f, 1e-2f);
  // At 4 % a frame the distance shrinks but never quite reaches zero; 300 frames of 0.02 s bring
  // it far below the half pixel allowed.
  Segundos(6);
  EXPECT_NEAR(ImagenDe(Boton(6))->ScreenRect().x, inicio_0.x, 0.5f);
  EXPECT_NEAR(TextoDe("ModoDesafio_6")->pixel_offset.x, TextoDe("ModoDesafio_0")->pixel_offset.x + w, 0.5f)
      << "its word slides with it";
  EXPECT_TRUE(ImagenDe(Boton(6))->Enabled());
  // The pieces are separate overlay elements, each switched off by itself, so checking the panel
  // alone would miss a word or star left drawn.
  for (const std::string& pieza : {Boton(0), std::string("FranjaDesafio_0"), std::string("ModoDesafio_0"),
                                   std::string("NumeroDesafio_0"), std::string("EstrellaDesafio_0_2")}) {
    EXPECT_FALSE(engine.scene().Find(pieza)->GetComponent<OverlayElement>()->Enabled()) << pieza;
  }
  DeslizarZona(-100);
  Segundos(6);
  EXPECT_TRUE(ImagenDe(Boton(0))->Enabled()) << "drawn again on its way back";
  EXPECT_TRUE(TextoDe("NumeroDesafio_0")->Enabled());
  EXPECT_NEAR(ImagenDe(Boton(0))->ScreenRect().x, inicio_0.x, 0.5f);
  EXPECT_FALSE(ImagenDe(Boton(6))->Enabled());
}

// ---- The screen on the common shapes ------------------------------------------------------

TEST_F(EscenaSeleccionDesafiosTest, OnEveryShapeAPageShowsTwoRowsOfPanelsThatKeepClear) {
  for (const Pantalla& p : kPantallas) {
    SCOPED_TRACE(std::to_string(p.w) + "x" + std::to_string(p.h));
    Screen::SetSize(p.w, p.h);
    for (int pagina = 0; pagina < 3; ++pagina) {
      // Reopening returns to page 0, so the arrow is tapped exactly `pagina` times.
      AbrirClase(TipoClase::tres, 14);
      for (int k = 0; k < pagina; ++k) Tocar("FlechaCarruselDerecha");
      Segundos(6);
      VerificarEnPantalla(p);
      const Rect zona = Zona();
      std::vector<Rect> ocupados = {ImagenDe("BarraSuperior")->ScreenRect()};
      for (const char* n : {"FlechaCarruselIzquierda", "FlechaCarruselDerecha"}) {
        // An arrow hidden at either end takes up no room and is left out of the overlap checks.
        if (!Visible(n)) continue;
        ocupados.push_back(ImagenDe(n)->ScreenRect());
        EXPECT_GE(ocupados.back().width, OverlayScale::MinTouchSide(p.w, p.h)) << n;
      }
      for (int k = 0; k < 3; ++k) ocupados.push_back(ImagenDe("IndicadorCarrusel_" + std::to_string(k))->ScreenRect());
      for (int j = 0; j < 6; ++j) {
        const int i = 6 * pagina + j;
        const std::string n = std::to_string(i);
        SCOPED_TRACE(i);
        const Rect panel = ImagenDe(Boton(i))->ScreenRect();
        const float margen = 0.1f * panel.height;
        // The first three panels hang from the top of the area and the others stand on its bottom.
        // For an area from 0 to 500 and panels 200 high, the margin is 20 and the rows start at
        // 280 and 20.
        EXPECT_NEAR(panel.y, j < 3 ? zona.YMax() - panel.height - margen : zona.y + margen, 1e-3f);
        // Each panel is compared with everything gathered so far and then added, so every pair on
        // the page is checked once.
        for (const Rect& otro : ocupados) EXPECT_FALSE(Solapan(panel, otro));
        ocupados.push_back(panel);
        const Rect franja = ImagenDe("FranjaDesafio_" + n)->ScreenRect();
        EXPECT_FLOAT_EQ(franja.y, panel.y);
        const Rect palabra = TextoDe("ModoDesafio_" + n)->ScreenRect();
        const Rect numero = TextoDe("NumeroDesafio_" + n)->ScreenRect();
        EXPECT_TRUE(Dentro(palabra, franja) && Dentro(numero, franja));
        // Must match the number unlocked above. Page 2 mixes both kinds: 12 and 13 show stars, 14
        // to 17 the car they need.
        const bool abierto = i < 14;
        const Rect derecha = abierto ? ImagenDe("EstrellaDesafio_" + n + "_0")->ScreenRect()
                                     : TextoDe("CocheNecesario_" + n)->ScreenRect();
        EXPECT_TRUE(Dentro(derecha, franja));
        EXPECT_FALSE(Solapan(numero, derecha)) << "the number keeps clear of the stars or the car";
        if (abierto) continue;
        const Rect candado = ImagenDe("CandadoDesafio_" + n)->ScreenRect();
        // Both nudges come from the lock's width: a lock 50 px wide sits 1 px to the right of the
        // panel's left edge and 1 px above its top.
        EXPECT_NEAR(candado.x, panel.x + 0.02f * candado.width, 1e-2f);
        EXPECT_NEAR(candado.YMax(), panel.YMax() + 0.02f * candado.width, 1e-2f);
      }
    }
  }
}

}  // namespace
