#include "common/SecureRandom.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace glimbo {
namespace {

std::uint64_t RandomWord() {
  std::uint64_t word = 0;
  SecureRandom::Fill(std::as_writable_bytes(std::span(&word, 1)));
  return word;
}

}  // namespace

// getentropy is the system's secure source on Linux and in the browser build (where it reads
// crypto.getRandomValues); it hands out at most 256 bytes a call.
void SecureRandom::Fill(std::span<std::byte> bytes) {
  constexpr std::size_t kMostPerCall = 256;
  for (std::size_t filled = 0; filled < bytes.size();) {
    const std::size_t chunk = std::min(kMostPerCall, bytes.size() - filled);
    if (getentropy(bytes.data() + filled, chunk) != 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "getentropy");
    }
    filled += chunk;
  }
}

std::int64_t SecureRandom::UniformInt(std::int64_t minInclusive, std::int64_t maxExclusive) {
  if (minInclusive >= maxExclusive) throw std::invalid_argument("SecureRandom: empty range");
  // Subtracting as unsigned keeps ranges wider than the signed maximum from overflowing: -5 to 5
  // wraps round to a span of 10.
  const std::uint64_t span = static_cast<std::uint64_t>(maxExclusive) - static_cast<std::uint64_t>(minInclusive);
  // Words at or above the last whole multiple of the span would favour small results, so
  // they are drawn again; at most half of all words are ever rejected.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - (std::numeric_limits<std::uint64_t>::max() % span + 1) % span;
  // For a span of 10, 2^64 leaves a remainder of 6, so the six highest words are redrawn and each
  // last digit stays equally likely.
  std::uint64_t word = RandomWord();
  while (word > limit) word = RandomWord();
  // The sum is unsigned too and wraps back into range: with minimum -5 and span 10, a word ending
  // in 7 gives 2.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(minInclusive) + word % span);
}

std::size_t SecureRandom::Index(std::size_t count) {
  if (count == 0) throw std::invalid_argument("SecureRandom: nothing to pick from");
  return static_cast<std::size_t>(UniformInt(0, static_cast<std::int64_t>(count)));
}

std::string SecureRandom::Text(std::string_view alphabet, int length) {
  if (alphabet.empty()) throw std::invalid_argument("SecureRandom: empty alphabet");
  std::string text;
  for (int i = 0; i < length; ++i) text += alphabet[Index(alphabet.size())];
  return text;
}

std::string SecureRandom::HexToken(std::size_t byteCount) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::vector<std::byte> bytes(byteCount);
  Fill(bytes);
  std::string token;
  token.reserve(byteCount * 2);
  for (std::byte b : bytes) {
    const auto value = std::to_integer<unsigned>(b);
    // High half first, so the byte 0x3F becomes "3f" and a small byte keeps its leading zero.
    token += kDigits[value >> 4];
    token += kDigits[value & 0xF];
  }
  return token;
}

}  // namespace glimbo
