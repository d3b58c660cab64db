/*
 * Keeps the process's one rewarded video between its load and its showing, with load_ marking the
 * answer awaited and creative_ the video ready to play.
 */
#include "platform/ads/RewardBasedVideoAd.h"

#include "platform/ads/AdNetwork.h"

namespace platform::ads {

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
  static RewardBasedVideoAd video;
  return video;
}

void RewardBasedVideoAd::LoadAd(const AdRequest&, const std::string& unit_id) {
  load_ = std::make_shared<char>();
  AdNetwork::Load(
      load_, AdFormat::rewarded_video, unit_id,
      [this](const AdCreative& creative) {
        // Cleared before the event goes out: a handler that calls LoadAd puts a new token here,
        // which a later reset would throw away.
        load_.reset();
        creative_ = creative;
        OnAdLoaded.Raise();
      },
      [this](const std::string& message) {
        // creative_ is untouched, so a video loaded earlier can still be shown.
        load_.reset();
        OnAdFailedToLoad.Raise(message);
      });
}

void RewardBasedVideoAd::Show() {
  if (!creative_) return;
  AdNetwork::Presentation p{AdFormat::rewarded_video, *creative_, alive_,
                            [this] { OnAdRewarded.Raise(Reward{kRewardType, kRewardAmount}); },
                            [this] { OnAdClosed.Raise(); }};
  if (!AdNetwork::Present(std::move(p))) return;
  creative_.reset();
  OnAdOpening.Raise();
  OnAdStarted.Raise();
}

void RewardBasedVideoAd::Forget() {
  creative_.reset();
  load_.reset();
}

}  // namespace platform::ads
