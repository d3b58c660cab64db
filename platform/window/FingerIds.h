// Engine side: the finger ids handed to the input for real fingers and the mouse, so that
// no two touches down at once share an id. The lowest free id is handed out first, as
// touch screens number their fingers; fingers on named controls (ControlFingers) take
// theirs from a range far above.
#pragma once

#include <set>

namespace platform {

class FingerIds {
 public:
  int Acquire();
  void Release(int id);

 private:
  std::set<int> taken_;
};

}  // namespace platform
