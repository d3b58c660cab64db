// The overlay service: the registry of screen elements that a renderer draws and touches
// are tested against, and immediate drawing.
//
// Elements: Elements() lists the shown ones back to front (by depth, then creation
// order), which is the order to draw them in; ElementAt() finds the frontmost one under a
// point.
//
// Immediate drawing: components call DrawTexture, DrawTextureRotated and Label from their
// OnOverlay hook, in pixels from the top-left corner. The calls are recorded, in call
// order, into this frame's command list, which the renderer draws over every element;
// BeginFrame() empties it before each frame's overlay pass.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/overlay/OverlayCommand.h"
#include "platform/overlay/Rect.h"
#include "platform/overlay/Texture.h"

namespace platform {

class OverlayElement;

class Overlay {
 public:
  // Width and height in pixels of a text laid out in a font size.
  using TextMeasure = std::function<Vector2(std::string_view text, int font_size)>;

  static std::vector<OverlayElement*> Elements();
  // The frontmost shown element containing the point; null when there is none.
  static OverlayElement* ElementAt(Vector2 screen_point);

  static void DrawTexture(const Rect& rect, const Texture& texture, Color color = kWhite);
  // Draws as if the overlay were turned by angle_degrees about pivot (clockwise on screen
  // for positive angles), then turned back.
  static void DrawTextureRotated(const Rect& rect, const Texture& texture, float angle_degrees, Vector2 pivot,
                                 Color color = kWhite);
  static void Label(const Rect& rect, const std::string& text, const LabelStyle& style = {});
  // The calls recorded since the last BeginFrame, in call order.
  static const std::vector<OverlayCommand>& Commands();

  // The size a text takes on screen. Until the renderer installs its font metrics this is
  // an estimate close to DejaVu Sans; an empty measure puts the estimate back.
  static Vector2 MeasureText(std::string_view text, int font_size);
  static void SetTextMeasure(TextMeasure measure);

  // Engine side: called at the start of each frame's overlay pass.
  static void BeginFrame();

 private:
  friend class OverlayElement;
  static void Add(OverlayElement* element);
  static void Remove(OverlayElement* element);
};

}  // namespace platform
