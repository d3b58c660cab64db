// A full-screen ad for one ad unit, loaded once and shown once: a new object for every
// request. Its events come from the network in later frames (see AdNetwork).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdCreative.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"

namespace platform::ads {

class InterstitialAd {
 public:
  explicit InterstitialAd(std::string unit_id) : unit_id_(std::move(unit_id)) {}
  ~InterstitialAd() { Destroy(); }
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  AdEvent<> OnAdLoaded;
  AdEvent<const std::string&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;              // after the player has dismissed it
  AdEvent<> OnAdLeavingApplication;  // house ads link nowhere, so never raised

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return creative_.has_value(); }
  // Covers the screen until dismissed; nothing unless loaded.
  void Show();
  // Releases it: an answer still to come is dropped and, on screen, it goes without a word.
  void Destroy();

 private:
  std::string unit_id_;
  std::optional<AdCreative> creative_;
  std::shared_ptr<void> alive_ = std::make_shared<char>();
};

}  // namespace platform::ads
