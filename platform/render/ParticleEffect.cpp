/*
 * Simulates short-lived particles on the CPU and answers what size, colour, position and velocity
 * each has now. Enabling the component starts afresh with a burst; each update then ages and moves
 * the living particles, removes the expired ones and emits new ones at the set rate. Particles are
 * stored in world space or in the object's own space, depending on the settings, and simulation,
 * emission and the World methods must all agree on which, so switching it while particles are
 * alive would misread them.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderRegistry.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace platform {

namespace {

using Blend = Material::Blend;

// The game's effects, in the order of ParticlePreset. Forward is where they blow.
const ParticleSettings kPresets[] = {
    // drift smoke: thick grey puffs that linger, rise and spread
    {.rate = 40, .max_particles = 160, .lifetime = 1.6f, .speed = 1.2f, .speed_spread = 0.5f, .cone_angle = 60,
     .gravity = {0, 0.6f, 0}, .drag = 1.2f, .emitter_box = {0.3f, 0.1f, 0.3f}, .start_size = 0.6f, .end_size = 3.2f,
     .start_color = {0.86f, 0.86f, 0.86f, 0.55f}, .end_color = {0.92f, 0.92f, 0.92f, 0}},
    // dirt trail: brown dust kicked up behind the wheels, settling
    {.rate = 50, .max_particles = 150, .lifetime = 1.0f, .speed = 2.5f, .speed_spread = 0.5f, .cone_angle = 35,
     .gravity = {0, -3, 0}, .drag = 1.5f, .emitter_box = {0.4f, 0.1f, 0.3f}, .start_size = 0.5f, .end_size = 2.2f,
     .start_color = {0.55f, 0.42f, 0.28f, 0.7f}, .end_color = {0.62f, 0.5f, 0.36f, 0}},
    // sparks: a hot burst of streaks that fall
    {.rate = 60, .burst = 40, .max_particles = 120, .lifetime = 0.5f, .speed = 7, .speed_spread = 0.5f,
     .cone_angle = 70, .gravity = {0, -9.81f, 0}, .drag = 0.5f, .start_size = 0.07f, .end_size = 0.03f,
     .start_color = {1, 0.88f, 0.45f, 1}, .end_color = {1, 0.35f, 0.08f, 0}, .blend = Blend::additive,
     .stretch = true, .soft = false},
    // exhaust flame: a short orange tongue riding with the car
    {.rate = 90, .max_particles = 40, .lifetime = 0.15f, .speed = 3, .speed_spread = 0.2f, .cone_angle = 10,
     .start_size = 0.28f, .end_size = 0.1f, .start_color = {1, 0.62f, 0.2f, 0.9f}, .end_color = {1, 0.2f, 0.05f, 0},
     .blend = Blend::additive, .world_space = false},
    // nitro flame: a longer blue-violet jet
    {.rate = 140, .max_particles = 90, .lifetime = 0.25f, .speed = 6, .speed_spread = 0.2f, .cone_angle = 8,
     .start_size = 0.38f, .end_size = 0.12f, .start_color = {0.45f, 0.65f, 1, 0.95f},
     .end_color = {0.8f, 0.3f, 1, 0}, .blend = Blend::additive, .world_space = false},
    // rain: streaks falling through a wide box above the object
    {.rate = 700, .max_particles = 1500, .lifetime = 1.2f, .speed = 0, .speed_spread = 0, .cone_angle = 0,
     .velocity = {0, -12, 0}, .emitter_offset = {0, 12, 0}, .emitter_box = {40, 2, 40}, .start_size = 0.03f,
     .end_size = 0.03f, .start_color = {0.72f, 0.76f, 0.86f, 0.45f}, .end_color = {0.72f, 0.76f, 0.86f, 0.35f},
     .stretch = true, .soft = false},
};

// Each effect takes the next seed, so effects started together do not throw identical particles.
unsigned g_next_seed = 1;

Color Mix(Color a, Color b, float t) {
  return Color{math::Lerp(a.r, b.r, t), math::Lerp(a.g, b.g, t), math::Lerp(a.b, b.b, t), math::Lerp(a.a, b.a, t)};
}

}  // namespace

// Delegates to the settings constructor, so registration happens once.
ParticleEffect::ParticleEffect(ParticlePreset preset) : ParticleEffect(Preset(preset)) {}

ParticleEffect::ParticleEffect(const ParticleSettings& effect_settings) : settings(effect_settings), rng_(g_next_seed++) {
  RenderRegistry::Add(this);
}

ParticleEffect::~ParticleEffect() { RenderRegistry::Remove(this); }

// The enum's number is the index into the table, so a new preset needs its entry at the matching
// position. The caller gets a copy and can adjust it without touching the table.
ParticleSettings ParticleEffect::Preset(ParticlePreset preset) { return kPresets[static_cast<int>(preset)]; }

float ParticleEffect::SizeOf(const Particle& p) const {
  // Blends linearly over the particle's own lifetime: from 0.6 to 3.2, a particle halfway through
  // its life measures 1.9.
  return math::Lerp(settings.start_size, settings.end_size, math::Clamp01(p.age / p.lifetime));
}

Color ParticleEffect::ColorOf(const Particle& p) const {
  return Mix(settings.start_color, settings.end_color, math::Clamp01(p.age / p.lifetime));
}

Vector3 ParticleEffect::WorldPosition(const Particle& p) const {
  // Particles in the object's space follow it as it moves; those in world space stay where they
  // were left.
  return settings.world_space ? p.position : transform().TransformPoint(p.position);
}

Vector3 ParticleEffect::WorldVelocity(const Particle& p) const {
  return settings.world_space ? p.velocity : transform().TransformDirection(p.velocity);
}

void ParticleEffect::OnEnable() {
  particles_.clear();
  // Clears the fraction left from an earlier run, so each start begins alike.
  pending_ = 0;
  Emit(settings.burst);
}

void ParticleEffect::OnDisable() { particles_.clear(); }

void ParticleEffect::OnUpdate() {
  const float dt = Time::DeltaTime();
  // No time has passed, so nothing moves or is emitted.
  if (dt <= 0) return;
  // Simulating first frees the places of expired particles before the limit is applied, and leaves
  // new ones at their starting point for this frame.
  Simulate(dt);
  pending_ += settings.rate * dt;
  const int whole = static_cast<int>(pending_);
  // The fraction carries over, so low rates keep their average. At rate 40 and steps of 0.016 s
  // each update adds 0.64: the first emits none, the second reaches 1.28, emits one and keeps
  // 0.28.
  pending_ -= whole;
  Emit(whole);
}

void ParticleEffect::Simulate(float dt) {
  // Gravity is given in world axes, so for particles kept in the object's space it is turned into
  // that space; otherwise it would tilt with the object.
  const Vector3 gravity = settings.world_space ? settings.gravity : transform().InverseTransformDirection(settings.gravity);
  // The floor of 0 matters on long steps: drag 1.2 over a full second would give -0.2 and send
  // particles backwards.
  const float keep = std::max(0.0f, 1 - settings.drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

// Directions are spread evenly over the cone's cap, positions evenly over the box.
void ParticleEffect::Emit(int count) {
  // Particles over the limit are dropped, not saved for later. If the limit was lowered below the
  // number alive, the count turns negative and the loop does not run.
  count = std::min(count, settings.max_particles - static_cast<int>(particles_.size()));
  std::uniform_real_distribution<float> unit(0, 1);
  const Transform& t = transform();
  for (int i = 0; i < count; ++i) {
    // The cone angle is measured from the forward axis to the edge. The square root offsets the
    // way area grows with tilt: with a 60 degree cone, a draw of 0.25 gives 30 degrees, so a
    // quarter of the directions fall in the inner half instead of half of them.
    const float tilt = settings.cone_angle * math::kDegToRad * std::sqrt(unit(rng_));
    const float turn = 2 * math::kPi * unit(rng_);
    const Vector3 direction(std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt));
    // The last factor runs from -1 to 1, so speed 1.2 with spread 0.5 gives 0.6 to 1.8.
    const float speed = settings.speed * (1 + settings.speed_spread * (2 * unit(rng_) - 1));
    const Vector3 jitter(unit(rng_) - 0.5f, unit(rng_) - 0.5f, unit(rng_) - 0.5f);
    // The jitter spans -0.5 to 0.5, which makes the box setting a full width: 40 reaches 20 to
    // either side.
    const Vector3 local_start = settings.emitter_offset + jitter * settings.emitter_box;
    Particle p;
    // Varies the lifetime by a fifth either way, 1.28 to 1.92 s for a setting of 1.6, so a burst
    // does not vanish all at once.
    p.lifetime = settings.lifetime * (0.8f + 0.4f * unit(rng_));
    if (settings.world_space) {
      p.position = t.Position() + t.Rotation() * local_start;
      // The extra velocity is in world axes and is added after the rotation, so it keeps its
      // direction however the object is turned.
      p.velocity = t.Rotation() * direction * speed + settings.velocity;
    } else {
      p.position = local_start;
      p.velocity = direction * speed + t.InverseTransformDirection(settings.velocity);
    }
    particles_.push_back(p);
  }
}

}  // namespace platform
