#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/sounds/Sounds.h"
#include "platform/scene/Resources.h"

namespace {

const std::vector<MadeClip>& Made() {
  static const std::vector<MadeClip> made = SynthesiseSounds();
  return made;
}

int Step(const std::vector<int16_t>& s, size_t from, size_t to) { return std::abs(s[to] - s[from]); }

// The lag (in seconds, within [shortest, longest]) at which the clip best matches itself.
double StrongestPeriod(const platform::AudioClip& clip, double shortest, double longest) {
  const auto& s = clip.Samples();
  const int rate = clip.SampleRate();
  const size_t window = std::min<size_t>(s.size() / 2, rate / 2);
  double best = -1e300;
  size_t best_lag = 0;
  for (size_t lag = static_cast<size_t>(shortest * rate); lag <= static_cast<size_t>(longest * rate); ++lag) {
    double sum = 0;
    for (size_t i = 0; i < window; ++i) sum += static_cast<double>(s[i]) * s[i + lag];
    if (sum > best) {
      best = sum;
      best_lag = lag;
    }
  }
  return static_cast<double>(best_lag) / rate;
}

TEST(SoundsTest, EveryClipIsRegisteredUnderItsPath) {
  RegisterSounds();
  std::set<std::string> paths;
  for (const MadeClip& made : Made()) {
    SCOPED_TRACE(made.path);
    paths.insert(made.path);
    auto clip = platform::Resources::Get<platform::AudioClip>(made.path);
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->Length(), 0.05);
    EXPECT_LT(clip->Length(), 10.0);
    EXPECT_EQ(clip->Samples(), made.clip->Samples());  // synthesis is repeatable
  }
  EXPECT_EQ(paths.size(), Made().size());
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(paths.count("MotorUsadosCochesJuego/SonidoCoche_" + std::to_string(i)));
  }
}

// A loop whose end does not meet its start clicks on every turn: across the seam the
// signal must move no more than it ever moves from one sample to the next inside.
TEST(SoundsTest, LoopsMeetThemselvesAtTheSeam) {
  for (const MadeClip& made : Made()) {
    if (!made.loop) continue;
    SCOPED_TRACE(made.path);
    const auto& s = made.clip->Samples();
    int largest_inside = 0;
    for (size_t i = 1; i < s.size(); ++i) largest_inside = std::max(largest_inside, Step(s, i - 1, i));
    EXPECT_LE(Step(s, s.size() - 1, 0), largest_inside);
  }
}

TEST(SoundsTest, OneShotsStartAndEndInSilence) {
  for (const MadeClip& made : Made()) {
    if (made.loop) continue;
    SCOPED_TRACE(made.path);
    const auto& s = made.clip->Samples();
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 8000);
    EXPECT_LT(std::abs(s.front()), peak / 50);
    EXPECT_LT(std::abs(s.back()), peak / 50);
  }
}

// The four cars' engines must not sound alike: each fires at its own rate.
TEST(SoundsTest, EngineRecordingsFireAtDistinctRates) {
  std::vector<double> periods;
  for (const MadeClip& made : Made()) {
    if (made.path.rfind("MotorUsadosCochesJuego/", 0) != 0) continue;
    periods.push_back(StrongestPeriod(*made.clip, 0.003, 0.0065));
  }
  ASSERT_EQ(periods.size(), 4u);
  for (size_t a = 0; a < periods.size(); ++a) {
    for (size_t b = a + 1; b < periods.size(); ++b) {
      EXPECT_GT(std::abs(periods[a] - periods[b]), 0.0002) << "engines " << a << " and " << b;
    }
  }
}

}  // namespace
