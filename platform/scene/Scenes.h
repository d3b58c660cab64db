// The scene registry: scene names to the builders that create their objects, and loading
// by name.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Scene;

class Scenes {
 public:
  using Builder = std::function<void(Scene&)>;

  static void Register(const std::string& name, Builder build);
  static const Builder* Find(const std::string& name);
  static std::vector<std::string> Names();  // sorted
  // The scene a plain start opens; empty until the game names one.
  static void SetFirst(const std::string& name);
  static const std::string& First();

  // What every scene has besides its own objects, built after them (in name order): a
  // service the game wants on any screen. Registering a name again replaces its builder;
  // an empty builder takes the name off.
  static void RegisterForEveryScene(const std::string& name, Builder build);
  static void BuildEveryScene(Scene& scene);

  // Loads `name` at the end of the current frame.
  static void Load(const std::string& name);
  // The name of the loaded scene.
  static const std::string& Active();

  // Tells `listener` the name of every scene loaded from now on, once the load is
  // complete (survivors kept, the new scene's creation hooks run). Returns an id for
  // RemoveLoadedListener, which does nothing once the engine has gone.
  static int AddLoadedListener(std::function<void(const std::string& scene)> listener);
  static void RemoveLoadedListener(int id);
};

}  // namespace platform
