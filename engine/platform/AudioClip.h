#pragma once
// One recorded sound (a WAV file) and its length in seconds, known as soon as it is loaded,
// with or without an audio device. The samples for playing are the audio player's business:
// it prepares them from the file when the clip first plays.
#include <filesystem>

namespace glimbo {

class AudioClip {
 public:
  // Throws std::runtime_error when the file is not a readable WAV.
  explicit AudioClip(const std::filesystem::path& wavFile);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  float LengthSeconds() const { return lengthSeconds_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  float lengthSeconds_ = 0.0f;
};

}  // namespace glimbo
