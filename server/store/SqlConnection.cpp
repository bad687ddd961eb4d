/*
 * Turns the text fields of a result row into the numbers and strings the store asks for.
 */
#include "server/store/SqlConnection.h"

#include <charconv>

namespace glimbo::service {

std::int64_t SqlRow::Int(std::size_t column) const {
  const auto& field = fields_.at(column);
  if (!field || field->empty()) return 0;
  std::int64_t value = 0;
  const auto* end = field->data() + field->size();
  // Parsing must reach the end of the field: "12a" stops at the "a" and throws.
  if (std::from_chars(field->data(), end, value).ptr != end) {
    throw std::runtime_error("the store returned a non-integer where a number was expected");
  }
  return value;
}

std::string SqlRow::Text(std::size_t column) const { return fields_.at(column).value_or(std::string()); }

}  // namespace glimbo::service
