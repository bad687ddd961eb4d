#pragma once
// One recorded sound (a WAV file) and its length in seconds. The length is known even when
// no audio device is open; the samples are only loaded for playing when one is (in the
// browser the page's audio context holds them instead, and Chunk() stays empty).
#include <filesystem>
#include <memory>

struct Mix_Chunk;

namespace glimbo {

class AudioClip {
 public:
  // Throws std::runtime_error when the file is not a readable WAV.
  AudioClip(const std::filesystem::path& wavFile, bool loadForPlaying);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  float LengthSeconds() const { return lengthSeconds_; }
  Mix_Chunk* Chunk() const { return chunk_; }

 private:
  float lengthSeconds_ = 0.0f;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace glimbo
