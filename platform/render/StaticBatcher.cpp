/*
 * Merges static mesh renderers that share a material and layer into one world-space mesh per
 * square region of the ground, to cut the number of draws. Update compares a small signature of
 * each registered renderer with the one it stored, moves changed renderers between groups and
 * marks those groups dirty. RebuildDirty then refills just the dirty groups from their members'
 * own meshes. Batches lists the results, and Release can drop a batch's vertex data because a
 * rebuild does not read the old contents.
 */
#include "platform/render/StaticBatcher.h"

#include <algorithm>
#include <cmath>

#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

// Metres on a side of a batch's region: big enough for few draws, small enough to cull.
constexpr float kCellSize = 120;

// floor, not a plain cast, keeps the regions equal around zero: -10 falls in cell -1 and 10 in
// cell 0, where truncation would put both in 0. 250 falls in cell 2.
int Cell(float v) { return static_cast<int>(std::floor(v / kCellSize)); }

// Copies triangles of a world-space mesh into a batch, each vertex once per batch.
class TriangleCopy {
 public:
  TriangleCopy(const Mesh& from, Mesh& to) : from_(from), to_(to), index_(from.positions.size(), kNone) {
    if (!from.uvs.empty()) to.uvs.resize(to.positions.size(), Vector2(0));
    if (!from.colors.empty()) to.colors.resize(to.positions.size(), Color{1, 1, 1, 1});
  }
  void Add(const uint32_t* corners) {
    for (int k = 0; k < 3; ++k) to_.indices.push_back(Vertex(corners[k]));
  }

 private:
  static constexpr uint32_t kNone = ~0u;

  uint32_t Vertex(uint32_t i) {
    if (index_[i] != kNone) return index_[i];
    // Taken before the push, so it is the position the new vertex is about to get.
    index_[i] = static_cast<uint32_t>(to_.positions.size());
    to_.positions.push_back(from_.positions[i]);
    to_.normals.push_back(from_.normals[i]);
    if (!to_.uvs.empty()) to_.uvs.push_back(from_.uvs.empty() ? Vector2(0) : from_.uvs[i]);
    if (!to_.colors.empty()) to_.colors.push_back(from_.colors.empty() ? Color{1, 1, 1, 1} : from_.colors[i]);
    return index_[i];
  }

  const Mesh& from_;
  Mesh& to_;
  std::vector<uint32_t> index_;
};

}  // namespace

// Pointers catch a mesh or material being replaced, the version numbers catch a mesh or transform
// changing in place. An ineligible renderer returns early with the other fields at their defaults,
// so its signature stays the same from frame to frame.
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

// A renderer no wider than a region in x and z goes whole into the region of its centre, even if
// it overhangs. A larger one gets a key for each region its box touches: x from -10 to 250 covers
// cells -1 to 2. Height plays no part.
std::vector<StaticBatcher::Key> StaticBatcher::KeysOf(const MeshRenderer& r, const Signature& s) {
  const Bounds bounds = r.WorldBounds();
  const Vector3 center = bounds.Center();
  const Vector3 size = bounds.Size();
  if (std::max(size.x, size.z) <= kCellSize) return {Key{s.material, s.layer, Cell(center.x), Cell(center.z)}};
  std::vector<Key> keys;
  for (int x = Cell(bounds.min.x); x <= Cell(bounds.max.x); ++x) {
    for (int z = Cell(bounds.min.z); z <= Cell(bounds.max.z); ++z) keys.push_back(Key{s.material, s.layer, x, z});
  }
  return keys;
}

// The renderer may already be destroyed, so its pointer is used here as a lookup key and not
// dereferenced. Groups left empty stay until RebuildDirty erases them.
void StaticBatcher::Leave(const MeshRenderer* renderer, const Member& member) {
  for (const Key& key : member.keys) {
    auto it = groups_.find(key);
    if (it == groups_.end()) continue;
    it->second.members.erase(renderer);
    it->second.dirty = true;
  }
}

void StaticBatcher::Update() {
  // Departures come first: a new renderer may have been given the address of a destroyed one and
  // would otherwise be taken for it.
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
    // Leave needs the old keys, so it has to run before they are cleared and worked out again.
    if (member.signature.eligible) Leave(r, member);
    member.signature = signature;
    member.keys.clear();
    // A renderer that stops being eligible keeps its entry, without keys, and joins groups again
    // if it becomes eligible later.
    if (!signature.eligible) continue;
    member.keys = KeysOf(*r, signature);
    for (const Key& key : member.keys) {
      Group& group = groups_[key];
      group.members.insert(r);
      group.dirty = true;
    }
  }
  RebuildDirty();
}

