/*
 * Scene loads drive the whole cycle: the main menu's load builds and requests an ad, the
 * interstitial stop's load shows it, and the ad's own closed event empties the holder. A failed
 * load is only logged, so the next try waits for the menu to load again.
 */
#include "ads/AdManager.h"

#include "ads/UnidadesAnuncios.h"
#include "menus/Escenas.h"
#include "platform/scene/Log.h"

using platform::ads::AdRequest;
using platform::ads::InterstitialAd;

void AdManager::AlCargarEscena(const std::string& escena) {
  if (escena == Escenas::menu_principal) RequestInterstitial();
  if (escena == Escenas::intermedia_intersticial) ShowInterstitial();
}

// Loaded, opening and leaving the application need nothing of the game.
void AdManager::RequestInterstitial() {
  interstitial = std::make_unique<InterstitialAd>(kUnidadAnuncioIntersticial);
  interstitial->OnAdFailedToLoad.Subscribe(AliveToken(), [this](const std::string& m) { HandleInterstitialFailedToLoad(m); });
  interstitial->OnAdClosed.Subscribe(AliveToken(), [this] { HandleInterstitialClosed(); });
  // Comes after both subscriptions, so that no outcome of the load can arrive before its handler
  // is in place.
  interstitial->LoadAd(AdRequest::Builder().Build());
}

void AdManager::ShowInterstitial() {
  if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void AdManager::HandleInterstitialFailedToLoad(const std::string& mensaje) {
  platform::Log::Line("Interstitial not loaded: " + mensaje);
}

void AdManager::HandleInterstitialClosed() { interstitial.reset(); }
