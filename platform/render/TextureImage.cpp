/*
 * Fills, reads and writes pictures held as RGBA bytes, and files them so that a light handle can
 * be turned back into pixels. Register stores pixels and handle under one path, and Find looks the
 * pixels up by the handle's name.
 */
#include "platform/render/TextureImage.h"

#include <algorithm>
#include <cstring>

#include "platform/scene/Resources.h"

namespace platform {

TextureImage::TextureImage(int image_width, int image_height, Color fill)
    : width(std::max(image_width, 1)), height(std::max(image_height, 1)) {
  // Both sides are at least 1 by now, so there is room for the four bytes copied in below even
  // when a size of zero was asked for.
  rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  const uint8_t px[4] = {ChannelByte(fill.r), ChannelByte(fill.g), ChannelByte(fill.b), ChannelByte(fill.a)};
  std::copy(px, px + 4, rgba.begin());
  // Doubling what is filled so far takes a few copies rather than one a pixel.
  for (size_t filled = 4; filled < rgba.size(); filled *= 2)
    std::memcpy(rgba.data() + filled, rgba.data(), std::min(filled, rgba.size() - filled));
}

Color TextureImage::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color{};
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return Color{ChannelValue(rgba[i]), ChannelValue(rgba[i + 1]), ChannelValue(rgba[i + 2]), ChannelValue(rgba[i + 3])};
}

// The version is left as it is, so call Changed() after the last edit.
void TextureImage::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  rgba[i] = ChannelByte(c.r);
  rgba[i + 1] = ChannelByte(c.g);
  rgba[i + 2] = ChannelByte(c.b);
  rgba[i + 3] = ChannelByte(c.a);
}

Texture TextureImage::Register(const std::string& path, std::shared_ptr<TextureImage> image) {
  // The size is read before the pointer is moved into the store, and the image must not be null.
  Texture handle{path, image->width, image->height};
  Resources::Register<TextureImage>(path, std::move(image));
  Resources::Register<Texture>(path, std::make_shared<Texture>(handle));
  return handle;
}

std::shared_ptr<TextureImage> TextureImage::Find(const Texture& texture) {
  if (texture.Empty()) return nullptr;
  return Resources::Get<TextureImage>(texture.name);
}

}  // namespace platform
