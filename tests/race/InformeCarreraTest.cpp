// The race's section of the exit report: present while the race scene lives, kept with its
// last figures once the run has moved on, and holding the race's figures as the rules left
// them.
#include <gtest/gtest.h>

#include <string>

#include "platform/report/ReportSections.h"
#include "tests/race/EscenaCarrera.h"

using namespace carrera;

namespace {

class InformeCarreraTest : public EscenaCarrera {
 protected:
  // The report as --report prints it, or "" when it has no race section.
  std::string Carrera() const {
    // Fills a whole report and picks the race section out of it, so the tests also cover the way
    // the section gets into the report. A section that is not found becomes the empty string.
    platform::Json report = platform::Json::Object();
    platform::ReportSections::AppendTo(report);
    const platform::Json* race = report.Find(InformeCarrera::kSeccion);
    return race ? race->Dump() : "";
  }
  // A plain text search in the printed JSON: the order of the fields does not matter, but their
  // spacing does.
  static bool Tiene(const std::string& texto, const std::string& trozo) { return texto.find(trozo) != std::string::npos; }
};

// Two seconds are driven after the gate, the first of them drifting. The second one gives the
// drift time to close, so that its points are in the report when the line is crossed.
TEST_F(InformeCarreraTest, AFinishedTimeTrialReportsItsCourseTimesStarsStuntsAndDistance) {
  Crear();
  ASSERT_TRUE(HastaSalida());
  control->velocidad_rigidbody = 20;  // m/s
  efectos->derrapando_velocidad_minima_puntuable = true;
  Segundos(1);
  efectos->derrapando_velocidad_minima_puntuable = false;
  // Two of the three checkpoints count as passed before the line; the report must then show 3 of
  // 3.
  VariablesGlobales::variable_contador_checkpoints = 2;
  Segundos(1);
  // The points depend on the frames run, so they are read here and not written as a fixed number.
  // Requiring more than zero keeps the later comparison from passing on an empty drift.
  const int puntos_derrape = reglas->derrapes_cerrados.puntos;
  ASSERT_GT(puntos_derrape, 0);
  CruzarMeta();
  Frames(1);
  const std::string race = Carrera();
  for (const std::string& campo :
       {std::string("\"mode\":\"objetivo_cronometrado\""), std::string("\"scenario\":\"puerto\""),
        std::string("\"class\":\"tres\""), std::string("\"challenge\":0"), std::string("\"checkpoints\":3"),
        std::string("\"checkpoints_total\":3"), std::string("\"time_limit\":77"), std::string("\"overtime\":0"),
        std::string("\"stars\":3"), std::string("\"position\":0"), std::string("\"finished\":true"),
        std::string("\"abandoned\":false"),
        "\"drift\":{\"closed\":1,\"points\":" + std::to_string(puntos_derrape) + "}",
        std::string("\"jump\":{\"closed\":0,\"points\":0}"), std::string("\"tokens_won\":0")}) {
    EXPECT_TRUE(Tiene(race, campo)) << campo << " in " << race;
  }
  // 20 m/s for 2 s is 40 m, give or take the distance covered in two frames.
  EXPECT_NEAR(informe->DistanciaRecorrida(), 20 * 2, 20 * 2 * kFrame);
  // The time left and the time used must add up to the limit, so the clock and the stored result
  // cannot drift apart.
  EXPECT_NEAR(reloj->TiempoCronoNumerico() + VariablesGlobales::tiempo_empleado_desafio, 77, 1e-3);
}

TEST_F(InformeCarreraTest, TheSectionOutlivesTheRaceSceneWithItsLastFiguresUntilTheNextRace) {
  EXPECT_EQ(Carrera(), "");
  Crear({.modo = TipoModoDesafio::libre});
  Frames(1);
  EXPECT_TRUE(Tiene(Carrera(), "\"mode\":\"libre\""));
  VariablesGlobales::abandonar_carrera = true;
  Segundos(1);
  EXPECT_TRUE(Tiene(Carrera(), "\"abandoned\":true"));
  EXPECT_TRUE(Tiene(Carrera(), "\"finished\":false"));
  // With the second already run since the quit, this goes past the hand-over, so the section read
  // next belongs to a race whose scene is gone.
  Segundos(kEsperaFinal);
  ASSERT_EQ(escenas_cargadas.size(), 1u);
  const std::string despues = Carrera();
  EXPECT_TRUE(Tiene(despues, "\"abandoned\":true")) << despues;
  Crear({.modo = TipoModoDesafio::objetivo_cronometrado});
  Frames(1);
  EXPECT_TRUE(Tiene(Carrera(), "\"abandoned\":false")) << "the next race reports itself";
}

}  // namespace
