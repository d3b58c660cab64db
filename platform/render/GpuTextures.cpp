/*
 * Turns pictures and rendered text into OpenGL textures and owns them until they expire or the
 * object ends. Get resolves a handle by name and uploads again when the registered image or its
 * version differs; Text renders through Fonts on a cache miss and stamps the label with the
 * current frame. EndFrame advances that frame count and frees stale labels, so it sets the pace of
 * expiry. A GL context must be current from construction to destruction.
 */
#include "platform/render/GpuTextures.h"

#include <epoxy/gl.h>

#include <cmath>

#include "platform/scene/Log.h"

namespace platform {

namespace {

// Labels unused for this many frames go; a few seconds keeps menus' labels warm.
constexpr uint64_t kLabelFrames = 180;
constexpr int kSoftDotSize = 64;

void Upload(unsigned id, const TextureImage& image) {
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  const GLint wrap = image.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // The minifying filter needs the whole mipmap chain, so it is rebuilt with each upload of a
  // smooth picture.
  if (image.smooth) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

unsigned Create(const TextureImage& image) {
  unsigned id = 0;
  glGenTextures(1, &id);
  Upload(id, image);
  return id;
}

TextureImage SoftDotImage() {
  TextureImage image(kSoftDotSize, kSoftDotSize, Color{1, 1, 1, 0});
  image.repeat = false;
  const float half = kSoftDotSize * 0.5f;
  for (int y = 0; y < kSoftDotSize; ++y) {
    for (int x = 0; x < kSoftDotSize; ++x) {
      const float d = std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half) / half;
      // The smoothstep curve flattens the fade at both ends: halfway out, fade is 0.5 and alpha
      // 0.25 * 2 = 0.5, while corners have d above 1 and clamp to 0.
      const float fade = math::Clamp01(1 - d);
      image.SetPixel(x, y, Color{1, 1, 1, fade * fade * (3 - 2 * fade)});
    }
  }
  return image;
}

}  // namespace

GpuTextures::GpuTextures() { soft_dot_ = Create(SoftDotImage()); }

GpuTextures::~GpuTextures() {
  for (auto& [name, entry] : textures_) glDeleteTextures(1, &entry.id);
  for (auto& [key, label] : labels_) glDeleteTextures(1, &label.id);
  glDeleteTextures(1, &soft_dot_);
}

unsigned GpuTextures::Get(const Texture& texture) {
  if (texture.Empty()) return 0;
  std::shared_ptr<TextureImage> image = TextureImage::Find(texture);
  if (!image) {
    if (!missing_[texture.name]) Log::Line("No pixels for the picture \"" + texture.name + "\"");
    missing_[texture.name] = true;
    return 0;
  }
  Entry& entry = textures_[texture.name];
  // The weak pointer notices a different image registered under the same name without keeping the
  // old pixels alive; the version notices edits to the same image.
  if (entry.image.lock() != image || entry.version != image->Version()) {
    // The texture id is reused on later uploads, so it stays the same for a name.
    if (!entry.id) glGenTextures(1, &entry.id);
    Upload(entry.id, *image);
    entry.image = image;
    entry.version = image->Version();
  }
  return entry.id;
}

// The reference holds until EndFrame drops the label; adding other labels does not move it, as
// std::map keeps its elements in place.
const GpuTextures::Label& GpuTextures::Text(std::string_view text, int font_size, TextAlignment alignment,
                                            Fonts::Style style) {
  LabelKey key{std::string(text), font_size, alignment, style};
  auto it = labels_.find(key);
  if (it == labels_.end()) {
    TextureImage image = Fonts::Render(text, font_size, alignment, style);
    image.repeat = false;
    image.smooth = false;
    it = labels_.emplace(std::move(key), Label{Create(image), image.width, image.height, 0}).first;
  }
  it->second.last_used = frame_;
  return it->second;
}

void GpuTextures::EndFrame() {
  ++frame_;
  for (auto it = labels_.begin(); it != labels_.end();) {
    // A label last used at frame 10 survives while the count is up to 190 and is freed at 191.
    if (frame_ - it->second.last_used > kLabelFrames) {
      glDeleteTextures(1, &it->second.id);
      it = labels_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
