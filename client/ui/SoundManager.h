#pragma once
// Plays the game's short sound effects by name (SoundNames: "button_tap", "key_click",
// "board_ready", "win", "lose", "word_refused", "tile_flip"). Entries that share a name form a group, and each play
// picks one of the group at random, so repeated taps do not all sound the same. The volume is the entry's own times the
// player's sound level, read on every play.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace glimbo {

class AudioClip;
class AudioPlayer;

class SoundManager : public Component {
 public:
  static inline SoundManager* Instance = nullptr;

  struct Sound {
    std::string name;
    const AudioClip* audioClip = nullptr;
    float volume = 1;
    // Kept with the entry; nothing reads it.
    float musicSuspendedLevel = 0.3f;
  };

  // The designer's sound list; groups are made from it once, at creation.
  std::vector<Sound> sounds;
  std::map<std::string, std::vector<Sound>> soundsGroup;
  // The one output every sound plays on, as overlapping one-shots.
  AudioPlayer* audioSource = nullptr;
  // The player's sound level from 0 to 1, asked on every play so that a change applies to the
  // next sound. It is a preference: the scene hands over PrefsManager's.
  std::function<float()> soundLevel = [] { return 1.0f; };

  ~SoundManager() override;

  virtual void Play(const std::string& name);
  // Plays like Play and gives the chosen clip's length in seconds; -1 when no sound has the name.
  virtual float PlayAndGetLength(const std::string& name);
  void StopAllSounds();

 protected:
  void Awake() override;

 private:
  // The entry played for a name (one of its group), or none after logging the missing name.
  const Sound* PlayFromGroup(const std::string& name);
};

}  // namespace glimbo
