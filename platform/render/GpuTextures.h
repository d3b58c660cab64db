// Engine side: pictures on the GPU. Registered pictures are uploaded on first use and
// again when their pixels change; rendered text labels are cached by their text, size,
// style and line alignment and dropped after a while unused (a counter that changes
// every frame makes a new label each frame).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/overlay/TextAnchor.h"
#include "platform/overlay/Texture.h"
#include "platform/render/Fonts.h"
#include "platform/render/TextureImage.h"

namespace platform {

class GpuTextures {
 public:
  struct Label {
    unsigned id = 0;
    int width = 0;
    int height = 0;
    uint64_t last_used = 0;
  };

  GpuTextures();
  ~GpuTextures();
  GpuTextures(const GpuTextures&) = delete;
  GpuTextures& operator=(const GpuTextures&) = delete;

  // A round sprite, opaque in the middle and fading to nothing at the edge.
  unsigned SoftDot() const { return soft_dot_; }
  // The picture behind a handle; 0 when it names no registered pixels (logged once).
  unsigned Get(const Texture& texture);
  const Label& Text(std::string_view text, int font_size, TextAlignment alignment,
                    Fonts::Style style = Fonts::Style::regular);
  // Frees labels unused for a while; call once a frame.
  void EndFrame();
  size_t LabelCount() const { return labels_.size(); }

 private:
  struct Entry {
    std::weak_ptr<TextureImage> image;
    uint64_t version = 0;
    unsigned id = 0;
  };
  using LabelKey = std::tuple<std::string, int, TextAlignment, Fonts::Style>;

  std::map<std::string, Entry> textures_;
  std::map<std::string, bool> missing_;  // names already logged
  std::map<LabelKey, Label> labels_;
  unsigned soft_dot_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace platform
