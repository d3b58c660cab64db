#include <cmath>

#include "platform/scene/Time.h"
#include "platform/sound/AudioDevice.h"
#include "tests/sound/SoundFixture.h"

using namespace platform;

namespace {

class AudioSourceTest : public SoundFixture {};

// The playback position follows frame time x pitch, wrapping in a loop; a clip that
// runs out stops and rewinds.
TEST_F(AudioSourceTest, PositionAdvancesWithFrameTimeAndPitch) {
  struct Case {
    double length;
    bool loop;
    float pitch;
    int frames;
  };
  const Case cases[] = {
      {2.0, true, 1.0f, 60},   // 1 s in
      {2.0, true, 0.5f, 60},   // half speed
      {1.0, true, 1.5f, 90},   // 2.25 s of clip: wrapped twice
      {1.0, false, 1.5f, 30},  // 0.75 s: still going
      {1.0, false, 1.5f, 60},  // 1.5 s: ran out
      {1.0, true, 0.0f, 60},   // frozen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "length " << c.length << " loop " << c.loop << " pitch " << c.pitch
                                    << " frames " << c.frames);
    AudioSource* source = NewSource(ToneClip(c.length), c.loop);
    source->SetPitch(c.pitch);
    source->Play();
    Frames(c.frames);
    double played = c.frames * kFrame * c.pitch;
    bool ran_out = !c.loop && played >= c.length;
    EXPECT_EQ(source->IsPlaying(), !ran_out);
    EXPECT_NEAR(source->PlaybackPosition(), ran_out ? 0.0 : std::fmod(played, c.length), 1e-6);
  }
}

TEST_F(AudioSourceTest, PitchChangeKeepsThePositionReached) {
  AudioSource* source = NewSource(ToneClip(4.0), true);
  source->Play();
  Frames(30);
  source->SetPitch(2.0f);
  Frames(30);
  EXPECT_NEAR(source->PlaybackPosition(), 0.5 + 1.0, 1e-6);
}

// Play on a stopped source starts where its position was put; on a playing one it
// restarts; Stop rewinds.
TEST_F(AudioSourceTest, PlayStartsFromThePositionSetAndRestartsWhilePlaying) {
  AudioSource* source = NewSource(ToneClip(2.0), true);
  source->SetPlaybackPosition(1.0);
  EXPECT_FALSE(source->IsPlaying());
  Frames(30);
  EXPECT_NEAR(source->PlaybackPosition(), 1.0, 1e-9);  // stopped: no time passes for it
  source->Play();
  Frames(30);
  EXPECT_NEAR(source->PlaybackPosition(), 1.5, 1e-6);
  source->SetPlaybackPosition(0.25);
  Frames(15);
  EXPECT_NEAR(source->PlaybackPosition(), 0.5, 1e-6);
  source->Play();
  EXPECT_NEAR(source->PlaybackPosition(), 0.0, 1e-9);
  Frames(6);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->PlaybackPosition(), 0.0);
  source->SetPlaybackPosition(99);  // past the end: held inside the clip
  EXPECT_LT(source->PlaybackPosition(), 2.0);
  EXPECT_GT(source->PlaybackPosition(), 1.99);
}

// Pausing the game stops game time; sounds run on real time (the pause mutes them through
// the listener instead).
TEST_F(AudioSourceTest, TimeScaleZeroDoesNotFreezeSound) {
  AudioSource* source = NewSource(ToneClip(2.0), true);
  source->Play();
  Time::SetTimeScale(0);
  Frames(30);
  Time::SetTimeScale(1);
  EXPECT_NEAR(source->PlaybackPosition(), 0.5, 1e-6);
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipUntilEachRunsOut) {
  AudioSource* source = NewSource(ToneClip(2.0), true);
  source->Play();
  source->SetPitch(2.0f);
  int voices_before = AudioDevice::PlayingVoices();
  source->PlayOneShot(ToneClip(0.5));
  source->PlayOneShot(ToneClip(1.0), 0.5f);
  EXPECT_EQ(source->PlayingOneShots(), 2);
  EXPECT_EQ(AudioDevice::PlayingVoices(), voices_before + 2);
  Frames(18);  // 0.6 s of clip at pitch 2: the short one is over
  EXPECT_EQ(source->PlayingOneShots(), 1);
  Frames(15);  // 1.1 s of clip
  EXPECT_EQ(source->PlayingOneShots(), 0);
  EXPECT_TRUE(source->IsPlaying());  // the clip itself goes on
  EXPECT_NEAR(source->PlaybackPosition(), 1.1, 1e-6);

  source->PlayOneShot(ToneClip(1.0));
  source->Stop();
  EXPECT_EQ(source->PlayingOneShots(), 0);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(AudioDevice::PlayingVoices(), voices_before - 1);
}

TEST_F(AudioSourceTest, InactiveOrDisabledSourceStaysSilent) {
  AudioSource* source = NewSource(ToneClip(2.0), true);
  source->Play();
  source->PlayOneShot(ToneClip(1.0));
  Frames(30);
  source->object().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->PlayingOneShots(), 0);
  source->Play();
  source->PlayOneShot(ToneClip(1.0));
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->PlayingOneShots(), 0);

  source->SetPlayOnEnable(true);
  source->object().SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->PlaybackPosition(), 0.0);

  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, MutedSourceKeepsPlayingAndVolumeIsNeverNegative) {
  AudioSource* source = NewSource(ToneClip(2.0), true);
  source->SetMute(true);
  source->Play();
  Frames(30);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->PlaybackPosition(), 0.5, 1e-6);
  source->SetMute(false);
  EXPECT_NEAR(source->PlaybackPosition(), 0.5, 1e-6);

  source->SetVolume(-1);
  EXPECT_EQ(source->Volume(), 0.0f);
  source->SetVolume(2);  // loud impacts ask for more than 1
  EXPECT_EQ(source->Volume(), 2.0f);
}

TEST_F(AudioSourceTest, NewClipStopsAndRewinds) {
  AudioSource* source = NewSource(ToneClip(2.0), true);
  source->Play();
  Frames(30);
  source->SetClip(ToneClip(3.0));
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->PlaybackPosition(), 0.0);
  source->SetClip(nullptr);
  source->Play();
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->PlayingOneShots(), 0);
}

TEST_F(AudioSourceTest, ListenerVolumeReachesTheDevice) {
  ASSERT_TRUE(AudioDevice::Available());
  for (float volume : {0.0f, 0.25f, 1.0f}) {
    AudioListener::SetVolume(volume);
    EXPECT_EQ(AudioListener::Volume(), volume);
    EXPECT_FLOAT_EQ(AudioDevice::ListenerGain(), volume);
  }
  AudioListener::SetVolume(-3);
  EXPECT_EQ(AudioListener::Volume(), 0.0f);
  EXPECT_FLOAT_EQ(AudioDevice::ListenerGain(), 0.0f);
}

}  // namespace
