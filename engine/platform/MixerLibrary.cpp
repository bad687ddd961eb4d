#include "engine/platform/MixerLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace glimbo {
namespace {

// The name the mixer's runtime package installs it under: the same major version as the
// header the functions' types come from.
constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

struct Loaded {
  std::optional<MixerLibrary> library;
  std::string failure;
};

template <typename Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& failure) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (function == nullptr) failure = std::string(kSoname) + " has no " + name;
  return function != nullptr;
}

Loaded Load() {
  Loaded loaded;
  // Kept open for the life of the process: chunks and the device it made outlive any one player.
  void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    loaded.failure = reason != nullptr ? reason : kSoname;
    return loaded;
  }
  MixerLibrary mixer;
  std::string& failure = loaded.failure;
  const bool complete = Resolve(handle, "Mix_OpenAudio", mixer.OpenAudio, failure) &&
                        Resolve(handle, "Mix_CloseAudio", mixer.CloseAudio, failure) &&
                        Resolve(handle, "Mix_AllocateChannels", mixer.AllocateChannels, failure) &&
                        Resolve(handle, "Mix_LoadWAV", mixer.LoadWAV, failure) &&
                        Resolve(handle, "Mix_FreeChunk", mixer.FreeChunk, failure) &&
                        Resolve(handle, "Mix_GroupAvailable", mixer.GroupAvailable, failure) &&
                        Resolve(handle, "Mix_GroupOldest", mixer.GroupOldest, failure) &&
                        Resolve(handle, "Mix_HaltChannel", mixer.HaltChannel, failure) &&
                        Resolve(handle, "Mix_Volume", mixer.Volume, failure) &&
                        Resolve(handle, "Mix_PlayChannel", mixer.PlayChannel, failure) &&
                        Resolve(handle, "Mix_Playing", mixer.Playing, failure);
  if (complete) loaded.library = mixer;
  return loaded;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& failure) {
  static const Loaded loaded = Load();
  if (!loaded.library) failure = loaded.failure;
  return loaded.library ? &*loaded.library : nullptr;
}

}  // namespace glimbo
