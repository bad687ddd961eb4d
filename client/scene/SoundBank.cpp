#include "client/scene/SoundBank.h"

#include "client/scene/DesignValues.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Platform.h"

namespace glimbo {

SoundManager& SoundBank::Build(SceneObject& parent) {
  const std::string file = "ui/sounds";
  const auto values = DesignValues::Read(file);
  SoundManager& manager = parent.AddChild("SoundManager").AddComponent<SoundManager>();
  manager.audioSource = &Platform::Audio();
  for (const auto& entry : DesignValues::Get<std::vector<DesignValues>>(values, "sounds", file)) {
    SoundManager::Sound sound;
    sound.name = DesignValues::Get<std::string>(entry, "name", file);
    sound.volume = DesignValues::Get<float>(entry, "volume", file);
    const auto clipPath = DesignValues::Get<std::string>(entry, "clip", file);
    const auto wav = Resources::Find(clipPath, {".wav"});
    try {
      if (!wav) throw std::runtime_error("no such file");
      sound.audioClip = &manager.audioSource->LoadClip(*wav);
    } catch (const std::runtime_error& error) {
      Log::Error("The sound " + sound.name + " cannot be loaded from " + clipPath + ": " + error.what());
      continue;
    }
    manager.sounds.push_back(sound);
  }
  return manager;
}

}  // namespace glimbo