// A member spanning several regions is turned into world space once and scattered over
// all of its dirty groups together.
void StaticBatcher::RebuildDirty() {
  std::unordered_set<const MeshRenderer*> touched;
  for (auto it = groups_.begin(); it != groups_.end();) {
    Group& group = it->second;
    if (group.members.empty()) {
      it = groups_.erase(it);
      continue;
    }
    if (group.dirty) {
      Batch& batch = group.batch;
      batch.mesh.positions.clear();
      batch.mesh.normals.clear();
      batch.mesh.uvs.clear();
      batch.mesh.colors.clear();
      batch.mesh.indices.clear();
      batch.detail_size = 0;
      touched.insert(group.members.begin(), group.members.end());
    }
    ++it;
  }
  for (const MeshRenderer* r : touched) {
    const Member& member = members_.at(r);
    if (member.keys.size() > 1) {
      Scatter(*r, member);
      continue;
    }
    // A renderer with one key was collected through that very group, so the group is known to be
    // dirty and its mesh already cleared.
    Group& group = groups_.at(member.keys.front());
    group.batch.mesh.Append(*r->mesh, r->transform().LocalToWorld());
    group.batch.detail_size = std::max(group.batch.detail_size, glm::length(r->WorldBounds().Size()));
  }
  for (auto& [key, group] : groups_) {
    if (!group.dirty) continue;
    Batch& batch = group.batch;
    // Members of a group share its key, so whichever comes first gives the right material and
    // layer. Empty groups were erased above, so there is one.
    const MeshRenderer* any = *group.members.begin();
    batch.material = any->SharedMaterial();
    batch.layer = any->object().Layer();
    batch.mesh.Changed();
    batch.bounds = batch.mesh.LocalBounds();
    group.dirty = false;
  }
}

void StaticBatcher::Scatter(const MeshRenderer& r, const Member& member) {
  Mesh world;
  world.Append(*r.mesh, r.transform().LocalToWorld());
  const float size = glm::length(r.WorldBounds().Size());
  std::map<Key, TriangleCopy> copies;
  for (const Key& key : member.keys) {
    Group& group = groups_.at(key);
    // Clean groups still hold this renderer's triangles; adding them again would draw them twice.
    if (!group.dirty) continue;
    copies.try_emplace(key, world, group.batch.mesh);
    group.batch.detail_size = std::max(group.batch.detail_size, size);
  }
  Key key = member.keys.front();
  for (size_t t = 0; t + 2 < world.indices.size(); t += 3) {
    const uint32_t* corners = &world.indices[t];
    // The centre decides, so a triangle lands whole in one region: corners at x 100, 130 and 160
    // average 130, which is cell 1, although one corner lies in cell 0.
    const Vector3 center = (world.positions[corners[0]] + world.positions[corners[1]] + world.positions[corners[2]]) / 3.0f;
    key.cell_x = Cell(center.x);
    key.cell_z = Cell(center.z);
    auto it = copies.find(key);
    if (it != copies.end()) it->second.Add(corners);
  }
}

std::vector<StaticBatcher::Batch*> StaticBatcher::Batches() {
  std::vector<Batch*> batches;
  batches.reserve(groups_.size());
  for (auto& [key, group] : groups_) {
    // A large renderer's box can touch a region where none of its triangles is centred, which
    // leaves a group with nothing to draw. The pointers lead into groups_, so fetch them again
    // after an Update, which may erase groups.
    if (!group.batch.bounds.Empty()) batches.push_back(&group.batch);
  }
  return batches;
}

// Swapping with empty vectors gives the memory back, where clear() would keep the capacity. The
// batch's bounds, material and layer are stored apart from the mesh and stay usable.
void StaticBatcher::Release(Batch& batch) {
  Mesh& mesh = batch.mesh;
  std::vector<Vector3>().swap(mesh.positions);
  std::vector<Vector3>().swap(mesh.normals);
  std::vector<Vector2>().swap(mesh.uvs);
  std::vector<Color>().swap(mesh.colors);
  std::vector<uint32_t>().swap(mesh.indices);
}

}  // namespace platform
