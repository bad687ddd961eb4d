/*
 * Hands shared text to a clipboard program and web addresses to an opener program, or only records
 * both when the desktop is not used. Started programs collect in one list, which Pump() polls
 * without the starting calls having to wait for an exit. Finished copies, real or recorded, are
 * counted, and Pump() turns that count into callbacks.
 */
#include "engine/platform/ShareSheet.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace glimbo {
namespace {

// A variable that is set but empty counts as unset.
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Only web addresses go to the desktop's handler: a file or custom-scheme address could
// open or run something on the player's machine.
bool IsWebAddress(std::string_view address) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
  const std::string text(address);
  // With no flags curl guesses no scheme, so "example.org/a" fails here and is refused.
  if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return false;
  char* scheme = nullptr;
  if (curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) return false;
  // The view points into curl's string, so the comparison must come before curl_free.
  const std::string_view schemeText(scheme);
  const bool web = schemeText == "http" || schemeText == "https";
  curl_free(scheme);
  return web;
}

}  // namespace

bool ShareSheet::DisplayAvailable() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

ShareSheet::ShareSheet() : ShareSheet(DisplayAvailable(), Programs{}) {}

ShareSheet::ShareSheet(bool useDesktop, Programs programs) : useDesktop_(useDesktop), programs_(std::move(programs)) {}

void ShareSheet::Share(std::string_view text, std::string_view address) {
  const std::string whole = SharedText(text, address);
  if (!useDesktop_) {
    recordedShares_.push_back(whole);
    ++pendingCopiedCalls_;
    return;
  }
  try {
    // If the start throws, nothing joins the list, so this share never reaches the copied
    // callback.
    running_.push_back({ChildProcess({programs_.clipboard, "-selection", "clipboard", "-in"}, whole), true});
  } catch (const std::system_error& error) {
    Log::Warning(std::string("Cannot copy to the clipboard: ") + error.what());
  }
}

bool ShareSheet::OpenAddress(std::string_view address) {
  if (!IsWebAddress(address)) {
    Log::Warning("Refused to open an address that is not http or https: " + std::string(address));
    return false;
  }
  if (!useDesktop_) {
    recordedAddresses_.emplace_back(address);
    return true;
  }
  try {
    running_.push_back({ChildProcess({programs_.opener, std::string(address)}, {}), false});
    // True means only that the opener started; a non-zero exit code is logged later by Pump().
    return true;
  } catch (const std::system_error& error) {
    Log::Warning(std::string("Cannot open the address: ") + error.what());
    return false;
  }
}

void ShareSheet::Pump() {
  for (auto it = running_.begin(); it != running_.end();) {
    const std::optional<int> exitCode = it->process.PollExit();
    if (!exitCode) {
      ++it;
      continue;
    }
    const std::string& program = it->isCopy ? programs_.clipboard : programs_.opener;
    if (*exitCode != 0) {
      Log::Warning(program + " ended with exit code " + std::to_string(*exitCode));
    } else if (it->isCopy) {
      ++pendingCopiedCalls_;
    }
    // erase returns the next entry, so the loop advances by itself only past programs still
    // running.
    it = running_.erase(it);
  }
  // A callback that shares again is told on the next pump.
  for (int calls = std::exchange(pendingCopiedCalls_, 0); calls > 0; --calls) {
    // Two finished copies give two calls; with no callback set, the count is used up silently.
    if (onCopied_) onCopied_();
  }
}

}  // namespace glimbo
