// A picture's pixels, made in code: RGBA, 8 bits a channel, rows from the top. Content
// registers each picture once under its resource path; overlay elements and materials
// then hold the light Texture handle, which the renderer resolves back to these pixels.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/overlay/Texture.h"

namespace platform {

class TextureImage {
 public:
  TextureImage(int image_width, int image_height, Color fill = Color{1, 1, 1, 1});

  int width;
  int height;
  std::vector<uint8_t> rgba;  // width × height × 4, top row first
  bool repeat = true;         // texture coordinates wrap (false: clamp to the edge)
  bool smooth = true;         // filtered and mip-mapped (false: nearest pixel, for pixel art)

  Color GetPixel(int x, int y) const;  // x from the left, y from the top
  void SetPixel(int x, int y, Color c);
  // What GetPixel and SetPixel make of each channel, for code that works on `rgba` itself:
  // a byte as 0 to 1, and a value clamped to 0..1 as the nearest byte (halves round up).
  static float ChannelValue(uint8_t byte) { return kChannelValues[byte]; }
  static uint8_t ChannelByte(float value) {
    const float v = value > 0 ? std::min(value, 1.0f) * 255.0f : 0.0f;  // NaN too gives 0
    const int whole = static_cast<int>(v);
    return static_cast<uint8_t>(whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0));
  }
  // After editing the pixels, so the renderer uploads them again.
  void Changed() { ++version_; }
  uint64_t Version() const { return version_; }

  // Registers the pixels and their handle under `path`; returns the handle.
  static Texture Register(const std::string& path, std::shared_ptr<TextureImage> image);
  // The pixels behind a handle; null when none were registered under its name.
  static std::shared_ptr<TextureImage> Find(const Texture& texture);

 private:
  static constexpr std::array<float, 256> kChannelValues = [] {
    std::array<float, 256> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>(i) / 255.0f;
    return values;
  }();

  uint64_t version_ = 1;
};

}  // namespace platform
