/*
 * Builds date and time texts by joining numbers, with no use of the device's locale. DateTime and
 * FromStoredDay both go through Date, so a day looks the same in each.
 */
#include "client/presentation/LocalDateText.h"

#include <cstdio>

namespace glimbo {
namespace {

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string LocalDateText::Date(std::string_view language, int year, int month, int day) {
  const std::string y = std::to_string(year);
  if (language == "Turkish" || language == "German") return TwoDigits(day) + "." + TwoDigits(month) + "." + y;
  if (language == "Spanish") return std::to_string(day) + "/" + std::to_string(month) + "/" + y;
  return std::to_string(month) + "/" + std::to_string(day) + "/" + y;
}

std::string LocalDateText::DateTime(std::string_view language, int year, int month, int day, int hour, int minute) {
  const std::string date = Date(language, year, month, day);
  if (language == "Turkish") return date + " " + TwoDigits(hour) + ":" + TwoDigits(minute);
  if (language == "German") return date + ", " + TwoDigits(hour) + ":" + TwoDigits(minute);
  if (language == "Spanish") return date + ", " + std::to_string(hour) + ":" + TwoDigits(minute);
  // Maps the 24-hour clock to 12 hours: 0 gives 12 AM, 9 gives 9 AM, 12 gives 12 PM and 21 gives 9
  // PM.
  const int twelve = hour % 12 == 0 ? 12 : hour % 12;
  return date + ", " + std::to_string(twelve) + ":" + TwoDigits(minute) + (hour < 12 ? " AM" : " PM");
}

std::string LocalDateText::FromStoredDay(std::string_view language, const std::string& yearMonthDay) {
  int year = 0, month = 0, day = 0;
  char end = 0;
  // The trailing %c catches text after the day: "2024-03-05" converts three fields and passes,
  // while "2024-03-05x" converts four and is returned unchanged.
  if (std::sscanf(yearMonthDay.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) != 3 || month < 1 || month > 12 ||
      day < 1 || day > 31) {
    return yearMonthDay;
  }
  return Date(language, year, month, day);
}

}  // namespace glimbo
