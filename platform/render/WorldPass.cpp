#include "platform/render/WorldPass.h"

#include <epoxy/gl.h>

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectGeometry.h"
#include "platform/render/Frustum.h"
#include "platform/render/GpuTextures.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/StaticBatcher.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

const char* kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_view;
uniform mat4 u_projection;
uniform mat3 u_normal_matrix;
uniform vec4 u_uv_transform;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out float v_distance;
void main() {
  vec4 eye = u_view * u_model * vec4(a_position, 1.0);
  gl_Position = u_projection * eye;
  v_normal = u_normal_matrix * a_normal;
  v_uv = a_uv * u_uv_transform.xy + u_uv_transform.zw;
  v_color = a_color;
  v_distance = length(eye.xyz);
}
)";

// Pictures are stored top row first, so v runs down the texture.
const char* kSurfaceFragment = R"(#version 330 core
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in float v_distance;
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform int u_lit;
uniform int u_additive;
uniform vec3 u_light_direction;
uniform vec3 u_light_color;
uniform vec3 u_ambient;
uniform int u_fog_mode;
uniform vec3 u_fog_color;
uniform vec3 u_fog;
out vec4 out_color;
float FogKeep() {
  if (u_fog_mode == 1) return clamp((u_fog.z - v_distance) / max(u_fog.z - u_fog.y, 1e-4), 0.0, 1.0);
  if (u_fog_mode == 2) return exp(-u_fog.x * v_distance);
  if (u_fog_mode == 3) { float d = u_fog.x * v_distance; return exp(-d * d); }
  return 1.0;
}
void main() {
  vec4 c = texture(u_texture, vec2(v_uv.x, 1.0 - v_uv.y)) * u_color * v_color;
  if (u_lit == 1) {
    float diffuse = max(dot(normalize(v_normal), -u_light_direction), 0.0);
    c.rgb *= u_ambient + u_light_color * diffuse;
  }
  float keep = FogKeep();
  if (u_additive == 1) c.rgb *= keep; else c.rgb = mix(u_fog_color, c.rgb, keep);
  out_color = c;
}
)";

const char* kSkyVertex = R"(#version 330 core
out vec2 v_ndc;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_ndc = corner * 2.0 - 1.0;
  gl_Position = vec4(v_ndc, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec2 v_ndc;
uniform mat4 u_inverse_view_projection;
uniform vec3 u_sky;
uniform vec3 u_horizon;
uniform vec3 u_ground;
out vec4 out_color;
void main() {
  vec4 near_point = u_inverse_view_projection * vec4(v_ndc, -1.0, 1.0);
  vec4 far_point = u_inverse_view_projection * vec4(v_ndc, 1.0, 1.0);
  vec3 direction = normalize(far_point.xyz / far_point.w - near_point.xyz / near_point.w);
  vec3 c = direction.y >= 0.0 ? mix(u_horizon, u_sky, pow(direction.y, 0.6))
                              : mix(u_horizon, u_ground, clamp(-direction.y * 6.0, 0.0, 1.0));
  out_color = vec4(c, 1.0);
}
)";

enum BlendMode { kOpaque = 0, kAlpha = 1, kAdditive = 2 };

bool ShowsLayer(const Camera& camera, int layer) { return ((camera.culling_mask >> layer) & 1u) != 0; }

void SetBlend(int blend) {
  if (blend == kOpaque) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return;
  }
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  if (blend == kAdditive) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

int BlendOf(const Material& m) {
  switch (m.blend) {
    case Material::Blend::opaque: return kOpaque;
    case Material::Blend::alpha: return kAlpha;
    case Material::Blend::additive: return kAdditive;
  }
  return kOpaque;
}

int FogModeUniform(const RenderSettings& s) {
  if (!s.fog) return 0;
  switch (s.fog_mode) {
    case FogMode::linear: return 1;
    case FogMode::exponential: return 2;
    case FogMode::exponential_squared: return 3;
  }
  return 0;
}

Vector3 Rgb(Color c) { return {c.r, c.g, c.b}; }

CameraFrame FrameOf(const Camera& camera) {
  const Transform& t = camera.transform();
  return CameraFrame{t.Position(), t.Right(), t.Up(), t.Forward()};
}

}  // namespace

WorldPass::WorldPass(GpuMeshCache& meshes, GpuTextures& textures, StaticBatcher& batcher)
    : meshes_(meshes), textures_(textures), batcher_(batcher) {}

WorldPass::~WorldPass() {
  if (sky_vao_) glDeleteVertexArrays(1, &sky_vao_);
}

bool WorldPass::Init(std::string& error) {
  if (!surface_.Build(kSurfaceVertex, kSurfaceFragment, error)) return false;
  if (!sky_.Build(kSkyVertex, kSkyFragment, error)) return false;
  glGenVertexArrays(1, &sky_vao_);
  return true;
}

