/*
 * Parses the text as UTC and formats it again in the device's time zone, without the seconds.
 */
#include "client/profile/MatchDateText.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace glimbo {

std::string MatchDateText::ToLocalTime(const std::string& utcDateTime) {
  std::tm utc{};
  std::istringstream in(utcDateTime);
  in >> std::get_time(&utc, "%Y-%m-%d %H:%M:%S");
  // Anything left after the seconds also counts as another form.
  if (in.fail() || in.peek() != std::char_traits<char>::eof()) return utcDateTime;
  const std::time_t moment = timegm(&utc);
  std::tm local{};
  if (localtime_r(&moment, &local) == nullptr) return utcDateTime;
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

}  // namespace glimbo
