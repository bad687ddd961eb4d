// The browser's HTTP client, driven from its test under node (HttpClient.test.mjs): the test
// starts exchanges through these calls, lets node's event loop run the fetches, and pumps
// the client to collect their outcomes as the game's frames would.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace {

glimbo::HttpClient& Client() {
  static glimbo::HttpClient client;
  return client;
}

std::vector<std::shared_ptr<glimbo::HttpExchange>>& Exchanges() {
  static std::vector<std::shared_ptr<glimbo::HttpExchange>> exchanges;
  return exchanges;
}

std::vector<int>& Callbacks() {
  static std::vector<int> callbacks;
  return callbacks;
}

int Keep(std::shared_ptr<glimbo::HttpExchange> exchange) {
  Exchanges().push_back(std::move(exchange));
  return static_cast<int>(Exchanges().size() - 1);
}

glimbo::HttpClient::Completion Counted() {
  const int index = static_cast<int>(Exchanges().size());
  Callbacks().push_back(0);
  return [index](const glimbo::HttpExchange&) { ++Callbacks()[index]; };
}

}  // namespace

extern "C" {
// The game's fields of a guess: letters of three languages, an empty field, and their order.
EMSCRIPTEN_KEEPALIVE int probe_post_form(const char* url, double limitSeconds) {
  const std::vector<glimbo::HttpFormField> fields{{"userId", "Çağrı"}, {"word", "kıyı"}, {"empty", ""}, {"lang", "ñü"}};
  auto done = Counted();
  return Keep(Client().PostForm(url, fields, glimbo::HttpTimeLimits(limitSeconds), std::move(done)));
}
EMSCRIPTEN_KEEPALIVE int probe_post_raw(const char* url, const char* body, double limitSeconds) {
  auto done = Counted();
  return Keep(Client().PostRaw(url, body, glimbo::HttpTimeLimits(limitSeconds), std::move(done)));
}
EMSCRIPTEN_KEEPALIVE void probe_pump() { Client().Pump(); }
EMSCRIPTEN_KEEPALIVE void probe_stop(int index) { Client().Stop(*Exchanges()[index]); }
EMSCRIPTEN_KEEPALIVE int probe_in_flight() { return Client().InFlightCount(); }
// 0 running, 1 succeeded, 2 failed.
EMSCRIPTEN_KEEPALIVE int probe_state(int index) {
  const auto& exchange = *Exchanges()[index];
  return !exchange.IsDone() ? 0 : exchange.Succeeded() ? 1 : 2;
}
EMSCRIPTEN_KEEPALIVE int probe_callbacks(int index) { return Callbacks()[index]; }
EMSCRIPTEN_KEEPALIVE int probe_status(int index) { return static_cast<int>(Exchanges()[index]->Status()); }
EMSCRIPTEN_KEEPALIVE const char* probe_body(int index) { return Exchanges()[index]->Body().c_str(); }
EMSCRIPTEN_KEEPALIVE const char* probe_error(int index) { return Exchanges()[index]->Error().c_str(); }
}
