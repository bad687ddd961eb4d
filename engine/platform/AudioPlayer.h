#pragma once
// The audio output for short sound effects (SDL2_mixer on the desktop, Web Audio in the
// browser). Clips play as overlapping one-shots at a volume from 0 to 1; StopAll cuts off
// everything still playing.
//
// Opening a device can take a tenth of a second (SDL waits for its search of the machine's
// devices), so it is not done when the player is made: OpenInBackground starts it on a thread
// of its own (a window calls it once its first frame is shown), and the first call that needs
// the device (HasDevice, playing, stopping, counting) waits for it, or opens it then. The
// mixer library itself is loaded by that opening, not with the program. Clips load at once
// and know their lengths; their samples are prepared for playing when first played.
//
// Without an audio device (a machine with no sound card, CI) the player still loads clips and
// knows their lengths but plays nothing; it says so once, as a warning, when the opening
// fails (the mixer library missing included). A player made silent never looks for a device at all: a program that
// draws pictures and plays nothing (a screenshot) spares itself opening and closing one.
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

  // Starts opening the device without waiting for it; nothing when it is opening or open
  // already, or for a silent player.
  void OpenInBackground();
  bool HasDevice() const;
  // The clip lives as long as the player. Throws std::runtime_error for an unreadable file.
  const AudioClip& LoadClip(const std::filesystem::path& wavFile);
  void PlayOneShot(const AudioClip& clip, float volume);
  void StopAll();
  // Clips still sounding; 0 without a device.
  int PlayingCount() const;

 private:
  // What the build's output keeps of its device (cairo/ and web/ each define their own).
  struct Device;
  // Waits for the device's opening, starting it when nothing did; true when it is open.
  bool AwaitDevice() const;

  std::unique_ptr<Device> device_;
  std::vector<std::unique_ptr<AudioClip>> clips_;
};

}  // namespace glimbo
