#pragma once
// The game's HTTP client (libcurl's multi interface; in the browser, fetch: see
// engine/platform/web/HttpClient.cpp for what differs there). A POST carries either a multipart form of
// text fields, in the given order, or a raw UTF-8 body without a content type of our own. Each
// request has a connect limit and an overall limit (HttpTimeLimits; a plain number of seconds
// is the overall limit); one that runs out fails like any transport failure ("timed out").
// Nothing blocks: the frame loop calls
// Pump() once per frame, which moves every transfer on and, for each finished one, completes
// its exchange and then runs its completion callback. Callbacks run only inside Pump().
// HTTPS checks the peer against the system's certificates and, once set, an extra CA file
// (a self-signed local service). Redirects are followed to http and https addresses only.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/HttpExchange.h"
#include "engine/platform/HttpTimeLimits.h"

namespace glimbo {

struct HttpFormField {
  std::string name;
  std::string value;
};

class HttpClient {
 public:
  using Completion = std::function<void(const HttpExchange&)>;
  // Answers of the game's services are small; a larger body means a wrong or hostile server,
  // and fails the exchange.
  static constexpr std::size_t kMaxBodyBytes = 16 * 1024 * 1024;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Trusts the certificates of this PEM file besides the system's, for later requests.
  // Throws std::runtime_error when the file holds no readable certificate.
  void SetExtraCaFile(const std::filesystem::path& pemFile);

  std::shared_ptr<HttpExchange> PostForm(std::string_view url, const std::vector<HttpFormField>& fields,
                                         HttpTimeLimits limits = {}, Completion onDone = {});
  std::shared_ptr<HttpExchange> PostRaw(std::string_view url, std::string body, HttpTimeLimits limits = {},
                                        Completion onDone = {});

  // Ends a request in flight: its exchange never completes and its callback never runs.
  void Stop(HttpExchange& exchange);

  void Pump();
  // Sleeps until a transfer has something to do or `limit` has passed; for an idle frame
  // loop and for tests.
  void WaitForActivity(std::chrono::milliseconds limit);
  int InFlightCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace glimbo
