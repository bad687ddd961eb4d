// The audio output in the browser: Web Audio (engine/platform/web/AudioPlayer.js). A page
// without Web Audio (node, a test) has no device: clips still load and know their lengths.
// Each clip's samples are decoded by the page's audio context, keyed by the clip's place
// among the player's clips.
#include "engine/platform/AudioPlayer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"

extern "C" {
int glimbo_audio_open();
void glimbo_audio_close();
void glimbo_audio_load(int id, const char* bytes, int length);
void glimbo_audio_play(int id, float volume);
void glimbo_audio_stop_all();
int glimbo_audio_playing();
}

namespace glimbo {

// The page's audio context is made at once and waits for nothing (it starts sounding at the
// player's first tap, as browsers require), so there is no opening to wait for.
struct AudioPlayer::Device {
  bool open = false;
};

AudioPlayer::AudioPlayer(Output output) : device_(std::make_unique<Device>()) {
  if (output == Output::Silent) return;
  device_->open = glimbo_audio_open() != 0;
  if (!device_->open) Log::Warning("No audio device, sounds are off: the browser has no Web Audio");
}

AudioPlayer::~AudioPlayer() {
  if (device_->open) glimbo_audio_close();
}

void AudioPlayer::OpenInBackground() {}

bool AudioPlayer::AwaitDevice() const { return device_->open; }

bool AudioPlayer::HasDevice() const { return AwaitDevice(); }

const AudioClip& AudioPlayer::LoadClip(const std::filesystem::path& wavFile) {
  clips_.push_back(std::make_unique<AudioClip>(wavFile));
  if (AwaitDevice()) {
    std::ifstream file(wavFile, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    glimbo_audio_load(static_cast<int>(clips_.size() - 1), bytes.data(), static_cast<int>(bytes.size()));
  }
  return *clips_.back();
}

void AudioPlayer::PlayOneShot(const AudioClip& clip, float volume) {
  if (!AwaitDevice()) return;
  const auto found =
      std::find_if(clips_.begin(), clips_.end(), [&](const auto& owned) { return owned.get() == &clip; });
  if (found == clips_.end()) return;
  const float level = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;  // NaN plays silent
  if (level > 0.0f) glimbo_audio_play(static_cast<int>(found - clips_.begin()), level);
}

void AudioPlayer::StopAll() {
  if (AwaitDevice()) glimbo_audio_stop_all();
}

int AudioPlayer::PlayingCount() const { return AwaitDevice() ? glimbo_audio_playing() : 0; }

}  // namespace glimbo
