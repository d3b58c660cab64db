// What the minimap's plan plate shows straight below the map camera at a ground point:
// the point taken into the plate's frame, its texture coordinates read off the plate's
// mesh, and the material's picture sampled as the world pass samples it (v runs up the
// picture, whose rows are stored from the top).
#pragma once

#include <cmath>
#include <optional>

#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureImage.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace mundo {

// Nothing when the plate has no picture with pixels or the point is off the plate.
inline std::optional<platform::Color> ColorEnPlaca(const platform::SceneObject& placa, platform::Vector3 punto) {
  const auto* renderer = placa.GetComponent<platform::MeshRenderer>();
  if (!renderer || !renderer->mesh || !renderer->SharedMaterial()) return std::nullopt;
  const auto imagen = platform::TextureImage::Find(renderer->SharedMaterial()->GetTexture());
  if (!imagen) return std::nullopt;
  const platform::Mesh& malla = *renderer->mesh;
  size_t menor = 0, mayor = 0;  // the plate's corners nearest -x -z and +x +z
  for (size_t i = 0; i < malla.positions.size(); ++i) {
    const platform::Vector3 p = malla.positions[i];
    if (p.x + p.z < malla.positions[menor].x + malla.positions[menor].z) menor = i;
    if (p.x + p.z > malla.positions[mayor].x + malla.positions[mayor].z) mayor = i;
  }
  const platform::Vector3 local = placa.transform().InverseTransformPoint(punto);
  const platform::Vector3 a = malla.positions[menor], b = malla.positions[mayor];
  const platform::Vector2 t((local.x - a.x) / (b.x - a.x), (local.z - a.z) / (b.z - a.z));
  const platform::Vector2 uv = malla.uvs[menor] + (malla.uvs[mayor] - malla.uvs[menor]) * t;
  if (uv.x < 0 || uv.x >= 1 || uv.y < 0 || uv.y >= 1) return std::nullopt;
  const int x = static_cast<int>(std::floor(uv.x * static_cast<float>(imagen->width)));
  const int y = static_cast<int>(std::floor((1 - uv.y) * static_cast<float>(imagen->height)));
  return imagen->GetPixel(x, y);
}

// Two colours equal but for the picture's 8-bit rounding.
inline bool MismoColor(platform::Color a, platform::Color b) {
  return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f;
}

}  // namespace mundo
