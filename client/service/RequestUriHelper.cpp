/*
 * Settles which base URL the endpoint paths are appended to, and brings it to the one form that
 * plain appending needs, with a slash at its end.
 */
#include "client/service/RequestUriHelper.h"

#include <cstdlib>
#include <stdexcept>

namespace glimbo {

std::optional<std::string> RequestUriHelper::NormalizeBaseUrl(const std::string& url) {
  const bool web = url.starts_with("http://") || url.starts_with("https://");
  const size_t schemeEnd = url.find("://") + 3;
  if (!web || url.size() == schemeEnd) return std::nullopt;
  return url.ends_with('/') ? url : url + "/";
}

std::string RequestUriHelper::ChooseBaseUrl(const std::optional<std::string>& commandLineUrl) {
  const auto choose = [](const std::string& url, const std::string& source) {
    const auto normalized = NormalizeBaseUrl(url);
    if (!normalized)
      throw std::invalid_argument(source + " must be an http:// or https:// address, not \"" + url + "\"");
    return *normalized;
  };
  if (commandLineUrl) return choose(*commandLineUrl, "--service-url");
  // An empty variable counts as unset; an empty command-line URL throws instead.
  if (const char* fromEnvironment = std::getenv(BASE_URL_ENVIRONMENT_VARIABLE); fromEnvironment && *fromEnvironment) {
    return choose(fromEnvironment, BASE_URL_ENVIRONMENT_VARIABLE);
  }
  return DEFAULT_BASE_URL;
}

}  // namespace glimbo
