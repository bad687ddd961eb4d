// The analytics body reader, for a single event and for a batch.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/analytics/AnalyticsEvents.h"
#include "server/http/Reply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  for (const bool batch : {false, true}) {
    try {
      for (const auto& row : glimbo::service::ReadAnalyticsEvents(body, batch)) {
        if (row.rawJson.empty()) __builtin_trap();  // every kept event has its JSON
      }
    } catch (const glimbo::service::RequestError&) {
    }
  }
  try {
    glimbo::service::ReadAnalyticsSession(body);
  } catch (const glimbo::service::RequestError&) {
  }
  return 0;
}
