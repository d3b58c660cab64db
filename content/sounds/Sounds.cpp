/*
 * Turns sound recipes into clips and registers them under their paths. SynthesiseSounds makes the
 * engine loops first, then runs the rows of the recipe table and scales each result to its row's
 * peak. RegisterSounds passes the clips on to the resources and lets the loop flags go, so code
 * that needs those must call SynthesiseSounds itself.
 */
#include "content/sounds/Sounds.h"

#include <functional>

#include "content/sounds/EffectSounds.h"
#include "content/sounds/EngineSounds.h"
#include "content/sounds/MusicSounds.h"
#include "platform/scene/Resources.h"

namespace {

struct SoundRecipe {
  const char* path;
  std::function<synth::Buffer()> make;
  double peak;  // of full scale; steady tones (skid, siren) sit lower, being loud for their peak
  bool loop;
};

// clang-format off
const SoundRecipe kRecipes[] = {
  {sonidos::kGravilla,    GravelLoop,                        0.8, true},
  {sonidos::kFrenada,     SkidLoop,                          0.5, true},
  {sonidos::kImpacto,     ImpactHit,                         0.5, false},
  {sonidos::kNitro,       NitroBurst,                        0.8, false},
  {sonidos::kPulsacion,   ButtonClick,                       0.8, false},
  {sonidos::kEfectoHUD,   HudChime,                          0.7, false},
  {sonidos::kCajero,      CashRegister,                      0.7, false},
  {sonidos::kSirena,      SirenLoop,                         0.35, true},
  {sonidos::kSirenaPolicia, TwoToneSirenLoop,                0.35, true},
  {sonidos::kMusicaFondo, MenuMusicLoop,                     0.8, true},
  {sonidos::kAmbiental0,  [] { return AmbientLoop(false); }, 0.6, true},
  {sonidos::kAmbiental1,  [] { return AmbientLoop(true); },  0.6, true},
};
// clang-format on

}  // namespace

std::vector<MadeClip> SynthesiseSounds() {
  std::vector<MadeClip> made;
  // EngineLoop has already scaled these to 0.85 of full scale, so they take no peak from the
  // table.
  for (const EngineVoice& voice : EngineVoices()) made.push_back({voice.path, EngineLoop(voice), true});
  for (const SoundRecipe& recipe : kRecipes) {
    made.push_back({recipe.path, synth::ToClip(recipe.make(), recipe.peak, recipe.path), recipe.loop});
  }
  return made;
}

void RegisterSounds() {
  // The menu music stands for the whole set: one pass registers all the clips, so finding this one
  // spares a second synthesis.
  if (platform::Resources::Get<platform::AudioClip>(sonidos::kMusicaFondo)) return;
  for (MadeClip& made : SynthesiseSounds()) platform::Resources::Register<platform::AudioClip>(made.path, made.clip);
}
