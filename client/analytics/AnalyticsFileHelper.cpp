/*
 * Keeps undelivered analytics events and error texts in two text files, reached through the
 * platform's data folder. The public calls turn events into JSON lines or back and pass plain text
 * to the private helpers, which catch a std::exception, log it and answer with false or nothing.
 * Reading the queue can also write to it: a line that fails to parse, or that would be written
 * differently now, causes a rewrite from the events just read. Nothing is kept in memory between
 * calls.
 */
#include "client/analytics/AnalyticsFileHelper.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"

namespace BorvikAnalytics {
namespace {

using Core::AnalyticsEvent;

// Runs while another failure is being logged, so a data folder that throws here must not hide the
// first error; the bare file name then stands in for the path.
std::string FullPath(std::string_view filename) {
  try {
    return glimbo::Platform::Data().PathOf(filename).string();
  } catch (const std::exception&) {
    return std::string(filename);
  }
}

void LogFailure(const char* what, std::string_view filename, const std::exception& error) {
  glimbo::Log::Error(std::string(what) + " Error! Path: " + FullPath(filename) + "\n\n" + error.what());
}

// Takes its text by value and changes that copy. A "\r\n" pair becomes two spaces, since each
// character is replaced on its own.
std::string OneLine(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return text;
}

}  // namespace

// Two events A and B give "\nA\nB", and the write adds the closing "\n". An empty vector leaves a
// file with just one line end, which reads back as no events.
bool AnalyticsFileHelper::WriteFailedEvents(const std::vector<AnalyticsEvent>& failedEvents) {
  // One empty line, then one line per event; the last line end comes with the write.
  std::string content;
  for (const AnalyticsEvent& event : failedEvents) content += "\n" + AnalyticsEvent::ConvertToJson(event);
  return WriteTextInPersistantPath(FAILED_REQUESTS_FILE_NAME, content);
}

bool AnalyticsFileHelper::AppendFailedEvent(const AnalyticsEvent& analyticsEvent) {
  return AppendTextInPersistantPath(FAILED_REQUESTS_FILE_NAME, AnalyticsEvent::ConvertToJson(analyticsEvent));
}

bool AnalyticsFileHelper::AppendApiError(const std::string& error) {
  return AppendTextInPersistantPath(API_ERRORS_FILE_NAME, OneLine(error));
}

std::vector<AnalyticsEvent> AnalyticsFileHelper::GetFailedEvents() {
  return ReadFailedEvents().value_or(std::vector<AnalyticsEvent>{});
}

std::optional<std::vector<AnalyticsEvent>> AnalyticsFileHelper::ReadFailedEvents() {
  // Asked first so that a queue that was never written counts as empty instead of as a failed
  // read.
  if (!FileExistsInPersistantPath(FAILED_REQUESTS_FILE_NAME)) return std::vector<AnalyticsEvent>{};
  const std::optional<std::string> text = ReadTextInPersistantPath(FAILED_REQUESTS_FILE_NAME);
  if (!text) return std::nullopt;

  std::vector<AnalyticsEvent> events;
  bool mended = false;
  std::size_t start = 0;
  while (start < text->size()) {
    std::size_t end = text->find('\n', start);
    // The last line may lack its line end. The end of the text then closes it, and start moves
    // past the size, which ends the loop.
    if (end == std::string::npos) end = text->size();
    const std::string_view line(text->data() + start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    try {
      events.push_back(AnalyticsEvent::ConvertToAnalyticsEvent(line));
      // Writing the event out again shows whether parsing changed it, for example by filling in a
      // default parameter. Once one line differs the rest need no comparison, as the whole queue
      // is rewritten anyway.
      mended = mended || AnalyticsEvent::ConvertToJson(events.back()) != line;
    } catch (const std::exception& error) {
      LogFailure("Read", FAILED_REQUESTS_FILE_NAME, error);
      // The line is copied to the error file before the rewrite below takes it out of the queue.
      AppendApiError("Unreadable line of " + std::string(FAILED_REQUESTS_FILE_NAME) + " left out (" + error.what() +
                     "): " + std::string(line));
      // Without the rewrite, the same bad line would be reported again at every read.
      mended = true;
    }
  }
  // The result is ignored: the caller gets the parsed events even if the rewrite fails, and the
  // next read tries again.
  if (mended) WriteFailedEvents(events);
  return events;
}

std::string AnalyticsFileHelper::ReadApiErrors(const std::string&) {
  return ReadTextInPersistantPath(API_ERRORS_FILE_NAME).value_or("");
}

bool AnalyticsFileHelper::WriteTextInPersistantPath(std::string_view filename, std::string_view content) {
  try {
    // The added line end closes the last line, so a later append starts on a line of its own.
    glimbo::Platform::Data().WriteTextAtomically(filename, std::string(content) + "\n");
    return true;
  } catch (const std::exception& error) {
    LogFailure("WriteString", filename, error);
    return false;
  }
}

bool AnalyticsFileHelper::AppendTextInPersistantPath(std::string_view filename, std::string_view content) {
  try {
    glimbo::Platform::Data().AppendLine(filename, content);
    return true;
  } catch (const std::exception& error) {
    LogFailure("AppendString", filename, error);
    return false;
  }
}

std::optional<std::string> AnalyticsFileHelper::ReadTextInPersistantPath(std::string_view filename) {
  try {
    return glimbo::Platform::Data().ReadText(filename);
  } catch (const std::exception& error) {
    LogFailure("Read", filename, error);
    return std::nullopt;
  }
}

bool AnalyticsFileHelper::FileExistsInPersistantPath(std::string_view filename) {
  try {
    return glimbo::Platform::Data().Exists(filename);
  } catch (const std::exception& error) {
    LogFailure("Read", filename, error);
    return false;
  }
}

}  // namespace BorvikAnalytics
