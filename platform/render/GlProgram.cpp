/*
 * Compiles a vertex and a fragment shader, links them into one program and caches its uniform
 * locations by name. Build has to succeed before Use or Uniform, and all of it, the destructor
 * included, needs the GL context current.
 */
#include "platform/render/GlProgram.h"

#include <epoxy/gl.h>

#include <vector>

namespace platform {

namespace {

std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The length is 0 when there is no log; the extra zeroed byte still leaves a valid empty string.
  std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  return log.data();
}

// Returns 0 on failure, with the shader already deleted and the reason in error.
GLuint Compile(GLenum stage, const char* source, std::string& error) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + ShaderLog(shader);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* vertex_source, const char* fragment_source, std::string& error) {
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertex_source, error);
  if (!vertex) return false;
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragment_source, error);
  if (!fragment) {
    glDeleteShader(vertex);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // An attached shader is only marked for deletion here and goes away with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    error = std::string("shader link: ") + log;
    return false;
  }
  return true;
}

void GlProgram::Use() const { glUseProgram(id_); }

int GlProgram::Uniform(const std::string& name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  const int location = glGetUniformLocation(id_, name.c_str());
  // A location of -1, for a name that is not an active uniform, is cached too; GL ignores values
  // set at -1.
  uniforms_[name] = location;
  return location;
}

}  // namespace platform
