#pragma once
// The analytics client's two files in the game's data folder, both UTF-8 text of whole lines:
//
//   "analytics_queue.txt"   the events not yet delivered, one JSON object per line in the order
//                           they were queued (empty lines are skipped; a rewritten queue starts
//                           with one)
//   "analytics_errors.txt"  one line per failed request: the HTTP client's error text; also one
//                           per unreadable queue line, with the line itself, so nothing is lost
//
// The queue survives a crash at any moment: a rewrite replaces the whole file at once, and an
// append that follows a line cut short by a crash starts on a fresh line. A line the reader
// cannot turn into an event (a line cut short, or not a JSON object) is moved to the error
// file and the reader goes on; lines that lacked a default parameter are written back with the
// ones they got, so every later read gives the same events with the same ids. File failures
// never reach the caller: they are logged, and the operation reports false, nothing or no events.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/analytics/AnalyticsEvent.h"

namespace BorvikAnalytics {

class AnalyticsFileHelper {
 public:
  static constexpr const char* FAILED_REQUESTS_FILE_NAME = "analytics_queue.txt";
  static constexpr const char* API_ERRORS_FILE_NAME = "analytics_errors.txt";

  // Replaces the queue with one empty line and then the events' lines, in order.
  static bool WriteFailedEvents(const std::vector<Core::AnalyticsEvent>& failedEvents);
  static bool AppendFailedEvent(const Core::AnalyticsEvent& analyticsEvent);
  // Line breaks inside the text become spaces, so each error stays one line.
  static bool AppendApiError(const std::string& error);
  // The queued events in file order; none when there is no queue or it cannot be read.
  static std::vector<Core::AnalyticsEvent> GetFailedEvents();
  // The same, but nothing at all when the queue exists and cannot be read, so that a caller
  // about to rewrite it can tell an empty queue from one it must leave alone.
  static std::optional<std::vector<Core::AnalyticsEvent>> ReadFailedEvents();
  // The whole error file; the argument is not used.
  static std::string ReadApiErrors(const std::string& error);

 private:
  static bool WriteTextInPersistantPath(std::string_view filename, std::string_view content);
  static bool AppendTextInPersistantPath(std::string_view filename, std::string_view content);
  static std::optional<std::string> ReadTextInPersistantPath(std::string_view filename);
  static bool FileExistsInPersistantPath(std::string_view filename);
};

}  // namespace BorvikAnalytics
