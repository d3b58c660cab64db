/*
 * Draws the scene with OpenGL, one camera per call of Draw, once Init has succeeded. Draw fixes
 * the pass number, matrices and fog rule that the other methods read, gathers the visible meshes
 * into an opaque and a blended list, and issues them in an order that lets the depth buffer and
 * the blending work. Meshes and effects get their shader from UseSurface, which compiles a variant
 * on first need and loads the camera's uniforms into it once a pass. The GL state is shared by all
 * the steps, so each sets what it depends on. A GL context must be current throughout, the
 * destructor included.
 */
#include "platform/render/WorldPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectGeometry.h"
#include "platform/render/GpuTextures.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/StaticBatcher.h"
#include "platform/render/ViewCulling.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

// The surface shader comes in variants (lit or not, textured or not, additive or not,
// one fog rule), each compiled on first use: a software rasteriser pays for every
// instruction of every pixel, so nothing is computed that the variant does not need, and
// light is worked out per vertex (exact for the flat faces the game is built of). Fog
// goes by the depth along the view axis, which (unlike the distance to the eye) is
// exact when interpolated across a triangle as large as a ground plane.
const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_view;
uniform mat4 u_projection;
uniform mat3 u_normal_matrix;
uniform vec4 u_uv_transform;
uniform vec4 u_color;
uniform vec3 u_light_direction;
uniform vec3 u_light_color;
uniform vec3 u_ambient;
out vec2 v_uv;
out vec4 v_color;
out float v_depth;
void main() {
  vec4 eye = u_view * u_model * vec4(a_position, 1.0);
  gl_Position = u_projection * eye;
  v_uv = a_uv * u_uv_transform.xy + u_uv_transform.zw;
  v_color = a_color * u_color;
#if LIT
  float diffuse = max(dot(normalize(u_normal_matrix * a_normal), -u_light_direction), 0.0);
  v_color.rgb *= u_ambient + u_light_color * diffuse;
#endif
  v_depth = -eye.z;
}
)";

// Pictures are stored top row first, so v runs down the texture.
const char* kSurfaceFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in float v_depth;
uniform sampler2D u_texture;
uniform vec3 u_fog_color;
uniform vec3 u_fog;
out vec4 out_color;
void main() {
  vec4 c = v_color;
#if TEXTURED
  c *= texture(u_texture, vec2(v_uv.x, 1.0 - v_uv.y));
#endif
#if FOG == 1
  float keep = clamp((u_fog.z - v_depth) / max(u_fog.z - u_fog.y, 1e-4), 0.0, 1.0);
#elif FOG == 2
  float keep = exp(-u_fog.x * v_depth);
#elif FOG == 3
  float d = u_fog.x * v_depth;
  float keep = exp(-d * d);
#endif
#if FOG && ADDITIVE
  c.rgb *= keep;
#elif FOG
  c.rgb = mix(u_fog_color, c.rgb, keep);
#endif
  out_color = c;
}
)";

// One triangle over the whole viewport at the far plane, drawn after the opaque surfaces
// so only the pixels they left cost anything. The view direction through a pixel is
// linear across the screen, so it is worked out at the corners and interpolated.
const char* kSkyVertex = R"(#version 330 core
uniform mat4 u_inverse_view_projection;
out vec3 v_direction;
void main() {
  vec2 ndc = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 near_point = u_inverse_view_projection * vec4(ndc, -1.0, 1.0);
  vec4 far_point = u_inverse_view_projection * vec4(ndc, 1.0, 1.0);
  v_direction = far_point.xyz / far_point.w - near_point.xyz / near_point.w;
  gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// The square root makes the colour leave the horizon quickly: at up = 0.25 it is already halfway
// to the sky colour. Below the horizon the ground colour is reached in full at up = -1/6.
const char* kSkyFragment = R"(#version 330 core
in vec3 v_direction;
uniform vec3 u_sky;
uniform vec3 u_horizon;
uniform vec3 u_ground;
out vec4 out_color;
void main() {
  float up = normalize(v_direction).y;
  vec3 c = up >= 0.0 ? mix(u_horizon, u_sky, sqrt(up)) : mix(u_horizon, u_ground, clamp(-up * 6.0, 0.0, 1.0));
  out_color = vec4(c, 1.0);
}
)";

enum BlendMode { kOpaque = 0, kAlpha = 1, kAdditive = 2 };

