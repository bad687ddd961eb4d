/*
 * Reads a WAV file once to measure how long it plays, then keeps its path and length but not its
 * samples.
 */
#include "engine/platform/AudioClip.h"

#include <SDL.h>

#include <stdexcept>

namespace glimbo {

AudioClip::AudioClip(const std::filesystem::path& wavFile) : file_(wavFile) {
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 byteCount = 0;
  if (SDL_LoadWAV(wavFile.c_str(), &format, &samples, &byteCount) == nullptr) {
    throw std::runtime_error("Sound " + wavFile.string() + " cannot be read: " + SDL_GetError());
  }
  SDL_FreeWAV(samples);
  // A frame is one sample per channel: 16-bit stereo takes 4 bytes, so 176400 bytes at 44100 Hz
  // last 1 second.
  const int bytesPerFrame = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  if (bytesPerFrame > 0 && format.freq > 0) {
    lengthSeconds_ = static_cast<float>(static_cast<double>(byteCount) / bytesPerFrame / format.freq);
  }
}

}  // namespace glimbo
