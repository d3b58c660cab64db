// Engine side: the offscreen picture the 3D world is drawn into when it is drawn at less
// than the frame's resolution (colour and depth), and its stretch onto the frame with
// linear filtering, so the overlay can then go on top at full resolution. The stretch is
// one textured triangle over the frame: a software rasteriser runs that on all its
// threads, where a framebuffer blit with scaling takes it several times as long.
#pragma once

#include <string>

#include "platform/render/GlProgram.h"

namespace platform {

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  bool Init(std::string& error);
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Makes (or remakes, on a new size) the target and draws into it from now on; false,
  // leaving the window's own framebuffer bound, when the context cannot make one.
  bool Bind(int width, int height);
  // Stretches the target over the window's framebuffer, (0, 0) to (width, height), and
  // leaves the window's framebuffer bound for drawing.
  void Present(int width, int height);
  // Frees the picture and its depth (a full-resolution view needs neither); a later
  // Bind makes them again.
  void Release();

 private:

  GlProgram stretch_;
  unsigned vao_ = 0;
  unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  bool unavailable_ = false;  // the context refused one: not asked again
};

}  // namespace platform
