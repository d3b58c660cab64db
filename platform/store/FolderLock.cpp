/*
 * Opens the lock file and tries a non-blocking flock on it; the open descriptor carries the lock,
 * so closing it releases the lock and a move hands it over.
 */
#include "platform/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

FolderLock FolderLock::Take(const std::filesystem::path& lock_file) {
  FolderLock lock;
  lock.fd_ = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (lock.fd_ < 0) {
    lock.why_ = std::strerror(errno);
    return lock;
  }
  if (::flock(lock.fd_, LOCK_EX | LOCK_NB) == 0) {
    lock.outcome_ = Outcome::taken;
    return lock;
  }
  // errno is read before close, which may overwrite it.
  lock.outcome_ = errno == EWOULDBLOCK ? Outcome::held_elsewhere : Outcome::unavailable;
  lock.why_ = std::strerror(errno);
  ::close(lock.fd_);
  // Keeps the destructor from closing the same number again, which could by then belong to another
  // file.
  lock.fd_ = -1;
  return lock;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), outcome_(other.outcome_), why_(std::move(other.why_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    outcome_ = other.outcome_;
    why_ = std::move(other.why_);
  }
  return *this;
}

}  // namespace platform
