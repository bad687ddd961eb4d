#include "engine/platform/AudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <future>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace glimbo {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
// Enough voices for a burst of key clicks over a win sound.
constexpr int kVoices = 16;

// Opens SDL's audio and the mixer on it; the reason when there is no device.
std::optional<std::string> OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string(SDL_GetError());
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
    std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return reason;
  }
  return std::nullopt;
}

}  // namespace

struct AudioPlayer::Device {
  bool silent = false;
  // The opening under way on its own thread, until it is waited for.
  std::future<std::optional<std::string>> opening;
  bool settled = false;  // the opening is over, open or not
  bool open = false;
  // The mixer's samples of each clip, by its place among the player's clips; made at its
  // first playing.
  std::vector<Mix_Chunk*> chunks;
};

AudioPlayer::AudioPlayer(Output output) : device_(std::make_unique<Device>()) {
  device_->silent = output == Output::Silent;
}

AudioPlayer::~AudioPlayer() {
  // An opening under way ends first; a device nothing asked for is not opened just to close it.
  const bool open = device_->settled ? device_->open : device_->opening.valid() && AwaitDevice();
  for (Mix_Chunk* chunk : device_->chunks) Mix_FreeChunk(chunk);  // chunks go before the device that plays them
  if (open) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void AudioPlayer::OpenInBackground() {
  if (device_->silent || device_->settled || device_->opening.valid()) return;
  device_->opening = std::async(std::launch::async, OpenMixer);
}

bool AudioPlayer::AwaitDevice() const {
  Device& device = *device_;
  if (device.settled) return device.open;
  if (device.silent) return false;
  const std::optional<std::string> failure = device.opening.valid() ? device.opening.get() : OpenMixer();
  device.settled = true;
  if (failure) {
    Log::Warning("No audio device, sounds are off: " + *failure);
    return false;
  }
  Mix_AllocateChannels(kVoices);
  device.open = true;
  return true;
}

bool AudioPlayer::HasDevice() const { return AwaitDevice(); }

const AudioClip& AudioPlayer::LoadClip(const std::filesystem::path& wavFile) {
  clips_.push_back(std::make_unique<AudioClip>(wavFile));
  device_->chunks.push_back(nullptr);
  return *clips_.back();
}

void AudioPlayer::PlayOneShot(const AudioClip& clip, float volume) {
  if (!AwaitDevice()) return;
  const auto owned = std::find_if(clips_.begin(), clips_.end(), [&](const auto& held) { return held.get() == &clip; });
  if (owned == clips_.end()) return;
  Mix_Chunk*& chunk = device_->chunks[static_cast<size_t>(owned - clips_.begin())];
  if (chunk == nullptr) chunk = Mix_LoadWAV(clip.File().c_str());
  if (chunk == nullptr) {
    Log::Error("Sound " + clip.File().string() + " cannot be played: " + Mix_GetError());
    return;
  }
  // The voice gets its volume before it starts, so no sample plays at the old one.
  int voice = Mix_GroupAvailable(-1);
  if (voice < 0) voice = Mix_GroupOldest(-1);
  if (voice < 0) return;
  Mix_HaltChannel(voice);
  const float level = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;  // NaN plays silent
  Mix_Volume(voice, static_cast<int>(level * MIX_MAX_VOLUME + 0.5f));
  Mix_PlayChannel(voice, chunk, 0);
}

void AudioPlayer::StopAll() {
  if (AwaitDevice()) Mix_HaltChannel(-1);
}

int AudioPlayer::PlayingCount() const { return AwaitDevice() ? Mix_Playing(-1) : 0; }

}  // namespace glimbo
