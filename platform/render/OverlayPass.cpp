/*
 * Draws the 2D overlay as textured quads, one draw call each. Draw() sets the GL state and a pixel
 * projection with its origin at the lower left, then goes through the retained elements and after
 * them the immediate commands, so commands land on top. The image, text and command methods each
 * work out a texture, a tint and four corners, and DrawQuad() submits them. Init() must have built
 * the program before the first Draw().
 */
#include "platform/render/OverlayPass.h"

#include <epoxy/gl.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayCommand.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/render/GpuTextures.h"
#include "platform/render/WorldPass.h"

namespace platform {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_projection;
out vec2 v_uv;
void main() {
  v_uv = a_uv;
  gl_Position = u_projection * vec4(a_position.xy, 0.0, 1.0);
}
)";

// An image's doubled colour can push the product past 1, for example 0.8 × 1.5 = 1.2, so it is
// clamped before blending.
const char* kFragment = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_texture;
uniform vec4 u_color;
out vec4 out_color;
void main() { out_color = clamp(texture(u_texture, v_uv) * u_color, 0.0, 1.0); }
)";

Color Doubled(Color c) { return Color{c.r * 2, c.g * 2, c.b * 2, c.a * 2}; }

// Where a text's box sits inside a label's rectangle, and how its lines line up.
TextAlignment LineAlignment(TextAnchor anchor) {
  // Fractions below a quarter count as left, above three quarters as right, and the rest as
  // centre.
  const float h = HorizontalFraction(anchor);
  return h < 0.25f ? TextAlignment::left : h > 0.75f ? TextAlignment::right : TextAlignment::center;
}

// An axis-aligned rectangle (lower-left frame) as four corners.
void Corners(const Rect& r, Vector2 (&out)[4]) {
  // Starts at the bottom left and runs anticlockwise, the order in which DrawQuad() assigns its
  // texture coordinates.
  out[0] = {r.x, r.y};
  out[1] = {r.XMax(), r.y};
  out[2] = {r.XMax(), r.YMax()};
  out[3] = {r.x, r.YMax()};
}

}  // namespace

bool OverlayPass::Init(std::string& error) { return program_.Build(kVertex, kFragment, error); }

void OverlayPass::Draw(int width, int height, RenderStats& stats) {
  // Kept for DrawCommand(), which needs the height to flip its y axis.
  height_ = height;
  glViewport(0, 0, width, height);
  // Later quads must cover earlier ones by drawing order alone, so depth testing is off.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that covering an opaque target leaves it opaque: 0.5 over 1 gives
  // 0.5 + 1 × 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  const glm::mat4 projection =
      glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
  glUniformMatrix4fv(program_.Uniform("u_projection"), 1, GL_FALSE, glm::value_ptr(projection));
  glUniform1i(program_.Uniform("u_texture"), 0);
  glActiveTexture(GL_TEXTURE0);
  for (const OverlayElement* element : Overlay::Elements()) {
    if (const auto* image = dynamic_cast<const ScreenImage*>(element)) {
      DrawImage(*image, stats);
    } else if (const auto* text = dynamic_cast<const ScreenText*>(element)) {
      DrawText(*text, stats);
    }
  }
  for (const OverlayCommand& command : Overlay::Commands()) DrawCommand(command, stats);
  // Only blending is undone here; depth testing and culling are still off on return.
  glDisable(GL_BLEND);
}

void OverlayPass::DrawImage(const ScreenImage& image, RenderStats& stats) {
  const unsigned texture = textures_.Get(image.texture);
  // Texture 0 means there is no picture, so nothing is drawn or counted.
  if (!texture) return;
  Vector2 corners[4];
  Corners(image.ScreenRect(), corners);
  DrawQuad(corners, texture, Doubled(image.color), stats);
}

