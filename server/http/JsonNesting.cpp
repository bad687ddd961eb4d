/*
 * Counts the brackets open outside string literals in one pass and stops at the first that goes
 * too deep.
 */
#include "server/http/JsonNesting.h"

namespace glimbo::service {

bool JsonNestingWithin(std::string_view text, int deepest) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // An escaped quote must not end the string, or brackets inside it would count.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) return false;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return true;
}

}  // namespace glimbo::service
