/*
 * Stores scene builders by name in one shared registry and hands loading, the active scene's name
 * and load listeners on to the current Engine. Registering builds nothing: a builder runs when a
 * caller invokes what Find returned, or when BuildEveryScene walks its separate map.
 */
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <map>

#include "platform/scene/Engine.h"

namespace platform {

namespace {

struct Registry {
  std::map<std::string, Scenes::Builder> builders;
  std::map<std::string, Scenes::Builder> every_scene;
  std::string first;
};

// Constructed on the first call, so registration also works from static initialisers in other
// source files.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void Scenes::Register(const std::string& name, Builder build) {
  TheRegistry().builders[name] = std::move(build);
}

// The pointer leads into the map: registering other names leaves it valid, while registering this
// name again replaces the builder behind it.
const Scenes::Builder* Scenes::Find(const std::string& name) {
  auto& builders = TheRegistry().builders;
  auto it = builders.find(name);
  return it == builders.end() ? nullptr : &it->second;
}

std::vector<std::string> Scenes::Names() {
  std::vector<std::string> names;
  for (const auto& [name, build] : TheRegistry().builders) names.push_back(name);
  return names;
}

void Scenes::SetFirst(const std::string& name) { TheRegistry().first = name; }
const std::string& Scenes::First() { return TheRegistry().first; }

void Scenes::RegisterForEveryScene(const std::string& name, Builder build) {
  auto& every_scene = TheRegistry().every_scene;
  // Calling an empty std::function throws, so an empty builder is erased rather than kept for
  // BuildEveryScene to call.
  if (build) {
    every_scene[name] = std::move(build);
  } else {
    every_scene.erase(name);
  }
}

void Scenes::BuildEveryScene(Scene& scene) {
  for (const auto& [name, build] : TheRegistry().every_scene) build(scene);
}

void Scenes::Load(const std::string& name) { Engine::Current().RequestLoad(name); }

const std::string& Scenes::Active() { return Engine::Current().scene().Name(); }

int Scenes::AddLoadedListener(std::function<void(const std::string& scene)> listener) {
  return Engine::Current().AddLoadedListener(std::move(listener));
}

void Scenes::RemoveLoadedListener(int id) {
  if (Engine::Exists()) Engine::Current().RemoveLoadedListener(id);
}

}  // namespace platform
