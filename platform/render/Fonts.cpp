/*
 * Turns UTF-8 text into pixel sizes and into white pictures with coverage in alpha, using SDL_ttf.
 * Open checks the font files and installs Measure as the overlay's text measure; before that, and
 * again after Close, Measure returns zero and Render a single transparent pixel. Faces are opened
 * on demand and shared until Close. Render sizes its picture with Measure and then draws line by
 * line, so both must split and space lines alike.
 */
#include "platform/render/Fonts.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/overlay/Overlay.h"


namespace platform {

namespace {

// Indexed by the numeric value of Style, so the order must match the enum: regular, then bold.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};
constexpr int kMaxFontSize = 512;

struct FontState {
  bool open = false;
  // A null face records a failed open, which is not tried again until Close clears the map.
  std::map<std::pair<Fonts::Style, int>, TTF_Font*> faces;
};

// Never destroyed: texts may be measured while other statics go away at exit.
FontState& State() {
  static FontState* state = new FontState;
  return *state;
}

// Clamps before building the key, so sizes 0 and -5 share the face of size 1. May return null.
TTF_Font* Face(Fonts::Style style, int size) {
  size = std::clamp(size, 1, kMaxFontSize);
  FontState& s = State();
  auto key = std::make_pair(style, size);
  auto it = s.faces.find(key);
  if (it != s.faces.end()) return it->second;
  TTF_Font* face = TTF_OpenFont(kFontFiles[static_cast<int>(style)], size);
  s.faces[key] = face;
  return face;
}

// Gives at least one line: an empty text yields one empty line, and a trailing '\n' adds an empty
// line at the end.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

int LineWidth(TTF_Font* face, const std::string& line) {
  int w = 0, h = 0;
  if (line.empty() || TTF_SizeUTF8(face, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Only lines after the first add a line skip: with a height of 20 and a skip of 18, three lines
// take 20 + 2 * 18 = 56. Needs at least one line, which Lines guarantees.
int TextHeight(TTF_Font* face, size_t lines) {
  return TTF_FontHeight(face) + static_cast<int>(lines - 1) * TTF_FontLineSkip(face);
}

// Copies a rendered line's coverage into the picture at (x, y), keeping the brighter of
// overlapping pixels (lines may overlap by a few rows of descenders).
void Blit(const SDL_Surface* line, TextureImage& image, int x, int y) {
  const auto* pixels = static_cast<const uint8_t*>(line->pixels);
  for (int row = 0; row < line->h; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= image.height) continue;
    const auto* src = reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(row) * line->pitch);
    for (int col = 0; col < line->w; ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= image.width) continue;
      uint8_t r, g, b, a;
      SDL_GetRGBA(src[col], line->format, &r, &g, &b, &a);
      // Only the alpha byte is written. In a picture 10 wide, pixel (3, 2) has its alpha at (2 *
      // 10 + 3) * 4 + 3 = 95.
      uint8_t& dst = image.rgba[(static_cast<size_t>(ty) * static_cast<size_t>(image.width) + static_cast<size_t>(tx)) * 4 + 3];
      dst = std::max(dst, a);
    }
  }
}

}  // namespace

bool Fonts::Open(std::string& error) {
  FontState& s = State();
  if (s.open) return true;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error = std::string("cannot start the font library: ") + TTF_GetError();
    return false;
  }
  // The probes only show that each file opens; Face loads the sizes really used later.
  for (const char* file : kFontFiles) {
    TTF_Font* probe = TTF_OpenFont(file, 16);
    if (!probe) {
      error = std::string("cannot open the font ") + file + ": " + TTF_GetError();
      return false;
    }
    TTF_CloseFont(probe);
  }
  s.open = true;
  // Texts' boxes and hit tests from here on take the size the glyphs are drawn at.
  Overlay::SetTextMeasure([](std::string_view text, int font_size) { return Measure(text, font_size); });
  return true;
}

bool Fonts::IsOpen() { return State().open; }

void Fonts::Close() {
  FontState& s = State();
  for (auto& [key, face] : s.faces) {
    if (face) TTF_CloseFont(face);
  }
  s.faces.clear();
  s.open = false;
  // Left installed, the measure would report texts as zero in size, since no font is open.
  Overlay::SetTextMeasure(nullptr);
}

Vector2 Fonts::Measure(std::string_view text, int font_size, Style style) {
  TTF_Font* face = IsOpen() ? Face(style, font_size) : nullptr;
  if (!face) return Vector2(0);
  const std::vector<std::string> lines = Lines(text);
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, LineWidth(face, line));
  return {static_cast<float>(widest), static_cast<float>(TextHeight(face, lines.size()))};
}

TextureImage Fonts::Render(std::string_view text, int font_size, TextAlignment alignment, Style style) {
  const Vector2 size = Measure(text, font_size, style);
  TextureImage image(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)), Color{1, 1, 1, 0});
  TTF_Font* face = IsOpen() ? Face(style, font_size) : nullptr;
  if (!face || size.x <= 0) return image;
  const SDL_Color white{255, 255, 255, 255};
  int y = 0;
  for (const std::string& line : Lines(text)) {
    if (!line.empty()) {
      if (SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, line.c_str(), white)) {
        // For a picture 100 wide and a line of 60 the slack is 40, so x is 0, 20 or 40.
        const int slack = image.width - rendered->w;
        const int x = alignment == TextAlignment::left ? 0 : alignment == TextAlignment::center ? slack / 2 : slack;
        Blit(rendered, image, x, y);
        SDL_FreeSurface(rendered);
      }
    }
    // Empty lines advance too, by the same step TextHeight counts, so blank lines keep their
    // space.
    y += TTF_FontLineSkip(face);
  }
  return image;
}

}  // namespace platform
