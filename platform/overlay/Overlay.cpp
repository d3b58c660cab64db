/*
 * Keeps the overlay's list of elements, finds which one lies under a point, and records draw calls
 * as commands instead of drawing them. All of it lives in one process-wide state: elements are
 * registered through Add and Remove, and draw calls append to a list that Commands exposes until
 * BeginFrame clears it. Text is measured by a supplied function, or by an estimate from the font's
 * proportions while none is set.
 */
#include "platform/overlay/Overlay.h"

#include <algorithm>

#include "platform/overlay/OverlayElement.h"

namespace platform {

namespace {

// DejaVu Sans, the game's font: its line height is 1.164 em (ascent plus descent) and its
// letters and digits advance about 0.6 em. Close enough for headless hit tests.
constexpr float kEstimatedAdvance = 0.6f;
constexpr float kEstimatedLineHeight = 1.164f;

struct State {
  // Not owned, and Elements reads through each pointer, so an element has to be removed before it
  // is destroyed.
  std::vector<OverlayElement*> elements;  // creation order
  std::vector<OverlayCommand> commands;
  Overlay::TextMeasure measure;
};

// Never destroyed: elements may outlive every other static (an engine held in one).
State& TheState() {
  static State* state = new State;
  return *state;
}

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Width comes from the longest line, counting code points rather than bytes: "Hola\nñu" at size 20
// has 2 lines and a longest of 4, giving 48 by 46.56. Empty text still measures one line high.
Vector2 EstimateText(std::string_view text, int font_size) {
  size_t lines = 1, longest = 0, current = 0;
  for (char c : text) {
    if (c == '\n') {
      ++lines;
      current = 0;
    } else if (!IsUtf8Continuation(c)) {
      longest = std::max(longest, ++current);
    }
  }
  const float size = static_cast<float>(font_size);
  return {static_cast<float>(longest) * kEstimatedAdvance * size,
          static_cast<float>(lines) * kEstimatedLineHeight * size};
}

void Record(OverlayCommand command) { TheState().commands.push_back(std::move(command)); }

}  // namespace

std::vector<OverlayElement*> Overlay::Elements() {
  std::vector<OverlayElement*> shown;
  for (OverlayElement* e : TheState().elements) {
    if (e->Shown()) shown.push_back(e);
  }
  std::sort(shown.begin(), shown.end(), [](const OverlayElement* a, const OverlayElement* b) {
    // Order settles equal depths, since std::sort promises nothing about how equal elements end
    // up.
    return a->depth != b->depth ? a->depth < b->depth : a->Order() < b->Order();
  });
  return shown;
}

OverlayElement* Overlay::ElementAt(Vector2 screen_point) {
  const std::vector<OverlayElement*> shown = Elements();
  // Walked from the back, so where elements overlap the one with the greatest depth wins, and at
  // equal depth the one with the higher Order.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    if ((*it)->HitTest(screen_point)) return *it;
  }
  return nullptr;
}

void Overlay::DrawTexture(const Rect& rect, const Texture& texture, Color color) {
  DrawTextureRotated(rect, texture, 0.0f, Vector2(0), color);
}

void Overlay::DrawTextureRotated(const Rect& rect, const Texture& texture, float angle_degrees, Vector2 pivot,
                                 Color color) {
  OverlayCommand command;
  command.kind = OverlayCommand::Kind::texture;
  command.rect = rect;
  command.color = color;
  command.angle_degrees = angle_degrees;
  command.pivot = pivot;
  command.texture = texture;
  Record(std::move(command));
}

void Overlay::Label(const Rect& rect, const std::string& text, const LabelStyle& style) {
  OverlayCommand command;
  command.kind = OverlayCommand::Kind::label;
  command.rect = rect;
  command.color = style.color;
  command.text = text;
  command.font_size = style.font_size;
  command.alignment = style.alignment;
  Record(std::move(command));
}

// The reference shows the live list: later draw calls add to it and BeginFrame empties it.
const std::vector<OverlayCommand>& Overlay::Commands() { return TheState().commands; }

Vector2 Overlay::MeasureText(std::string_view text, int font_size) {
  const TextMeasure& measure = TheState().measure;
  return measure ? measure(text, font_size) : EstimateText(text, font_size);
}

void Overlay::SetTextMeasure(TextMeasure measure) { TheState().measure = std::move(measure); }

void Overlay::BeginFrame() { TheState().commands.clear(); }

void Overlay::Add(OverlayElement* element) { TheState().elements.push_back(element); }

void Overlay::Remove(OverlayElement* element) { std::erase(TheState().elements, element); }

}  // namespace platform
