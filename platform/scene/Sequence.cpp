#include "platform/scene/Sequence.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace platform {

namespace {

// Game time is summed from frame times; a wait that should end exactly on a frame must
// not slip to the next one through rounding.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

Sequencer::~Sequencer() {
  waiting_.clear();
  due_.clear();
}

void Sequencer::Schedule(Sequence::Handle h, double wake_time, uint64_t frame) {
  waiting_.push_back({h, wake_time, frame});
}

void Sequencer::Resume(Sequence::Handle h) {
  std::coroutine_handle<> outer = running_;
  running_ = h;
  h.resume();
  running_ = outer;
  auto& promise = h.promise();
  if (h.done() || promise.stop_requested) {
    Cancel(h);
    if (promise.owner) promise.owner->ForgetSequence(h);
    h.destroy();
  }
}

void Sequencer::ResumeDue(double now, uint64_t frame) {
  auto is_due = [&](const Entry& e) { return e.frame < frame && e.wake_time <= now + kTimeEpsilon; };
  for (const Entry& e : waiting_) {
    if (is_due(e)) due_.push_back(e);
  }
  std::erase_if(waiting_, is_due);
  // A resumed sequence may cancel one still in the due list; Cancel removes it there too.
  while (!due_.empty()) {
    Entry e = due_.front();
    due_.erase(due_.begin());
    Resume(e.handle);
  }
}

void Sequencer::Cancel(std::coroutine_handle<> h) {
  auto same = [&](const Entry& e) { return e.handle == h; };
  std::erase_if(waiting_, same);
  std::erase_if(due_, same);
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
  Engine& engine = Engine::Current();
  engine.sequencer().Schedule(h, engine.time().game_time + seconds, engine.time().frame_count);
}

void NextFrame::await_suspend(Sequence::Handle h) const {
  Engine& engine = Engine::Current();
  engine.sequencer().Schedule(h, engine.time().game_time, engine.time().frame_count);
}

}  // namespace platform
