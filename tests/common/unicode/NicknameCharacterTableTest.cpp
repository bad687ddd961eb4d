#include "common/NicknameCharacterTable.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

namespace glimbo {
namespace {

// The kind ICU gives a code point, by the same properties the table was made from.
NicknameCharacter IcuKind(UChar32 c) {
  if (u_hasBinaryProperty(c, UCHAR_WHITE_SPACE)) return NicknameCharacter::WhiteSpace;
  const auto mask = U_GET_GC_MASK(c);
  constexpr auto kForbidden = U_GC_CN_MASK | U_GC_CO_MASK | U_GC_CS_MASK | U_GC_CC_MASK | U_GC_CF_MASK | U_GC_ZL_MASK |
                              U_GC_ZP_MASK | U_GC_ZS_MASK;
  if (u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || c == 0x2800 || (mask & kForbidden) != 0) {
    return NicknameCharacter::Forbidden;
  }
  if ((mask & U_GC_M_MASK) != 0) return NicknameCharacter::Mark;
  if ((mask & (U_GC_L_MASK | U_GC_N_MASK)) != 0) return NicknameCharacter::LetterOrDigit;
  return NicknameCharacter::Other;
}

// The service refused nicknames by ICU before the rule had its own table: they must agree on
// every code point, so a name is judged alike by the game, the service and the browser.
TEST(NicknameCharacterTable, AgreesWithIcuOnEveryCodePoint) {
  int differences = 0;
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    if (KindOfNicknameCharacter(static_cast<char32_t>(c)) == IcuKind(c)) continue;
    ADD_FAILURE() << "U+" << std::hex << c << ": table " << static_cast<int>(KindOfNicknameCharacter(c)) << ", ICU "
                  << static_cast<int>(IcuKind(c));
    if (++differences == 20) return;
  }
  EXPECT_EQ(KindOfNicknameCharacter(0x110000), NicknameCharacter::Forbidden);
}

}  // namespace
}  // namespace glimbo
