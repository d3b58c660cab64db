// Engine side: the drawing service of the windowed build. Needs a current OpenGL 3.3 core
// context (the window makes one); draws the scene through every active camera in depth
// order, then the overlay, and reads the finished frame back for screen captures.
// Headless runs make no renderer: the rendering components then simply draw nothing.
//
// The 3D world may be drawn at a fraction of the frame's resolution (the render scale)
// and stretched to it with linear filtering; the overlay is always drawn at full
// resolution on top, so text and controls stay sharp. Full resolution unless asked (the
// windowed loop asks for what ResolutionScaler picks): on Mesa's llvmpipe with two cores
// the game's frames cost per triangle and per frame more than per pixel, and the stretch
// costs about what a lower resolution saves.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/WorldPass.h"

namespace platform {

class GpuMeshCache;
class GpuTextures;
class OverlayPass;
class SceneTarget;
class StaticBatcher;

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Builds the shaders; false (and why) when the context cannot run them.
  bool Init(std::string& error);
  // Draws the current state of the scene and the overlay into a frame of this size.
  void Draw(int width, int height);
  // The frame just drawn (before it is shown), RGBA, top row first, opaque.
  std::vector<uint8_t> ReadPixels(int width, int height) const;
  const RenderStats& Stats() const { return stats_; }
  // Draws the world at this fraction of the frame's width and height, kept within
  // kMinRenderScale..1.
  void SetRenderScale(float scale);
  float RenderScale() const { return scale_; }

  static constexpr float kMinRenderScale = 0.5f;

 private:
  std::unique_ptr<GpuMeshCache> meshes_;
  std::unique_ptr<GpuTextures> textures_;
  std::unique_ptr<StaticBatcher> batcher_;
  std::unique_ptr<WorldPass> world_;
  std::unique_ptr<OverlayPass> overlay_;
  std::unique_ptr<SceneTarget> target_;
  RenderStats stats_;
  float scale_ = 1;
};

}  // namespace platform