// A text is drawn at its rendered size, laid around its anchor point as its text anchor
// says (the overlay's measured box may differ by a few pixels from the real glyphs), on
// whole pixels so the glyphs stay sharp.
void OverlayPass::DrawText(const ScreenText& text, RenderStats& stats) {
  // Leaving early also avoids asking for a rendered label that would not be seen.
  if (text.text.empty() || text.color.a <= 0) return;
  const GpuTextures::Label& label = textures_.Text(text.text, text.font_size, text.alignment);
  const Vector2 point = text.AnchorPoint();
  const float w = static_cast<float>(label.width), h = static_cast<float>(label.height);
  // The fraction says which part of the label sits on the point: for a point at 200.3, width 100
  // and fraction 0.5, the left edge is 150.3, rounded to 150.
  const float left = std::round(point.x - HorizontalFraction(text.text_anchor) * w);
  const float bottom = std::round(point.y - VerticalFraction(text.text_anchor) * h);
  Vector2 corners[4];
  Corners(Rect{left, bottom, w, h}, corners);
  DrawQuad(corners, label.id, text.color, stats);
}

// Commands come in the top-left frame: the corners turn there about the pivot, then the
// y axis flips.
void OverlayPass::DrawCommand(const OverlayCommand& command, RenderStats& stats) {
  Rect area = command.rect;
  unsigned texture = 0;
  if (command.kind == OverlayCommand::Kind::texture) {
    texture = textures_.Get(command.texture);
  } else if (!command.text.empty()) {
    const GpuTextures::Label& label = textures_.Text(command.text, command.font_size, LineAlignment(command.alignment));
    texture = label.id;
    const float w = static_cast<float>(label.width), h = static_cast<float>(label.height);
    // Spare room is shared out by the anchor: a label 80 wide in a rectangle 200 wide moves right
    // by 60 when centred. The vertical fraction counts from the bottom while y grows downward
    // here, hence the 1 - fraction.
    area = Rect{std::round(area.x + (area.width - w) * HorizontalFraction(command.alignment)),
                std::round(area.y + (area.height - h) * (1 - VerticalFraction(command.alignment))), w, h};
  }
  // Reached with 0 for a command with empty text as well as for a missing picture.
  if (!texture) return;
  const float radians = command.angle_degrees * math::kDegToRad;
  const float cos_a = std::cos(radians), sin_a = std::sin(radians);
  // YMax() is the lower edge in this frame, so the list starts at the bottom left and still runs
  // anticlockwise after the flip.
  const Vector2 top_left_corners[4] = {{area.x, area.YMax()}, {area.XMax(), area.YMax()}, {area.XMax(), area.y},
                                       {area.x, area.y}};
  Vector2 corners[4];
  for (int i = 0; i < 4; ++i) {
    const Vector2 d = top_left_corners[i] - command.pivot;
    // With y pointing down this turns clockwise on screen: at 90 degrees an offset of (1, 0)
    // becomes (0, 1), from right to below.
    const Vector2 turned = command.pivot + Vector2(d.x * cos_a - d.y * sin_a, d.x * sin_a + d.y * cos_a);
    corners[i] = {turned.x, static_cast<float>(height_) - turned.y};
  }
  DrawQuad(corners, texture, command.color, stats);
}

// Pictures are stored top row first: the quad's top edge takes the texture's first row.
void OverlayPass::DrawQuad(const Vector2 (&corners)[4], unsigned texture, Color color, RenderStats& stats) {
  static const Vector2 kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  std::vector<GpuVertex> vertices;
  std::vector<uint32_t> indices;
  GpuVertex quad[4];
  // The overlay shader reads only position and texture coordinates; the normal and the white
  // vertex colour just fill the vertex.
  for (int i = 0; i < 4; ++i) quad[i] = GpuVertex{Vector3(corners[i], 0), Vector3(0, 0, 1), kUv[i], Vector4(1)};
  AppendQuad(vertices, indices, quad);
  glUniform4f(program_.Uniform("u_color"), color.r, color.g, color.b, color.a);
  glBindTexture(GL_TEXTURE_2D, texture);
  stream_.Draw(vertices, indices);
  ++stats.draw_calls;
  stats.triangles += 2;
}

}  // namespace platform
