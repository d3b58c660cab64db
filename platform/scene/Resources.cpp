/*
 * Holds two process-wide maps, path to template and type plus path to asset, which the Register
 * calls fill and the Find calls read. Registering a key again replaces its entry, and a failed
 * lookup gives null.
 */
#include "platform/scene/Resources.h"

#include <map>

namespace platform {

namespace {

struct Registry {
  std::map<std::string, Resources::Template> templates;
  // The type is part of the key because assets are stored as void pointers, and Get may only cast
  // back to the type that was registered.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void Resources::RegisterTemplate(const std::string& path, Template build) {
  TheRegistry().templates[path] = std::move(build);
}

const Resources::Template* Resources::FindTemplate(const std::string& path) {
  auto& templates = TheRegistry().templates;
  auto it = templates.find(path);
  return it == templates.end() ? nullptr : &it->second;
}

std::vector<std::string> Resources::TemplatePaths() {
  std::vector<std::string> paths;
  for (const auto& [path, build] : TheRegistry().templates) paths.push_back(path);
  return paths;
}

void Resources::RegisterAsset(std::type_index type, const std::string& path, std::shared_ptr<void> asset) {
  TheRegistry().assets[{type, path}] = std::move(asset);
}

std::shared_ptr<void> Resources::FindAsset(std::type_index type, const std::string& path) {
  auto& assets = TheRegistry().assets;
  auto it = assets.find({type, path});
  return it == assets.end() ? nullptr : it->second;
}

}  // namespace platform
