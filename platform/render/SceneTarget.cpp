/*
 * Lets the world be drawn at a lower resolution: Bind directs drawing into a colour texture with a
 * depth buffer, and Present stretches that texture over the window's framebuffer. Init comes
 * before Present, since it builds the shader and vertex array used there. The target is kept
 * between frames and remade when the size changes. The OpenGL context must be current throughout,
 * destruction included.
 */
#include "platform/render/SceneTarget.h"

#include <epoxy/gl.h>

#include "platform/scene/Log.h"

namespace platform {

namespace {

// The corners come from gl_VertexID alone: 0, 1, 2 give (0,0), (2,0), (0,2), which map to (-1,-1),
// (3,-1), (-1,3). The triangle covers the whole view, with v_uv running from 0 to 1 across the
// visible part.
const char* kStretchVertex = R"(#version 330 core
out vec2 v_uv;
void main() {
  v_uv = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(v_uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kStretchFragment = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_picture;
out vec4 out_color;
void main() { out_color = texture(u_picture, v_uv); }
)";

}  // namespace

SceneTarget::~SceneTarget() {
  Release();
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SceneTarget::Init(std::string& error) {
  if (!stretch_.Build(kStretchVertex, kStretchFragment, error)) return false;
  // A core context needs a vertex array bound to draw, even though this shader reads no
  // attributes.
  glGenVertexArrays(1, &vao_);
  return true;
}

void SceneTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names make a repeated Release do nothing and send the next Bind down the creation path.
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

bool SceneTarget::Bind(int width, int height) {
  if (unavailable_) return false;
  if (framebuffer_ && width == width_ && height == height_) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
  }
  Release();
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps; with it this single-level texture would count as
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Line("No offscreen target for the 3D view: it is drawn at full resolution");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Release();
    // Remembered so that later frames skip the attempt and do not repeat the log line.
    unavailable_ = true;
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

void SceneTarget::Present(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  stretch_.Use();
  glUniform1i(stretch_.Uniform("u_picture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace platform
