// Engine side: draws the overlay over the 3D view: the shown screen images and screen
// texts back to front by depth, then this frame's immediate-drawing commands in call
// order.
//
// Colours: an image's drawn colour is its texture × its colour × 2, so 0.5 in every
// channel and in alpha is the picture as painted; a text's colour is a plain tint with
// alpha 0 to 1; an immediate command's colour is a plain tint (white is natural).
// Immediate commands are in pixels from the top-left corner and turn about their pivot,
// clockwise on screen for positive angles.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/overlay/Rect.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GpuGeometry.h"

namespace platform {

class GpuTextures;
class ScreenImage;
class ScreenText;
struct OverlayCommand;
struct RenderStats;

class OverlayPass {
 public:
  explicit OverlayPass(GpuTextures& textures) : textures_(textures) {}

  bool Init(std::string& error);
  void Draw(int width, int height, RenderStats& stats);

 private:
  void DrawImage(const ScreenImage& image, RenderStats& stats);
  void DrawText(const ScreenText& text, RenderStats& stats);
  void DrawCommand(const OverlayCommand& command, RenderStats& stats);
  // A textured quad; corners in lower-left pixels, counter-clockwise from the bottom left.
  void DrawQuad(const Vector2 (&corners)[4], unsigned texture, Color color, RenderStats& stats);

  GpuTextures& textures_;
  GlProgram program_;
  StreamBuffer stream_;
  int height_ = 0;
};

}  // namespace platform
