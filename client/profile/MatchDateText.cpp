/*
 * Reads a UTC date text, shifts it to the device's time zone and has LocalDateText write the
 * result; each failing step returns the input unchanged.
 */
#include "client/profile/MatchDateText.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "client/presentation/LocalDateText.h"

namespace glimbo {

std::string MatchDateText::ToLocalTime(const std::string& utcDateTime, std::string_view language) {
  std::tm utc{};
  std::istringstream in(utcDateTime);
  in >> std::get_time(&utc, "%Y-%m-%d %H:%M:%S");
  // Leftover characters count as a failure too: "2026-12-25 21:04:09Z" is returned as it came.
  if (in.fail() || in.peek() != std::char_traits<char>::eof()) return utcDateTime;
  const std::time_t moment = timegm(&utc);
  std::tm local{};
  if (localtime_r(&moment, &local) == nullptr) return utcDateTime;
  return LocalDateText::DateTime(language, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                 local.tm_min);
}

}  // namespace glimbo
