// The ad network's layer over the game: a scene object that survives scene loads, made
// the first time the network is used on an engine. Each frame it delivers the network's
// answers that have come due and, while an ad is shown, covers the whole screen with it
// and takes every touch, so the game under it sees none:
//  - an interstitial is a card with a close button that appears after kCloseButtonAfter;
//    letting go over it closes the ad;
//  - a video is a card whose picture moves for kVideoLength, with the time left as a
//    bar and a skip button from the start; seen to the end it is watched, then closed;
//    skipped, only closed.
// The elements are named for the layer's own parts: "AdButton" is the close or skip button.
#pragma once

#include <optional>

#include "platform/ads/AdNetwork.h"
#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
class ScreenText;
}  // namespace platform

namespace platform::ads {

class AdLayer : public Component {
 public:
  static constexpr const char* kObjectName = "AdLayer";
  static constexpr const char* kButtonName = "AdButton";
  static constexpr int kDepth = 1 << 20;  // in front of anything a scene shows

  ~AdLayer() override;

  void OnCreate() override;
  void OnUpdate() override;

  void Open(AdNetwork::Presentation presentation);
  bool Showing() const { return shown_.has_value(); }

 private:
  struct Parts {
    ScreenImage* backdrop = nullptr;
    ScreenImage* panel = nullptr;
    ScreenImage* picture = nullptr;
    ScreenImage* bar = nullptr;
    ScreenImage* button = nullptr;
    ScreenText* picture_caption = nullptr;
    ScreenText* title = nullptr;
    ScreenText* body = nullptr;
    ScreenText* caption = nullptr;
  };

  void Close(bool watched);
  void Lay();
  bool ButtonReleased() const;
  void Show(bool shown);

  Parts parts_;
  std::optional<AdNetwork::Presentation> shown_;
  double shown_for_ = 0;  // s on screen
};

}  // namespace platform::ads
