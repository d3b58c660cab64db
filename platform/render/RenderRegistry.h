// Engine side: the live rendering components, which register themselves when made and
// leave when destroyed, and the meshes that went away (so the renderer frees their GPU
// buffers). Lists are in creation order.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class BlobShadow;
class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleEffect;

class RenderRegistry {
 public:
  template <class T>
  static std::vector<T*>& All();

  template <class T>
  static void Add(T* item) {
    All<T>().push_back(item);
  }
  template <class T>
  static void Remove(T* item) {
    std::erase(All<T>(), item);
  }

  // Only a renderer that holds GPU buffers and batches listens for meshes and mesh
  // renderers that go away, so headless runs keep no lists.
  static void TrackGone(bool on);
  static void MeshGone(uint64_t mesh_id);
  static void RendererGone(const MeshRenderer* renderer);
  // What went since the last call.
  static std::vector<uint64_t> TakeGoneMeshes();
  static std::vector<const MeshRenderer*> TakeGoneRenderers();
};

template <>
std::vector<Camera*>& RenderRegistry::All<Camera>();
template <>
std::vector<Light*>& RenderRegistry::All<Light>();
template <>
std::vector<MeshRenderer*>& RenderRegistry::All<MeshRenderer>();
template <>
std::vector<LineRenderer*>& RenderRegistry::All<LineRenderer>();
template <>
std::vector<ParticleEffect*>& RenderRegistry::All<ParticleEffect>();
template <>
std::vector<BlobShadow*>& RenderRegistry::All<BlobShadow>();

}  // namespace platform
