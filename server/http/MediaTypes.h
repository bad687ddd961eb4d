#pragma once
// The Content-Type of a served file, by its extension (case-insensitive); files of an
// unknown kind are application/octet-stream, which no browser runs or renders in place.
#include <string_view>

namespace glimbo::service {

std::string_view MediaTypeOf(std::string_view fileName);

}  // namespace glimbo::service
