/*
 * Runs the shared rewarded video through a cycle of load, show and reload. The surviving holder
 * subscribes to its events and makes the first request; after that a close, a reward or the end of
 * a retry wait asks for the next video. The button's manager is looked up when the pre-race scene
 * loads, and messages sent while that handle is empty are dropped.
 */
#include "ads/AdVideo.h"

#include <algorithm>

#include "ads/UnidadesAnuncios.h"
#include "menus/Escenas.h"
#include "platform/scene/Log.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"

using platform::ads::AdRequest;
using platform::ads::Reward;

void AdVideo::AlSobrevivir() {
  RegisterMessage("ShowRewardBasedVideo", [this](const platform::MessageArgument&) { ShowRewardBasedVideo(); });
}

// Opening, started and leaving the application need nothing of the game.
void AdVideo::OnStart() {
  // A duplicate that got past this point would add a second set of handlers to the shared ad
  // object and make a second request.
  if (!Superviviente()) return;
  rewardBasedVideo = &platform::ads::RewardBasedVideoAd::Instance();
  const auto vivo = AliveToken();
  rewardBasedVideo->OnAdLoaded.Subscribe(vivo, [this] { HandleRewardBasedVideoLoaded(); });
  rewardBasedVideo->OnAdFailedToLoad.Subscribe(vivo, [this](const std::string& m) { HandleRewardBasedVideoFailedToLoad(m); });
  rewardBasedVideo->OnAdClosed.Subscribe(vivo, [this] { HandleRewardBasedVideoClosed(); });
  rewardBasedVideo->OnAdRewarded.Subscribe(vivo, [this](const Reward&) { HandleRewardBasedVideoRewarded(); });
  RequestRewardBasedVideo();
}

void AdVideo::AlCargarEscena(const std::string& escena) {
  gestionador_recompensa_video =
      escena == Escenas::precarga ? platform::Objects::Find(kGestionadorRecompensaVideo) : nullptr;
}

void AdVideo::RequestRewardBasedVideo() {
  if (rewardBasedVideo) rewardBasedVideo->LoadAd(AdRequest::Builder().Build(), kUnidadAnuncioVideo);
}

void AdVideo::ShowRewardBasedVideo() {
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
    rewardBasedVideo->Show();
  } else {
    // With nothing to show, the press itself switches the button to its disabled look, which the
    // next successful load undoes.
    EnviarAlGestionador("EstablecerTexturaBotonDesactivado", true);
  }
}

void AdVideo::HandleRewardBasedVideoLoaded() {
  reintento_ = kPrimerReintento;
  EnviarAlGestionador("EstablecerTexturaBotonDesactivado", false);
}

void AdVideo::HandleRewardBasedVideoFailedToLoad(const std::string& mensaje) {
  platform::Log::Line("Rewarded video not loaded (next try in " + std::to_string(static_cast<int>(reintento_)) +
                      " s): " + mensaje);
  // The wait takes the current delay and the delay is doubled afterwards, so failures in a row
  // wait 1, 2, 4, 8, 16, 32 and then 60 s, since 64 is cut to the maximum.
  StartSequence(Reintentar(reintento_));
  reintento_ = std::min(reintento_ * 2, kReintentoMaximo);
}

void AdVideo::HandleRewardBasedVideoClosed() { RequestRewardBasedVideo(); }

void AdVideo::HandleRewardBasedVideoRewarded() {
  EnviarAlGestionador("Recompensar");
  RequestRewardBasedVideo();
}

void AdVideo::EnviarAlGestionador(const std::string& mensaje, const platform::MessageArgument& argumento) {
  if (platform::SceneObject* gestionador = gestionador_recompensa_video.get()) gestionador->SendMessage(mensaje, argumento);
}

platform::Sequence AdVideo::Reintentar(double espera) {
  co_await platform::WaitSeconds(espera);
  RequestRewardBasedVideo();
}
