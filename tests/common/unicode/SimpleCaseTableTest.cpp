#include "common/SimpleCaseTable.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

namespace glimbo {
namespace {

// What ICU's simple mapping gives for one code unit, kept in the plane as the game needs it.
char16_t IcuMapping(char16_t unit, bool toUpper) {
  const UChar32 mapped = toUpper ? u_toupper(unit) : u_tolower(unit);
  return mapped <= 0xFFFF ? static_cast<char16_t>(mapped) : unit;
}

// The game cased with ICU before it had its own tables: they must agree on every code unit,
// so no word, key caption or nickname cases differently than it did.
TEST(SimpleCaseTable, AgreesWithIcuOnEveryCodeUnit) {
  int differences = 0;
  for (char32_t code = 0; code <= 0xFFFF; ++code) {
    const auto unit = static_cast<char16_t>(code);
    if (SimpleUpper(unit) != IcuMapping(unit, true) || SimpleLower(unit) != IcuMapping(unit, false)) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<int>(code) << ": upper " << static_cast<int>(SimpleUpper(unit))
                    << " (ICU " << static_cast<int>(IcuMapping(unit, true)) << "), lower "
                    << static_cast<int>(SimpleLower(unit)) << " (ICU " << static_cast<int>(IcuMapping(unit, false))
                    << ")";
      if (++differences == 20) return;
    }
  }
}

}  // namespace
}  // namespace glimbo
