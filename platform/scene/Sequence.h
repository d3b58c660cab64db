// Timed sequences: C++20 coroutines owned by a component, waiting in scaled game time.
//
//   Sequence Arrancar() { co_await WaitSeconds(6); en_marcha = true; }
//   ... StartSequence(Arrancar());
//
// A wait of t seconds resumes on the first frame whose game time has reached the start
// time plus t, and never on the frame that began it. While the time scale is 0 game time
// stands still, so waits are frozen. Destroying the owner destroys its sequences.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

namespace platform {

class Component;

class Sequence {
 public:
  struct promise_type {
    Component* owner = nullptr;
    bool stop_requested = false;  // stopped while running: destroyed at its next suspension
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Sequence& operator=(Sequence&&) = delete;
  Sequence(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

// Resumes suspended sequences when their wait is over. One per engine.
class Sequencer {
 public:
  ~Sequencer();
  void Schedule(Sequence::Handle h, double wake_time, uint64_t frame);
  // Runs a sequence until it first suspends; one that already ended is destroyed.
  void Resume(Sequence::Handle h);
  // Resumes, in the order they began waiting, the sequences whose wait has ended by
  // game time `now` and that began waiting before frame `frame`.
  void ResumeDue(double now, uint64_t frame);
  // Forgets a sequence that is about to be destroyed.
  void Cancel(std::coroutine_handle<> h);
  size_t Waiting() const { return waiting_.size(); }
  // The sequence being resumed right now, if any.
  std::coroutine_handle<> Running() const { return running_; }

 private:
  struct Entry {
    Sequence::Handle handle;
    double wake_time;
    uint64_t frame;
  };
  std::vector<Entry> waiting_;
  std::vector<Entry> due_;
  std::coroutine_handle<> running_;
};

// co_await WaitSeconds(t): wait t seconds of scaled game time.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resume on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace platform
