#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/sound/AudioDevice.h"
#include "tests/sound/SoundFixture.h"

using namespace platform;

namespace {

class AudioDeviceTest : public SoundFixture {
 protected:
  // What game code can see of a short session, as text: the same with or without a device.
  std::string Session() {
    AudioSource* engine_loop = NewSource(ToneClip(1.0), true);
    AudioSource* effect = NewSource(ToneClip(0.5));
    std::string trace;
    auto note = [&] {
      trace += "p" + std::to_string(engine_loop->IsPlaying()) + " t" +
               std::to_string(std::lround(engine_loop->PlaybackPosition() * 1000)) + " e" +
               std::to_string(effect->IsPlaying()) + " s" + std::to_string(effect->PlayingOneShots()) + " ";
    };
    engine_loop->SetPlaybackPosition(0.5);
    engine_loop->Play();
    effect->Play();
    effect->PlayOneShot(ToneClip(0.25));
    note();
    engine_loop->SetPitch(1.5f);
    Frames(24);
    note();
    engine_loop->SetMute(true);
    AudioListener::SetVolume(0);
    Frames(24);
    note();
    trace += "v" + std::to_string(std::lround(AudioListener::Volume() * 100));
    return trace;
  }
};

// OpenAL's null output mixes in real time: a voice's own offset moves with the wall clock.
TEST_F(AudioDeviceTest, NullOutputOpensAndAdvancesOffsets) {
  ASSERT_TRUE(AudioDevice::Available());
  auto clip = ToneClip(2.0);
  AudioDevice::Voice voice = AudioDevice::NewVoice();
  ASSERT_NE(voice, 0u);
  AudioDevice::Configure(voice, 1.0f, 1.0f, false);
  auto start = std::chrono::steady_clock::now();
  AudioDevice::Start(voice, *clip, 0.5);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_TRUE(AudioDevice::VoicePlaying(voice));
  EXPECT_GT(AudioDevice::VoiceOffset(voice), 0.55);
  EXPECT_LT(AudioDevice::VoiceOffset(voice), 0.5 + waited + 0.05);
  AudioDevice::Stop(voice);
  EXPECT_FALSE(AudioDevice::VoicePlaying(voice));
  AudioDevice::DeleteVoice(voice);
}

// With no device at all (here: no driver OpenAL knows), sources behave exactly as on the
// null output. The silent session runs first, in a fresh process of its own (the device
// opens once per process), and leaves its trace in a file.
TEST_F(AudioDeviceTest, WithoutADeviceSourcesBehaveTheSame) {
  const std::filesystem::path trace_file = std::filesystem::path(ZORVEK_TEST_TMP) / "sound-without-device.txt";
  std::filesystem::create_directories(trace_file.parent_path());
  std::filesystem::remove(trace_file);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        if (AudioDevice::Available()) std::exit(1);
        std::ofstream(trace_file) << Session();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  std::ifstream in(trace_file);
  std::string without_device((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(AudioDevice::Available());
  EXPECT_EQ(without_device, Session());
}

}  // namespace
