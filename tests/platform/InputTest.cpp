/*
 * Exercises the process-wide Input state, the TouchScript parser and feeder, and the seeded Random
 * generator. Events are pushed into Input between frames, and Input::BeginFrame turns what has
 * queued up into the touches and typed text that the checks read, so a check placed before it
 * still sees the previous frame. Scripted touches take the same route: Parse fills the script,
 * Feed passes on the events due by a given time, and BeginFrame makes them visible. The fixture
 * resets Input before and after each of its tests, because that state would otherwise leak from
 * one into the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/input/Input.h"
#include "platform/input/TouchScript.h"
#include "platform/scene/Random.h"

using namespace platform;

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
  // A missing finger records a failure without ending the test. The cancelled it then returns is a
  // phase no test here expects, so the caller's comparison fails as well.
  TouchPhase PhaseOf(int finger) {
    for (const Touch& t : Input::Touches()) {
      if (t.finger_id == finger) return t.phase;
    }
    ADD_FAILURE() << "finger " << finger << " is not down";
    return TouchPhase::cancelled;
  }
};

TEST_F(InputTest, TouchPhasesAcrossFrames) {
  Input::FingerDown(1, {100, 50});
  Input::BeginFrame();
  EXPECT_EQ(PhaseOf(1), TouchPhase::began);
  Input::BeginFrame();
  EXPECT_EQ(PhaseOf(1), TouchPhase::stationary);
  Input::FingerMove(1, {110, 50});
  Input::BeginFrame();
  EXPECT_EQ(PhaseOf(1), TouchPhase::moved);
  // The delta is measured from the previous frame's position: 110 - 100 = 10.
  EXPECT_FLOAT_EQ(Input::GetTouch(0).delta.x, 10);
  Input::FingerUp(1, {110, 50});
  Input::BeginFrame();
  // A lifted finger stays listed for one frame so that its end can be seen, and is gone on the
  // next.
  EXPECT_EQ(PhaseOf(1), TouchPhase::ended);
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ATapWithinOneFrameStillShowsBeganThenEnded) {
  Input::FingerDown(3, {1, 1});
  // Down and up both arrive before a frame begins, so the up has to wait: frame one shows finger 3
  // as began, frame two as ended. Finger 4 is never lifted and turns stationary meanwhile.
  Input::FingerUp(3, {1, 1});
  Input::FingerDown(4, {2, 2});
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(PhaseOf(3), TouchPhase::began);
  EXPECT_EQ(PhaseOf(4), TouchPhase::began);
  Input::BeginFrame();
  EXPECT_EQ(PhaseOf(3), TouchPhase::ended);
  EXPECT_EQ(PhaseOf(4), TouchPhase::stationary);
}

// Typed text is framed like a key press: what arrives between two frames is the next
// frame's, in order, and gone the frame after.
TEST_F(InputTest, TypedTextIsTheNextFramesAndOnlyThatFramesInOrder) {
  Input::StartTextInput();
  Input::TextTyped("Ñ");
  Input::TextTyped("o");
  EXPECT_EQ(Input::TypedText(), "") << "not before the frame begins";
  Input::BeginFrame();
  EXPECT_EQ(Input::TypedText(), "Ño");
  Input::TextTyped("é");
  Input::BeginFrame();
  EXPECT_EQ(Input::TypedText(), "é");
  Input::BeginFrame();
  EXPECT_EQ(Input::TypedText(), "");
}

TEST_F(InputTest, TextTypedWhileTextInputIsOffIsDropped) {
  EXPECT_FALSE(Input::TextInputActive()) << "off until a scene asks";
  Input::TextTyped("w");
  // Turning text input on afterwards must not bring the earlier "w" back.
  Input::StartTextInput();
  Input::BeginFrame();
  EXPECT_EQ(Input::TypedText(), "") << "typed before it was asked for";
  Input::TextTyped("ab");
  Input::StopTextInput();
  EXPECT_FALSE(Input::TextInputActive());
  Input::BeginFrame();
  EXPECT_EQ(Input::TypedText(), "") << "not yet seen when it was stopped";
  Input::StartTextInput();
  Input::Reset();
  EXPECT_FALSE(Input::TextInputActive()) << "a fresh input does not take text";
}

TEST_F(InputTest, TouchScriptFeedsEventsWhenTheirTimeComes) {
  TouchScript script;
  std::string error;
  // An event line reads time, finger, x, y, phase; comment lines and blank lines yield no event.
  ASSERT_TRUE(script.Parse("# accelerate\n0.5 0 1200 80 began\n\n1.0 0 1200 80 ended\n", error)) << error;
  script.Feed(0.49);
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
  // An event is due at exactly its own time, not only after it; 0.49 was still too early.
  script.Feed(0.5);
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(1200, 80));
  script.Feed(1.0);
  Input::BeginFrame();
  EXPECT_EQ(PhaseOf(0), TouchPhase::ended);
  EXPECT_TRUE(script.Finished());
}

TEST_F(InputTest, MalformedTouchScriptLinesAreNamed) {
  // Apart from unknown words, missing or extra fields and a negative time, these probe number
  // limits: 2147483648 is one past the largest int32_t, and 1e39 exceeds the largest float, about
  // 3.4e38.
  const char* bad[] = {"0 0 10 10 pressed", "0 0 10 began", "x 0 10 10 began", "0 0 10 10 began extra",
                       "-1 0 10 10 began", "nan 0 10 10 began", "0 2147483648 10 10 began", "0 0 inf 10 began",
                       "0 0 10 1e39 began"};
  for (const char* line : bad) {
    TouchScript script;
    std::string error;
    // The good event and the note come first, so the bad line is the third: comment lines count
    // towards the number reported.
    EXPECT_FALSE(script.Parse(std::string("0 1 5 5 began\n# note\n") + line + "\n", error)) << line;
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  }
}

TEST_F(InputTest, TouchScriptCommentsMayFollowAnEvent) {
  TouchScript script;
  std::string error;
  ASSERT_TRUE(script.Parse("0 1 5 6 began # press the accelerator\n0.5 1 5 6 ended#\r\n", error)) << error;
  ASSERT_EQ(script.Events().size(), 2u);
  EXPECT_EQ(script.Events()[0].finger_id, 1);
  EXPECT_EQ(script.Events()[0].position, Vector2(5, 6));
  EXPECT_EQ(script.Events()[1].phase, TouchPhase::ended);
}

// A hostile line is quoted in a short printable excerpt, so the error stays one readable line.
TEST_F(InputTest, TouchScriptErrorsQuoteAShortPrintableExcerpt) {
  const std::string noise = "\x1b[2J\a0 0 10\r10 began\x7f\xff" + std::string(300, 'z');
  // This is a valid event padded with spaces past the cap, so only its length can get it rejected.
  const std::string too_long = "0 0 10 10 began" + std::string(TouchScript::kMaxLineBytes, ' ');
  for (const std::string& line : {noise, too_long}) {
    TouchScript script;
    std::string error;
    EXPECT_FALSE(script.Parse("0 1 5 5 began\n" + line + "\n", error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_LT(error.size(), 200u) << error;
    EXPECT_TRUE(std::all_of(error.begin(), error.end(), [](char c) { return c >= 0x20 && c < 0x7f; })) << error;
  }
}

TEST_F(InputTest, TouchScriptFilesAreReadUpToTheirCap) {
  const std::filesystem::path dir = std::filesystem::path(ZORVEK_TEST_TMP) / "platform";
  std::filesystem::create_directories(dir);
  const std::filesystem::path big = dir / "touches-over-cap.txt";
  std::ofstream(big) << "0 0 10 10 began\n";
  // Growing the file by resizing puts it one byte over the cap without writing out the content.
  std::filesystem::resize_file(big, TouchScript::kMaxBytes + 1);
  TouchScript script;
  std::string error;
  EXPECT_FALSE(script.Load(big.string(), error));
  EXPECT_NE(error.find("larger than 64 MB"), std::string::npos) << error.substr(0, 200);
  std::filesystem::remove(big);
}

TEST(RandomTest, SeededDrawsRepeatAndStayInRange) {
  Random::Seed(42);
  std::vector<float> first;
  for (int i = 0; i < 5; ++i) first.push_back(Random::Range(-1.0f, 1.0f));
  Random::Seed(42);
  // The same seed has to replay identical values, hence exact equality on floats.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Range(-1.0f, 1.0f), first[i]);

  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 4);
    seen.insert(v);
    float f = Random::Range(2.0f, 3.0f);
    EXPECT_GE(f, 2.0f);
    EXPECT_LE(f, 3.0f);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));  // the top is never drawn
  // An empty integer range gives back its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
