// The one listener: a master volume over every source. Setting it to 0 silences the
// whole game at once (pause, camera changes) without touching any source.
#pragma once

namespace platform {

class AudioListener {
 public:
  // 0 silent, 1 as mixed; negative values count as 0.
  static void SetVolume(float volume);
  static float Volume();
};

}  // namespace platform
