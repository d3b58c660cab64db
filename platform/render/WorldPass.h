// Engine side: draws the 3D scene as one camera sees it, into that camera's viewport:
// clear (sky, colour or depth), opaque static batches and renderers, blob shadows, then
// blended renderers, particles and lines from back to front. Lit surfaces take the main
// light, the ambient light and the fog of RenderSettings.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GpuGeometry.h"

namespace platform {

class Camera;
class GpuTextures;
class Material;
class StaticBatcher;
struct CameraFrame;

struct RenderStats {
  int draw_calls = 0;
  int triangles = 0;
  float render_scale = 1;  // of the 3D view, to the frame's size
};

class WorldPass {
 public:
  WorldPass(GpuMeshCache& meshes, GpuTextures& textures, StaticBatcher& batcher);
  ~WorldPass();
  WorldPass(const WorldPass&) = delete;
  WorldPass& operator=(const WorldPass&) = delete;

  bool Init(std::string& error);
  // Into the camera's viewport scaled by `to_target`, the size of the picture drawn into
  // over the frame's (less than 1 each way when the world is drawn at a lower resolution).
  void Draw(const Camera& camera, Vector2 to_target, RenderStats& stats);

 private:
  struct MeshDraw {
    const GpuMesh* mesh;
    const Material* material;
    glm::mat4 model;
    float distance;
  };

  void Clear(const Camera& camera);
  void DrawSky(const glm::mat4& view_projection);
  // The surface variant for these needs, in use and with this camera's scene uniforms
  // set; null when it does not compile (logged once).
  GlProgram* UseSurface(bool lit, bool textured, bool additive);
  // Variant key: bit 0 lit, bit 1 textured, bit 2 additive, bits 3.. the fog rule.
  static bool BuildSurface(GlProgram& program, int key, std::string& error);
  void SetSceneUniforms(GlProgram& program);
  void Collect(const Camera& camera, const CameraFrame& frame, std::vector<MeshDraw>& opaque,
               std::vector<MeshDraw>& blended);
  void DrawMesh(const MeshDraw& draw, RenderStats& stats);
  void DrawShadows(const Camera& camera, RenderStats& stats);
  void DrawEffects(const Camera& camera, const CameraFrame& frame, RenderStats& stats);
  void DrawStream(const std::vector<GpuVertex>& vertices, const std::vector<uint32_t>& indices, unsigned texture,
                  int blend, RenderStats& stats);

  GpuMeshCache& meshes_;
  GpuTextures& textures_;
  StaticBatcher& batcher_;
  std::map<int, std::unique_ptr<GlProgram>> surfaces_;  // by variant; null: does not compile
  std::map<const GlProgram*, uint64_t> scene_uniforms_set_;  // program -> camera pass that set them
  GlProgram* current_ = nullptr;
  uint64_t pass_ = 0;
  int fog_mode_ = 0;
  glm::mat4 view_{1};
  glm::mat4 projection_{1};
  GlProgram sky_;
  unsigned sky_vao_ = 0;
  StreamBuffer stream_;
};

}  // namespace platform