void WorldPass::Draw(const Camera& camera, RenderStats& stats) {
  const Rect px = camera.PixelRect();
  if (px.width < 1 || px.height < 1) return;
  glViewport(static_cast<GLint>(px.x), static_cast<GLint>(px.y), static_cast<GLsizei>(px.width),
             static_cast<GLsizei>(px.height));
  glScissor(static_cast<GLint>(px.x), static_cast<GLint>(px.y), static_cast<GLsizei>(px.width),
            static_cast<GLsizei>(px.height));
  glEnable(GL_SCISSOR_TEST);
  const glm::mat4 view = camera.ViewMatrix();
  const glm::mat4 projection = camera.ProjectionMatrix();
  Clear(camera, projection * view);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  surface_.Use();
  SetSceneUniforms(view, projection);
  const CameraFrame frame = FrameOf(camera);
  std::vector<MeshDraw> opaque, blended;
  Collect(camera, projection * view, frame, opaque, blended);
  for (const MeshDraw& d : opaque) DrawMesh(d, stats);
  DrawShadows(camera, stats);
  std::sort(blended.begin(), blended.end(), [](const MeshDraw& a, const MeshDraw& b) { return a.distance > b.distance; });
  for (const MeshDraw& d : blended) DrawMesh(d, stats);
  DrawEffects(camera, frame, stats);

  SetBlend(kOpaque);
  glDisable(GL_SCISSOR_TEST);
}

void WorldPass::Clear(const Camera& camera, const glm::mat4& view_projection) {
  const RenderSettings& s = RenderSettings::Current();
  switch (camera.clear_flags) {
    case CameraClearFlags::skybox: {
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_BLEND);
      glDisable(GL_CULL_FACE);
      sky_.Use();
      glUniformMatrix4fv(sky_.Uniform("u_inverse_view_projection"), 1, GL_FALSE,
                         glm::value_ptr(glm::inverse(view_projection)));
      glUniform3fv(sky_.Uniform("u_sky"), 1, glm::value_ptr(Rgb(s.SkyColor())));
      glUniform3fv(sky_.Uniform("u_horizon"), 1, glm::value_ptr(Rgb(s.HorizonColor())));
      glUniform3fv(sky_.Uniform("u_ground"), 1, glm::value_ptr(Rgb(s.GroundColor())));
      glBindVertexArray(sky_vao_);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      glBindVertexArray(0);
      break;
    }
    case CameraClearFlags::solid_color: {
      const Color c = camera.background_color;
      glClearColor(c.r, c.g, c.b, 1);
      glDepthMask(GL_TRUE);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case CameraClearFlags::depth_only:
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::nothing:
      break;
  }
}

void WorldPass::SetSceneUniforms(const glm::mat4& view, const glm::mat4& projection) {
  const RenderSettings& s = RenderSettings::Current();
  glUniformMatrix4fv(surface_.Uniform("u_view"), 1, GL_FALSE, glm::value_ptr(view));
  glUniformMatrix4fv(surface_.Uniform("u_projection"), 1, GL_FALSE, glm::value_ptr(projection));
  const Light* light = Light::Main();
  const Vector3 direction = light ? light->Direction() : Vector3(0, -1, 0);
  const Vector3 light_color = light ? Rgb(light->color) * light->intensity : Vector3(0);
  glUniform3fv(surface_.Uniform("u_light_direction"), 1, glm::value_ptr(direction));
  glUniform3fv(surface_.Uniform("u_light_color"), 1, glm::value_ptr(light_color));
  glUniform3fv(surface_.Uniform("u_ambient"), 1, glm::value_ptr(Rgb(s.ambient_light)));
  glUniform1i(surface_.Uniform("u_fog_mode"), FogModeUniform(s));
  glUniform3fv(surface_.Uniform("u_fog_color"), 1, glm::value_ptr(Rgb(s.fog_color)));
  glUniform3f(surface_.Uniform("u_fog"), s.fog_density, s.fog_start_distance, s.fog_end_distance);
  glUniform1i(surface_.Uniform("u_texture"), 0);
}

void WorldPass::Collect(const Camera& camera, const glm::mat4& view_projection, const CameraFrame& frame,
                        std::vector<MeshDraw>& opaque, std::vector<MeshDraw>& blended) {
  const Frustum frustum(view_projection);
  auto add = [&](const Mesh& mesh, const Material& material, const glm::mat4& model, const Bounds& bounds) {
    const GpuMesh* gpu = meshes_.Get(mesh);
    if (!gpu) return;
    const float distance = glm::dot(bounds.Center() - frame.position, frame.forward);
    (material.blend == Material::Blend::opaque ? opaque : blended).push_back({gpu, &material, model, distance});
  };
  for (const StaticBatcher::Batch* batch : batcher_.Batches()) {
    if (!ShowsLayer(camera, batch->layer) || !frustum.Intersects(batch->bounds)) continue;
    add(batch->mesh, *batch->material, glm::mat4(1), batch->bounds);
  }
  for (const MeshRenderer* r : RenderRegistry::All<MeshRenderer>()) {
    if (r->is_static || !r->IsActiveAndEnabled() || !r->mesh || !r->SharedMaterial()) continue;
    if (!ShowsLayer(camera, r->object().Layer())) continue;
    const Bounds bounds = r->WorldBounds();
    if (!frustum.Intersects(bounds)) continue;
    add(*r->mesh, *r->SharedMaterial(), r->transform().LocalToWorld(), bounds);
  }
}

