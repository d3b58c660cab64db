#include "platform/sound/AudioClip.h"

#include "platform/sound/AudioDevice.h"

namespace platform {

AudioClip::AudioClip(std::vector<int16_t> samples, int sample_rate, std::string name)
    : samples_(std::move(samples)), sample_rate_(sample_rate > 0 ? sample_rate : 0), name_(std::move(name)) {}

// The device keeps a copy of the samples per clip; it goes with the clip.
AudioClip::~AudioClip() { AudioDevice::ForgetClip(*this); }

}  // namespace platform
