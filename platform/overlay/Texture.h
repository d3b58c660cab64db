// A light handle to a picture: the resource path the renderer resolves it by and the
// picture's size in pixels. Content registers one per picture with
// Resources::Register<Texture>(path, ...); elements and draw calls hold copies.
#pragma once

#include <string>

namespace platform {

struct Texture {
  std::string name;  // resource path; empty is no picture, and nothing is drawn
  int width = 0;
  int height = 0;

  bool Empty() const { return name.empty(); }
  bool operator==(const Texture&) const = default;
};

}  // namespace platform
