/*
 * Gives statuses their reason phrases and builds refusals through JsonReply, the same path as JSON
 * answers.
 */
#include "server/http/Reply.h"

#include "common/wire/ErrorAnswer.h"

namespace glimbo::service {

// A status without a case gets "Unknown", so add a case along with a new status.
const char* ReasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 304:
      return "Not Modified";
    case 400:
      return "Bad Request";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 408:
      return "Request Timeout";
    case 413:
      return "Payload Too Large";
    case 414:
      return "URI Too Long";
    case 415:
      return "Unsupported Media Type";
    case 429:
      return "Too Many Requests";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      return "Unknown";
  }
}

Reply ErrorReply(int status, std::string_view code, std::string_view description) {
  // Both texts are copied before the call returns, so a caller may pass an exception's what().
  return JsonReply(wire::ErrorAnswer{false, std::string(code), std::string(description)}, status);
}

}  // namespace glimbo::service
