// A picture's pixels, made in code: RGBA, 8 bits a channel, rows from the top. Content
// registers each picture once under its resource path; overlay elements and materials
// then hold the light Texture handle, which the renderer resolves back to these pixels.
#pragma once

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
  // After editing the pixels, so the renderer uploads them again.
  void Changed() { ++version_; }
  uint64_t Version() const { return version_; }

  // Registers the pixels and their handle under `path`; returns the handle.
  static Texture Register(const std::string& path, std::shared_ptr<TextureImage> image);
  // The pixels behind a handle; null when none were registered under its name.
  static std::shared_ptr<TextureImage> Find(const Texture& texture);

 private:
  uint64_t version_ = 1;
};

}  // namespace platform
