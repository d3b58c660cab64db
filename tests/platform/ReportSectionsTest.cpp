#include "platform/report/ReportSections.h"

#include <gtest/gtest.h>

using platform::Json;
using platform::ReportSections;

namespace {

std::string Informe() {
  Json report = Json::Object();
  ReportSections::AppendTo(report);
  return report.Dump();
}

TEST(ReportSectionsTest, LiveSectionsAreAskedAtReportTimeInTheOrderAdded) {
  int vueltas = 1;
  const int a = ReportSections::Add("race", [&] { return Json(vueltas); });
  const int b = ReportSections::Add("car", [] { return Json("Coche"); });
  vueltas = 3;
  EXPECT_EQ(Informe(), "{\"race\":3,\"car\":\"Coche\"}");
  ReportSections::Remove(a);
  EXPECT_EQ(Informe(), "{\"car\":\"Coche\"}");
  ReportSections::Remove(b);
  ReportSections::Remove(b);
  EXPECT_EQ(Informe(), "{}");
}

TEST(ReportSectionsTest, ALaterSectionOfTheSameNameHidesTheEarlierWhileItLives) {
  const int viejo = ReportSections::Add("car", [] { return Json(1); });
  const int nuevo = ReportSections::Add("car", [] { return Json(2); });
  EXPECT_EQ(Informe(), "{\"car\":2}");
  ReportSections::Remove(nuevo);
  EXPECT_EQ(Informe(), "{\"car\":1}");
  ReportSections::Remove(viejo);
}

}  // namespace
