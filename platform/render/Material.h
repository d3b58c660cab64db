// A material asset: how a surface looks. Named properties as the game addresses them:
// colours ("_Color", the surface tint, white by default), textures ("_MainTex", the
// surface picture) and, per texture, an offset and a scale of its coordinates. Materials
// are shared: every renderer that holds one shows its changes (MeshRenderer explains
// how a renderer gets a copy of its own).
//
// Drawn colour = main texture × "_Color" × vertex colour; lit surfaces then take the
// scene's light, ambient light and fog.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/overlay/Texture.h"

namespace platform {

class Material {
 public:
  enum class Shading { lit, unlit };
  enum class Blend { opaque, alpha, additive };

  static constexpr const char* kColor = "_Color";
  static constexpr const char* kMainTex = "_MainTex";

  explicit Material(std::string material_name = "Material", Color color = Color{1, 1, 1, 1});

  std::string name;
  Shading shading = Shading::lit;
  Blend blend = Blend::opaque;
  bool double_sided = false;

  // A property never set reads as white (colours), no picture (textures), offset 0 and
  // scale 1.
  Color GetColor(const std::string& property = kColor) const;
  void SetColor(const std::string& property, Color color);
  void SetColor(Color color) { SetColor(kColor, color); }
  bool HasColor(const std::string& property) const;

  Texture GetTexture(const std::string& property = kMainTex) const;
  void SetTexture(const std::string& property, const Texture& texture);
  void SetMainTexture(const Texture& texture) { SetTexture(kMainTex, texture); }

  Vector2 GetTextureOffset(const std::string& property = kMainTex) const;
  void SetTextureOffset(const std::string& property, Vector2 offset);
  Vector2 GetTextureScale(const std::string& property = kMainTex) const;
  void SetTextureScale(const std::string& property, Vector2 scale);

  // A copy with every property, under another name.
  std::shared_ptr<Material> Clone(std::string clone_name) const;

 private:
  struct ColorProperty {
    std::string name;
    Color value;
  };
  struct TextureProperty {
    std::string name;
    Texture texture;
    Vector2 offset{0};
    Vector2 scale{1};
  };

  TextureProperty* FindTexture(const std::string& property);
  const TextureProperty* FindTexture(const std::string& property) const;
  TextureProperty& TextureSlot(const std::string& property);

  std::vector<ColorProperty> colors_;
  std::vector<TextureProperty> textures_;
};

}  // namespace platform
