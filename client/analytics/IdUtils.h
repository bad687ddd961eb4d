#pragma once
// Random identifiers of the analytics client. Every character is drawn uniformly from the 62
// letters and digits of `chars` with the kernel's random numbers, so ids made on different
// devices do not repeat each other: the service keeps only the first event of an id.
#include <array>
#include <string>

namespace BorvikAnalytics::Core {
class AnalyticsEvent;
}

namespace BorvikAnalytics::Utils {

class IdUtils {
 public:
  static constexpr std::array<char, 62> chars = {
      'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', 't', 'u',
      'v', 'w', 'x', 'y', 'z', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P',
      'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0'};

  // Eight random characters, the device timestamp in decimal and the run's offline session id
  // (none before set-up): 34 characters with a ten-digit timestamp. The event is not used.
  static std::string GenerateEventId(const Core::AnalyticsEvent& analyticsEvent);
  static std::string GenerateOfflineSessionId();
  // "session_" and eight random characters; the client itself never uses one.
  static std::string GenerateDummySessionId();
  static std::string GetRandomString(int length);
};

}  // namespace BorvikAnalytics::Utils
