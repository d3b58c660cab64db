// Reading and writing PNG pictures of 8-bit RGBA pixels, top row first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class PngFile {
 public:
  static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                    std::string& error);
  static bool Read(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba, std::string& error);
};

}  // namespace platform
