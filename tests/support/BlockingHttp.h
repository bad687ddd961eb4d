#pragma once
// A small blocking HTTP client on libcurl for tests that speak to a service: multipart forms
// the way the game sends them, raw bodies the way the analytics client sends them, plain
// GETs, and requests of any method that a browser might send.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace glimbo::testing {

struct HttpAnswer {
  long status = 0;  // 0 when no answer came
  std::string body;
  std::string error;
  std::map<std::string, std::string> headers;  // names in lower case; the last of a repeated one
};

using FormList = std::vector<std::pair<std::string, std::string>>;

HttpAnswer PostForm(const std::string& url, const FormList& fields);
// `headers` are whole lines such as "X-Forwarded-For: 10.1.2.3".
HttpAnswer PostRaw(const std::string& url, const std::string& body, const std::vector<std::string>& headers = {});
HttpAnswer Get(const std::string& url);
// The path goes out exactly as written ("/a/../b" and "%2e" included), bodies as they come
// (a gzip body is not unpacked); a HEAD answer has no body.
HttpAnswer Request(const std::string& method, const std::string& url, const std::vector<std::string>& headers = {});

// A GET that closes its connection once `bytes` of the body have come, as a browser does when
// the player leaves mid-download; the answer holds what came.
HttpAnswer GetAndLeave(const std::string& url, std::size_t bytes);

// HTTPS answers are checked against this certificate (PEM) from now on.
void TrustCertificate(const std::string& pemFile);

}  // namespace glimbo::testing
