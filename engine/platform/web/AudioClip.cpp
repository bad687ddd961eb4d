// A sound's length in the browser, read from its WAV file's format and data chunks; its
// samples are decoded by the page's audio context (AudioPlayer).
#include "engine/platform/AudioClip.h"

#include <cstdint>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace glimbo {
namespace {

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

AudioClip::AudioClip(const std::filesystem::path& wavFile) : file_(wavFile) {
  std::ifstream file(wavFile, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    throw std::runtime_error("Sound " + wavFile.string() + " cannot be read: not a WAV file");
  }
  std::uint32_t bytesPerSecond = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::uint32_t size = LittleEndian(bytes, at + 4, 4);
    if (id == "fmt " && size >= 16 && at + 8 + 16 <= bytes.size()) bytesPerSecond = LittleEndian(bytes, at + 16, 4);
    if (id == "data") {
      if (bytesPerSecond == 0) break;
      const std::size_t present = std::min<std::size_t>(size, bytes.size() - at - 8);
      lengthSeconds_ = static_cast<float>(static_cast<double>(present) / bytesPerSecond);
      return;
    }
    at += 8 + size + (size & 1);  // chunks are padded to an even size
  }
  throw std::runtime_error("Sound " + wavFile.string() + " cannot be read: no format or samples");
}

}  // namespace glimbo
