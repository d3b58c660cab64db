// The ad network the game's ads come from: an offline one, whose ads are the game's own
// house ads. It answers a load a little later, as a network would, on the main thread
// during a frame (the layer's per-frame hook delivers what has come due), and shows an
// ad full screen through its layer (AdLayer) until the player dismisses it.
//
// How it answers is its mode, chosen for tests and demos:
//   ready  every load arrives after kDelayReady
//   slow   every load arrives after kDelaySlow
//   fail   every load fails after kDelayReady
//   none   no load ever answers
// Times run on the frame clock, unscaled: an ad is not held up by a paused game.
//
// What an ad shows comes from the creative source the game installs, asked at the moment
// the ad arrives; without one, loads fail.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/AdCreative.h"

namespace platform::ads {

enum class AdNetworkMode { ready, slow, fail, none };

class AdNetwork {
 public:
  static constexpr double kDelayReady = 0.3;  // s
  static constexpr double kDelaySlow = 6;     // s
  static constexpr double kCloseButtonAfter = 2;  // s: an interstitial's close button appears
  static constexpr double kVideoLength = 15;      // s

  static void SetMode(AdNetworkMode mode);
  static AdNetworkMode Mode();
  // The mode's name as the command line gives it; none for an unknown name.
  static std::optional<AdNetworkMode> ModeNamed(std::string_view name);

  using CreativeSource = std::function<std::optional<AdCreative>(AdFormat)>;
  static void SetCreativeSource(CreativeSource source);

  using Loaded = std::function<void(const AdCreative&)>;
  using Failed = std::function<void(const std::string& message)>;
  // Answers, some time later in a frame, with loaded or failed, unless `load` has expired
  // by then. An empty unit identifier fails.
  static void Load(std::weak_ptr<void> load, AdFormat format, const std::string& unit_id, Loaded loaded,
                   Failed failed);

  struct Presentation {
    AdFormat format = AdFormat::interstitial;
    AdCreative creative;
    std::weak_ptr<void> owner;        // the ad shown; expired, the ad leaves the screen silently
    std::function<void()> watched;    // a video seen to its end, before closed
    std::function<void()> closed;
  };
  // Covers the screen with the ad; false when another ad is on screen or there is no engine.
  static bool Present(Presentation presentation);
  static bool Showing();

  // Engine side, for the layer: the answers that have come due by `now`.
  static void Deliver(double now);
  // The layer has gone with its engine: what was under way goes with it.
  static void LayerGone();
};

}  // namespace platform::ads
