// A sound clip: mono 16-bit PCM samples at a sample rate, shared by every source that
// plays it. Registered with Resources under its resource path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  AudioClip(std::vector<int16_t> samples, int sample_rate, std::string name = {});
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::vector<int16_t>& Samples() const { return samples_; }
  int SampleRate() const { return sample_rate_; }
  const std::string& Name() const { return name_; }
  // Seconds at pitch 1.
  double Length() const { return sample_rate_ > 0 ? static_cast<double>(samples_.size()) / sample_rate_ : 0.0; }

 private:
  std::vector<int16_t> samples_;
  int sample_rate_;
  std::string name_;
};

}  // namespace platform
