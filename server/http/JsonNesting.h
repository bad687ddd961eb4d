#pragma once
// How deeply a JSON text nests its arrays and objects, found by one scan of the text before
// it is parsed. Parsed values are copied, compared and written out recursively, so a body of
// a hundred thousand "[" would use up a thread's stack; such a body is refused unread.
#include <string_view>

namespace glimbo::service {

// False when some array or object lies more than `deepest` levels down (the outermost
// value is level 1). Text that is not JSON at all is left to the parser to refuse.
bool JsonNestingWithin(std::string_view text, int deepest);

}  // namespace glimbo::service
