// The command line's numbers, each taken exactly as written or refused in one line, and
// the ad network's modes.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Outcome of one parse; a test checks `ok` before reading `options`, and `error` matters only when
// `ok` is false.
struct Parsed {
  bool ok;
  CommandLineOptions options;
  std::string error;
};

// `args` comes by value because the program name goes in front as argv[0], so the rows list just
// what a user would type. The pointers are taken after that insert, which may move the strings,
// and they die with `args` on return.
Parsed Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "zorvek");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  Parsed p;
  p.ok = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), p.options, p.error);
  return p;
}

TEST(CommandLineTest, MalformedOrOutOfRangeNumbersAreRefusedInOneLine) {
  // `says` is text the refusal must contain: the limit that was passed when the number is out of
  // range, otherwise the option's name or the offending value as shown.
  struct Case {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--frames", "99999999999999999999999"}, "9223372036854775807"},  // once clamped: a run without end
      {{"--frames", " 3"}, "--frames"},
      {{"--frames", "+3"}, "--frames"},
      {{"--frames", "-0"}, "--frames"},
      {{"--seed", "18446744073709551616"}, "18446744073709551615"},  // once collapsed into one seed
      {{"--seed", " 7"}, "--seed"},
      {{"--seed", "-0"}, "--seed"},
      {{"--seconds", "1e300"}, "1000000"},
      {{"--seconds", " 2"}, "--seconds"},
      {{"--seconds", "-0"}, "--seconds"},
      {{"--seconds", "0x10"}, "--seconds"},
      {{"--dt", "0.5"}, "0.333333"},  // the engine would cut it to its longest frame
      {{"--dt", "1"}, "0.333333"},
      {{"--dt", "1e-300"}, "0.000001"},
      {{"--dt", " 0.02"}, "--dt"},
      {{"--screen", " 640x480"}, "--screen"},
      {{"--screen", "640x 480"}, "--screen"},
      {{"--screen", "+640x480"}, "--screen"},
      {{"--frames", "1\n2"}, "1?2"},
  };
  for (const Case& c : cases) {
    Parsed p = Parse(c.args);
    EXPECT_FALSE(p.ok) << c.args[0] << " \"" << c.args[1] << "\"";
    EXPECT_NE(p.error.find(c.says), std::string::npos) << c.args[1] << " said: " << p.error;
    // The row with "1\n2" is the one that tests this: the message has to show the value as 1?2,
    // since echoing it raw would split the line.
    EXPECT_EQ(p.error.find('\n'), std::string::npos) << p.error;
  }
}

TEST(CommandLineTest, NumbersAtTheLimitsAreTakenAsWritten) {
  Parsed seed = Parse({"--seed", "18446744073709551615"});
  // ASSERT rather than EXPECT, so that a refused parse leaves the test before the optional below
  // is dereferenced.
  ASSERT_TRUE(seed.ok) << seed.error;
  EXPECT_EQ(*seed.options.seed, 18446744073709551615ull);

  // Each value sits on its limit. The frame count also shows that no double is involved on the
  // way: 9223372036854775807 would round to 9223372036854775808 there.
  Parsed run = Parse({"--frames", "9223372036854775807", "--dt", "0.333333", "--screen", "16384x16"});
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_EQ(*run.options.frames, 9223372036854775807ll);
  EXPECT_DOUBLE_EQ(run.options.dt, 0.333333);
  EXPECT_EQ(run.options.screen_width, 16384);
  EXPECT_EQ(run.options.screen_height, 16);

  Parsed seconds = Parse({"--seconds", "1000000"});
  ASSERT_TRUE(seconds.ok) << seconds.error;
  EXPECT_EQ(*seconds.options.seconds, 1e6);
}

TEST(CommandLineTest, TheAdNetworkAnswersAsAskedAndEveryAdArrivesWhenNotAsked) {
  using platform::ads::AdNetworkMode;
  const struct {
    std::vector<std::string> args;
    AdNetworkMode mode;
  } cases[] = {
      {{}, AdNetworkMode::ready},
      {{"--ads", "ready"}, AdNetworkMode::ready},
      {{"--ads", "slow"}, AdNetworkMode::slow},
      {{"--ads", "fail"}, AdNetworkMode::fail},
      {{"--ads", "none"}, AdNetworkMode::none},
  };
  for (const auto& c : cases) {
    Parsed p = Parse(c.args);
    ASSERT_TRUE(p.ok) << p.error;
    // The first row has no arguments, so args[1] may be read only after the empty check.
    EXPECT_EQ(p.options.ads, c.mode) << (c.args.empty() ? "none given" : c.args[1]);
  }
  // Modes match exactly: a capital letter or a trailing space is enough for refusal, and the
  // message lists the four accepted words.
  for (const char* bad : {"Ready", "", "ready "}) {
    Parsed p = Parse({"--ads", bad});
    EXPECT_FALSE(p.ok) << bad;
    EXPECT_NE(p.error.find("ready, slow, fail or none"), std::string::npos) << p.error;
  }
}

}  // namespace
