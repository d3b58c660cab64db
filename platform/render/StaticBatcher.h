// Engine side: merges the static mesh renderers that share a material and a layer into
// one mesh per region of the ground, so a city of thousands of boxes costs a few dozen
// draws (and regions out of view are skipped whole). A renderer bigger than a region (a
// whole runway's lane marks, a city's ring of walls) is cut up: each of its triangles goes
// to the region its centre lies in, so the far reaches of it can be skipped too. A batch is
// rebuilt when one of its members moves, changes mesh or material, is switched off or goes.
// Once drawn, a batch lives on the GPU only.
#pragma once

#include <compare>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace platform {

class MeshRenderer;

class StaticBatcher {
 public:
  struct Batch {
    std::shared_ptr<Material> material;
    int layer = 0;
    Mesh mesh{"Static batch"};
    Bounds bounds;
    // The largest member's bounding diagonal, metres: a batch of small things can be
    // skipped once that is too small on screen to make out.
    float detail_size = 0;
  };

  // Brings the batches up to date with the scene's static renderers.
  void Update();
  // The batches with something to draw.
  std::vector<Batch*> Batches();
  // Once a batch is on the GPU its arrays are not read again: a rebuild starts from its
  // members. This lets them go (the mesh keeps its version, so the GPU copy stays current).
  static void Release(Batch& batch);

 private:
  struct Key {
    const Material* material;
    int layer;
    int cell_x, cell_z;
    auto operator<=>(const Key&) const = default;
  };
  struct Signature {
    const Mesh* mesh = nullptr;
    uint64_t mesh_version = 0;
    const Material* material = nullptr;
    uint64_t transform_version = 0;
    int layer = 0;
    bool eligible = false;
    bool operator==(const Signature&) const = default;
  };
  struct Member {
    Signature signature;
    std::vector<Key> keys;  // one region, or every region a big renderer spans
  };
  struct Group {
    std::unordered_set<const MeshRenderer*> members;
    Batch batch;
    bool dirty = true;
  };

  static Signature SignatureOf(const MeshRenderer& renderer);
  static std::vector<Key> KeysOf(const MeshRenderer& renderer, const Signature& signature);
  void Leave(const MeshRenderer* renderer, const Member& member);
  void RebuildDirty();
  // The member's triangles, in world space, each into the dirty group of its region.
  void Scatter(const MeshRenderer& renderer, const Member& member);

  std::unordered_map<const MeshRenderer*, Member> members_;
  std::map<Key, Group> groups_;
};

}  // namespace platform
