#pragma once
// The audio output for short sound effects (SDL2_mixer). Clips play as overlapping one-shots
// at a volume from 0 to 1; StopAll cuts off everything still playing. Without an audio device
// (a machine with no sound card, CI) the player still loads clips and knows their lengths but
// plays nothing; it says so once, as a warning, when it is made. A player made silent never
// looks for a device at all: a program that draws pictures and plays nothing (a screenshot)
// spares itself opening and closing one.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/platform/AudioClip.h"

namespace glimbo {

class AudioPlayer {
 public:
  enum class Output { Device, Silent };
  explicit AudioPlayer(Output output = Output::Device);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  bool HasDevice() const { return hasDevice_; }
  // The clip lives as long as the player. Throws std::runtime_error for an unreadable file.
  const AudioClip& LoadClip(const std::filesystem::path& wavFile);
  void PlayOneShot(const AudioClip& clip, float volume);
  void StopAll();
  // Clips still sounding; 0 without a device.
  int PlayingCount() const;

 private:
  bool hasDevice_ = false;
  std::vector<std::unique_ptr<AudioClip>> clips_;
};

}  // namespace glimbo
