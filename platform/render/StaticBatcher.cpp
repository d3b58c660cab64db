#include "platform/render/StaticBatcher.h"

#include <cmath>

#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

// Metres on a side of a batch's region: big enough for few draws, small enough to cull.
constexpr float kCellSize = 120;

int Cell(float v) { return static_cast<int>(std::floor(v / kCellSize)); }

}  // namespace

StaticBatcher::Signature StaticBatcher::SignatureOf(const MeshRenderer& r) {
  Signature s;
  s.eligible = r.is_static && r.IsActiveAndEnabled() && r.mesh && r.SharedMaterial() && !r.mesh->indices.empty();
  if (!s.eligible) return s;
  s.mesh = r.mesh.get();
  s.mesh_version = r.mesh->Version();
  s.material = r.SharedMaterial().get();
  s.transform_version = r.transform().Version();
  s.layer = r.object().Layer();
  return s;
}

void StaticBatcher::Leave(const MeshRenderer* renderer, const Member& member) {
  auto it = groups_.find(member.key);
  if (it == groups_.end()) return;
  it->second.members.erase(renderer);
  it->second.dirty = true;
}

void StaticBatcher::Update() {
  for (const MeshRenderer* gone : RenderRegistry::TakeGoneRenderers()) {
    auto it = members_.find(gone);
    if (it == members_.end()) continue;
    if (it->second.signature.eligible) Leave(gone, it->second);
    members_.erase(it);
  }
  for (const MeshRenderer* r : RenderRegistry::All<MeshRenderer>()) {
    const Signature signature = SignatureOf(*r);
    auto it = members_.find(r);
    if (it == members_.end()) {
      if (!signature.eligible) continue;
      it = members_.emplace(r, Member{}).first;
    }
    Member& member = it->second;
    if (member.signature == signature) continue;
    if (member.signature.eligible) Leave(r, member);
    member.signature = signature;
    if (!signature.eligible) continue;
    const Vector3 center = r->WorldBounds().Center();
    member.key = Key{signature.material, signature.layer, Cell(center.x), Cell(center.z)};
    Group& group = groups_[member.key];
    group.members.insert(r);
    group.dirty = true;
  }
  for (auto it = groups_.begin(); it != groups_.end();) {
    if (it->second.members.empty()) {
      it = groups_.erase(it);
      continue;
    }
    if (it->second.dirty) Rebuild(it->second);
    ++it;
  }
}

void StaticBatcher::Rebuild(Group& group) {
  Batch& batch = group.batch;
  batch.mesh.positions.clear();
  batch.mesh.normals.clear();
  batch.mesh.uvs.clear();
  batch.mesh.colors.clear();
  batch.mesh.indices.clear();
  batch.bounds = Bounds{};
  for (const MeshRenderer* r : group.members) {
    batch.mesh.Append(*r->mesh, r->transform().LocalToWorld());
    batch.bounds.Encapsulate(r->WorldBounds());
    batch.material = r->SharedMaterial();
    batch.layer = r->object().Layer();
  }
  batch.mesh.Changed();
  group.dirty = false;
}

std::vector<const StaticBatcher::Batch*> StaticBatcher::Batches() const {
  std::vector<const Batch*> batches;
  batches.reserve(groups_.size());
  for (const auto& [key, group] : groups_) batches.push_back(&group.batch);
  return batches;
}

}  // namespace platform
