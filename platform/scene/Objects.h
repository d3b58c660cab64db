// Finding, making and destroying scene objects in the live scene, for script components.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

class SceneObject;
class Component;

class Objects {
 public:
  // Among objects active in the hierarchy; null when there is none.
  static SceneObject* Find(const std::string& name);
  static SceneObject* FindWithTag(const std::string& tag);
  static std::vector<SceneObject*> FindAllWithTag(const std::string& tag);

  static SceneObject* Create(const std::string& name, SceneObject* parent = nullptr);
  static SceneObject* Instantiate(const std::string& path);
  static SceneObject* Instantiate(const std::string& path, Vector3 position, Quaternion rotation);
  static void Destroy(SceneObject* object);
  static void Destroy(Component* component);
  static void KeepOnLoad(SceneObject* object);
};

}  // namespace platform
