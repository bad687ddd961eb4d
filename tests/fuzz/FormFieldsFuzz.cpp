// The multipart form reader: any body, under the boundary the game's HTTP client would use
// and under one taken from the input itself. The reader of the game's own shape of form and
// the general reader must give the same fields, or refuse with the same error.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "server/http/FormFields.h"
#include "server/http/Reply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The first line, when there is one, is the content type; the rest the body.
  const auto newline = input.find('\n');
  const std::string_view contentType =
      newline == std::string_view::npos ? "multipart/form-data; boundary=glimbo" : input.substr(0, newline);
  const std::string_view body = newline == std::string_view::npos ? input : input.substr(newline + 1);
  using glimbo::service::FormFields;
  using glimbo::service::RequestError;
  // A refusal is the expected answer to most inputs.
  auto read = [&](FormFields (*parse)(std::string_view, std::string_view)) -> std::variant<FormFields, std::string> {
    try {
      return parse(contentType, body);
    } catch (const RequestError& error) {
      return error.Code() + ": " + error.what();
    }
  };
  if (read(&FormFields::Parse) != read(&FormFields::ParseAnyShape)) __builtin_trap();
  return 0;
}
