#pragma once
// A small blocking HTTP client on libcurl for tests that speak to a service: multipart forms
// the way the game sends them, raw bodies the way the analytics client sends them, and plain
// GETs.
#include <string>
#include <utility>
#include <vector>

namespace glimbo::testing {

struct HttpAnswer {
  long status = 0;  // 0 when no answer came
  std::string body;
  std::string error;
};

using FormList = std::vector<std::pair<std::string, std::string>>;

HttpAnswer PostForm(const std::string& url, const FormList& fields);
// `headers` are whole lines such as "X-Forwarded-For: 10.1.2.3".
HttpAnswer PostRaw(const std::string& url, const std::string& body, const std::vector<std::string>& headers = {});
HttpAnswer Get(const std::string& url);

// HTTPS answers are checked against this certificate (PEM) from now on.
void TrustCertificate(const std::string& pemFile);

}  // namespace glimbo::testing
