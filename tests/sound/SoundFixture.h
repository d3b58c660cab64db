// A live engine with OpenAL's null output, and clips of known length.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioListener.h"
#include "platform/sound/AudioSource.h"

constexpr double kFrame = 1.0 / 60.0;
constexpr int kRate = 8000;

// A quiet tone of `seconds` seconds.
inline std::shared_ptr<platform::AudioClip> ToneClip(double seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(std::lround(seconds * kRate)));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(3000 * std::sin(0.3 * i));
  return std::make_shared<platform::AudioClip>(std::move(samples), kRate);
}

class SoundFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Before the first sound opens the device, as a headless run does.
    setenv("ALSOFT_DRIVERS", "null", 0);
    platform::Log::SetQuiet(true);
  }
  void TearDown() override { platform::AudioListener::SetVolume(1); }

  platform::AudioSource* NewSource(std::shared_ptr<platform::AudioClip> clip, bool loop = false) {
    auto* source = engine.scene().CreateObject("Sonido")->AddComponent<platform::AudioSource>();
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    return source;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }

  platform::Engine engine;
};
