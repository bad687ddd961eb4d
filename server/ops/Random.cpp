/*
 * Draws random bytes from OpenSSL and shapes them into hexadecimal text or an evenly spread
 * integer, throwing when the generator fails instead of returning a predictable value.
 */
#include "server/ops/Random.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include <openssl/rand.h>

namespace glimbo::service {
namespace {

// RAND_bytes takes an int, so `count` must fit in one.
void FillRandom(unsigned char* bytes, std::size_t count) {
  if (RAND_bytes(bytes, static_cast<int>(count)) != 1) throw std::runtime_error("the random generator failed");
}

}  // namespace

std::string RandomHex(std::size_t byteCount) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::vector<unsigned char> bytes(byteCount);
  FillRandom(bytes.data(), bytes.size());
  std::string text;
  text.reserve(byteCount * 2);
  for (unsigned char byte : bytes) {
    // High half first: the byte 0xaf becomes "af".
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0f]);
  }
  return text;
}

std::size_t RandomBelow(std::size_t bound) {
  if (bound == 0) throw std::invalid_argument("RandomBelow needs a positive bound");
  // Rejection keeps every value equally likely: draws from the ragged top are thrown away.
  const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
  // The limit is a multiple of `bound`, so each remainder is equally frequent below it. Scaled
  // down to a maximum of 255 and a bound of 10, the limit is 250: draws from 250 up are repeated,
  // and each remainder has 25 values.
  std::uint64_t value = 0;
  do {
    FillRandom(reinterpret_cast<unsigned char*>(&value), sizeof value);
  } while (value >= limit);
  return static_cast<std::size_t>(value % bound);
}

}  // namespace glimbo::service
