/*
 * Tracks whether a component is enabled and owns the sequences it has started. SetEnabled
 * refreshes the cached runs_hooks_ and then calls OnEnable or OnDisable, with enable_called_
 * keeping the two paired. StartSequence takes over the coroutine handle, lists it and resumes it
 * through the engine's sequencer; stopping frees the listed handles except the one running at that
 * moment.
 */
#include "platform/scene/Component.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace platform {

Component::~Component() { DestroySequences(); }

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshRunsHooks();
  if (!object_ || object_->Dormant() || destroyed_ || !object_->ActiveInHierarchy()) return;
  if (enabled && created_ && !enable_called_) {
    // Set before the hook, so an OnEnable that disables its own component still gets the matching
    // OnDisable.
    enable_called_ = true;
    OnEnable();
  } else if (!enabled && enable_called_) {
    enable_called_ = false;
    OnDisable();
  }
}

void Component::RefreshRunsHooks() {
  runs_hooks_ = enabled_ && !destroyed_ && object_ && object_->ActiveInHierarchy() && !object_->Dormant();
}

void Component::StartSequence(Sequence sequence) {
  if (destroyed_ || !Engine::Exists()) return;
  Sequence::Handle h = sequence.Release();
  if (!h) return;
  h.promise().owner = this;
  // Owner and list entry come before the first resume, because the sequence may call
  // StopAllSequences before Resume returns.
  sequences_.push_back(h);
  Engine::Current().sequencer().Resume(h);
}

// A sequence that stops its own component's sequences is still on the stack; it is
// marked and the sequencer destroys it when it next suspends.
void Component::StopAllSequences() {
  std::vector<Sequence::Handle> handles;
  // Swapped out, so the running handle can be put back without changing the vector being walked.
  handles.swap(sequences_);
  Sequencer* sequencer = Engine::Exists() ? &Engine::Current().sequencer() : nullptr;
  for (Sequence::Handle h : handles) {
    if (sequencer && sequencer->Running() == h) {
      h.promise().stop_requested = true;
      sequences_.push_back(h);
      continue;
    }
    if (sequencer) sequencer->Cancel(h);
    h.destroy();
  }
}

void Component::DestroySequences() { StopAllSequences(); }

void Component::ForgetSequence(Sequence::Handle h) {
  sequences_.erase(std::remove(sequences_.begin(), sequences_.end(), h), sequences_.end());
}

void Component::RegisterMessage(const std::string& name,
                                std::function<void(const MessageArgument&)> handler) {
  messages_.push_back({name, std::move(handler)});
}

}  // namespace platform
