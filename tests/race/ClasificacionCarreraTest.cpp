// The standings of a race against the AI: every car placed along the route, the player's place
// as the race goes and as it ends, and each car's time to the line in the race report.
#include <gtest/gtest.h>

#include <string>

#include "platform/report/ReportSections.h"
#include "tests/race/EscenaCarrera.h"

using namespace carrera;
using platform::Vector3;

namespace {

class ClasificacionCarreraTest : public EscenaCarrera {
 protected:
  void Colocar(SceneObject* o, float z) { o->transform().SetPosition(Vector3(1.5f, 0, z)); }
  SceneObject* Rival(int i) const { return configurador->array_coches_ia[static_cast<size_t>(i)].get(); }
  ControlCocheIA* Piloto(int i) const { return configurador->GetScriptCocheIA()[static_cast<size_t>(i)].get(); }
  std::string Carrera() const {
    platform::Json report = platform::Json::Object();
    platform::ReportSections::AppendTo(report);
    const platform::Json* race = report.Find(InformeCarrera::kSeccion);
    return race ? race->Dump() : "";
  }
};

TEST_F(ClasificacionCarreraTest, ThePlayersPlaceFollowsTheCarsAlongTheRouteAndIsFixedAtTheLine) {
  Crear({.modo = TipoModoDesafio::versus, .clase = TipoClase::uno, .desafio = 2, .coches_ia = true, .ruta_ia = true});
  // On the grid, behind the route's first waypoint, the player last.
  Colocar(coche, -20);
  for (int i = 0; i < 4; ++i) Colocar(Rival(i), -12 + 2.0f * static_cast<float>(i));
  Frames(1);
  EXPECT_EQ(clasificacion->PosicionPlayer(), 5) << "the grid's order before the start";
  EXPECT_NEAR(clasificacion->Avance(0), -20, 0.01f);
  ASSERT_TRUE(HastaSalida());
  EXPECT_FLOAT_EQ(clasificacion->LongitudRuta(), kTramoRuta * (kWaypointsRuta - 1));
  // Moved a little each frame, as cars go, so each is found near where it was.
  const float destino[] = {160, 40, 120, 80};  // the four opponents; the player goes to 100
  for (int paso = 1; paso <= 20; ++paso) {
    const float f = static_cast<float>(paso) / 20;
    Colocar(coche, 100 * f);
    for (int i = 0; i < 4; ++i) Colocar(Rival(i), destino[i] * f);
    Frames(1);
  }
  EXPECT_NEAR(clasificacion->Avance(0), 100, 0.01f);
  EXPECT_NEAR(clasificacion->Avance(1), 160, 0.01f);
  EXPECT_EQ(clasificacion->PosicionPlayer(), 3) << "two opponents further along";
  Piloto(1)->carrera_finalizada = true;  // home, wherever it stands
  Frames(1);
  EXPECT_EQ(clasificacion->PosicionPlayer(), 4);
  EXPECT_GT(clasificacion->Rivales()[1].tiempo, 0);
  CruzarMeta();
  Frames(1);
  ASSERT_TRUE(reglas->GetFinalCarrera());
  EXPECT_EQ(clasificacion->PosicionPlayer(), 2) << "only the one home first is ahead at the line";
  EXPECT_EQ(VariablesGlobales::posicion_player_ultima_carrera, 2);
  EXPECT_GT(clasificacion->TiempoPlayer(), clasificacion->Rivales()[1].tiempo);
  Piloto(0)->carrera_finalizada = true;
  Frames(1);
  EXPECT_EQ(clasificacion->PosicionPlayer(), 2) << "those home later stay behind";
  // The two still racing finish, by their pace so far, in the order of their progress.
  const int puestos[] = {2, 3, 1, 4, 5};  // the player, then opponents 0..3
  for (int c = 0; c < 5; ++c) EXPECT_EQ(clasificacion->Puesto(c), puestos[c]) << "car " << c;
  EXPECT_GT(clasificacion->TiempoPrevisto(3), clasificacion->TiempoPlayer());
  EXPECT_NEAR(clasificacion->TiempoPrevisto(4) / clasificacion->TiempoPrevisto(3), (300.0 / 80) / (300.0 / 120), 1e-3)
      << "the whole route at each one's average speed";

  const std::string race = Carrera();
  for (int i = 0; i < 4; ++i) EXPECT_NE(race.find("\"name\":\"PlayerIA_" + std::to_string(i) + "\""), std::string::npos);
  EXPECT_NE(race.find("\"finished\":true"), std::string::npos) << race;
  EXPECT_NE(race.find("\"race_time\":"), std::string::npos) << race;
  EXPECT_NE(race.find("\"route_m\":300"), std::string::npos) << race;
  EXPECT_NE(race.find("\"projected_time\":null,\"place\":1"), std::string::npos) << race;
  EXPECT_EQ(race.find("\"projected_time\":null,\"place\":5"), std::string::npos) << "still racing: " << race;
}

}  // namespace
