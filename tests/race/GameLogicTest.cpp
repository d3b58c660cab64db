// The race rules from the start gate to the hand-over: the per-race reset, the race counter,
// the time limit and star times, the countdown, the stars by overtime and by position, the
// end reached once, a quit at any moment, and what the end does to the camera and the car.
#include <gtest/gtest.h>

#include <cmath>

#include "state/ClavesPreferencias.h"
#include "tests/race/EscenaCarrera.h"

using namespace carrera;

namespace {

using VG = VariablesGlobales;

// Each test builds a race with Crear, steps simulated frames and reads the results from
// VariablesGlobales or from the rules. Crear may run several times in one test: it loads a new
// scene and points reglas, salida, reloj and the rest at it, so a component pointer copied before
// the call must not be used after it.
class GameLogicTest : public EscenaCarrera {
 protected:
  // The fallback of -1 tells a counter that was never stored from one stored as 0. The fixture
  // installs an empty in-memory store for each test, so the count starts from nothing.
  int CarrerasDisputadas() const {
    return platform::Preferences::Get().GetInt(ClavesPreferencias::carreras_disputadas, -1);
  }
};

// Each value is set away from its cleared state before Crear, so a reset that skipped one of them
// would show.
TEST_F(GameLogicTest, CreatingTheRaceClearsWhatTheLastRaceLeft) {
  VG::reproducir_musica_menus = true;
  VG::variable_contador_checkpoints = 7;
  VG::estrellas_conseguidas_desafio = 3;
  VG::fichas_conseguidas_desafio = 4;
  VG::creditos_conseguidos_desafio = 900;
  VG::tiempo_empleado_desafio = 61.5f;
  VG::tiempo_conseguir_tres_estrellas = 70;
  VG::tiempo_conseguir_dos_estrellas = 80;
  VG::posicion_player_ultima_carrera = 2;
  VG::abandonar_carrera = true;
  // Versus, because a time trial writes its own star times and those would hide whether the old 70
  // and 80 were cleared.
  Crear({.modo = TipoModoDesafio::versus, .clase = TipoClase::uno, .desafio = 2});
  EXPECT_FALSE(VG::reproducir_musica_menus);
  EXPECT_EQ(VG::variable_contador_checkpoints, 0);
  EXPECT_EQ(VG::estrellas_conseguidas_desafio, 0);
  EXPECT_EQ(VG::fichas_conseguidas_desafio, 0);
  EXPECT_EQ(VG::creditos_conseguidos_desafio, 0);
  EXPECT_EQ(VG::tiempo_empleado_desafio, 0);
  EXPECT_EQ(VG::tiempo_conseguir_tres_estrellas, 0);
  EXPECT_EQ(VG::tiempo_conseguir_dos_estrellas, 0);
  EXPECT_EQ(VG::posicion_player_ultima_carrera, 0);
  EXPECT_FALSE(VG::abandonar_carrera);
  // The rules look at the quit flag as frames run, so one frame is enough for a leftover flag to
  // end this race.
  Frames(1);
  EXPECT_FALSE(reglas->GetFinalCarrera()) << "the quit of the last race must not end this one";
}

TEST_F(GameLogicTest, EveryRaceSceneStartedCountsOnceInTheStoredRaceCounter) {
  EXPECT_EQ(CarrerasDisputadas(), -1);
  // Free drive comes twice, so a mode already raced has to count again. The store is kept between
  // loads, and the expected count runs 1, 2, 3, 4.
  const TipoModoDesafio modos[] = {TipoModoDesafio::objetivo_cronometrado, TipoModoDesafio::libre,
                                   TipoModoDesafio::versus, TipoModoDesafio::libre};
  int esperado = 0;
  for (TipoModoDesafio modo : modos) {
    SCOPED_TRACE(static_cast<int>(modo));
    Crear({.modo = modo});
    // Half a second of frames, well short of the start gate: the count must rise by one per scene,
    // not per frame, and must not wait for the gate or the finish.
    Frames(30);
    EXPECT_EQ(CarrerasDisputadas(), ++esperado);
  }
}

struct Limite {
  TipoClase clase;
  int desafio;
  float segundos;
};

TEST_F(GameLogicTest, ATimeTrialGetsItsLimitFromTheCourseAndTenSecondsMoreForTwoStars) {
  // The division drops the remainder: 2230 + 1650 = 3880, and 3880 / 50 = 77.6 gives 77. With no
  // distances the limit is 0, yet the two-star time is still ten seconds more, so 10.
  const Limite casos[] = {
      {TipoClase::tres, 0, 77},    // (2230 + 5 × 330) / 50
      {TipoClase::dos, 0, 100},    // 5030 / 50, the remainder dropped
      {TipoClase::uno, 11, 258},   // (3476 + 9470) / 50
      {TipoClase::uno, 0, 81},     // 4060 / 50
      {TipoClase::dos, 17, 294},   // (200 + 14500) / 50
      {TipoClase::tres, 17, 0},    // a course with no distances
  };
  for (const Limite& caso : casos) {
    SCOPED_TRACE(static_cast<int>(caso.clase) * 100 + caso.desafio);
    Crear({.clase = caso.clase, .desafio = caso.desafio});
    Frames(1);
    EXPECT_FLOAT_EQ(reglas->tiempo_crono, caso.segundos);
    EXPECT_FLOAT_EQ(VG::tiempo_conseguir_tres_estrellas, caso.segundos);
    EXPECT_FLOAT_EQ(VG::tiempo_conseguir_dos_estrellas, caso.segundos + 10);
  }
}

TEST_F(GameLogicTest, OnlyATimeTrialHasALimitAndStarTimes) {
  for (TipoModoDesafio modo : {TipoModoDesafio::versus, TipoModoDesafio::libre}) {
    SCOPED_TRACE(static_cast<int>(modo));
    // The same class and challenge give 258 s in a time trial, so the zeros below come from the
    // mode and not from a course without distances.
    Crear({.modo = modo, .clase = TipoClase::uno, .desafio = 11});
    ASSERT_TRUE(HastaSalida());
    // Two seconds past the open gate, a countdown that had wrongly started would already have
    // moved.
    Segundos(2);
    EXPECT_EQ(reglas->tiempo_crono, 0);
    EXPECT_EQ(VG::tiempo_conseguir_tres_estrellas, 0);
    EXPECT_EQ(VG::tiempo_conseguir_dos_estrellas, 0);
    EXPECT_FALSE(reglas->crono_iniciado);
    EXPECT_EQ(reloj->TiempoCronoNumerico(), 0);
    EXPECT_FALSE(gui->hud_crono->object().ActiveSelf());
  }
}

TEST_F(GameLogicTest, TheCountdownStartsWithTheGateAndRunsOnBelowZero) {
  Crear();
  Segundos(kEsperaSalida - 0.5);
  EXPECT_FALSE(reglas->crono_iniciado);
  EXPECT_FALSE(gui->hud_crono->object().ActiveSelf());
  EXPECT_EQ(reloj->TiempoCronoNumerico(), 0);
  ASSERT_TRUE(HastaSalida());
  const double salida_en = Ahora();
  Frames(1);  // the rules see the open gate in the frame after it opened
  EXPECT_TRUE(reglas->crono_iniciado);
  EXPECT_TRUE(gui->hud_crono->object().ActiveSelf());
  // The frame that starts the countdown also takes its own step off, leaving 77 less one sixtieth.
  EXPECT_NEAR(reloj->TiempoCronoNumerico(), 77 - kFrame, 1e-4);
  Segundos(30);
  EXPECT_NEAR(reloj->TiempoCronoNumerico(), 77 - (Ahora() - salida_en), 1e-2);
  // One frame, 30 s and 57 s less that frame make 87 s since the gate, which is 10 s past the 77 s
  // limit.
  Segundos(57 - kFrame);
  EXPECT_NEAR(reloj->TiempoCronoNumerico(), -10, 2e-2);
  EXPECT_NEAR(reglas->tiempo_extra, 10, 2e-2);
}

struct Llegada {
  double respecto_al_limite;  // s after the limit the line is crossed; negative = before
  int estrellas;
};

// Two stars last until ten seconds over the limit. The cases at 9.8 and 10.2 stand 0.2 s either
// side of that edge, more than the three frames (0.05 s) of slack allowed on the times.
TEST_F(GameLogicTest, ATimeTrialEarnsItsStarsByTheTimeOverTheLimit) {
  const Llegada casos[] = {
      {-12.4, 3},  // 12.4 s left on a 77 s limit: 64.6 s used
      {-0.5, 3},
      {4, 2},     // 4 s past zero: about 81 s used
      {9.8, 2},
      {10.2, 1},
      {30, 1},
  };
  for (const Llegada& caso : casos) {
    SCOPED_TRACE(caso.respecto_al_limite);
    Crear();
    ASSERT_TRUE(HastaSalida());
    Segundos(77 + caso.respecto_al_limite);
    // This only raises the checkpoint counter to the course total; the rules notice it in the next
    // frame, so a Frames(1) has to follow before anything is read.
    CruzarMeta();
    Frames(1);
    ASSERT_TRUE(reglas->GetFinalCarrera());
    EXPECT_EQ(VG::estrellas_conseguidas_desafio, caso.estrellas);
    EXPECT_NEAR(VG::tiempo_empleado_desafio, 77 + caso.respecto_al_limite, 3 * kFrame);
    // Overtime never goes negative: crossing 12.4 s early leaves 0, crossing 4 s late leaves about
    // 4.
    EXPECT_NEAR(reglas->tiempo_extra, std::fmax(0.0, caso.respecto_al_limite), 3 * kFrame);
    EXPECT_EQ(VG::posicion_player_ultima_carrera, 0);
    const float extra = reglas->tiempo_extra;
    Segundos(2);
    EXPECT_EQ(reglas->tiempo_extra, extra) << "the overtime stops with the race";
  }
}

TEST_F(GameLogicTest, ARaceWithNoOpponentHomeIsWonByCrossingTheLine) {
  // The opponents are placed but given no route, so none of them gets home during the 20 s and the
  // first place is the player's.
  Crear({.modo = TipoModoDesafio::versus, .clase = TipoClase::uno, .desafio = 2, .coches_ia = true});
  ASSERT_TRUE(HastaSalida());
  Segundos(20);
  EXPECT_FALSE(reglas->GetFinalCarrera());
  CruzarMeta();
  Frames(1);
  ASSERT_TRUE(reglas->GetFinalCarrera());
  EXPECT_EQ(VG::posicion_player_ultima_carrera, 1);
  EXPECT_EQ(VG::estrellas_conseguidas_desafio, 3);
  // Time used is kept for time trials only; a versus race leaves it at 0.
  EXPECT_EQ(VG::tiempo_empleado_desafio, 0);
}

// The place is fixed as the player crosses the line: one behind each opponent already home.
TEST_F(GameLogicTest, ThePlayersPlaceCountsTheOpponentsHomeBeforeThem) {
  for (int en_meta : {0, 2, 4}) {
    SCOPED_TRACE(en_meta);
    Crear({.modo = TipoModoDesafio::versus, .clase = TipoClase::uno, .desafio = 2, .coches_ia = true});
    ASSERT_TRUE(HastaSalida());
    const auto& rivales = configurador->GetScriptCocheIA();
    // Marks opponents from index 3 downwards, so the place must follow from how many are home and
    // not from which ones. With two home, indices 3 and 2 are set and the player is third.
    for (int i = 0; i < en_meta; ++i) rivales[static_cast<size_t>(3 - i)]->carrera_finalizada = true;
    CruzarMeta();
    Frames(1);
    ASSERT_TRUE(reglas->GetFinalCarrera());
    EXPECT_EQ(VG::posicion_player_ultima_carrera, en_meta + 1);
    // Now all four are home, but the race has already ended, so the place must not be worked out
    // again.
    for (const auto& rival : rivales) rival->carrera_finalizada = true;
    Frames(1);
    EXPECT_EQ(VG::posicion_player_ultima_carrera, en_meta + 1) << "those home later are behind";
  }
}

struct Puesto {
  TipoModoDesafio modo;
  int posicion;
  int estrellas;
};

TEST_F(GameLogicTest, OutsideTheTimeTrialTheStarsComeFromThePlaceAndAQuitEarnsNone) {
  // Third and fifth both earn one star, while place 0, meaning no place was given, earns none.
  const Puesto casos[] = {
      {TipoModoDesafio::versus, 1, 3}, {TipoModoDesafio::versus, 2, 2}, {TipoModoDesafio::versus, 3, 1},
      {TipoModoDesafio::versus, 5, 1}, {TipoModoDesafio::libre, 2, 2},  {TipoModoDesafio::libre, 0, 0},
  };
  for (const Puesto& caso : casos) {
    SCOPED_TRACE(static_cast<int>(caso.modo) * 10 + caso.posicion);
    Crear({.modo = caso.modo});
    // Written after Crear, since loading the race clears the place.
    VG::posicion_player_ultima_carrera = caso.posicion;
    reglas->ComprobarEstrellas(false);
    EXPECT_EQ(VG::estrellas_conseguidas_desafio, caso.estrellas);
    // The argument says whether the race was quit. The second call replaces the stars just given
    // instead of adding to them.
    reglas->ComprobarEstrellas(true);
    EXPECT_EQ(VG::estrellas_conseguidas_desafio, 0);
  }
}

// With no checkpoints the counter and the course total are both 0 from the start, so comparing the
// two alone would end the race at once.
TEST_F(GameLogicTest, ACourseWithoutCheckpointsHasNoFinishLine) {
  for (TipoModoDesafio modo : {TipoModoDesafio::objetivo_cronometrado, TipoModoDesafio::versus}) {
    SCOPED_TRACE(static_cast<int>(modo));
    Crear({.modo = modo, .checkpoints = 0});
    ASSERT_EQ(recorrido->GetNumeroCheckPoints(), 0);
    ASSERT_TRUE(HastaSalida());
    Segundos(10);
    EXPECT_FALSE(reglas->GetFinalCarrera());
  }
}

TEST_F(GameLogicTest, FreeDriveEndsOnlyByQuittingWithNothingEarned) {
  Crear({.modo = TipoModoDesafio::libre});
  ASSERT_TRUE(HastaSalida());
  // The counter stays at the course total for the whole minute, so the finish condition of the
  // other modes is met and ignored throughout.
  CruzarMeta();
  Segundos(60);
  EXPECT_FALSE(reglas->GetFinalCarrera());
  VG::abandonar_carrera = true;
  Frames(1);
  EXPECT_TRUE(reglas->GetFinalCarrera());
  EXPECT_EQ(VG::estrellas_conseguidas_desafio, 0);
  EXPECT_EQ(VG::tiempo_empleado_desafio, 0);
  EXPECT_EQ(VG::posicion_player_ultima_carrera, 0);
}

// Both ways of ending the race, one after the other: whichever comes first is the end.
struct DosFinales {
  // True sets the quit flag first and crosses the line a frame later; false does the reverse.
  bool primero_abandona;
  int estrellas;
  bool abandonada;
};

TEST_F(GameLogicTest, TheRaceEndsOnceAndHandsOverFourSecondsLaterWithTheMenuMusicBack) {
  const DosFinales casos[] = {{false, 3, false}, {true, 0, true}};
  for (const DosFinales& caso : casos) {
    SCOPED_TRACE(caso.primero_abandona);
    Crear();
    ASSERT_TRUE(HastaSalida());
    Segundos(20);
    if (caso.primero_abandona) {
      VG::abandonar_carrera = true;
    } else {
      CruzarMeta();
    }
    Frames(1);
    // Taken right after the frame in which the rules saw the first ending, because the four
    // seconds to the hand-over run from there.
    const double final_en = Ahora();
    const float empleado = VG::tiempo_empleado_desafio;
    Frames(1);
    if (caso.primero_abandona) {
      CruzarMeta();
    } else {
      VG::abandonar_carrera = true;
    }
    Segundos(1);
    EXPECT_EQ(VG::estrellas_conseguidas_desafio, caso.estrellas);
    EXPECT_EQ(VG::tiempo_empleado_desafio, empleado);
    EXPECT_EQ(reglas->GetCarreraAbandonada(), caso.abandonada);
    // One frame, 1 s and 2.8 s put this about 3.8 s after the end, just short of the hand-over;
    // the next half second passes it.
    Segundos(kEsperaFinal - 1.2);
    EXPECT_FALSE(VG::reproducir_musica_menus);
    EXPECT_TRUE(escenas_cargadas.empty());
    Segundos(0.5);  // the race scene is gone from here on
    // Crear empties this list once the race scene is loaded, so the single entry is the hand-over,
    // and a second ending must not add another.
    ASSERT_EQ(escenas_cargadas.size(), 1u);
    EXPECT_EQ(escenas_cargadas[0], GameLogic::kEscenaSiguiente);
    EXPECT_NEAR(tiempos_carga[0] - final_en, kEsperaFinal, 2 * kFrame);
    EXPECT_TRUE(VG::reproducir_musica_menus);
  }
}

TEST_F(GameLogicTest, AQuitDuringTheStartGateEndsTheRaceInEveryMode) {
  for (TipoModoDesafio modo : {TipoModoDesafio::objetivo_cronometrado, TipoModoDesafio::versus, TipoModoDesafio::libre}) {
    SCOPED_TRACE(static_cast<int>(modo));
    Crear({.modo = modo});
    // Two seconds into the six-second gate, so the quit comes while the car is still held.
    Segundos(2);
    VG::abandonar_carrera = true;
    Frames(1);
    EXPECT_FALSE(salida->GetSalidaPermitida());
    EXPECT_TRUE(reglas->GetFinalCarrera());
    EXPECT_TRUE(reglas->GetCarreraAbandonada());
    EXPECT_EQ(VG::estrellas_conseguidas_desafio, 0);
    EXPECT_EQ(VG::tiempo_empleado_desafio, 0);
    Segundos(kEsperaFinal + 0.1);
    ASSERT_EQ(escenas_cargadas.size(), 1u);
    EXPECT_EQ(escenas_cargadas[0], GameLogic::kEscenaSiguiente);
  }
}

struct Desacople {
  bool abandonar;
  float drag_final;
};

TEST_F(GameLogicTest, HalfASecondAfterTheEndTheCameraLetsGoAndAFinishedCarIsBraked) {
  // Only a finished car gets the drag of 4; after a quit the drag stays at 0, though the camera
  // still lets go.
  const Desacople casos[] = {{false, 4}, {true, 0}};
  for (const Desacople& caso : casos) {
    SCOPED_TRACE(caso.abandonar);
    Crear();
    ASSERT_TRUE(HastaSalida());
    EXPECT_EQ(camara->target, &objetivo_camara->transform());
    if (caso.abandonar) {
      VG::abandonar_carrera = true;
    } else {
      CruzarMeta();
    }
    // The end is seen in the first of these frames. At 0.4 s nothing may have changed yet, and 0.2
    // s more passes the half-second mark.
    Segundos(0.4);
    EXPECT_NE(camara->target, nullptr);
    EXPECT_EQ(cuerpo->Drag(), 0);
    Segundos(0.2);
    EXPECT_EQ(camara->target, nullptr);
    EXPECT_EQ(cuerpo->Drag(), caso.drag_final);
  }
}

}  // namespace
