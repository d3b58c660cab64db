// The rewarded-video holder: keeps a video loading or loaded at all times, shows it when
// the watch-video button asks ("ShowRewardBasedVideo"), and tells that button's manager
// on the pre-race screen ("GestionadorRecompensaVideo") whether a video is there and when
// the player has earned the reward.
//
// A failed load is asked for again after a wait that doubles from kPrimerReintento to
// kReintentoMaximo and starts over once a video arrives: with no network at all the
// requests rest instead of following each other without end.
#pragma once

#include <string>

#include "ads/SoportePersistente.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Sequence.h"

namespace platform {
class SceneObject;
}

class AdVideo : public SoportePersistente<AdVideo> {
 public:
  static constexpr const char* kGestionadorRecompensaVideo = "GestionadorRecompensaVideo";
  static constexpr double kPrimerReintento = 1;   // s
  static constexpr double kReintentoMaximo = 60;  // s

  platform::ads::RewardBasedVideoAd* rewardBasedVideo = nullptr;
  // The watch-video button's manager while the pre-race screen is loaded; empty elsewhere.
  platform::Handle<platform::SceneObject> gestionador_recompensa_video;

  void OnStart() override;

  void RequestRewardBasedVideo();
  void ShowRewardBasedVideo();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& mensaje);
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoRewarded();

 protected:
  void AlSobrevivir() override;
  void AlCargarEscena(const std::string& escena) override;

 private:
  void EnviarAlGestionador(const std::string& mensaje, const platform::MessageArgument& argumento = {});
  platform::Sequence Reintentar(double espera);

  double reintento_ = kPrimerReintento;
};
