/*
 * Checks loading, playing and stopping of short clips with a working audio driver, a missing one
 * and a player told to stay silent. Each test gets a temporary folder with a freshly written WAV
 * of half a second. The driver is chosen through an environment variable, which has to be set
 * before the player looks for a device. Clip lengths are expected to be right even where nothing
 * can play.
 */
#include "engine/platform/AudioPlayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "engine/core/Log.h"
#include "tests/engine/platform/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

// Puts the lowest byte first, as WAV fields require. For example 22050, hex 5622, written in 4
// bytes becomes 22, 56, 00, 00.
void WriteLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit PCM WAV of `frames` silent frames.
void WriteWav(const std::filesystem::path& file, std::uint32_t sampleRate, std::uint32_t frames) {
  std::ofstream out(file, std::ios::binary);
  const std::uint32_t dataBytes = frames * 2;
  out << "RIFF";
  // The RIFF size counts what follows this field: 36 bytes of remaining header plus the samples.
  // With 11025 frames of 2 bytes each that is 22086.
  WriteLittleEndian(out, 36 + dataBytes, 4);
  out << "WAVEfmt ";
  WriteLittleEndian(out, 16, 4);
  WriteLittleEndian(out, 1, 2);  // PCM
  WriteLittleEndian(out, 1, 2);  // mono
  WriteLittleEndian(out, sampleRate, 4);
  // Bytes per second, then bytes per frame, then bits per sample; all three must agree with 16-bit
  // mono.
  WriteLittleEndian(out, sampleRate * 2, 4);
  WriteLittleEndian(out, 2, 2);
  WriteLittleEndian(out, 16, 2);
  out << "data";
  WriteLittleEndian(out, dataBytes, 4);
  for (std::uint32_t i = 0; i < dataBytes; ++i) out.put('\0');
}

class AudioPlayerTest : public ::testing::Test {
 protected:
  // 11025 frames at 22050 per second last 0.5 seconds, the length the tests expect.
  void SetUp() override { WriteWav(clipFile_, 22050, 11025); }

  // Must be declared before the clip's path, whose initialiser uses the folder.
  testing::TempFolder folder_;
  std::filesystem::path clipFile_ = folder_.Path() / "key_click.wav";
};

// The device opens on its own thread when asked to, or else when the first sound needs it.
TEST_F(AudioPlayerTest, PlaysOverlappingOneShotsAndStopsThemAll) {
  const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  for (const bool inBackground : {true, false}) {
    AudioPlayer player;
    if (inBackground) player.OpenInBackground();
    const AudioClip& clip = player.LoadClip(clipFile_);
    EXPECT_FLOAT_EQ(clip.LengthSeconds(), 0.5f);
    player.PlayOneShot(clip, 1.0f);
    player.PlayOneShot(clip, 0.3f);
    EXPECT_TRUE(player.HasDevice()) << inBackground;
    EXPECT_EQ(player.PlayingCount(), 2) << inBackground;
    player.StopAll();
    EXPECT_EQ(player.PlayingCount(), 0) << inBackground;
  }
}

TEST_F(AudioPlayerTest, WithoutADeviceKnowsLengthsPlaysNothingAndWarnsOnceWhenTheDeviceIsFirstNeeded) {
  const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  LogCapture log;
  AudioPlayer player;
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);  // made, it has not looked for a device yet
  // This question is the first need for a device, so the one warning comes from here; the later
  // plays must not repeat it.
  EXPECT_FALSE(player.HasDevice());
  const AudioClip& clip = player.LoadClip(clipFile_);
  EXPECT_FLOAT_EQ(clip.LengthSeconds(), 0.5f);
  player.PlayOneShot(clip, 1.0f);
  player.PlayOneShot(clip, 2.0f);
  player.StopAll();
  EXPECT_EQ(player.PlayingCount(), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AudioPlayerTest, ASilentPlayerOpensNoDeviceWhereOneIsAndPlaysNothingQuietly) {
  // The dummy driver could open, so having no device here is down to the Silent setting and not to
  // a failed search.
  const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  LogCapture log;
  AudioPlayer player(AudioPlayer::Output::Silent);
  EXPECT_FALSE(player.HasDevice());
  const AudioClip& clip = player.LoadClip(clipFile_);
  EXPECT_FLOAT_EQ(clip.LengthSeconds(), 0.5f);
  player.PlayOneShot(clip, 1.0f);
  EXPECT_EQ(player.PlayingCount(), 0);
  player.StopAll();
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(AudioPlayerTest, AFileThatIsNotAWavIsAnError) {
  const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // LoadClip reads it.
  std::ofstream(folder_.Path() / "broken.wav") << "not a wav";
  AudioPlayer player;
  EXPECT_THROW(player.LoadClip(folder_.Path() / "broken.wav"), std::runtime_error);
  EXPECT_THROW(player.LoadClip(folder_.Path() / "missing.wav"), std::runtime_error);
}

}  // namespace
}  // namespace glimbo
