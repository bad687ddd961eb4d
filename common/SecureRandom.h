#pragma once
// Unguessable random numbers from the kernel (getentropy), for values that act as credentials
// or must not be foreseen: the player's user id in the game; game ids, analytics session ids,
// stored keys and the drawing of match answers in the service. A guessable game id would let a
// stranger read or play someone else's match. Game decisions that tests must repeat use the
// engine's seedable Random instead.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace glimbo {

class SecureRandom {
 public:
  // Fills the buffer with random bytes. Throws std::system_error when the kernel refuses.
  static void Fill(std::span<std::byte> bytes);
  // A uniform integer in [minInclusive, maxExclusive), without modulo bias. Throws
  // std::invalid_argument when the range is empty.
  static std::int64_t UniformInt(std::int64_t minInclusive, std::int64_t maxExclusive);
  // A uniform position in a list of `count` entries, without modulo bias. Throws
  // std::invalid_argument when the list is empty.
  static std::size_t Index(std::size_t count);
  // `length` characters, each drawn uniformly from the one-byte characters of `alphabet`.
  static std::string Text(std::string_view alphabet, int length);
  // `byteCount` random bytes as lower-case hexadecimal (twice as many characters).
  static std::string HexToken(std::size_t byteCount);
};

}  // namespace glimbo
