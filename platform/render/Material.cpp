/*
 * Stores named colours and texture slots that are searched in order by name. Setters replace an
 * existing entry or add one, so a name occurs once in each list; getters never add and fall back
 * to defaults: white, an empty texture, offset 0 and scale 1.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace platform {

Material::Material(std::string material_name, Color color) : name(std::move(material_name)) {
  // The main colour exists from the start, so HasColor(kColor) holds for a new material.
  SetColor(kColor, color);
}

Color Material::GetColor(const std::string& property) const {
  for (const ColorProperty& c : colors_) {
    if (c.name == property) return c.value;
  }
  return Color{1, 1, 1, 1};
}

void Material::SetColor(const std::string& property, Color color) {
  for (ColorProperty& c : colors_) {
    if (c.name == property) {
      c.value = color;
      return;
    }
  }
  colors_.push_back({property, color});
}

bool Material::HasColor(const std::string& property) const {
  return std::any_of(colors_.begin(), colors_.end(), [&](const ColorProperty& c) { return c.name == property; });
}

Texture Material::GetTexture(const std::string& property) const {
  const TextureProperty* t = FindTexture(property);
  return t ? t->texture : Texture{};
}

// Touches only the texture, so an offset or scale set earlier survives a change of picture.
void Material::SetTexture(const std::string& property, const Texture& texture) {
  TextureSlot(property).texture = texture;
}

Vector2 Material::GetTextureOffset(const std::string& property) const {
  const TextureProperty* t = FindTexture(property);
  return t ? t->offset : Vector2(0);
}

// May come before SetTexture: the new slot then holds an empty texture until one is set.
void Material::SetTextureOffset(const std::string& property, Vector2 offset) { TextureSlot(property).offset = offset; }

Vector2 Material::GetTextureScale(const std::string& property) const {
  const TextureProperty* t = FindTexture(property);
  return t ? t->scale : Vector2(1);
}

void Material::SetTextureScale(const std::string& property, Vector2 scale) { TextureSlot(property).scale = scale; }

// The clone is a separate object, so setting its colours or texture slots leaves this material
// unchanged.
std::shared_ptr<Material> Material::Clone(std::string clone_name) const {
  auto copy = std::make_shared<Material>(*this);
  copy->name = std::move(clone_name);
  return copy;
}

Material::TextureProperty* Material::FindTexture(const std::string& property) {
  for (TextureProperty& t : textures_) {
    if (t.name == property) return &t;
  }
  return nullptr;
}

const Material::TextureProperty* Material::FindTexture(const std::string& property) const {
  // The search itself modifies nothing, and the result becomes const again on return.
  return const_cast<Material*>(this)->FindTexture(property);
}

// Finds or creates the slot. The setters write through the reference at once, since adding another
// slot may move the entries.
Material::TextureProperty& Material::TextureSlot(const std::string& property) {
  if (TextureProperty* t = FindTexture(property)) return *t;
  textures_.push_back({property, Texture{}, Vector2(0), Vector2(1)});
  return textures_.back();
}

}  // namespace platform
