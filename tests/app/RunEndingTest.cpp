// How a run ends when it is told to stop or cannot hand over its report: a stop signal
// ends it after the frame in progress, with the usual finish and status 128 + the signal;
// a report that cannot be written is a failure, said in one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/BackgroundRun.h"

namespace fs = std::filesystem;
using background_run::BackgroundRun;
using background_run::Stdout;

namespace {

fs::path FreshDir(const std::string& name) {
  fs::path dir = fs::path(ZORVEK_TEST_TMP) / "app" / "ending" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

TEST(RunEndingTest, AStopSignalEndsARaceAfterItsFrameWithTheWholeFinish) {
  const auto runs =
      background_run::StopMidRace({SIGTERM, SIGINT, SIGHUP}, FreshDir("signals"), [](const fs::path& dir) {
        return std::vector<std::string>{"--headless", "--scene",  "ESCENA_CIUDAD", "--seconds",
                                        "100000",     "--report", "--data-dir",    dir.string()};
      });
  for (const auto& run : runs) {
    SCOPED_TRACE(sigabbrev_np(run.signal));
    EXPECT_EQ(run.status, 128 + run.signal) << run.err;
    EXPECT_TRUE(run.out.starts_with("{")) << run.out;
    EXPECT_TRUE(run.out.ends_with("}\n")) << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    EXPECT_GT(background_run::ReportedFrames(run.out), 0) << run.out;
    EXPECT_NE(run.out.find("\"CarrerasDisputadas\":1"), std::string::npos) << run.out;
    // A closed store has folded its log back into the file.
    EXPECT_FALSE(fs::exists(run.dir / "prefs.sqlite-wal"));
  }
}

TEST(RunEndingTest, AReportThatCannotBeWrittenFailsWithOneLineSayingWhy) {
  const struct Case {
    Stdout out;
    const char* name;
    int why;
  } cases[] = {
      {Stdout::kFull, "full", ENOSPC},
      {Stdout::kPipeNobodyReads, "pipe", EPIPE},
      {Stdout::kClosed, "closed", EBADF},
  };
  std::vector<std::unique_ptr<BackgroundRun>> runs;
  for (const Case& c : cases) {
    const fs::path dir = FreshDir(c.name);
    runs.push_back(std::make_unique<BackgroundRun>(
        std::vector<std::string>{"--headless", "--frames", "3", "--report", "--data-dir", dir.string()}, dir, c.out));
  }
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(runs[i]->Wait(), 1);
    const std::string err = runs[i]->Err();
    EXPECT_NE(err.find("report could not be written"), std::string::npos) << err;
    EXPECT_NE(err.find(std::strerror(cases[i].why)), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

}  // namespace
