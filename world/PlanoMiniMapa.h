// The minimap's base picture of a world, drawn from its road network: light roads as wide
// as their asphalt (dirt tracks sandy) on the dark blocks they enclose, a rim round the
// built-up ground and a darker ground beyond, north (+z) up; between the roads, the patches
// a world knows of itself (buildings, grass, dirt yards, water). Shown on a flat plate hung over the world on a layer
// only the minimap camera draws, so the heading-up map turns over the plan as it turns
// over the streets.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/math/Math.h"
#include "platform/overlay/Texture.h"

namespace platform {
class Material;
class Scene;
class SceneObject;
class Transform;
}  // namespace platform

class RedViaria;

class PlanoMiniMapa {
 public:
  // The ground a plan covers: world x, and world z as the vectors' y.
  struct Limites {
    platform::Vector2 min{0};
    platform::Vector2 max{0};
    platform::Vector2 Tamano() const { return max - min; }
  };

  static constexpr int kLadoMayor = 1024;  // pixels along the longer side
  // Over every roof, under the minimap's own markers.
  static constexpr float kAlturaPlaca = 140;

  static constexpr platform::Color kSuelo{0.08f, 0.1f, 0.09f, 1};
  static constexpr platform::Color kManzana{0.2f, 0.23f, 0.22f, 1};
  static constexpr platform::Color kAsfalto{0.86f, 0.87f, 0.84f, 1};
  static constexpr platform::Color kTierra{0.78f, 0.66f, 0.45f, 1};
  static constexpr platform::Color kBorde{0.55f, 0.6f, 0.62f, 1};
  static constexpr platform::Color kEdificio{0.38f, 0.40f, 0.40f, 1};
  static constexpr platform::Color kHierba{0.17f, 0.30f, 0.16f, 1};
  static constexpr platform::Color kExplanada{0.40f, 0.34f, 0.24f, 1};  // a dirt yard
  static constexpr platform::Color kAgua{0.13f, 0.30f, 0.48f, 1};

  // A rectangle of ground in one colour, painted over the blocks and under the roads.
  struct Mancha {
    Limites zona;
    platform::Color color;
  };

  // The network's extent, roads' width included, grown by `margen` metres on every side.
  static Limites Abarcar(const RedViaria& red, float margen);
  // The picture's size in pixels: kLadoMayor along the longer side, square pixels.
  static platform::Vector2 Pixeles(const Limites& limites);
  // Where a ground point falls in the picture: pixels from the top-left corner (+z is up).
  static platform::Vector2 Pixel(const Limites& limites, platform::Vector3 punto);

  // Draws the plan, patches in order, and registers it under `ruta`.
  static platform::Texture Dibujar(const RedViaria& red, const Limites& limites, std::span<const Mancha> manchas,
                                   const std::string& ruta);
  // A world's whole minimap in one call: draws and registers the plan of `red` under `ruta`,
  // and hangs under `raiz` (so it shows and hides with its world) a plate on layer `capa`
  // spanning `limites`, painted with `material` (the map's base material, whose picture the
  // challenge environment chooses). Returns the picture, for the scenario's texture.
  static platform::Texture Colocar(platform::Scene& scene, platform::Transform& raiz, const RedViaria& red,
                                   const Limites& limites, std::span<const Mancha> manchas, const std::string& ruta,
                                   std::shared_ptr<platform::Material> material, int capa);
};
