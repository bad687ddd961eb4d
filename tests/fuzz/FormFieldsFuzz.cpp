// The multipart form reader: any body, under the boundary the game's HTTP client would use
// and under one taken from the input itself.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/http/FormFields.h"
#include "server/http/Reply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The first line, when there is one, is the content type; the rest the body.
  const auto newline = input.find('\n');
  const std::string_view contentType =
      newline == std::string_view::npos ? "multipart/form-data; boundary=glimbo" : input.substr(0, newline);
  const std::string_view body = newline == std::string_view::npos ? input : input.substr(newline + 1);
  try {
    const auto form = glimbo::service::FormFields::Parse(contentType, body);
    (void)form.Optional("uid");
  } catch (const glimbo::service::RequestError&) {
    // A refusal is the expected answer to most inputs.
  }
  return 0;
}
