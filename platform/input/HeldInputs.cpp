/*
 * Tracks held inputs in two sets; releasing clears only held_, so a short tap stays Down until
 * EndFrame.
 */
#include "platform/input/HeldInputs.h"

namespace platform {

void HeldInputs::Press(const std::string& input) {
  held_.insert(input);
  pressed_.insert(input);
}

void HeldInputs::Release(const std::string& input) { held_.erase(input); }

void HeldInputs::ReleaseAll() { held_.clear(); }

void HeldInputs::EndFrame() { pressed_.clear(); }

}  // namespace platform
