#include "engine/platform/AudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace glimbo {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
// Enough voices for a burst of key clicks over a win sound.
constexpr int kVoices = 16;

}  // namespace

AudioPlayer::AudioPlayer(Output output) {
  if (output == Output::Silent) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No audio device, sounds are off: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
    Log::Warning(std::string("No audio device, sounds are off: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kVoices);
  hasDevice_ = true;
}

AudioPlayer::~AudioPlayer() {
  clips_.clear();  // chunks go before the device that plays them
  if (hasDevice_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

const AudioClip& AudioPlayer::LoadClip(const std::filesystem::path& wavFile) {
  clips_.push_back(std::make_unique<AudioClip>(wavFile, hasDevice_));
  return *clips_.back();
}

void AudioPlayer::PlayOneShot(const AudioClip& clip, float volume) {
  if (!hasDevice_ || clip.Chunk() == nullptr) return;
  // The voice gets its volume before it starts, so no sample plays at the old one.
  int voice = Mix_GroupAvailable(-1);
  if (voice < 0) voice = Mix_GroupOldest(-1);
  if (voice < 0) return;
  Mix_HaltChannel(voice);
  const float level = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;  // NaN plays silent
  Mix_Volume(voice, static_cast<int>(level * MIX_MAX_VOLUME + 0.5f));
  Mix_PlayChannel(voice, clip.Chunk(), 0);
}

void AudioPlayer::StopAll() {
  if (hasDevice_) Mix_HaltChannel(-1);
}

int AudioPlayer::PlayingCount() const { return hasDevice_ ? Mix_Playing(-1) : 0; }

}  // namespace glimbo
