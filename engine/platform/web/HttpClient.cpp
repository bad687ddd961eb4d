// The game's HTTP client in the browser: fetch (engine/platform/web/HttpClient.js). The same
// contract as the desktop's, with what a page can and cannot do:
// - the overall limit ends an exchange through an AbortController, failing it with
//   "Operation timed out after N milliseconds"; the browser makes its connections itself,
//   so the connect limit (never longer than the overall one) is not set apart;
// - the page's origin, the browser's certificates and its redirect rules apply:
//   SetExtraCaFile has nothing to add to them and is refused;
// - an error status fails the exchange with "HTTP <status> <reason>" (fetch shows no status
//   line), and a failed transfer with the browser's reason.
// Outcomes wait for the next Pump(), which completes them and runs their callbacks, as on the
// desktop; a page that waits for every answer (WaitForEveryAnswer.h) has them before a
// request returns.
#include "engine/platform/HttpClient.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/web/WaitForEveryAnswer.h"

namespace glimbo {

extern "C" {
// engine/platform/web/HttpClient.js
void glimbo_http_start(int id, const char* url, const char* formJson, const char* rawBody, int rawLength, int totalMs,
                       int maxBodyBytes, int waitForAnswer);
void glimbo_http_stop(int id);
}

namespace {

struct Transfer {
  std::shared_ptr<HttpExchange> exchange;
  HttpClient::Completion onDone;
};

struct Outcome {
  int id;
  long status;
  std::string body;
  std::string error;
};

// Outcomes the page handed over, for the client that started them. One client runs at a time
// (the game's), but a test may make several one after another: ids never repeat.
std::vector<Outcome>& Arrived() {
  static std::vector<Outcome> arrived;
  return arrived;
}

int NextId() {
  static int next = 0;
  return ++next;
}

int Milliseconds(double seconds) { return static_cast<int>(std::ceil(seconds * 1000.0)); }

bool& WaitingForEveryAnswer() {
  static bool waiting = false;
  return waiting;
}

}  // namespace

void WaitForEveryAnswer(bool wait) { WaitingForEveryAnswer() = wait; }

extern "C" EMSCRIPTEN_KEEPALIVE void glimbo_http_finished(int id, int status, char* body, int bodyLength, char* error) {
  Arrived().push_back({id, status, std::string(body, static_cast<std::size_t>(bodyLength)), error});
  std::free(body);
  std::free(error);
}

struct HttpClient::Impl {
  std::map<int, Transfer> transfers;

  std::shared_ptr<HttpExchange> Start(const std::string& url, const std::string* formJson, const std::string* raw,
                                      HttpTimeLimits limits, Completion onDone) {
    const int id = NextId();
    auto exchange = std::make_shared<HttpExchange>();
    transfers.emplace(id, Transfer{exchange, std::move(onDone)});
    glimbo_http_start(id, url.c_str(), formJson ? formJson->c_str() : nullptr, raw ? raw->data() : nullptr,
                      raw ? static_cast<int>(raw->size()) : 0, Milliseconds(limits.Total()),
                      static_cast<int>(kMaxBodyBytes), WaitingForEveryAnswer() ? 1 : 0);
    return exchange;
  }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() {
  for (const auto& [id, transfer] : impl_->transfers) glimbo_http_stop(id);
}

void HttpClient::SetExtraCaFile(const std::filesystem::path& pemFile) {
  throw std::runtime_error("Extra CA file " + pemFile.string() + " cannot be used: the browser checks certificates");
}

std::shared_ptr<HttpExchange> HttpClient::PostForm(std::string_view url, const std::vector<HttpFormField>& fields,
                                                   HttpTimeLimits limits, Completion onDone) {
  nlohmann::json form = nlohmann::json::array();
  for (const HttpFormField& field : fields) form.push_back({field.name, field.value});
  const std::string formJson = form.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return impl_->Start(std::string(url), &formJson, nullptr, limits, std::move(onDone));
}

std::shared_ptr<HttpExchange> HttpClient::PostRaw(std::string_view url, std::string body, HttpTimeLimits limits,
                                                  Completion onDone) {
  return impl_->Start(std::string(url), nullptr, &body, limits, std::move(onDone));
}

void HttpClient::Stop(HttpExchange& exchange) {
  if (exchange.IsDone()) return;
  exchange.stopped_ = true;
  const auto found = std::find_if(impl_->transfers.begin(), impl_->transfers.end(),
                                  [&](const auto& entry) { return entry.second.exchange.get() == &exchange; });
  if (found == impl_->transfers.end()) return;
  const int id = found->first;
  glimbo_http_stop(id);
  impl_->transfers.erase(found);
  std::erase_if(Arrived(), [id](const Outcome& outcome) { return outcome.id == id; });
}

void HttpClient::Pump() {
  std::vector<std::pair<Transfer, Outcome>> finished;
  std::erase_if(Arrived(), [&](Outcome& outcome) {
    const auto found = impl_->transfers.find(outcome.id);
    if (found == impl_->transfers.end()) return false;
    finished.emplace_back(std::move(found->second), std::move(outcome));
    impl_->transfers.erase(found);
    return true;
  });
  // One finished exchange's callback may stop another that finished in the same pump.
  for (auto& [transfer, outcome] : finished) {
    if (transfer.exchange->IsStopped()) continue;
    transfer.exchange->Finish(outcome.status, std::move(outcome.body), std::move(outcome.error));
    if (transfer.onDone) transfer.onDone(*transfer.exchange);
  }
}

// The page's one thread cannot wait for a fetch: the outcome arrives only once control is back
// with the browser. The frame loop is woken when one arrives instead.
void HttpClient::WaitForActivity(std::chrono::milliseconds) {}

int HttpClient::InFlightCount() const { return static_cast<int>(impl_->transfers.size()); }

}  // namespace glimbo
