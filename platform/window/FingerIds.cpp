/*
 * Scans up from 0: with 0 and 2 taken, Acquire gives 1.
 */
#include "platform/window/FingerIds.h"

namespace platform {

int FingerIds::Acquire() {
  int id = 0;
  while (taken_.count(id)) ++id;
  taken_.insert(id);
  return id;
}

void FingerIds::Release(int id) { taken_.erase(id); }

}  // namespace platform
