#include "server/http/Reply.h"

#include "common/wire/ErrorAnswer.h"

namespace glimbo::service {

Reply ErrorReply(int status, std::string_view code, std::string_view description) {
  return JsonReply(wire::ErrorAnswer{false, std::string(code), std::string(description)}, status);
}

}  // namespace glimbo::service
