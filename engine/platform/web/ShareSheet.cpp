// Sharing in the browser (engine/platform/web/ShareSheet.js): the page's share sheet, or the
// clipboard where the browser has none, which then tells the game so it shows its "copied"
// message on the next pump. Addresses (http and https only) open in a new tab. A sheet made
// without the page (a test) only records, as the desktop's does without a display.
#include "engine/platform/ShareSheet.h"

#include <emscripten/emscripten.h>

#include <utility>

#include "engine/core/Log.h"

extern "C" {
void glimbo_share_text(const char* text);
int glimbo_share_open(const char* address);
}

namespace glimbo {
namespace {

// Copies the page finished since the last pump.
int& FinishedCopies() {
  static int copies = 0;
  return copies;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void glimbo_share_copied() { ++FinishedCopies(); }

bool ShareSheet::DisplayAvailable() { return true; }

ShareSheet::ShareSheet() : ShareSheet(true, Programs{}) {}
ShareSheet::ShareSheet(bool useDesktop, Programs programs) : useDesktop_(useDesktop), programs_(std::move(programs)) {}

void ShareSheet::Share(std::string_view text, std::string_view address) {
  const std::string whole = SharedText(text, address);
  if (!useDesktop_) {
    recordedShares_.push_back(whole);
    ++pendingCopiedCalls_;
    return;
  }
  glimbo_share_text(whole.c_str());
}

bool ShareSheet::OpenAddress(std::string_view address) {
  if (!useDesktop_) {
    recordedAddresses_.emplace_back(address);
    return true;
  }
  if (glimbo_share_open(std::string(address).c_str()) == 0) {
    Log::Warning("Refused to open an address that is not http or https: " + std::string(address));
    return false;
  }
  return true;
}

void ShareSheet::Pump() {
  if (useDesktop_) pendingCopiedCalls_ += std::exchange(FinishedCopies(), 0);
  // A callback that shares again is told on the next pump.
  for (int calls = std::exchange(pendingCopiedCalls_, 0); calls > 0; --calls) {
    if (onCopied_) onCopied_();
  }
}

}  // namespace glimbo
