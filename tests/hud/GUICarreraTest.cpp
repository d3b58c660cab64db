/*
 * Drives the race HUD the way the race rules would and reads back what its texts, images and
 * credit total show. Crear builds a scene holding the HUD, clock, start gate and player car, and
 * hands their pointers to the fixture; nothing else may be used before it. Regla then makes one
 * stunt call and steps one 0.02 s frame, so that scores, bar widths and waits can be worked out as
 * frame counts. The banner and readout tests call the HUD directly, or set the gate, clock and car
 * values it reads. Credits and fichas live in VariablesGlobales, which outlives each scene built
 * here.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "EscenaHUDCarrera.h"
#include "hud/GUICarrera.h"
#include "hud/HUDEfectoPuntuacionesInGame.h"
#include "platform/scene/Time.h"
#include "race/Cronometro.h"
#include "race/GestionarSalida.h"
#include "state/VariablesGlobales.h"
#include "vehicle/ControlCochePlayer.h"

using namespace platform;

namespace {

// Open width in pixels, the starting width of each bar and the size it must reach again when fully
// open.
constexpr float kAnchoBarra = 200;
constexpr float kBarraRapida = 1000;  // px/s: opens in 0.2 s
// Seconds from the first end call to the payment. The tests check 0.1 s either side of it, so a
// change to the wait in the HUD has to be matched here.
constexpr double kEsperaCierre = 2.0;

// The three parts of one score pop-up. The effect sits on the bar's own object and the text on a
// separate one, so the two can be on or off independently.
struct PopUp {
  HUDEfectoPuntuacionesInGame* efecto = nullptr;
  ScreenText* texto = nullptr;
  ScreenImage* barra = nullptr;
};

// One row per stunt: its pop-up on the HUD, its label and the call the race rules make.
struct Acrobacia {
  const char* nombre;
  // Compared exactly, with the two trailing spaces, as the text in front of the score.
  const char* etiqueta;
  // Takes whether the stunt is live and its score; Regla calls it through this pointer, so one
  // test body serves all three stunts.
  void (GUICarrera::*activar)(bool, int);
  // Position in popups. It has to agree with the order in which Crear wires the effects and texts
  // to the HUD: drift 0, salto 1, pirueta 2.
  size_t indice;
};

const Acrobacia kAcrobacias[] = {
    {"drift", "DRIFT HIGH SPEED:  ", &GUICarrera::ActivarPuntuacionDrift, 0},
    {"salto", "JUMP:  ", &GUICarrera::ActivarPuntuacionSalto, 1},
    {"pirueta", "JUMP GIRO:  ", &GUICarrera::ActivarPuntuacionPirueta, 2},
};

// Holds the scene's components as plain pointers that it never deletes, and plays the race rules'
// part through Regla.
class GUICarreraTest : public EscenaHUDCarrera {
 protected:
  // Runs before Crear, so the HUD's creation hooks already find this mode.
  void SetUp() override { VariablesGlobales::tipo_modo_desafio = TipoModoDesafio::libre; }

  // May be called several times in one test: each call loads the scene anew and replaces every
  // pointer below. The bar speed is a parameter so that a test can make the opening outlast the
  // wait before the close.
  void Crear(float velocidad_barra = kBarraRapida) {
    // All the wiring happens inside the builder because creation hooks run when it returns; a
    // field set later would still be null for them.
    Build([&](Scene& scene) {
      SceneObject* gl = scene.CreateObject("GameLogic");
      salida = gl->AddComponent<GestionarSalida>();
      crono = gl->AddComponent<Cronometro>();
      gui = gl->AddComponent<GUICarrera>();
      gui->guitext_mensaje = Texto(scene, "Mensaje");
      gui->fondo_mensaje = Imagen(scene, "FondoMensaje", {0, 0, 1280, 60});
      gui->guitext_mensaje->pixel_offset = {640, 300};
      gui->guitext_mensaje->SetEnabled(false);
      gui->fondo_mensaje->SetEnabled(false);
      gui->guitext_final_carrera_versus = Texto(scene, "PosicionFinal");
      gui->guitext_suma_creditos = Texto(scene, "Creditos");
      gui->guitext_suma_fichas = Texto(scene, "Fichas");
      gui->hud_velocimetro = Texto(scene, "Velocimetro");
      gui->hud_marchas = Texto(scene, "Marcha");
      gui->hud_crono = Texto(scene, "Crono");
      gui->hud_crono_sombra = Texto(scene, "CronoSombra", &gui->hud_crono->object());
      // The clock starts hidden; tests about it switch it on themselves, as the race rules do when
      // the race clock starts.
      gui->hud_crono->object().SetActive(false);
      for (size_t i = 0; i < popups.size(); ++i) {
        PopUp& p = popups[i];
        // Bars stand 40 px apart and are 30 high, at y 500, 460 and 420, so they never overlap.
        p.barra = Imagen(scene, "Barra" + std::to_string(i), {100, 500 - 40.0f * i, kAnchoBarra, 30});
        p.texto = Texto(scene, "Puntuacion" + std::to_string(i));
        p.efecto = p.barra->object().AddComponent<HUDEfectoPuntuacionesInGame>();
        p.efecto->guitext = p.texto;
        p.efecto->fondo = p.barra;
        p.efecto->smooth = velocidad_barra;
        p.efecto->color_fondo_normal = Color{0.5f, 0.4f, 0.1f, 0.5f};
        p.efecto->color_fondo_desaparecer = Color{0.3f, 0.3f, 0.3f, 0.4f};
      }
      gui->script_efecto_puntuacion_drift = popups[0].efecto;
      gui->script_efecto_puntuacion_salto = popups[1].efecto;
      gui->script_efecto_puntuacion_pirueta = popups[2].efecto;
      gui->guitext_puntuacion_drifting = popups[0].texto;
      gui->guitext_puntuacion_salto = popups[1].texto;
      gui->guitext_puntuacion_pirueta = popups[2].texto;
      SceneObject* coche = scene.CreateObject("Coche");
      coche->SetTag("Player");
      control = coche->AddComponent<ControlCochePlayer>();
    });
  }

  // One frame of the race rules' side of the contract: the stunt is live while it runs and
  // its pop-up is neither closing nor waiting to close; a live stunt grows its score by one
  // each frame, anything else closes it with the score reached and starts again from 0.
  void Regla(const Acrobacia& a, bool en_curso, int& puntos) {
    // Read before the call, so the choice rests on the state the previous frame left behind.
    const HUDEfectoPuntuacionesInGame& e = *popups[a.indice].efecto;
    if (en_curso && !e.GetDesaparecer() && !e.GetDesaparicionALaEspera()) {
      (gui->*a.activar)(true, ++puntos);
    } else {
      (gui->*a.activar)(false, puntos);
      // Only the first end call carries the score; those after it pass 0. The HUD therefore has to
      // keep the first value through the wait, or it would pay nothing.
      puntos = 0;
    }
    Frames(1);
  }
  // Adding 0.5 rounds to the nearest frame, so a quotient a hair under a whole number loses none:
  // 0.5 s gives 25 calls, and a live stunt reaches 25 points.
  void Regla(const Acrobacia& a, bool en_curso, int& puntos, double segundos) {
    for (int i = 0; i < static_cast<int>(segundos / kPaso + 0.5); ++i) Regla(a, en_curso, puntos);
  }

  GUICarrera* gui = nullptr;
  GestionarSalida* salida = nullptr;
  Cronometro* crono = nullptr;
  ControlCochePlayer* control = nullptr;
  std::array<PopUp, 3> popups;
};

// For each stunt, 25 live frames earn 25 points. After 95 end calls (1.9 s) the total is still 7;
// ten more pass the 2 s mark and make it 32. Another 0.5 s is ample for the bar, which needs 0.2 s
// to shrink.
TEST_F(GUICarreraTest, AStuntScoreShowsWhileItRunsAndBecomesCreditsTwoSecondsAfterItEnds) {
  for (const Acrobacia& a : kAcrobacias) {
    SCOPED_TRACE(a.nombre);
    Crear();
    VariablesGlobales::creditos_conseguidos_desafio = 7;
    Frames(1);
    const PopUp& p = popups[a.indice];
    int puntos = 0;
    Regla(a, true, puntos, 0.5);
    EXPECT_TRUE(p.texto->Enabled());
    EXPECT_EQ(p.texto->text, std::string(a.etiqueta) + "25");
    EXPECT_FLOAT_EQ(p.barra->pixel_inset.width, kAnchoBarra);
    Regla(a, false, puntos, kEsperaCierre - 0.1);
    EXPECT_EQ(VariablesGlobales::creditos_conseguidos_desafio, 7) << "nothing is paid while the close waits";
    EXPECT_TRUE(p.efecto->GetDesaparicionALaEspera());
    EXPECT_TRUE(p.texto->Enabled());
    Regla(a, false, puntos, 0.2);
    EXPECT_EQ(VariablesGlobales::creditos_conseguidos_desafio, 7 + 25);
    EXPECT_EQ(gui->guitext_suma_creditos->text, "32");
    EXPECT_FALSE(p.texto->Enabled());
    Regla(a, false, puntos, 0.5);
    EXPECT_FALSE(p.barra->Enabled()) << "the bar has shrunk away";
    EXPECT_FLOAT_EQ(p.barra->pixel_inset.width, 0);
    EXPECT_EQ(VariablesGlobales::creditos_conseguidos_desafio, 32) << "the end calls that follow add nothing";
    for (size_t k = 0; k < popups.size(); ++k) {
      if (k != a.indice) {
        EXPECT_FALSE(popups[k].texto->Enabled()) << "pop-up " << k << " stays shut";
      }
    }
  }
}

// Runs 6 s, three times the closing wait, with a score of 9 in every call, so a close wrongly
// started by an end call would have had time to pay.
TEST_F(GUICarreraTest, EndCallsWithNoPopUpOpenAddNothing) {
  Crear();
  VariablesGlobales::creditos_conseguidos_desafio = 3;
  Frames(1);
  for (int i = 0; i < 300; ++i) {
    gui->ActivarPuntuacionDrift(false, 9);
    gui->ActivarPuntuacionSalto(false, 9);
    gui->ActivarPuntuacionPirueta(false, 9);
    Frames(1);
  }
  EXPECT_EQ(VariablesGlobales::creditos_conseguidos_desafio, 3);
  for (const PopUp& p : popups) EXPECT_FALSE(p.barra->Enabled());
}

// A bar slow enough to be still opening when its close comes due: it opens fully, its text
// back on, and only then shrinks away; the score is paid when the close comes due.
TEST_F(GUICarreraTest, ACloseWhileTheBarStillGrowsLetsItOpenFullyThenShrink) {
  const float lenta = 50;  // px/s: 4 s to open
  // After 0.1 s of stunt and 2.1 s of end calls the bar has grown for about 2.2 s, some 110 px of
  // its 200, when the close comes due.
  Crear(lenta);
  Frames(1);
  const Acrobacia& a = kAcrobacias[0];
  const PopUp& p = popups[0];
  int puntos = 0;
  Regla(a, true, puntos, 0.1);
  // Copied now because the first end call resets puntos to 0.
  const int score = puntos;
  Regla(a, false, puntos, kEsperaCierre + 0.1);
  EXPECT_EQ(VariablesGlobales::creditos_conseguidos_desafio, score);
  EXPECT_TRUE(p.texto->Enabled()) << "the text comes back while the bar keeps opening";
  EXPECT_LT(p.barra->pixel_inset.width, kAnchoBarra);
  float mayor = 0;
  bool encogio = false;
  // The limit is 10 s. About 1.8 s of opening and 4 s of shrinking remain, so the loop normally
  // ends when the bar goes off, and a bar that never closes fails the check below instead of
  // hanging.
  for (int i = 0; i < 500 && p.barra->Enabled(); ++i) {
    const float antes = p.barra->pixel_inset.width;
    Regla(a, false, puntos);
    mayor = std::max(mayor, p.barra->pixel_inset.width);
    // The first frame narrower than the one before marks the turn from opening to shrinking; mayor
    // keeps the widest point reached.
    if (p.barra->pixel_inset.width < antes) encogio = true;
    if (!encogio) {
      EXPECT_TRUE(p.efecto->GetDesaparecer()) << "the race rules see it closing all along";
    }
  }
  EXPECT_FLOAT_EQ(mayor, kAnchoBarra);
  EXPECT_TRUE(encogio);
  EXPECT_FALSE(p.barra->Enabled());
  EXPECT_EQ(VariablesGlobales::creditos_conseguidos_desafio, score) << "paid once";
}

// The stunt scores 20, stops for 0.5 s and returns. While the close is waiting, Regla still sends
// end calls although en_curso is true, so the return neither adds points nor puts off the payment.
TEST_F(GUICarreraTest, AStuntRestartingDuringTheCloseWaitDoesNotCancelTheClose) {
  Crear();
  Frames(1);
  const Acrobacia& a = kAcrobacias[1];
  const PopUp& p = popups[1];
  int puntos = 0;
  Regla(a, true, puntos, 0.4);
  const int primera = puntos;
  Regla(a, false, puntos, 0.5);
  Regla(a, true, puntos, kEsperaCierre - 0.5 + 0.1);  // the stunt is back before the close
  EXPECT_EQ(VariablesGlobales::creditos_conseguidos_desafio, primera) << "the first score alone is paid";
  EXPECT_FALSE(p.texto->Enabled());
  Regla(a, true, puntos, 0.5);  // shut, the still-running stunt opens it afresh
  EXPECT_TRUE(p.texto->Enabled());
  EXPECT_FALSE(p.efecto->GetDesaparecer());
  EXPECT_GT(puntos, 0);
  // Compared with the running count, since the test does not fix the frame in which the pop-up
  // reopens.
  EXPECT_EQ(p.texto->text, std::string(a.etiqueta) + std::to_string(puntos));
}

// ---- Banner -----------------------------------------------------------------------------

TEST_F(GUICarreraTest, TheBannerFadesInOverAHundredStepsHoldsThenFadesOut) {
  // Each step adds 0.01 to the text's alpha: 0.5 after 50 frames, full after 100. The 3 s hold
  // counts from there, not from the call, so 2.9 s later the text is still opaque and 0.2 s after
  // that it is fading.
  Crear();
  Frames(1);
  gui->MostrarNuevoMensaje("Win the race", 3);
  EXPECT_TRUE(gui->guitext_mensaje->Enabled());
  EXPECT_EQ(gui->guitext_mensaje->text, "Win the race");
  Frames(50);
  EXPECT_NEAR(gui->guitext_mensaje->color.a, 0.5f, 1e-3);
  EXPECT_NEAR(gui->fondo_mensaje->color.a, 0.25f, 1e-3) << "the strip reaches half the text's alpha";
  Frames(51);
  EXPECT_NEAR(gui->guitext_mensaje->color.a, 1.0f, 1e-3);
  EXPECT_NEAR(gui->fondo_mensaje->color.a, 0.5f, 1e-3);
  Segundos(2.9);
  EXPECT_NEAR(gui->guitext_mensaje->color.a, 1.0f, 1e-3) << "held";
  Segundos(0.2);
  EXPECT_LT(gui->guitext_mensaje->color.a, 1.0f) << "fading out once the hold is over";
  Frames(89);  // 96 steps into the fade-out
  EXPECT_TRUE(gui->guitext_mensaje->Enabled());
  // Goes past the hundredth step of the fade-out, where text and strip are both switched off.
  Frames(10);
  EXPECT_FALSE(gui->guitext_mensaje->Enabled());
  EXPECT_FALSE(gui->fondo_mensaje->Enabled());
}

// A message posted while another is held gets its own whole hold: the earlier message's
// hold, ending meanwhile, must not start this one's fade-out.
TEST_F(GUICarreraTest, AMessageThatReplacesAnotherIsHeldForItsOwnTime) {
  // The second message arrives at 2.5 s, while the first one's hold would end at 3 s, in the
  // middle of the new fade-in. The check 3.8 s after the second call falls inside its own hold,
  // which lasts until 4 s; by 6.3 s its fade-out is over too.
  Crear();
  Frames(1);
  gui->MostrarNuevoMensaje("Complete the checkpoints", 1);
  Segundos(2.0 + 0.5);  // faded in, half-way through its hold
  gui->MostrarNuevoMensaje("COMPLETADO", 2);
  Segundos(2.0 + 1.8);  // faded in again, 1.8 s into the new hold
  EXPECT_EQ(gui->guitext_mensaje->text, "COMPLETADO");
  EXPECT_NEAR(gui->guitext_mensaje->color.a, 1.0f, 1e-3);
  Segundos(2.5);
  EXPECT_FALSE(gui->guitext_mensaje->Enabled());
}

TEST_F(GUICarreraTest, APauseFreezesTheBanner) {
  Crear();
  Frames(1);
  gui->MostrarNuevoMensaje("Win the race", 3);
  Frames(30);
  const float a = gui->guitext_mensaje->color.a;
  Time::SetTimeScale(0);
  // Four seconds of frames, enough to finish the fade-in if the banner ignored the time scale.
  Frames(200);
  EXPECT_FLOAT_EQ(gui->guitext_mensaje->color.a, a);
  Time::SetTimeScale(1);
  Frames(1);
  EXPECT_GT(gui->guitext_mensaje->color.a, a);
}

TEST_F(GUICarreraTest, TheFinalPositionShowsWithItsOrdinalSign) {
  Crear();
  Frames(1);
  gui->MostrarPosicionFinal(3);
  EXPECT_EQ(gui->guitext_final_carrera_versus->text, "3º");
  EXPECT_TRUE(gui->guitext_final_carrera_versus->Enabled());
}

// ---- Readouts -----------------------------------------------------------------------------

TEST_F(GUICarreraTest, TheCountdownTurnsRedOnlyOnceStartedShownAndRunOut) {
  // The gate, the clock's visibility and the countdown are varied separately. In the first case
  // the countdown does run out, 1 s against 3, yet the colour must not change because the start
  // has not been allowed.
  struct Caso {
    const char* nombre;
    bool salida;
    bool mostrado;
    float crono;        // value the countdown starts from
    double transcurre;  // s of countdown before the check
    bool rojo;
  };
  const Caso casos[] = {
      {"before the start", false, true, 1, 3, false},
      {"time left", true, true, 10, 3, false},
      {"run out", true, true, 1, 3, true},
      // The race rules show the clock in the step that starts it; a clock still at its
      // initial zero before that step is not one that has run out.
      {"not yet shown", true, false, 0, 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Crear();
    Frames(1);
    salida->salida_permitida = c.salida;
    gui->hud_crono->object().SetActive(c.mostrado);
    crono->IniciarCronometroRegresivo(c.crono);
    // The test steps the countdown itself, once per frame.
    for (int i = 0; i < static_cast<int>(c.transcurre / kPaso); ++i) {
      crono->CronometroRegresivo();
      Frames(1);
    }
    Segundos(1.1);  // at least one clock refresh
    // Comparing the equality with the expected flag lets one line check both the red cases and the
    // others.
    EXPECT_EQ(gui->hud_crono->color == (Color{1, 0, 0, 1}), c.rojo);
    EXPECT_EQ(gui->hud_crono_sombra->text, gui->hud_crono->text);
    if (c.rojo) {
      // Three seconds were taken from a one-second countdown, so this also checks that the clock
      // stops at zero rather than showing a negative time.
      EXPECT_EQ(gui->hud_crono->text, "00:00");
      crono->IniciarCronometroRegresivo(30);
      Segundos(1.1);
      EXPECT_EQ(gui->hud_crono->color, (Color{1, 0, 0, 1})) << "once red, it stays red";
    }
  }
}

// Shown half a second into a refresh period, the clock reads the countdown at once.
TEST_F(GUICarreraTest, TheClockShowsTheCountdownInTheFrameItIsShown) {
  Crear();
  gui->hud_crono->object().SetActive(false);
  Frames(1);
  // Stops between two refreshes, so a clock that waited for its next one would still show an old
  // text after the two frames below.
  Segundos(0.5);
  salida->salida_permitida = true;
  gui->hud_crono->object().SetActive(true);
  crono->IniciarCronometroRegresivo(25);
  Frames(2);
  EXPECT_EQ(gui->hud_crono->text, "00:25");
  EXPECT_EQ(gui->hud_crono_sombra->text, "00:25");
}

TEST_F(GUICarreraTest, TheSpeedometerShowsWholeKilometresPerHourAndTheGearCountsFromOne) {
  struct Caso {
    float ms;
    const char* kmh;
    int marcha;
    const char* marcha_mostrada;
  };
  // Speeds are cut, not rounded: 27.99 m/s is 100.76 km/h and shows 100, while 27.7 is 99.72 and
  // shows 99. Gears are stored from 0, so 4 shows as 5.
  const Caso casos[] = {{27.99f, "100", 0, "1"}, {27.7f, "99", 4, "5"}, {0, "0", 2, "3"}};
  Crear();
  Frames(1);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.kmh);
    control->velocidad_rigidbody = c.ms;
    control->marcha_actual = c.marcha;
    Segundos(0.2);
    EXPECT_EQ(gui->hud_velocimetro->text, c.kmh);
    EXPECT_EQ(gui->hud_marchas->text, c.marcha_mostrada);
  }
}

// No frame runs here: the zeros must be in place once the scene is built, and the later totals
// appear as soon as the two update calls return.
TEST_F(GUICarreraTest, CountersStartAtZeroAndFollowTheChallengeTotals) {
  Crear();
  EXPECT_EQ(gui->guitext_suma_creditos->text, "0");
  EXPECT_EQ(gui->guitext_suma_fichas->text, "0");
  VariablesGlobales::creditos_conseguidos_desafio = 1205;
  VariablesGlobales::fichas_conseguidas_desafio = 2;
  gui->ActualizarGUITextCreditos();
  gui->ActualizarGUITextFichas();
  EXPECT_EQ(gui->guitext_suma_creditos->text, "1205");
  EXPECT_EQ(gui->guitext_suma_fichas->text, "2");
}

}  // namespace