// Each layer is one bit of the mask: a mask of 5 shows layers 0 and 2. The layer is a shift count,
// so it must lie between 0 and the mask's width less one.
bool ShowsLayer(const Camera& camera, int layer) { return ((camera.culling_mask >> layer) & 1u) != 0; }

// Blended surfaces are still tested against the depth buffer but do not write to it, so one of
// them cannot hide another drawn later. The depth mask stays off until an opaque call turns it on
// again.
void SetBlend(int blend) {
  if (blend == kOpaque) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return;
  }
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  if (blend == kAdditive) {
    // The colour is added on top while the target's alpha is kept as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // Alpha has its own factors so that coverage adds up properly: 0.5 over 0.5 gives 0.5 + 0.5 ×
    // 0.5 = 0.75, and an opaque target stays at 1. With the colour's factors it would drop to 0.5.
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

// The numbers must match the FOG tests in the surface fragment shader. They select a compiled
// variant through its key, and 0 leaves the fog code out.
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

// The name is still 0 when Init was not run or failed at the sky shader, and there is then nothing
// to delete.
WorldPass::~WorldPass() {
  if (sky_vao_) glDeleteVertexArrays(1, &sky_vao_);
}

// The plainest variant is built at once, so a context that cannot run the shaders is
// found before the first frame.
bool WorldPass::Init(std::string& error) {
  if (!sky_.Build(kSkyVertex, kSkyFragment, error)) return false;
  // The sky's corners come from gl_VertexID alone, but a core profile still refuses to draw
  // without a vertex array bound, so this one stays empty.
  glGenVertexArrays(1, &sky_vao_);
  auto plain = std::make_unique<GlProgram>();
  if (!BuildSurface(*plain, 0, error)) return false;
  surfaces_[0] = std::move(plain);
  return true;
}

// Key 11, for example, is 1 + 2 + 8: lit, textured, not additive, fog rule 1. The version
// directive has to come before the defines, which is why the surface sources do not carry one
// themselves.
bool WorldPass::BuildSurface(GlProgram& program, int key, std::string& error) {
  const std::string defines = "#version 330 core\n#define LIT " + std::to_string(key & 1) + "\n#define TEXTURED " +
                              std::to_string((key >> 1) & 1) + "\n#define ADDITIVE " + std::to_string((key >> 2) & 1) +
                              "\n#define FOG " + std::to_string(key >> 3) + "\n";
  return program.Build((defines + kSurfaceVertex).c_str(), (defines + kSurfaceFragment).c_str(), error);
}

GlProgram* WorldPass::UseSurface(bool lit, bool textured, bool additive) {
  // The fog rule sits above the three flag bits, so switching it between passes picks other
  // variants and leaves the compiled ones ready for reuse.
  const int key = (lit ? 1 : 0) | (textured ? 2 : 0) | (additive ? 4 : 0) | (fog_mode_ << 3);
  auto it = surfaces_.find(key);
  if (it == surfaces_.end()) {
    auto program = std::make_unique<GlProgram>();
    std::string error;
    if (!BuildSurface(*program, key, error)) {
      Log::Line("A surface shader does not compile: " + error);
      // A null entry is stored for a variant that fails, so it is neither compiled nor logged
      // again, and draws that need it are skipped.
      program.reset();
    }
    it = surfaces_.emplace(key, std::move(program)).first;
  }
  GlProgram* program = it->second.get();
  if (!program) return nullptr;
  // This saves rebinding only as long as current_ is true to GL. Code here that binds another
  // program must clear it, as DrawSky does.
  if (program != current_) {
    program->Use();
    current_ = program;
  }
  // Uniform values stay with their program, so one load a pass is enough. A program seen for the
  // first time has the entry 0, which differs from any pass number because Draw counts up from 1.
  if (scene_uniforms_set_[program] != pass_) {
    SetSceneUniforms(*program);
    scene_uniforms_set_[program] = pass_;
  }
  return program;
}

void WorldPass::Draw(const Camera& camera, Vector2 to_target, RenderStats& stats) {
  const Rect px = camera.PixelRect();
  const GLint x0 = static_cast<GLint>(std::lround(px.x * to_target.x));
  const GLint y0 = static_cast<GLint>(std::lround(px.y * to_target.y));
  // The edges are rounded, not the size, so neighbouring viewports meet exactly. At a scale of
  // 0.5, spans 0 to 5 and 5 to 10 become 0 to 3 and 3 to 5; rounding each width of 2.5 would give
  // 3 and 3, one pixel too many.
  const GLsizei w = static_cast<GLsizei>(std::lround(px.XMax() * to_target.x)) - x0;
  const GLsizei h = static_cast<GLsizei>(std::lround(px.YMax() * to_target.y)) - y0;
  if (w < 1 || h < 1) return;
  ++pass_;
  // Other code may have bound its own program since the last pass, so the first surface must bind
  // again.
  current_ = nullptr;
  fog_mode_ = FogModeUniform(RenderSettings::Current());
  glViewport(x0, y0, w, h);
  // glClear ignores the viewport but obeys the scissor, so this is what keeps one camera's clear
  // out of another's part of the picture.
  glScissor(x0, y0, w, h);
  glEnable(GL_SCISSOR_TEST);
  view_ = camera.ViewMatrix();
  projection_ = camera.ProjectionMatrix();
  Clear(camera);

  glEnable(GL_DEPTH_TEST);
  // The sky is drawn at a depth of exactly 1, the value a cleared buffer holds, so a strict
  // less-than test would reject it.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  const CameraFrame frame = FrameOf(camera);
  std::vector<MeshDraw> opaque, blended;
  Collect(camera, frame, opaque, blended);
  // Near first, so the depth test can throw away what lies behind before it is shaded.
  std::sort(opaque.begin(), opaque.end(), [](const MeshDraw& a, const MeshDraw& b) { return a.distance < b.distance; });
  for (const MeshDraw& d : opaque) DrawMesh(d, stats);
  // The sky has to come before everything blended: those surfaces leave no depth behind, so a
  // later sky would paint over them.
  if (camera.clear_flags == CameraClearFlags::skybox) DrawSky(projection_ * view_);
  DrawShadows(camera, stats);
  // Blending depends on order, so these go far first, each one mixing with what already lies
  // behind it.
  std::sort(blended.begin(), blended.end(), [](const MeshDraw& a, const MeshDraw& b) { return a.distance > b.distance; });
  for (const MeshDraw& d : blended) DrawMesh(d, stats);
  DrawEffects(camera, frame, stats);

  // Depth writes are switched back on here as well, since the blended draws turned them off.
  SetBlend(kOpaque);
  glDisable(GL_SCISSOR_TEST);
}

void WorldPass::Clear(const Camera& camera) {
  // A depth clear does nothing while the depth mask is off, so the mask is set first.
  glDepthMask(GL_TRUE);
  switch (camera.clear_flags) {
    case CameraClearFlags::skybox:
    case CameraClearFlags::depth_only:
      // The colour is left alone: in sky mode the sky fills every pixel the opaque surfaces leave,
      // and in depth_only mode the picture already there is meant to show through.
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::solid_color: {
      const Color c = camera.background_color;
      glClearColor(c.r, c.g, c.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case CameraClearFlags::nothing:
      break;
  }
}

void WorldPass::DrawSky(const glm::mat4& view_projection) {
  const RenderSettings& s = RenderSettings::Current();
  SetBlend(kOpaque);
  // This must follow SetBlend, which turns depth writes on for opaque drawing.
  glDepthMask(GL_FALSE);
  // The corners run (-1, -1), (3, -1), (-1, 3), which is anticlockwise, so culling would drop the
  // triangle whenever clockwise faces count as the front. DrawMesh and DrawStream set culling for
  // themselves afterwards.
  glDisable(GL_CULL_FACE);
  sky_.Use();
  current_ = nullptr;
  glUniformMatrix4fv(sky_.Uniform("u_inverse_view_projection"), 1, GL_FALSE, glm::value_ptr(glm::inverse(view_projection)));
  glUniform3fv(sky_.Uniform("u_sky"), 1, glm::value_ptr(Rgb(s.SkyColor())));
  glUniform3fv(sky_.Uniform("u_horizon"), 1, glm::value_ptr(Rgb(s.HorizonColor())));
  glUniform3fv(sky_.Uniform("u_ground"), 1, glm::value_ptr(Rgb(s.GroundColor())));
  glBindVertexArray(sky_vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

void WorldPass::SetSceneUniforms(GlProgram& program) {
  const RenderSettings& s = RenderSettings::Current();
  glUniformMatrix4fv(program.Uniform("u_view"), 1, GL_FALSE, glm::value_ptr(view_));
  glUniformMatrix4fv(program.Uniform("u_projection"), 1, GL_FALSE, glm::value_ptr(projection_));
  const Light* light = Light::Main();
  // The direction is the way the light travels, which the shader negates. With no main light the
  // colour is zero, so lit surfaces show the ambient light alone and the downward default only
  // keeps the vector valid.
  const Vector3 direction = light ? light->Direction() : Vector3(0, -1, 0);
  const Vector3 light_color = light ? Rgb(light->color) * light->intensity : Vector3(0);
  glUniform3fv(program.Uniform("u_light_direction"), 1, glm::value_ptr(direction));
  glUniform3fv(program.Uniform("u_light_color"), 1, glm::value_ptr(light_color));
  glUniform3fv(program.Uniform("u_ambient"), 1, glm::value_ptr(Rgb(s.ambient_light)));
  glUniform3fv(program.Uniform("u_fog_color"), 1, glm::value_ptr(Rgb(s.fog_color)));
  // The shader reads these by position: x is the density, y the start and z the end.
  glUniform3f(program.Uniform("u_fog"), s.fog_density, s.fog_start_distance, s.fog_end_distance);
  glUniform1i(program.Uniform("u_texture"), 0);
}

void WorldPass::Collect(const Camera& camera, const CameraFrame& frame, std::vector<MeshDraw>& opaque,
                        std::vector<MeshDraw>& blended) {
  const ViewCulling culling(camera, RenderSettings::Current());
  auto add = [&](const Mesh& mesh, const Material& material, const glm::mat4& model, const Bounds& bounds) {
    // The pointer is kept in the lists until the end of Draw, so later Get calls must not move or
    // free the mesh it points to.
    const GpuMesh* gpu = meshes_.Get(mesh);
    if (!gpu) return false;
    // This is the depth of the box's centre along the view axis, not the distance to the eye, so
    // sorting a very large mesh by it is approximate.
    const float distance = glm::dot(bounds.Center() - frame.position, frame.forward);
    (material.blend == Material::Blend::opaque ? opaque : blended)
        .push_back({gpu, &material, model, distance});
    return true;
  };
  for (StaticBatcher::Batch* batch : batcher_.Batches()) {
    if (!ShowsLayer(camera, batch->layer) || !culling.Shows(batch->bounds, batch->detail_size)) continue;
    // The arrays may go only after Get has returned a GPU mesh; when it returns none they are kept
    // for another try. The members were merged in world space, hence the identity matrix.
    if (add(batch->mesh, *batch->material, glm::mat4(1), batch->bounds)) StaticBatcher::Release(*batch);
  }
  for (const MeshRenderer* r : RenderRegistry::All<MeshRenderer>()) {
    // Static renderers are left to the batches above; taking them here too would draw them twice.
    if (r->is_static || !r->IsActiveAndEnabled() || !r->mesh || !r->SharedMaterial()) continue;
    if (!ShowsLayer(camera, r->object().Layer())) continue;
    const Bounds bounds = r->WorldBounds();
    // A lone renderer is its own largest thing, so its box's diagonal serves as the detail size.
    if (!culling.Shows(bounds, glm::length(bounds.Size()))) continue;
    add(*r->mesh, *r->SharedMaterial(), r->transform().LocalToWorld(), bounds);
  }
}

void WorldPass::DrawMesh(const MeshDraw& d, RenderStats& stats) {
  const Material& m = *d.material;
  const int blend = BlendOf(m);
  // Texture 0 stands for no picture and selects the variant that does not sample one.
  const unsigned texture = textures_.Get(m.GetTexture());
  GlProgram* program = UseSurface(m.shading == Material::Shading::lit, texture != 0, blend == kAdditive);
  if (!program) return;
  const glm::mat3 linear(d.model);
  glUniformMatrix4fv(program->Uniform("u_model"), 1, GL_FALSE, glm::value_ptr(d.model));
  // The inverse transpose keeps normals square to their surface under uneven scale. Stretched by 2
  // in x, a face along (1, -1, 0) turns to (2, -1, 0) and its normal (1, 1, 0) to (0.5, 1, 0):
  // their dot product is still 0.
  glUniformMatrix3fv(program->Uniform("u_normal_matrix"), 1, GL_FALSE,
                     glm::value_ptr(glm::transpose(glm::inverse(linear))));
  const Color c = m.GetColor();
  glUniform4f(program->Uniform("u_color"), c.r, c.g, c.b, c.a);
  const Vector2 scale = m.GetTextureScale(), offset = m.GetTextureOffset();
  glUniform4f(program->Uniform("u_uv_transform"), scale.x, scale.y, offset.x, offset.y);
  if (texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
  }
  SetBlend(blend);
  // Culling is set for every mesh, because the sky, the streams and double-sided materials switch
  // it off.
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

// Effects are unlit and already in world space; texture 0 draws plain vertex colours.
void WorldPass::DrawStream(const std::vector<GpuVertex>& vertices, const std::vector<uint32_t>& indices,
                           unsigned texture, int blend, RenderStats& stats) {
  // Callers may pass empty lists: nothing is drawn or counted.
  if (indices.empty()) return;
  GlProgram* program = UseSurface(false, texture != 0, blend == kAdditive);
  if (!program) return;
  const glm::mat4 identity(1);
  glUniformMatrix4fv(program->Uniform("u_model"), 1, GL_FALSE, glm::value_ptr(identity));
  glUniformMatrix3fv(program->Uniform("u_normal_matrix"), 1, GL_FALSE, glm::value_ptr(glm::mat3(1)));
  // Uniforms keep their values between draws, so tint and texture transform are reset here;
  // otherwise the last mesh drawn with this variant would colour and shift the effect.
  glUniform4f(program->Uniform("u_color"), 1, 1, 1, 1);
  glUniform4f(program->Uniform("u_uv_transform"), 1, 1, 0, 0);
  if (texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
  }
  SetBlend(blend);
  glDisable(GL_CULL_FACE);
  stream_.Draw(vertices, indices);
  ++stats.draw_calls;
  stats.triangles += static_cast<int>(indices.size() / 3);
}

void WorldPass::DrawShadows(const Camera& camera, RenderStats& stats) {
  std::vector<GpuVertex> vertices;
  std::vector<uint32_t> indices;
  // All shadows share one texture and blend mode, so they are gathered into a single stream and
  // cost one draw call at most.
  for (const BlobShadow* shadow : RenderRegistry::All<BlobShadow>()) {
    if (!shadow->IsActiveAndEnabled() || !shadow->Visible() || !ShowsLayer(camera, shadow->object().Layer())) continue;
    EffectGeometry::Shadow(*shadow, vertices, indices);
  }
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The negative offset pulls the shadows slightly towards the eye, so they win the depth test
  // against the ground they lie on instead of flickering with it.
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
  // Whole effects are ordered by the depth of their own position, far first; this sort does not
  // look at single particles.
  std::sort(effects.begin(), effects.end(), [&](auto* a, auto* b) { return distance(a) > distance(b); });
  std::vector<GpuVertex> vertices;
  std::vector<uint32_t> indices;
  for (const ParticleEffect* e : effects) {
    // Clearing keeps the allocated memory, so one pair of arrays serves every effect and line in
    // turn.
    vertices.clear();
    indices.clear();
    EffectGeometry::Particles(*e, frame, vertices, indices);
    const int blend = e->settings.blend == Material::Blend::additive ? kAdditive : kAlpha;
    DrawStream(vertices, indices, e->settings.soft ? textures_.SoftDot() : 0, blend, stats);
  }
  // Lines follow after all the particles, in the registry's order, one draw call for each that has
  // geometry.
  for (const LineRenderer* line : RenderRegistry::All<LineRenderer>()) {
    if (!line->IsActiveAndEnabled() || !ShowsLayer(camera, line->object().Layer())) continue;
    vertices.clear();
    indices.clear();
    EffectGeometry::Line(*line, frame, vertices, indices);
    unsigned texture = line->material ? textures_.Get(line->material->GetTexture()) : 0;
    if (line->material) {
      const Color tint = line->material->GetColor();
      // DrawStream sets the colour uniform to white, so the material's tint has to be multiplied
      // into the vertices.
      for (GpuVertex& v : vertices) v.color *= Vector4(tint.r, tint.g, tint.b, tint.a);
    }
    DrawStream(vertices, indices, texture, kAlpha, stats);
  }
}

}  // namespace platform
