// Shows a mesh with a material at its object's pose, while the component is enabled and
// its object active in the hierarchy.
//
// Shared and own materials: SharedMaterial() is the material as assigned, possibly
// shared with other renderers. GetMaterial() is for writing: the first call gives this
// renderer a copy of its own named "<name> (Instance)" (later calls return the same
// copy), so changing it leaves the shared material and the other renderers alone.
// SetMaterial() makes the given material this renderer's own: GetMaterial() then
// returns it without copying.
//
// Static renderers (is_static) promise not to move: the renderer merges them per
// material into a few large batches, which is what lets a whole city draw at frame rate.
// Moving one still works but rebuilds its batch.
#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace platform {

class MeshRenderer : public Component {
 public:
  MeshRenderer();
  MeshRenderer(std::shared_ptr<Mesh> shown_mesh, std::shared_ptr<Material> material, bool static_geometry = false);
  ~MeshRenderer() override;

  std::shared_ptr<Mesh> mesh;
  bool is_static = false;

  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material (see above); a renderer without one gets a white copy.
  Material& GetMaterial();
  void SetMaterial(std::shared_ptr<Material> material);
  // Whether the material is this renderer's own (after GetMaterial or SetMaterial).
  bool HasOwnMaterial() const { return own_material_; }

  // The mesh's box in world space; empty without a mesh.
  Bounds WorldBounds() const;

 private:
  std::shared_ptr<Material> material_;
  bool own_material_ = false;
};

}  // namespace platform
