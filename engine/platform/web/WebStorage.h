#pragma once
// The page's storage (the origin's localStorage) as whole values by key: a value is written
// in one step, so a reader, another tab or a reload sees the old value or the new one, never
// a mix. Values are byte strings kept one byte to one character, so any text reads back
// exactly as written.
//
// When the browser refuses a write (storage full, or no storage at all in a private window),
// the value is kept in this page's memory instead, reads see it, and the page's
// onStorageUnavailable() is called once: the game goes on, and the page can say that
// progress will not be kept. A later write that the browser takes again goes to storage.
//
// A page with no player at it (one that draws a chosen screen) keeps everything in its memory
// from the start (KeepInMemoryOnly): it neither reads the player's storage nor writes to it.
#include <optional>
#include <string>
#include <string_view>

namespace glimbo {

class WebStorage {
 public:
  static std::optional<std::string> Get(std::string_view key);
  static void Set(std::string_view key, std::string_view value);
  static void Remove(std::string_view key);
  // Whether a write has been refused since the page started.
  static bool WasRefused();
  // From now on, nothing is read from the browser's storage or written to it.
  static void KeepInMemoryOnly();
};

}  // namespace glimbo
