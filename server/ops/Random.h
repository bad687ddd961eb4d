#pragma once
// Unpredictable values from the operating system's generator (through OpenSSL): game ids,
// analytics session ids, stored keys and the drawing of match answers. A guessable game id
// would let a stranger read or play someone else's match.
#include <cstddef>
#include <string>

namespace glimbo::service {

// `byteCount` random bytes as lower-case hexadecimal (two characters per byte).
std::string RandomHex(std::size_t byteCount);

// A uniform integer in [0, bound); bound must be positive.
std::size_t RandomBelow(std::size_t bound);

}  // namespace glimbo::service
