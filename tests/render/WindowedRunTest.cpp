// The real program in a window (on the test's display): it plays like a headless run,
// writes the last frame it drew as a PNG of the window's size, keeps to the target frame
// rate in real time, and ends on a stop signal as a headless run does.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "tests/app/BackgroundRun.h"

namespace fs = std::filesystem;
using background_run::BackgroundRun;
using background_run::ReportedFrames;

namespace {

struct Outcome {
  int status;
  std::string out;
};

Outcome Zorvek(const std::string& args) {
  const std::string command = std::string(ZORVEK_BINARY) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

fs::path FreshDir(const std::string& name) {
  fs::path dir = fs::path(ZORVEK_TEST_TMP) / "windowed" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

}  // namespace

class WindowedRunTest : public RenderFixture {};

TEST_F(WindowedRunTest, AWindowedRunWritesItsLastFrameAtTheWindowsSize) {
  const fs::path dir = FreshDir("screenshot");
  const fs::path picture = dir / "final.png";
  const Outcome run = Zorvek("--frames 4 --screen 320x200 --report --screenshot " + picture.string() +
                             " --data-dir " + dir.string());
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(ReportedFrames(run.out), 4);
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  std::string error;
  ASSERT_TRUE(platform::PngFile::Read(picture.string(), w, h, rgba, error)) << error;
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 200);
}

TEST_F(WindowedRunTest, SecondsAreRealSecondsAtTheTargetFrameRate) {
  const fs::path dir = FreshDir("seconds");
  const Outcome run = Zorvek("--scene PISTA_PRUEBAS --seconds 3 --screen 320x200 --report --data-dir " + dir.string());
  ASSERT_EQ(run.status, 0);
  const long long frames = ReportedFrames(run.out);
  EXPECT_GT(frames, 5);
  EXPECT_LE(frames, 3 * 60 + 3) << "faster than the target frame rate of 60";
  background_run::ExpectSaneFrameTimes(run.out);
}

// However long a frame takes to draw, it lasts exactly the given time: a windowed run
// replays a headless one.
TEST_F(WindowedRunTest, AGivenFrameTimeIsKeptExactlyInAWindowToo) {
  const fs::path dir = FreshDir("dt");
  const Outcome run =
      Zorvek("--scene PISTA_PRUEBAS --dt 0.05 --seconds 1 --screen 320x200 --report --data-dir " + dir.string());
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(ReportedFrames(run.out), 20);
}

TEST_F(WindowedRunTest, AHeadlessRunCannotTakeAScreenshot) {
  const fs::path dir = FreshDir("headless");
  EXPECT_EQ(Zorvek("--headless --frames 1 --screenshot " + (dir / "x.png").string()).status, 2);
  EXPECT_FALSE(fs::exists(dir / "x.png"));
}

// SDL would turn SIGINT and SIGTERM into a close of the window, a normal end.
TEST_F(WindowedRunTest, AStopSignalEndsTheRunAfterItsFrameWithTheReportAndThePicture) {
  const auto runs = background_run::StopMidRace({SIGINT, SIGTERM}, FreshDir("signals"), [](const fs::path& dir) {
    return std::vector<std::string>{"--scene", "ESCENA_CIUDAD", "--seconds", "100000", "--screen", "320x200", "--report",
                                    "--screenshot", (dir / "final.png").string(), "--data-dir", dir.string()};
  });
  for (const auto& run : runs) {
    SCOPED_TRACE(sigabbrev_np(run.signal));
    EXPECT_EQ(run.status, 128 + run.signal) << run.err;
    EXPECT_GT(ReportedFrames(run.out), 0) << run.out;
    EXPECT_TRUE(fs::exists(run.dir / "final.png"));
  }
}

// The display's connection would take the closed descriptor and the report would go to it.
TEST_F(WindowedRunTest, AReportToAClosedStandardOutputFails) {
  const fs::path dir = FreshDir("closed-stdout");
  BackgroundRun run({"--frames", "3", "--screen", "320x200", "--report", "--data-dir", dir.string()}, dir,
                    background_run::Stdout::kClosed);
  EXPECT_EQ(run.Wait(), 1);
  EXPECT_NE(run.Err().find("report could not be written"), std::string::npos) << run.Err();
}
