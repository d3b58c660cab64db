// The scene-wide look: ambient light, fog and the sky. A scene sets what it needs when it
// is built or before its first frame; Reset() puts the defaults back (scene builders
// call it first so that one scene's fog does not leak into the next).
//
// Fog: linear fades from start to end distance; exponential keeps exp(-density × d) of a
// surface's colour at distance d, squared exponential exp(-(density × d)²).
//
// Sky: drawn behind everything for cameras that clear to the skybox: a vertical gradient
// from the sky material's "_GroundColor" below the horizon through "_HorizonColor" to
// "_SkyColor" overhead (the default colours stand in for any missing property, and for
// the whole sky when there is no sky material).
#pragma once

#include <memory>

#include "platform/math/Math.h"
#include "platform/render/Material.h"

namespace platform {

enum class FogMode { linear, exponential, exponential_squared };

struct RenderSettings {
  static constexpr Color kDefaultSky{0.38f, 0.58f, 0.86f, 1};
  static constexpr Color kDefaultHorizon{0.78f, 0.86f, 0.94f, 1};
  static constexpr Color kDefaultGround{0.42f, 0.42f, 0.40f, 1};

  Color ambient_light{0.35f, 0.37f, 0.42f, 1};
  bool fog = false;
  FogMode fog_mode = FogMode::exponential;
  Color fog_color{0.75f, 0.8f, 0.85f, 1};
  float fog_density = 0.01f;
  float fog_start_distance = 0;
  float fog_end_distance = 300;
  std::shared_ptr<Material> skybox;

  static RenderSettings& Current();
  static void Reset();

  // The gradient's three colours (see above).
  Color SkyColor() const;
  Color HorizonColor() const;
  Color GroundColor() const;
};

}  // namespace platform
