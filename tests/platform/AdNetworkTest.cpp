// The offline ad network's answers: each mode's timing, always in a later frame, and none
// for an ad released before its answer came.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

using namespace platform;
using namespace platform::ads;

namespace {

constexpr double kPaso = 0.02;

class AdNetworkTest : public ::testing::Test {
 protected:
  // The mode and the creative source are static and outlast one test, so the destructor sets ready
  // mode and an empty source again; a test's choice would otherwise reach the next one.
  AdNetworkTest() {
    AdNetwork::SetCreativeSource([](AdFormat) { return std::optional<AdCreative>(AdCreative{}); });
  }
  ~AdNetworkTest() override {
    AdNetwork::SetMode(AdNetworkMode::ready);
    AdNetwork::SetCreativeSource({});
  }

  // Adding 0.5 before the cast rounds to the nearest frame count: 1 s at 0.02 s gives 50 frames
  // even if the division lands just under 50.
  void Segundos(double s) {
    for (int i = 0; i < static_cast<int>(s / kPaso + 0.5); ++i) engine.Frame(kPaso);
  }

  Engine engine;
  std::shared_ptr<void> oyente = std::make_shared<char>();
};

TEST_F(AdNetworkTest, EachModeAnswersALoadInItsOwnTimeAndNeverAtOnce) {
  const struct {
    AdNetworkMode modo;
    std::string unidad;
    // An empty optional means that this answer must not come at all; in the none mode both are
    // empty.
    std::optional<double> cargado, fallido;  // s after the load
  } casos[] = {
      {AdNetworkMode::ready, "unit", AdNetwork::kDelayReady, std::nullopt},
      {AdNetworkMode::slow, "unit", AdNetwork::kDelaySlow, std::nullopt},
      {AdNetworkMode::fail, "unit", std::nullopt, AdNetwork::kDelayReady},
      {AdNetworkMode::ready, "", std::nullopt, AdNetwork::kDelayReady},
      {AdNetworkMode::none, "unit", std::nullopt, std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.modo));
    AdNetwork::SetMode(c.modo);
    InterstitialAd ad(c.unidad);
    std::optional<double> cargado, fallido;
    // Frames are 0.02 s apart, so an answer may be seen up to a frame away from its nominal delay;
    // the comparisons below allow that much.
    const double desde = Time::UnscaledTime();
    ad.OnAdLoaded.Subscribe(oyente, [&] { cargado = Time::UnscaledTime() - desde; });
    ad.OnAdFailedToLoad.Subscribe(oyente, [&](const std::string&) { fallido = Time::UnscaledTime() - desde; });
    ad.LoadAd(AdRequest::Builder().Build());
    EXPECT_FALSE(cargado || fallido) << "answered within the call";
    // One second beyond the slow delay, so that the slow case has time to answer.
    Segundos(AdNetwork::kDelaySlow + 1);
    // ASSERT rather than EXPECT: a mismatch has to end the test before an empty expected optional
    // is dereferenced below.
    ASSERT_EQ(cargado.has_value(), c.cargado.has_value());
    ASSERT_EQ(fallido.has_value(), c.fallido.has_value());
    if (cargado) {
      EXPECT_NEAR(*cargado, *c.cargado, kPaso);
    }
    if (fallido) {
      EXPECT_NEAR(*fallido, *c.fallido, kPaso);
    }
    EXPECT_EQ(ad.IsLoaded(), c.cargado.has_value());
  }
}

TEST_F(AdNetworkTest, AnAdReleasedBeforeItsAnswerHearsNothing) {
  auto ad = std::make_unique<InterstitialAd>("unit");
  int respuestas = 0;
  ad->OnAdLoaded.Subscribe(oyente, [&] { ++respuestas; });
  ad->LoadAd(AdRequest::Builder().Build());
  // No frame has run yet, so the answer is still pending. The object lives on until reset, which
  // lets the two waits check release and destruction separately.
  ad->Destroy();
  Segundos(1);
  EXPECT_EQ(respuestas, 0);
  ad.reset();
  Segundos(1);  // nor once it is gone
  EXPECT_EQ(respuestas, 0);
}

}  // namespace
