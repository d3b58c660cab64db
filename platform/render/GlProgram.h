// Engine side: one linked GLSL program and its uniform locations (looked up once each).
#pragma once

#include <map>
#include <string>

namespace platform {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; on failure says which stage failed and the driver's log.
  bool Build(const char* vertex_source, const char* fragment_source, std::string& error);
  void Use() const;
  int Uniform(const std::string& name);

 private:
  unsigned id_ = 0;
  std::map<std::string, int> uniforms_;
};

}  // namespace platform
