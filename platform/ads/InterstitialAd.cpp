/*
 * Loads one ad through AdNetwork and later hands it over for display, passing alive_ along both
 * times as the token that Destroy gives up.
 */
#include "platform/ads/InterstitialAd.h"

#include "platform/ads/AdNetwork.h"

namespace platform::ads {

void InterstitialAd::LoadAd(const AdRequest&) {
  if (!alive_) return;
  AdNetwork::Load(
      alive_, AdFormat::interstitial, unit_id_,
      [this](const AdCreative& creative) {
        creative_ = creative;
        OnAdLoaded.Raise();
      },
      [this](const std::string& message) { OnAdFailedToLoad.Raise(message); });
}

void InterstitialAd::Show() {
  if (!creative_) return;
  // A refused presentation keeps the creative, so Show can be tried again.
  if (!AdNetwork::Present({AdFormat::interstitial, *creative_, alive_, nullptr, [this] { OnAdClosed.Raise(); }})) return;
  creative_.reset();
  OnAdOpening.Raise();
}

void InterstitialAd::Destroy() {
  alive_.reset();
  creative_.reset();
}

}  // namespace platform::ads
