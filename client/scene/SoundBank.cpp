/*
 * Creates the SoundManager, connects it to the platform's audio and the stored sound level, then
 * fills its list in the order of the table.
 */
#include "client/scene/SoundBank.h"

#include "client/persistence/PrefsManager.h"
#include "client/scene/DesignTable.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Platform.h"

namespace glimbo {

SoundManager& SoundBank::Build(SceneObject& parent) {
  const DesignTable values("ui/sounds");
  SoundManager& manager = parent.AddChild("SoundManager").AddComponent<SoundManager>();
  manager.audioSource = &Platform::Audio();
  // Holds the function, not its present result, so the level is read when it is called.
  manager.soundLevel = &PrefsManager::GetSoundLevel;
  for (const auto& entry : values.Get<std::vector<DesignTable>>("sounds")) {
    SoundManager::Sound sound;
    sound.name = entry.Get<std::string>("name");
    sound.volume = entry.Get<float>("volume");
    const auto clipPath = entry.Get<std::string>("clip");
    const auto wav = Resources::Find(clipPath, {".wav"});
    // A missing file and a failed load end in the same handler; a missing table field is read
    // before the try and leaves Build.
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
