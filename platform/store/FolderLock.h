// An advisory lock that says one process at a time uses a folder: an exclusive flock on a
// lock file in it, held while the object lives and dropped by the kernel if the process dies.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

class FolderLock {
 public:
  enum class Outcome { taken, held_elsewhere, unavailable };

  // Tries once, without waiting. `why` says what went wrong when the lock was not taken.
  static FolderLock Take(const std::filesystem::path& lock_file);

  FolderLock() = default;
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Outcome outcome() const { return outcome_; }
  const std::string& why() const { return why_; }

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::unavailable;
  std::string why_;
};

}  // namespace platform
