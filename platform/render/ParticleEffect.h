// An effect object: simple particles drawn as camera-facing sprites. It emits while the
// component is enabled and its object active, which is how the game switches drift
// smoke, dirt trails, sparks, flames and rain on and off (by activating the object);
// switching it off clears its particles. Particles leave along the object's forward axis
// within a cone, age by the scaled game time (a paused game freezes them) and fade and
// grow from their start to their end colour and size.
//
// Randomness comes from the effect's own generator, so effects never shift the game's
// seeded random draws.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace platform {

enum class ParticlePreset { drift_smoke, dirt_trail, sparks, exhaust_flame, nitro_flame, rain };

struct ParticleSettings {
  float rate = 20;          // particles a second
  int burst = 0;            // particles at once when switched on
  int max_particles = 200;
  float lifetime = 1;       // seconds
  float speed = 1;          // m/s along the emission direction
  float speed_spread = 0.3f;  // fraction of the speed, either way
  float cone_angle = 15;    // degrees around the forward axis
  Vector3 velocity{0};      // m/s, world, added to every particle as it leaves
  Vector3 gravity{0};       // m/s², world
  float drag = 0;           // per second
  Vector3 emitter_offset{0};  // centre of the emitter from the object (object axes)
  Vector3 emitter_box{0};     // particles start anywhere in this box around that centre (object axes)
  float start_size = 0.5f;  // metres
  float end_size = 1;
  Color start_color{1, 1, 1, 1};
  Color end_color{1, 1, 1, 0};
  Material::Blend blend = Material::Blend::alpha;
  bool stretch = false;      // drawn as streaks along their velocity (rain, sparks)
  bool world_space = true;   // false: particles ride with the object (flames)
  bool soft = true;          // round soft sprites (false: hard-edged)
};

class ParticleEffect : public Component {
 public:
  struct Particle {
    Vector3 position;  // world, or the object's space when not world_space
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
  };

  explicit ParticleEffect(ParticlePreset preset);
  explicit ParticleEffect(const ParticleSettings& effect_settings);
  ~ParticleEffect() override;

  ParticleSettings settings;

  static ParticleSettings Preset(ParticlePreset preset);

  const std::vector<Particle>& Particles() const { return particles_; }
  // A particle's size and colour at its age.
  float SizeOf(const Particle& p) const;
  Color ColorOf(const Particle& p) const;
  Vector3 WorldPosition(const Particle& p) const;
  Vector3 WorldVelocity(const Particle& p) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void Emit(int count);
  void Simulate(float dt);

  std::vector<Particle> particles_;
  double pending_ = 0;  // fractional particles carried to the next frame
  std::minstd_rand rng_;
};

}  // namespace platform
