// An event of an ad that several listeners may subscribe to. Each subscription names the
// thing that owns it (its alive token): an owner that has gone is not called, so a
// listener never outlives itself through an ad that lives on.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform::ads {

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(std::weak_ptr<void> owner, Handler handler) {
    std::erase_if(subscriptions_, [](const Subscription& s) { return s.owner.expired(); });
    subscriptions_.push_back({std::move(owner), std::move(handler)});
  }

  // On a copy: a handler may release the ad that raised the event.
  void Raise(Args... args) const {
    const auto subscriptions = subscriptions_;
    for (const auto& s : subscriptions) {
      if (!s.owner.expired()) s.handler(args...);
    }
  }

 private:
  struct Subscription {
    std::weak_ptr<void> owner;
    Handler handler;
  };
  std::vector<Subscription> subscriptions_;
};

}  // namespace platform::ads
