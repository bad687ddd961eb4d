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

AudioPlayer::AudioPlayer(Output output) {
  if (output == Output::Silent) return;
  hasDevice_ = glimbo_audio_open() != 0;
  if (!hasDevice_) Log::Warning("No audio device, sounds are off: the browser has no Web Audio");
}

AudioPlayer::~AudioPlayer() {
  if (hasDevice_) glimbo_audio_close();
}

const AudioClip& AudioPlayer::LoadClip(const std::filesystem::path& wavFile) {
  clips_.push_back(std::make_unique<AudioClip>(wavFile, false));
  if (hasDevice_) {
    std::ifstream file(wavFile, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    glimbo_audio_load(static_cast<int>(clips_.size() - 1), bytes.data(), static_cast<int>(bytes.size()));
  }
  return *clips_.back();
}

void AudioPlayer::PlayOneShot(const AudioClip& clip, float volume) {
  if (!hasDevice_) return;
  const auto found =
      std::find_if(clips_.begin(), clips_.end(), [&](const auto& owned) { return owned.get() == &clip; });
  if (found == clips_.end()) return;
  const float level = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;  // NaN plays silent
  if (level > 0.0f) glimbo_audio_play(static_cast<int>(found - clips_.begin()), level);
}

void AudioPlayer::StopAll() {
  if (hasDevice_) glimbo_audio_stop_all();
}

int AudioPlayer::PlayingCount() const { return hasDevice_ ? glimbo_audio_playing() : 0; }

}  // namespace glimbo
