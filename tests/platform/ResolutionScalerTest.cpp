// The dynamic resolution's choice of scale, fed with frame times as a machine would give
// them: it settles on one scale and stays there, comes back up when frames get fast, never
// goes below 70 %, and a scale the player fixed overrides it.
#include "platform/render/ResolutionScaler.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using platform::ResolutionScaler;

// Frame times in milliseconds at a given scale.
using Maquina = std::function<double(float scale)>;

// Runs `frames` frames on `maquina` and gives the scales seen over the last `ultimos`.
std::set<float> Escalas(ResolutionScaler& scaler, const Maquina& maquina, int frames, int ultimos) {
  std::set<float> vistas;
  for (int i = 0; i < frames; ++i) {
    if (i >= frames - ultimos) vistas.insert(scaler.Scale());
    scaler.AddFrame(maquina(scaler.Scale()));
  }
  return vistas;
}

// A frame whose cost is a fixed part plus a part that grows with the pixels drawn, with a
// little jitter frame to frame, as a software renderer gives.
Maquina PorPixeles(double fijo, double por_pixeles) {
  return [fijo, por_pixeles, n = 0](float s) mutable {
    return fijo + por_pixeles * s * s + ((n++ % 7) - 3) * 0.3;
  };
}

TEST(ResolutionScalerTest, SettlesOnOneScaleWithoutFlipFlopping) {
  const struct {
    const char* maquina;
    Maquina tiempos;
    float escala;  // where it settles
  } casos[] = {
      {"constant 30 ms: no pixel cost, so it stays sharp", [](float) { return 30.0; }, 1.0f},
      {"constant 10 ms", [](float) { return 10.0; }, 1.0f},
      {"constant 17.5 ms, within the margin", [](float) { return 17.5; }, 1.0f},
      {"8 ms + 14 ms of pixels", PorPixeles(8, 14), 0.85f},
      {"4 ms + 20 ms of pixels", PorPixeles(4, 20), 0.8f},
      {"fixed part alone over budget, pixels a quarter of it: sharp", PorPixeles(19, 6), 1.0f},
      {"pixel-bound and slow", PorPixeles(2, 60), 0.7f},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.maquina);
    ResolutionScaler scaler;
    const std::set<float> vistas = Escalas(scaler, c.tiempos, 20 * 60, 10 * 60);
    ASSERT_EQ(vistas.size(), 1u) << "changed scale over the last ten seconds";
    EXPECT_FLOAT_EQ(*vistas.begin(), c.escala);
  }
}

TEST(ResolutionScalerTest, ComesBackToFullScaleWhenFramesGetFast) {
  ResolutionScaler scaler;
  Escalas(scaler, PorPixeles(2, 60), 10 * 60, 0);
  ASSERT_FLOAT_EQ(scaler.Scale(), 0.7f) << "never below 70 %";
  EXPECT_EQ(Escalas(scaler, PorPixeles(2, 8), 10 * 60, 5 * 60), std::set<float>{1.0f});
}

TEST(ResolutionScalerTest, OneSlowFrameInManyMovesNothing) {
  ResolutionScaler scaler;
  int n = 0;
  const auto tirones = [&n](float) { return ++n % 10 == 0 ? 80.0 : 12.0; };
  EXPECT_EQ(Escalas(scaler, tirones, 10 * 60, 10 * 60), std::set<float>{1.0f});
}

TEST(ResolutionScalerTest, AFixedScaleOverridesTheMeasureUntilReleased) {
  ResolutionScaler scaler;
  scaler.Fix(0.85f);
  EXPECT_EQ(Escalas(scaler, [](float) { return 40.0; }, 5 * 60, 5 * 60), std::set<float>{0.85f});
  scaler.Fix(1.0f);
  EXPECT_EQ(Escalas(scaler, [](float) { return 40.0; }, 5 * 60, 5 * 60), std::set<float>{1.0f});
  scaler.Fix(std::nullopt);
  Escalas(scaler, PorPixeles(2, 60), 5 * 60, 0);
  EXPECT_FLOAT_EQ(scaler.Scale(), 0.7f);
}

// A step down that buys nothing is taken back and not tried again while the frames stay
// as they are; when they change (here a scene whose cost is pixels) it looks again.
TEST(ResolutionScalerTest, AStepThatBuysNothingIsTakenBackUntilTheFramesChange) {
  ResolutionScaler scaler;
  std::set<float> vistas = Escalas(scaler, [](float) { return 40.0; }, 20 * 60, 20 * 60);
  EXPECT_EQ(vistas, (std::set<float>{0.95f, 1.0f})) << "one look a step down";
  EXPECT_EQ(Escalas(scaler, [](float) { return 40.0; }, 20 * 60, 20 * 60), std::set<float>{1.0f}) << "and no more";
  Escalas(scaler, PorPixeles(2, 60), 10 * 60, 0);
  EXPECT_FLOAT_EQ(scaler.Scale(), 0.7f);
}

}  // namespace
