/*
 * Holds one process-wide path behind Get and Set.
 */
#include "platform/store/DataDirectory.h"

#include <utility>

namespace platform {

namespace {

std::filesystem::path& Slot() {
  // Built on first use, even during static initialization.
  static std::filesystem::path directory;
  return directory;
}

}  // namespace

const std::filesystem::path& DataDirectory::Get() { return Slot(); }

// References already returned by Get see the change.
void DataDirectory::Set(std::filesystem::path directory) { Slot() = std::move(directory); }

}  // namespace platform
