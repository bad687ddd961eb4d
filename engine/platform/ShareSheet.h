#pragma once
// The desktop's share sheet and address opener. Share() puts the text, with the address on a
// line of its own after it, on the clipboard (xclip) and then tells the game through the
// copied callback, so it can show a short "copied" message. OpenAddress() hands an http or
// https address to the desktop's handler (xdg-open); any other address is refused. Both start
// the program directly, never through a shell. Without a display (DISPLAY and WAYLAND_DISPLAY
// unset) nothing is started: shares and opened addresses are only recorded, for tests. In the
// browser (web/ShareSheet.cpp) the page's share sheet or its clipboard take the text, and
// addresses open in a new tab.
// Callbacks run only inside Pump(), which the frame loop calls once per frame.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ChildProcess.h"

namespace glimbo {

class ShareSheet {
 public:
  struct Programs {
    std::string clipboard = "xclip";
    std::string opener = "xdg-open";
  };

  static bool DisplayAvailable();
  // What a share hands over: the text, then the address on a line of its own.
  static std::string SharedText(std::string_view text, std::string_view address) {
    std::string whole(text);
    if (!address.empty()) {
      if (!whole.empty() && whole.back() != '\n') whole += '\n';
      whole += address;
    }
    return whole;
  }

  // Uses the desktop when a display is there.
  ShareSheet();
  ShareSheet(bool useDesktop, Programs programs);

  void SetCopiedCallback(std::function<void()> onCopied) { onCopied_ = std::move(onCopied); }
  void Share(std::string_view text, std::string_view address = {});
  // False when the address is refused or the opener cannot be started.
  bool OpenAddress(std::string_view address);
  void Pump();
  // Whether a program started for a share is still running or its end is not yet told.
  bool IsWaiting() const { return !running_.empty() || pendingCopiedCalls_ > 0; }

  // What was shared and opened while no display was used.
  const std::vector<std::string>& RecordedShares() const { return recordedShares_; }
  const std::vector<std::string>& RecordedAddresses() const { return recordedAddresses_; }

 private:
  struct Running {
    ChildProcess process;
    bool isCopy;
  };

  bool useDesktop_;
  Programs programs_;
  std::function<void()> onCopied_;
  std::vector<Running> running_;
  int pendingCopiedCalls_ = 0;
  std::vector<std::string> recordedShares_;
  std::vector<std::string> recordedAddresses_;
};

}  // namespace glimbo
