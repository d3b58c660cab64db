// The folder of the player's data (--data-dir, else the per-user folder): the preferences
// store lives there, and so does anything else the player keeps, such as screen captures.
// Empty until the runner names it; with no folder named, nothing is kept on disk.
#pragma once

#include <filesystem>

namespace platform {

class DataDirectory {
 public:
  static const std::filesystem::path& Get();
  static void Set(std::filesystem::path directory);
};

}  // namespace platform
