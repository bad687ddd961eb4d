#include "server/http/Reply.h"

namespace glimbo::service {

Reply JsonReply(const nlohmann::ordered_json& body, int status) {
  // Texts from the store are valid UTF-8; replacing keeps a bad byte from failing a reply.
  return Reply{status, "application/json", body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

Reply ErrorReply(int status, std::string_view code, std::string_view description) {
  nlohmann::ordered_json body;
  body["succeed"] = false;
  body["error"] = code;
  body["description"] = description;
  return JsonReply(body, status);
}

}  // namespace glimbo::service
