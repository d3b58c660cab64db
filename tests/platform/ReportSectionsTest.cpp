/*
 * Checks how report sections are gathered through a registry shared by the whole process. A live
 * section is a callback run when the report is put together, while a kept one is a value stored
 * beforehand. That state outlives a test, so each test here removes or forgets what it added and
 * leaves an empty report for the next.
 */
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
  // A second removal of the same id must change nothing.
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

TEST(ReportSectionsTest, AKeptValueStaysUntilALiveSectionOfItsNameOrForgetKept) {
  ReportSections::Keep("race", Json(1));
  ReportSections::Keep("race", Json(2));
  EXPECT_EQ(Informe(), "{\"race\":2}") << "kept again: the newer value";
  // Adding this live section discards the kept 2, so its removal brings nothing back.
  const int vivo = ReportSections::Add("race", [] { return Json(3); });
  ReportSections::Remove(vivo);
  EXPECT_EQ(Informe(), "{}") << "a new live section drops the kept one";
  ReportSections::Keep("race", Json(4));
  ReportSections::ForgetKept();
  EXPECT_EQ(Informe(), "{}");
}

}  // namespace
