#pragma once
// Unguessable random numbers from the kernel (getrandom), for identifiers that act as
// credentials, such as the player's user id. Game decisions that tests must repeat use the
// engine's seedable Random instead.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace glimbo {

class SecureRandom {
 public:
  // Fills the buffer with random bytes.
  static void Fill(std::span<std::byte> bytes);
  // A uniform integer in [minInclusive, maxExclusive), without modulo bias. Throws
  // std::invalid_argument when the range is empty.
  static std::int64_t UniformInt(std::int64_t minInclusive, std::int64_t maxExclusive);
  // `length` characters, each drawn uniformly from the one-byte characters of `alphabet`.
  static std::string Text(std::string_view alphabet, int length);
  // `byteCount` random bytes as lower-case hexadecimal (twice as many characters).
  static std::string HexToken(std::size_t byteCount);
};

}  // namespace glimbo