void WorldPass::DrawMesh(const MeshDraw& d, RenderStats& stats) {
  const Material& m = *d.material;
  const glm::mat3 linear(d.model);
  glUniformMatrix4fv(surface_.Uniform("u_model"), 1, GL_FALSE, glm::value_ptr(d.model));
  glUniformMatrix3fv(surface_.Uniform("u_normal_matrix"), 1, GL_FALSE,
                     glm::value_ptr(glm::transpose(glm::inverse(linear))));
  const Color c = m.GetColor();
  glUniform4f(surface_.Uniform("u_color"), c.r, c.g, c.b, c.a);
  const Vector2 scale = m.GetTextureScale(), offset = m.GetTextureOffset();
  glUniform4f(surface_.Uniform("u_uv_transform"), scale.x, scale.y, offset.x, offset.y);
  glUniform1i(surface_.Uniform("u_lit"), m.shading == Material::Shading::lit ? 1 : 0);
  const int blend = BlendOf(m);
  glUniform1i(surface_.Uniform("u_additive"), blend == kAdditive ? 1 : 0);
  const unsigned texture = textures_.Get(m.GetTexture());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture ? texture : textures_.White());
  SetBlend(blend);
  if (m.double_sided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
  }
  // A mirroring pose turns clockwise faces anticlockwise on screen.
  glFrontFace(glm::determinant(linear) < 0 ? GL_CCW : GL_CW);
  DrawGpuMesh(*d.mesh);
  ++stats.draw_calls;
  stats.triangles += d.mesh->index_count / 3;
}

void WorldPass::DrawStream(const std::vector<GpuVertex>& vertices, const std::vector<uint32_t>& indices,
                           unsigned texture, int blend, RenderStats& stats) {
  if (indices.empty()) return;
  const glm::mat4 identity(1);
  glUniformMatrix4fv(surface_.Uniform("u_model"), 1, GL_FALSE, glm::value_ptr(identity));
  glUniformMatrix3fv(surface_.Uniform("u_normal_matrix"), 1, GL_FALSE, glm::value_ptr(glm::mat3(1)));
  glUniform4f(surface_.Uniform("u_color"), 1, 1, 1, 1);
  glUniform4f(surface_.Uniform("u_uv_transform"), 1, 1, 0, 0);
  glUniform1i(surface_.Uniform("u_lit"), 0);
  glUniform1i(surface_.Uniform("u_additive"), blend == kAdditive ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  SetBlend(blend);
  glDisable(GL_CULL_FACE);
  stream_.Draw(vertices, indices);
  ++stats.draw_calls;
  stats.triangles += static_cast<int>(indices.size() / 3);
}

void WorldPass::DrawShadows(const Camera& camera, RenderStats& stats) {
  std::vector<GpuVertex> vertices;
  std::vector<uint32_t> indices;
  for (const BlobShadow* shadow : RenderRegistry::All<BlobShadow>()) {
    if (!shadow->IsActiveAndEnabled() || !shadow->Visible() || !ShowsLayer(camera, shadow->object().Layer())) continue;
    EffectGeometry::Shadow(*shadow, vertices, indices);
  }
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -1);
  DrawStream(vertices, indices, textures_.SoftDot(), kAlpha, stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPass::DrawEffects(const Camera& camera, const CameraFrame& frame, RenderStats& stats) {
  std::vector<const ParticleEffect*> effects;
  for (const ParticleEffect* e : RenderRegistry::All<ParticleEffect>()) {
    if (e->IsActiveAndEnabled() && !e->Particles().empty() && ShowsLayer(camera, e->object().Layer())) {
      effects.push_back(e);
    }
  }
  auto distance = [&](const ParticleEffect* e) { return glm::dot(e->transform().Position() - frame.position, frame.forward); };
  std::sort(effects.begin(), effects.end(), [&](auto* a, auto* b) { return distance(a) > distance(b); });
  std::vector<GpuVertex> vertices;
  std::vector<uint32_t> indices;
  for (const ParticleEffect* e : effects) {
    vertices.clear();
    indices.clear();
    EffectGeometry::Particles(*e, frame, vertices, indices);
    const int blend = e->settings.blend == Material::Blend::additive ? kAdditive : kAlpha;
    DrawStream(vertices, indices, e->settings.soft ? textures_.SoftDot() : textures_.White(), blend, stats);
  }
  for (const LineRenderer* line : RenderRegistry::All<LineRenderer>()) {
    if (!line->IsActiveAndEnabled() || !ShowsLayer(camera, line->object().Layer())) continue;
    vertices.clear();
    indices.clear();
    EffectGeometry::Line(*line, frame, vertices, indices);
    unsigned texture = line->material ? textures_.Get(line->material->GetTexture()) : 0;
    if (line->material) {
      const Color tint = line->material->GetColor();
      for (GpuVertex& v : vertices) v.color *= Vector4(tint.r, tint.g, tint.b, tint.a);
    }
    DrawStream(vertices, indices, texture ? texture : textures_.White(), kAlpha, stats);
  }
}

}  // namespace platform
