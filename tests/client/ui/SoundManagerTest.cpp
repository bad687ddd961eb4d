/*
 * Feeds a sound manager with generated WAV files and tells the clips apart by length alone, as
 * playing by name returns the length of the clip it chose. The fixture writes the files into the
 * temporary folder, loads them through the audio player and registers them before the engine
 * starts. The tests then play a name with several clips, a name with one and an unknown name.
 */
#include "client/ui/SoundManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/AudioPlayer.h"
#include "tests/client/support/TempPlatform.h"

namespace glimbo {
namespace {

// A silent 16-bit mono WAV of a length, written into the test's folder.
std::filesystem::path WriteWav(const std::filesystem::path& folder, const std::string& name, float seconds) {
  constexpr std::uint32_t kRate = 44100;
  const std::uint32_t samples = static_cast<std::uint32_t>(seconds * kRate);
  // Two bytes per sample: 0.1 s gives 4410 samples and 8820 bytes.
  const std::uint32_t dataBytes = samples * 2;
  std::ofstream out(folder / name, std::ios::binary);
  // Bytes go out in the machine's own order, which fits WAV's little-endian fields on a
  // little-endian host.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The size counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
  // header, then the samples.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  out.write(std::string(dataBytes, '\0').data(), dataBytes);
  // The stream closes on return, so the file is complete before the caller loads it.
  return folder / name;
}

class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    sounds = &engine.Root().AddChild("Sounds").AddComponent<SoundManager>();
    sounds->audioSource = &audio;
    // Three taps of different lengths tell which of the group was played.
    for (float length : {0.1f, 0.2f, 0.3f}) Add("button_tap", length);
    Add("win", 0.9f);
    engine.Start();
  }
  void Add(const std::string& name, float length) {
    // The length in the name keeps the three button_tap files from overwriting each other.
    const auto file = WriteWav(platform.Folder(), name + std::to_string(length) + ".wav", length);
    sounds->sounds.push_back({name, &audio.LoadClip(file), 1, 0.3f});
  }

  testing::TempPlatform platform;
  Engine engine{std::make_unique<FakeClock>()};
  AudioPlayer audio;
  SoundManager* sounds = nullptr;
};

TEST_F(SoundManagerTest, AGroupOfThreePlaysEachOfThemAndOnlyThem) {
  ASSERT_EQ(sounds->soundsGroup.at("button_tap").size(), 3u);
  Random::Seed(7);
  std::set<int> played;
  // Lengths become whole hundredths, 0.3 s being 30, so they compare exactly. The fixed seed makes
  // the 60 draws repeatable.
  for (int i = 0; i < 60; ++i) played.insert(static_cast<int>(sounds->PlayAndGetLength("button_tap") * 100 + 0.5f));
  EXPECT_EQ(played, (std::set<int>{10, 20, 30}));
}

TEST_F(SoundManagerTest, ASingleEntryIsAlwaysTheOneAndDrawsNoRandomNumber) {
  Random::Seed(11);
  // Serves as a probe: had either play call below drawn a number, the draw after them would differ
  // from this one.
  const int firstDraw = Random::Range(0, 1000000);
  Random::Seed(11);
  EXPECT_NEAR(sounds->PlayAndGetLength("win"), 0.9f, 1e-3);
  sounds->Play("win");
  EXPECT_EQ(Random::Range(0, 1000000), firstDraw);
}

TEST_F(SoundManagerTest, AnUnknownNameIsLoggedAndPlaysNothing) {
  LogCapture log;
  EXPECT_EQ(sounds->PlayAndGetLength("fanfare"), -1);
  sounds->Play("fanfare");
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No sound found: fanfare"));
}

}  // namespace
}  // namespace glimbo
