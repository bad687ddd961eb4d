#include "engine/platform/AudioPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <future>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/MixerLibrary.h"

namespace glimbo {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
// Enough voices for a burst of key clicks over a win sound.
constexpr int kVoices = 16;

// The mixer on an open device, or no mixer and the reason there is no device.
struct OpenedMixer {
  const MixerLibrary* mixer = nullptr;
  std::string failure;
};

// Loads the mixer, opens SDL's audio and the mixer on it.
OpenedMixer OpenMixer() {
  OpenedMixer opened;
  const MixerLibrary* mixer = MixerLibrary::Get(opened.failure);
  if (mixer == nullptr) return opened;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    opened.failure = SDL_GetError();
    return opened;
  }
  if (mixer->OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
    opened.failure = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return opened;
  }
  opened.mixer = mixer;
  return opened;
}

}  // namespace

struct AudioPlayer::Device {
  bool silent = false;
  // The opening under way on its own thread, until it is waited for.
  std::future<OpenedMixer> opening;
  bool settled = false;                 // the opening is over, open or not
  const MixerLibrary* mixer = nullptr;  // set while the device is open
  // The mixer's samples of each clip, by its place among the player's clips; made at its
  // first playing.
  std::vector<Mix_Chunk*> chunks;
};

AudioPlayer::AudioPlayer(Output output) : device_(std::make_unique<Device>()) {
  device_->silent = output == Output::Silent;
}

AudioPlayer::~AudioPlayer() {
  // An opening under way ends first; a device nothing asked for is not opened just to close it.
  const bool open = device_->settled ? device_->mixer != nullptr : device_->opening.valid() && AwaitDevice();
  if (!open) return;
  const MixerLibrary& mixer = *device_->mixer;
  for (Mix_Chunk* chunk : device_->chunks) mixer.FreeChunk(chunk);  // chunks go before the device that plays them
  mixer.CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioPlayer::OpenInBackground() {
  if (device_->silent || device_->settled || device_->opening.valid()) return;
  device_->opening = std::async(std::launch::async, OpenMixer);
}

bool AudioPlayer::AwaitDevice() const {
  Device& device = *device_;
  if (device.settled) return device.mixer != nullptr;
  if (device.silent) return false;
  const OpenedMixer opened = device.opening.valid() ? device.opening.get() : OpenMixer();
  device.settled = true;
  if (opened.mixer == nullptr) {
    Log::Warning("No audio device, sounds are off: " + opened.failure);
    return false;
  }
  opened.mixer->AllocateChannels(kVoices);
  device.mixer = opened.mixer;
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
  const MixerLibrary& mixer = *device_->mixer;
  Mix_Chunk*& chunk = device_->chunks[static_cast<size_t>(owned - clips_.begin())];
  if (chunk == nullptr) chunk = mixer.LoadWAV(clip.File().c_str());
  if (chunk == nullptr) {
    Log::Error("Sound " + clip.File().string() + " cannot be played: " + Mix_GetError());
    return;
  }
  // The voice gets its volume before it starts, so no sample plays at the old one.
  int voice = mixer.GroupAvailable(-1);
  if (voice < 0) voice = mixer.GroupOldest(-1);
  if (voice < 0) return;
  mixer.HaltChannel(voice);
  const float level = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;  // NaN plays silent
  mixer.Volume(voice, static_cast<int>(level * MIX_MAX_VOLUME + 0.5f));
  mixer.PlayChannel(voice, chunk, 0);
}

void AudioPlayer::StopAll() {
  if (AwaitDevice()) device_->mixer->HaltChannel(-1);
}

int AudioPlayer::PlayingCount() const { return AwaitDevice() ? device_->mixer->Playing(-1) : 0; }

}  // namespace glimbo
