// Drift, jump and flip scoring as the race rules run it: when a score grows, when it is
// closed and paid, when the nitro charges. The car's stunt flags, speed and spin are set
// directly, as the stunt detector would report them.
#include <gtest/gtest.h>

#include <string>

#include "tests/race/EscenaCarrera.h"

using namespace carrera;

namespace {

using VG = VariablesGlobales;

constexpr float kCargaPorSegundo = 20;  // nitro charge per second at rate factor 1

class PuntuacionAcrobaciasTest : public EscenaCarrera {
 protected:
  // Besides the framework's own call, tests call this inside their loops to begin every case with
  // a new race and cleared scores. Free drive is used because no finish line can end it while a
  // test is scoring.
  void SetUp() override {
    Crear({.modo = TipoModoDesafio::libre});
    Frames(1);
  }
  void Derrape(bool puntuable) { efectos->derrapando_velocidad_minima_puntuable = puntuable; }
  void Salto(bool saltando, float velocidad) {
    efectos->saltando = saltando;
    control->velocidad_rigidbody = velocidad;
  }
};

// Points follow a delay while the nitro follows time, so the charge must not depend on the frame
// rate. The 1/8 s frame is longer than the scoring delay and must still give only one point a
// frame, with no catching up.
TEST_F(PuntuacionAcrobaciasTest, ADriftScoresAtOnceThenAtMostOncePerTenthOfASecondAndChargesEveryFrame) {
  for (double frame : {1.0 / 60, 1.0 / 30, 1.0 / 8}) {
    SCOPED_TRACE(frame);
    SetUp();
    const float carga_inicial = nitro->GetNivelNitro();
    Derrape(true);
    int anterior = 0;
    double ultimo_paso = -1;
    double tiempo_vivo = 0;
    for (double fin = Ahora() + 2; Ahora() < fin;) {
      engine.Frame(frame);
      // Adds up the frame time the engine reports, so the expected charge stays right even if the
      // engine shortens a long frame.
      tiempo_vivo += platform::Time::DeltaTime();
      const int p = reglas->puntuacion_drifting;
      ASSERT_LE(p - anterior, 1) << "never twice in one frame";
      if (ultimo_paso < 0) {
        ASSERT_EQ(p, 1) << "the first scoring frame scores";
      }
      if (p > anterior) {
        if (ultimo_paso >= 0) {
          // The gap must exceed the delay, but by no more than one frame. With 1/8 s frames and a
          // delay of 0.1 s, a gap of one frame, 0.125 s, passes; a gap of two, 0.25 s, is over the
          // 0.225 s allowed.
          EXPECT_GT(Ahora() - ultimo_paso, reglas->retardo_suma_drifting);
          EXPECT_LE(Ahora() - ultimo_paso, reglas->retardo_suma_drifting + frame + 1e-9);
        }
        ultimo_paso = Ahora();
      }
      anterior = p;
    }
    EXPECT_EQ(drift.texto->text, "DRIFT HIGH SPEED:  " + std::to_string(anterior));
    // About 20 × 2 = 40 units at each of the three frame rates.
    EXPECT_NEAR(nitro->GetNivelNitro() - carga_inicial, kCargaPorSegundo * tiempo_vivo, 1e-3);
  }
}

// Follows one drift from its end to its payment, with a second drift started too early in between.
// That one must give no points, no charge and no closed drift of its own.
TEST_F(PuntuacionAcrobaciasTest, AnEndedDriftPaysItsScoreOnceAndCannotScoreWhileItsPopUpCloses) {
  Derrape(true);
  Segundos(1);
  const int puntos = reglas->puntuacion_drifting;
  ASSERT_GT(puntos, 5);
  Derrape(false);
  Frames(1);
  EXPECT_EQ(reglas->puntuacion_drifting, 0);
  EXPECT_TRUE(drift.efecto->GetDesaparicionALaEspera());

  const float carga = nitro->GetNivelNitro();
  Derrape(true);  // back into a drift while the pop-up waits to close
  Segundos(1);
  EXPECT_EQ(reglas->puntuacion_drifting, 0);
  EXPECT_EQ(nitro->GetNivelNitro(), carga);
  Derrape(false);
  // About 2.2 s have now passed since the drift ended, and its points are in the credits one for
  // one.
  Segundos(1.2);
  EXPECT_EQ(VG::creditos_conseguidos_desafio, puntos);
  Segundos(3);
  EXPECT_EQ(VG::creditos_conseguidos_desafio, puntos) << "the end-of-drift calls that follow add nothing";
  EXPECT_EQ(reglas->derrapes_cerrados.veces, 1);
  EXPECT_EQ(reglas->derrapes_cerrados.puntos, puntos);

  Derrape(true);  // the pop-up has gone: the next drift starts from one
  Frames(1);
  EXPECT_EQ(reglas->puntuacion_drifting, 1);
}

struct Vuelo {
  int frames_en_el_aire;  // of 1/60 s
  float velocidad;        // m/s
  bool puntua;
};

TEST_F(PuntuacionAcrobaciasTest, AJumpScoresOnlyPastHalfASecondAboveTenMetresASecond) {
  const Vuelo casos[] = {
      {27, 20, false},
      {30, 20, false},  // exactly half a second
      {31, 20, true},
      {48, 20, true},
      {48, 10, false},  // the speed must exceed 10 m/s
      {120, 9.9f, false},
      {90, 10.5f, true},
  };
  for (const Vuelo& caso : casos) {
    SCOPED_TRACE(caso.frames_en_el_aire * 100 + caso.velocidad);
    SetUp();
    const float carga_inicial = nitro->GetNivelNitro();
    Salto(true, caso.velocidad);
    int puntos = 0;
    float tiempo_al_puntuar = -1;
    for (int i = 0; i < caso.frames_en_el_aire; ++i) {
      Frames(1);
      if (reglas->puntuacion_salto > 0 && tiempo_al_puntuar < 0) tiempo_al_puntuar = reglas->tiempo_salto;
      // Keeps the last score seen in the air, because landing sets the score back to zero before
      // the checks below.
      puntos = reglas->puntuacion_salto;
    }
    Salto(false, caso.velocidad);
    Frames(1);
    EXPECT_EQ(puntos > 0, caso.puntua);
    EXPECT_EQ(nitro->GetNivelNitro() > carga_inicial, caso.puntua) << "charge comes only with a scoring jump";
    if (caso.puntua) {
      EXPECT_GT(tiempo_al_puntuar, 0.5f);
      // The first scoring frame is the 31st, at about 0.517 s. The bound of one and a half frames,
      // 0.525 s, lets that frame through and not the next one.
      EXPECT_LT(tiempo_al_puntuar, 0.5f + 1.5f * kFrame);
    }
    EXPECT_EQ(reglas->puntuacion_salto, 0);
    EXPECT_FALSE(reglas->puntuacion_salto_activa);
    EXPECT_EQ(reglas->tiempo_salto, 0);
  }
}

// The charge of a frame is the time in the air × 20 × the frame time. The first scoring frame, at
// about 0.517 s, adds about 0.17, and one at 2 s adds about 0.67.
TEST_F(PuntuacionAcrobaciasTest, AScoringJumpChargesTheNitroFasterTheLongerItHasBeenInTheAir) {
  Salto(true, 25);
  float carga = nitro->GetNivelNitro();
  float primera_subida = 0, tiempo_primera = 0, subida = 0, tiempo = 0;
  for (double fin = Ahora() + 2; Ahora() < fin;) {
    Frames(1);
    subida = nitro->GetNivelNitro() - carga;
    carga = nitro->GetNivelNitro();
    tiempo = reglas->tiempo_salto;
    // Holds only the first rise; later frames keep updating subida, which ends as the rise of the
    // last frame.
    if (subida > 0 && primera_subida == 0) {
      primera_subida = subida;
      tiempo_primera = tiempo;
    }
  }
  ASSERT_GT(primera_subida, 0);
  EXPECT_NEAR(primera_subida, tiempo_primera * kCargaPorSegundo * kFrame, 1e-4);
  // Compares the last rise with the first: both the charge and the time in the air must have grown
  // by the same factor, about 3.9.
  EXPECT_NEAR(subida / primera_subida, tiempo / tiempo_primera, 1e-3);
}

// The 0.45 s flight ends before the jump can score, so its spin must count for nothing; the 2 s
// flight goes well past that point.
TEST_F(PuntuacionAcrobaciasTest, FlipsCountOnlyInsideAJumpThatHasScored) {
  constexpr float kGiro = 12;  // rad/s: 14 degrees of spin per integration at 60 frames/s
  // 12 × 70 / 60 = 14 degrees added by each request for the flip count.
  constexpr float kGradosPorLlamada = kGiro * 70 / 60;
  for (double aire : {0.45, 2.0}) {
    SCOPED_TRACE(aire);
    SetUp();
    efectos->velocidad_angular_coche = kGiro;
    Salto(true, 25);
    int piruetas = 0;
    bool vista_llamada_triple = false;
    for (double fin = Ahora() + aire; Ahora() < fin;) {
      const float suma_antes = efectos->suma_angulo_piruetas;
      const int antes = reglas->numero_piruetas_actual;
      Frames(1);
      if (!reglas->puntuacion_salto_activa) {
        ASSERT_EQ(efectos->suma_angulo_piruetas, 0) << "no spin is counted before the jump scores";
        continue;
      }
      // Asking for the flip count also adds spin, so the angle gained tells how many requests a
      // frame made: 42 / 14 = 3 in a frame with a new flip, 14 / 14 = 1 otherwise. One request
      // more or less in the rules would change how fast flips add up.
      const float llamadas = (efectos->suma_angulo_piruetas - suma_antes) / kGradosPorLlamada;
      // A frame that reports a new flip asks for the count three times, every other one once.
      EXPECT_NEAR(llamadas, reglas->numero_piruetas_actual > antes ? 3 : 1, 1e-3);
      vista_llamada_triple = vista_llamada_triple || reglas->numero_piruetas_actual > antes;
      piruetas = reglas->puntuacion_pirueta;
    }
    Salto(false, 25);
    Frames(1);
    if (aire < 0.5) {
      EXPECT_EQ(piruetas, 0);
      EXPECT_TRUE(pirueta.texto->text.empty());
    } else {
      EXPECT_TRUE(vista_llamada_triple);
      EXPECT_GE(piruetas, 2);
      // The text still shows the last count after landing, although the score behind it is already
      // back at zero.
      EXPECT_EQ(pirueta.texto->text, "JUMP GIRO:  " + std::to_string(piruetas));
    }
    EXPECT_EQ(reglas->puntuacion_pirueta, 0);
    EXPECT_EQ(reglas->numero_piruetas_actual, 0);
    EXPECT_EQ(efectos->suma_angulo_piruetas, 0);
  }
}

TEST_F(PuntuacionAcrobaciasTest, StuntsStillScoreAfterTheRaceHasEnded) {
  VG::abandonar_carrera = true;
  Frames(1);
  ASSERT_TRUE(reglas->GetFinalCarrera());
  Derrape(true);
  Segundos(0.5);
  // More than 1 shows that the drift kept on scoring after the point its first frame gives.
  EXPECT_GT(reglas->puntuacion_drifting, 1);
}

}  // namespace
