// A weak reference to a scene object or a component: it reads as null once the thing it
// points at has been freed, so a component may keep another across frames safely.
#pragma once

#include <memory>

namespace platform {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : target_(target) {  // NOLINT: converting from a pointer is the point
    if (target) alive_ = target->AliveToken();
  }

  T* get() const { return alive_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Handle(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> alive_;
};

}  // namespace platform
