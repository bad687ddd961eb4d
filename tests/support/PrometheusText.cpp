/*
 * Parses a metrics text in one pass over its lines and gathers what it finds wrong in problems_
 * instead of stopping at the first fault. Comment lines fill types_, sample lines fill values_ for
 * lookup and samples_ in text order, and the histogram check runs last because it needs all three.
 * A series is kept as the exact text before its value, so a lookup must repeat its labels in the
 * same order.
 */
#include "tests/support/PrometheusText.h"

#include <regex>
#include <set>
#include <sstream>

namespace glimbo::service::testing {
namespace {

// Group 1 is the metric name and group 5 the value; the groups between belong to the labels.
// Nothing may follow the value, so a line with a timestamp counts as malformed.
const std::regex kSample(R"(([a-zA-Z_:][a-zA-Z0-9_:]*)(\{([a-zA-Z_][a-zA-Z0-9_]*="(\\.|[^"\\])*",?)*\})? (\S+))");
const std::regex kComment(R"(# (HELP|TYPE) ([a-zA-Z_:][a-zA-Z0-9_:]*) (.+))");

// The family a sample belongs to: a histogram's _bucket, _sum and _count lines are its own.
std::string FamilyOf(const std::string& name, const std::map<std::string, std::string>& types) {
  for (const char* suffix : {"_bucket", "_sum", "_count"}) {
    const std::string text(suffix);
    if (name.size() > text.size() && name.compare(name.size() - text.size(), text.size(), text) == 0) {
      const std::string base = name.substr(0, name.size() - text.size());
      // The suffix is cut only for a known histogram: a counter named "x_count" stays a family of
      // its own.
      if (const auto found = types.find(base); found != types.end() && found->second == "histogram") return base;
    }
  }
  return name;
}

}  // namespace

PrometheusText::PrometheusText(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  std::set<std::string> helped;
  while (std::getline(lines, line)) {
    std::smatch match;
    if (line.empty()) continue;
    if (line[0] == '#') {
      if (!std::regex_match(line, match, kComment)) {
        problems_.push_back("malformed comment: " + line);
      } else if (match[1] == "HELP") {
        helped.insert(match[2]);
      } else if (!helped.count(match[2])) {
        // The type is not recorded here, so samples that follow are reported too, unless the
        // family gets a TYPE line in the right place before them.
        problems_.push_back("TYPE before HELP: " + line);
      } else {
        types_[match[2]] = match[3];
      }
      continue;
    }
    if (!std::regex_match(line, match, kSample)) {
      problems_.push_back("malformed sample: " + line);
      continue;
    }
    if (!types_.count(FamilyOf(match[1], types_))) problems_.push_back("sample without TYPE: " + line);
    std::size_t used = 0;
    double value = 0;
    try {
      value = std::stod(match[5], &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // std::stod stops at the first character it can't read: "12abc" gives used = 2 against a
    // length of 5 and is reported.
    if (used != static_cast<std::size_t>(match[5].length()) && match[5] != "+Inf")
      problems_.push_back("not a number: " + line);
    const std::string series = line.substr(0, line.size() - match[5].length() - 1);
    // emplace keeps the first value of a repeated series, while samples_ gets both.
    if (!values_.emplace(series, value).second) problems_.push_back("series twice: " + series);
    samples_.emplace_back(series, value);
  }
  CheckHistograms();
}

void PrometheusText::CheckHistograms() {
  const std::regex bound(R"re(le="([^"]*)")re");
  for (const auto& [name, type] : types_) {
    if (type != "histogram") continue;
    // One histogram of the family per set of labels besides le: its buckets in text order.
    std::map<std::string, std::vector<std::pair<std::string, double>>> buckets;
    for (const auto& [series, value] : samples_) {
      std::smatch match;
      if (series.rfind(name + "_bucket{", 0) != 0 || !std::regex_search(series, match, bound)) continue;
      // The 7 is the length of "_bucket", so the text starts at the brace:
      // `h_bucket{a="x",le="1"}` becomes `{a="x"}`, the labels its count line carries.
      std::string others = std::regex_replace(series.substr(name.size() + 7), std::regex(R"(,?le="[^"]*")"), "");
      // Without other labels the count line has no braces at all, so "{}" must become empty for
      // the lookup below to find it.
      if (others == "{}") others.clear();
      buckets[others].emplace_back(match[1], value);
    }
    for (const auto& [labels, counts] : buckets) {
      for (std::size_t i = 1; i < counts.size(); ++i) {
        // Bucket counts are cumulative: 3, 5, 4 is reported at the 4.
        if (counts[i].second < counts[i - 1].second) problems_.push_back("bucket count falls: " + name + labels);
      }
      if (counts.back().first != "+Inf") problems_.push_back("no +Inf bucket last: " + name + labels);
      // A missing count line reads as -1 from Value, which no count of zero or more equals, so it
      // is reported here as well.
      if (counts.back().second != Value(name + "_count" + labels)) {
        problems_.push_back("+Inf bucket is not the count: " + name + labels);
      }
    }
  }
}

double PrometheusText::Value(const std::string& series) const {
  const auto found = values_.find(series);
  return found == values_.end() ? -1 : found->second;
}

bool PrometheusText::HasFamily(const std::string& name, const std::string& type) const {
  const auto found = types_.find(name);
  return found != types_.end() && found->second == type;
}

}  // namespace glimbo::service::testing
