/*
 * Keeps a renderer registered from construction to destruction and tracks whether its material is
 * shared or its own, which decides if GetMaterial() must copy before handing it out for writing.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderRegistry.h"
#include "platform/scene/SceneObject.h"

namespace platform {

MeshRenderer::MeshRenderer() { RenderRegistry::Add(this); }

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> shown_mesh, std::shared_ptr<Material> material, bool static_geometry)
    : mesh(std::move(shown_mesh)), is_static(static_geometry), material_(std::move(material)) {
  RenderRegistry::Add(this);
}

MeshRenderer::~MeshRenderer() {
  RenderRegistry::Remove(this);
  RenderRegistry::RendererGone(this);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  // Dropping ownership makes the next GetMaterial() copy again, so writes cannot reach this shared
  // material.
  material_ = std::move(material);
  own_material_ = false;
}

Material& MeshRenderer::GetMaterial() {
  if (!own_material_) {
    material_ = material_ ? material_->Clone(material_->name + " (Instance)")
                          : std::make_shared<Material>("Default-Material (Instance)");
    own_material_ = true;
  }
  return *material_;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  // Null is not owned, so a later GetMaterial() creates a default instead of dereferencing
  // nothing.
  own_material_ = material_ != nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh) return Bounds{};
  // This boxes the turned local box, so it can be larger than the tightest fit around the
  // vertices.
  return mesh->LocalBounds().Transformed(transform().LocalToWorld());
}

}  // namespace platform
