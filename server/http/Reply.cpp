#include "server/http/Reply.h"

namespace glimbo::service {

Reply JsonReply(const nlohmann::ordered_json& body, int status) {
  // Texts from the store are valid UTF-8; replacing keeps a bad byte from failing a reply.
  return Reply{status, "application/json", body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

const char* ReasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 415: return "Unsupported Media Type";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Unknown";
  }
}

Reply ErrorReply(int status, std::string_view code, std::string_view description) {
  nlohmann::ordered_json body;
  body["succeed"] = false;
  body["error"] = code;
  body["description"] = description;
  return JsonReply(body, status);
}

}  // namespace glimbo::service
