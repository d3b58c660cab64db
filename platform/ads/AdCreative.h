// What one ad shows: the pictures and texts the advertiser gives with it, and the captions
// of the network's own button in the player's language.
#pragma once

#include <string>

#include "platform/math/Math.h"
#include "platform/overlay/Texture.h"

namespace platform::ads {

enum class AdFormat { interstitial, rewarded_video };

struct AdCreative {
  std::string title;
  std::string body;
  Texture picture;
  Color picture_color{0.5f, 0.5f, 0.5f, 0.5f};  // as a screen image's: 0.5 is its own look
  std::string picture_caption;                   // written across the picture's middle
  Texture backdrop;                              // covers the whole screen
  Texture panel;                                 // the card under the picture and texts
  Texture button;
  Color button_text{1, 1, 1, 1};                 // the button's caption
  Texture bar;                                   // white; the video's time left, in the accent
  Color accent{1, 1, 1, 1};                      // title and bar
  std::string close_caption;                     // the interstitial's button
  std::string skip_caption;                      // the video's button
};

}  // namespace platform::ads
