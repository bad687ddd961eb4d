#pragma once
// SDL2_mixer's functions that the audio player uses, from the library loaded when the audio
// device is first opened rather than with the program: the mixer and the decoders it pulls in
// are a dozen shared libraries that a window's first frame, a screenshot or a machine without
// sound never needs. Loaded once per process and kept; safe to ask for from any thread.
#include <SDL_mixer.h>

#include <string>

namespace glimbo {

struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_LoadWAV) LoadWAV = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_GroupAvailable) GroupAvailable = nullptr;
  decltype(&Mix_GroupOldest) GroupOldest = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;

  // The loaded library, or nullptr with the reason in `failure` when it cannot be loaded or
  // lacks a function (the game then plays without sound).
  static const MixerLibrary* Get(std::string& failure);
};

}  // namespace glimbo
