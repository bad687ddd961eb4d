// The game's module in a page (client/web/README.md): main() starts the game and returns;
// the page's frames and events run it from then on.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "client/web/PageProbe.h"
#include "client/web/WebGame.h"
#include "engine/core/Log.h"

extern "C" {
// client/web/Page.js: the page's options, and its word when the game cannot start.
char* glimbo_page_option(const char* name, const char* fallback);
char* glimbo_page_text_option(const char* name);
void glimbo_page_failed(const char* reason);
}

namespace {

std::string Taken(char* value) {
  std::string text = value;
  std::free(value);
  return text;
}

std::string Option(const char* name, const char* fallback) { return Taken(glimbo_page_option(name, fallback)); }

std::optional<std::string> TextOption(const char* name) {
  char* value = glimbo_page_text_option(name);
  if (value == nullptr) return std::nullopt;
  return Taken(value);
}

}  // namespace

int main() {
  using glimbo::WebGame;
  try {
    WebGame::Options options;
    options.contentDir = "/content";
    options.serviceUrl = Option("serviceUrl", "/pemble-app-v2/");
    options.analyticsUrl = Option("analyticsUrl", "/pemble-app/analytics/");
    options.screen = TextOption("screen");
    // The game is the page's for as long as it is open.
    static std::unique_ptr<WebGame> game = std::make_unique<WebGame>(options);
    game->Start();
    glimbo::PageProbe::Install();
  } catch (const std::exception& error) {
    glimbo::Log::Error(std::string("The game cannot start: ") + error.what());
    glimbo_page_failed(error.what());
  }
  return 0;
}
