/*
 * Checks that the player's car adds its section to the report while it exists and withdraws it
 * when it goes, and that the section's figures match the car's.
 */
#include "content/InformeCochePlayer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/report/ReportSections.h"
#include "tests/content/PistaConCoche.h"

namespace {

bool HayCoche() {
  platform::Json report = platform::Json::Object();
  platform::ReportSections::AppendTo(report);
  return report.Find(InformeCochePlayer::kSeccion) != nullptr;
}

TEST(InformeCochePlayerTest, TheCarSectionLivesAsLongAsTheCar) {
  {
    pista::PistaConCoche pista(1, 0);
    ASSERT_TRUE(HayCoche());
    // The frame after Destroy lets the removal take effect before the report is asked again.
    pista.engine.scene().Destroy(pista.objeto);
    pista.Frame();
    EXPECT_FALSE(HayCoche());
  }
  {
    auto pista = std::make_unique<pista::PistaConCoche>(1, 0);
    ASSERT_TRUE(HayCoche());
    pista.reset();  // the engine goes with the scene still loaded
    EXPECT_FALSE(HayCoche());
  }
}

TEST(InformeCochePlayerTest, TheSectionCarriesSpeedPositionAndGearAsTheCarHasThem) {
  pista::PistaConCoche pista(2, 0);
  ASSERT_TRUE(pista.EsperarSalida());
  pista.dedos.Hold(pista::kAcelerador);
  pista.Hasta([&] { return pista.control->GetMarchaActual() == 2; }, 30);
  // No frame runs between this text and the readings below, so both describe the same instant.
  const std::string car = pista.objeto->GetComponent<InformeCochePlayer>()->Informe().Dump();
  const platform::Vector3 p = pista.Posicion();
  // Expected numbers go through Json as well, so both sides are formatted alike; 10 m/s becomes 36
  // km/h.
  for (const std::string& esperado :
       {"\"speed_kmh\":" + platform::Json(pista.Velocidad() * 3.6f).Dump(), std::string("\"gear\":2"),
        "\"position\":" + platform::Json::Array().Push(p.x).Push(p.y).Push(p.z).Dump()}) {
    EXPECT_NE(car.find(esperado), std::string::npos) << esperado << " in " << car;
  }
}

}  // namespace
