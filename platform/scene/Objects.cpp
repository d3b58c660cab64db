/*
 * Forwards every call to the current engine's scene, looked up anew each time, so no state is held
 * here and an engine must exist. An unknown name or template path gives null. Destroy retires its
 * target at once, but the memory stays until the scene's next flush, so pointers to it remain
 * readable until then.
 */
#include "platform/scene/Objects.h"

#include "platform/scene/Engine.h"

namespace platform {

namespace {

Scene& TheScene() { return Engine::Current().scene(); }

}  // namespace

SceneObject* Objects::Find(const std::string& name) { return TheScene().Find(name); }
SceneObject* Objects::FindWithTag(const std::string& tag) { return TheScene().FindWithTag(tag); }
std::vector<SceneObject*> Objects::FindAllWithTag(const std::string& tag) {
  return TheScene().FindAllWithTag(tag);
}
SceneObject* Objects::Create(const std::string& name, SceneObject* parent) {
  return TheScene().CreateObject(name, parent);
}
SceneObject* Objects::Instantiate(const std::string& path) { return TheScene().Instantiate(path); }
SceneObject* Objects::Instantiate(const std::string& path, Vector3 position, Quaternion rotation) {
  return TheScene().Instantiate(path, position, rotation);
}
void Objects::Destroy(SceneObject* object) { TheScene().Destroy(object); }
void Objects::Destroy(Component* component) { TheScene().Destroy(component); }
void Objects::KeepOnLoad(SceneObject* object) { TheScene().KeepOnLoad(object); }

}  // namespace platform
