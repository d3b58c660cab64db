// The rewarded video: one object for the whole process, holding at most one video loaded
// at a time. Its events come from the network in later frames (see AdNetwork); "rewarded"
// only when the player has watched the video to its end, and then before "closed".
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdCreative.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"

namespace platform::ads {

struct Reward {
  std::string type;
  double amount = 0;
};

class RewardBasedVideoAd {
 public:
  static constexpr const char* kRewardType = "EXP";
  static constexpr double kRewardAmount = 2;

  static RewardBasedVideoAd& Instance();

  AdEvent<> OnAdLoaded;
  AdEvent<const std::string&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdStarted;
  AdEvent<const Reward&> OnAdRewarded;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;  // house ads link nowhere, so never raised

  // A new load replaces one still waiting for its answer.
  void LoadAd(const AdRequest& request, const std::string& unit_id);
  bool IsLoaded() const { return creative_.has_value(); }
  // Plays the loaded video; nothing unless one is loaded.
  void Show();

 private:
  friend class AdNetwork;
  RewardBasedVideoAd() = default;
  // The engine it was loaded on has gone, and the video with it.
  void Forget();

  std::optional<AdCreative> creative_;
  std::shared_ptr<void> load_;  // the load waiting for its answer
  std::shared_ptr<void> alive_ = std::make_shared<char>();
};

}  // namespace platform::ads
