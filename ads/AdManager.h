// The interstitial holder: asks for an interstitial each time the main menu has loaded
// (the new one replaces any earlier one) and shows it when the interstitial stop has
// loaded, if it has arrived by then; a dismissed interstitial is released.
#pragma once

#include <memory>
#include <string>

#include "ads/SoportePersistente.h"
#include "platform/ads/InterstitialAd.h"

class AdManager : public SoportePersistente<AdManager> {
 public:
  std::unique_ptr<platform::ads::InterstitialAd> interstitial;

  void RequestInterstitial();
  void ShowInterstitial();
  void HandleInterstitialFailedToLoad(const std::string& mensaje);
  void HandleInterstitialClosed();

 protected:
  void AlCargarEscena(const std::string& escena) override;
};
