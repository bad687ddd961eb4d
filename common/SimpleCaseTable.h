#pragma once
// The simple case mappings of the Unicode Character Database for the code units of the Basic
// Multilingual Plane: one code unit in, one code unit out, and a unit without a mapping (or
// whose mapping would leave the plane) maps to itself. These are the mappings ICU's
// u_toupper/u_tolower give for the same units; the tables are generated
// (tools/content/make_case_table.py) so the game cases alike where no ICU is at hand.
namespace glimbo {

char16_t SimpleUpper(char16_t unit);
char16_t SimpleLower(char16_t unit);

}  // namespace glimbo
