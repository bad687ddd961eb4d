/*
 * Sorts the flat sound list into groups by name, then serves both ways of playing through one
 * lookup that picks an entry, plays it and hands it back for its clip length.
 */
#include "client/ui/SoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/AudioPlayer.h"

namespace glimbo {

SoundManager::~SoundManager() {
  // Cleared only while it still points here, so destroying one manager leaves another's
  // registration alone.
  if (Instance == this) Instance = nullptr;
}

void SoundManager::Awake() {
  soundsGroup.clear();
  // The groups hold copies: a later change to sounds is not heard until Awake runs again.
  for (const Sound& sound : sounds) soundsGroup[sound.name].push_back(sound);
}

const SoundManager::Sound* SoundManager::PlayFromGroup(const std::string& name) {
  const auto group = soundsGroup.find(name);
  if (group == soundsGroup.end() || group->second.empty()) {
    Log::Error("No sound found: " + name);
    return nullptr;
  }
  const auto& entries = group->second;
  const Sound& sound =
      entries.size() == 1 ? entries.front() : entries[Random::Range(0, static_cast<int>(entries.size()))];
  if (audioSource != nullptr && sound.audioClip != nullptr) {
    audioSource->PlayOneShot(*sound.audioClip, sound.volume * soundLevel());
  }
  return &sound;
}

void SoundManager::Play(const std::string& name) { PlayFromGroup(name); }

float SoundManager::PlayAndGetLength(const std::string& name) {
  const Sound* sound = PlayFromGroup(name);
  if (sound == nullptr) return -1;
  // An entry without a clip gives 0, which keeps -1 for an unknown name.
  return sound->audioClip != nullptr ? sound->audioClip->LengthSeconds() : 0.0f;
}

void SoundManager::StopAllSounds() {
  if (audioSource != nullptr) audioSource->StopAll();
}

}  // namespace glimbo
