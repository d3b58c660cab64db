// The resource registry: resource paths ("Coches_Player/Clase_1/Coche_Player_0",
// "MotorUsadosCochesJuego/SonidoCoche_0", ...) to templates and shared assets.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace platform {

class Scene;
class SceneObject;

class Resources {
 public:
  // A template builds its objects into the scene and returns the root.
  using Template = std::function<SceneObject*(Scene&)>;

  static void RegisterTemplate(const std::string& path, Template build);
  static const Template* FindTemplate(const std::string& path);
  static std::vector<std::string> TemplatePaths();  // sorted

  // Shared assets of any type (materials, pictures, clips), one per (type, path).
  template <class T>
  static void Register(const std::string& path, std::shared_ptr<T> asset) {
    RegisterAsset(typeid(T), path, std::static_pointer_cast<void>(std::move(asset)));
  }
  template <class T>
  static std::shared_ptr<T> Get(const std::string& path) {
    return std::static_pointer_cast<T>(FindAsset(typeid(T), path));
  }

 private:
  static void RegisterAsset(std::type_index type, const std::string& path, std::shared_ptr<void> asset);
  static std::shared_ptr<void> FindAsset(std::type_index type, const std::string& path);
};

}  // namespace platform
