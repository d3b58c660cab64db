/*
 * Runs one frame of the window: Draw takes in the meshes and renderers that went away, draws the
 * world through the cameras, either into a smaller offscreen target or straight into the frame,
 * and finishes with the overlay. Init must have succeeded first, as it makes the passes Draw
 * dereferences. The passes are built on references to the shared caches, which fixes the order of
 * creation and destruction. ReadPixels expects the finished frame still in the back buffer.
 */
#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Fonts.h"
#include "platform/render/GpuGeometry.h"
#include "platform/render/GpuTextures.h"
#include "platform/render/OverlayPass.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/SceneTarget.h"
#include "platform/render/StaticBatcher.h"

namespace platform {

Renderer::Renderer() = default;

// The passes go before the caches they were given references to. Tracking ends too, because nobody
// empties the queues from here on.
Renderer::~Renderer() {
  target_.reset();
  overlay_.reset();
  world_.reset();
  batcher_.reset();
  textures_.reset();
  meshes_.reset();
  RenderRegistry::TrackGone(false);
}

bool Renderer::Init(std::string& error) {
  if (!Fonts::Open(error)) return false;
  RenderRegistry::TrackGone(true);
  meshes_ = std::make_unique<GpuMeshCache>();
  textures_ = std::make_unique<GpuTextures>();
  batcher_ = std::make_unique<StaticBatcher>();
  world_ = std::make_unique<WorldPass>(*meshes_, *textures_, *batcher_);
  overlay_ = std::make_unique<OverlayPass>(*textures_);
  target_ = std::make_unique<SceneTarget>();
  return world_->Init(error) && overlay_->Init(error) && target_->Init(error);
}

void Renderer::SetRenderScale(float scale) { scale_ = std::clamp(scale, kMinRenderScale, 1.0f); }

void Renderer::Draw(int width, int height) {
  stats_ = RenderStats{};
  for (uint64_t id : RenderRegistry::TakeGoneMeshes()) meshes_->Forget(id);
  batcher_->Update();
  // At scale 0.5 a 1280 × 720 frame gives 640 × 360; max keeps the size at 1 or more even for an
  // empty frame.
  int world_width = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale_)));
  int world_height = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale_)));
  const bool scaled = world_width < width || world_height < height;
  if (!scaled) target_->Release();
  const bool offscreen = scaled && target_->Bind(world_width, world_height);
  if (!offscreen) {
    world_width = width;
    world_height = height;
  }
  stats_.render_scale = static_cast<float>(world_height) / static_cast<float>(std::max(height, 1));
  glViewport(0, 0, world_width, world_height);
  // glClear obeys the scissor test and the depth mask, so state left by earlier drawing could keep
  // parts from being cleared.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Taken from the rounded sizes, not from scale_: 101 pixels at 0.5 become 51, a ratio of about
  // 0.505.
  const Vector2 to_target(static_cast<float>(world_width) / static_cast<float>(std::max(width, 1)),
                          static_cast<float>(world_height) / static_cast<float>(std::max(height, 1)));
  for (const Camera* camera : Camera::AllCameras()) world_->Draw(*camera, to_target, stats_);
  if (offscreen) target_->Present(width, height);
  overlay_->Draw(width, height, stats_);
  textures_->EndFrame();
}

std::vector<uint8_t> Renderer::ReadPixels(int width, int height) const {
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> bottom_up(row * static_cast<size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  std::vector<uint8_t> top_down(bottom_up.size());
  // OpenGL returns the bottom row first: with height 3, output row 0 comes from row 2.
  for (int y = 0; y < height; ++y) {
    std::copy_n(bottom_up.begin() + static_cast<ptrdiff_t>(row * static_cast<size_t>(height - 1 - y)), row,
                top_down.begin() + static_cast<ptrdiff_t>(row * static_cast<size_t>(y)));
  }
  for (size_t i = 3; i < top_down.size(); i += 4) top_down[i] = 255;
  return top_down;
}

}  // namespace platform
