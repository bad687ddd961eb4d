#pragma once
// The one shape of form that the game's HTTP client writes: a boundary of letters, digits,
// '-' and '_', given as the only parameter of "multipart/form-data", and parts that carry
// nothing but `Content-Disposition: form-data; name="NAME"` (NAME of letters, digits and '_')
// before their value. Read by hand, it costs a fraction of what the general multipart reader
// does; FormFields falls back to that reader for any other shape, and the tests and the fuzzer
// hold the two to the same answers.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace glimbo::service {

// The parts' names and values in their order, or nothing when the form has another shape.
std::optional<std::vector<std::pair<std::string_view, std::string_view>>> ReadSimpleForm(std::string_view contentType,
                                                                                         std::string_view body);

}  // namespace glimbo::service
