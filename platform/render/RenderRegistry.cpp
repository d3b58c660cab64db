/*
 * Holds the process-wide lists behind the registry in one object. Components go in and out through
 * the references that All hands back, while ids of vanished meshes and pointers to vanished mesh
 * renderers queue up until a Take call empties them. Nothing is queued unless TrackGone has been
 * switched on.
 */
#include "platform/render/RenderRegistry.h"

#include <algorithm>

namespace platform {

namespace {

struct Lists {
  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<MeshRenderer*> mesh_renderers;
  std::vector<LineRenderer*> line_renderers;
  std::vector<ParticleEffect*> particle_effects;
  std::vector<BlobShadow*> blob_shadows;
  std::vector<uint64_t> gone_meshes;
  std::vector<const MeshRenderer*> gone_renderers;
  bool track_gone = false;
};

// Never destroyed: components and meshes may outlive every other static.
Lists& TheLists() {
  static Lists* lists = new Lists;
  return *lists;
}

}  // namespace

template <>
std::vector<Camera*>& RenderRegistry::All<Camera>() {
  return TheLists().cameras;
}
template <>
std::vector<Light*>& RenderRegistry::All<Light>() {
  return TheLists().lights;
}
template <>
std::vector<MeshRenderer*>& RenderRegistry::All<MeshRenderer>() {
  return TheLists().mesh_renderers;
}
template <>
std::vector<LineRenderer*>& RenderRegistry::All<LineRenderer>() {
  return TheLists().line_renderers;
}
template <>
std::vector<ParticleEffect*>& RenderRegistry::All<ParticleEffect>() {
  return TheLists().particle_effects;
}
template <>
std::vector<BlobShadow*>& RenderRegistry::All<BlobShadow>() {
  return TheLists().blob_shadows;
}

// Both queues are emptied whichever way the switch goes, so a new listener starts without
// leftovers.
void RenderRegistry::TrackGone(bool on) {
  Lists& lists = TheLists();
  lists.track_gone = on;
  lists.gone_meshes.clear();
  lists.gone_renderers.clear();
}

void RenderRegistry::MeshGone(uint64_t mesh_id) {
  if (TheLists().track_gone) TheLists().gone_meshes.push_back(mesh_id);
}

// The pointer serves as an identity to look up by; the renderer behind it may be destroyed before
// the queue is read.
void RenderRegistry::RendererGone(const MeshRenderer* renderer) {
  if (TheLists().track_gone) TheLists().gone_renderers.push_back(renderer);
}

// Swapping with an empty vector hands over the queue and empties it in one step, so an entry is
// delivered once.
std::vector<const MeshRenderer*> RenderRegistry::TakeGoneRenderers() {
  std::vector<const MeshRenderer*> gone;
  gone.swap(TheLists().gone_renderers);
  return gone;
}

std::vector<uint64_t> RenderRegistry::TakeGoneMeshes() {
  std::vector<uint64_t> gone;
  gone.swap(TheLists().gone_meshes);
  return gone;
}

}  // namespace platform
