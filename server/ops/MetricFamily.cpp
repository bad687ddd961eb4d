/*
 * Turns one metric family into text: its header lines first, then the samples the derived class
 * appends, with LabelText building the label part. Render holds mutex_ while it calls
 * RenderSeries, so an override must read its series without locking that mutex again.
 */
#include "server/ops/MetricFamily.h"

#include <fmt/format.h>

namespace glimbo::service {
namespace {

// Label values escape the backslash, the double quote and the line feed.
std::string Escaped(std::string_view value) {
  std::string text;
  text.reserve(value.size());
  for (const char c : value) {
    if (c == '\\')
      text += "\\\\";
    else if (c == '"')
      text += "\\\"";
    else if (c == '\n')
      text += "\\n";
    else
      text += c;
  }
  return text;
}

}  // namespace

MetricFamily::MetricFamily(std::string name, std::string help, std::string type, std::vector<std::string> labelNames)
    : name_(std::move(name)), help_(std::move(help)), type_(std::move(type)), labelNames_(std::move(labelNames)) {}

void MetricFamily::Render(std::string& out) const {
  // These members do not change after construction, so they are read before the lock is taken.
  fmt::format_to(std::back_inserter(out), "# HELP {} {}\n# TYPE {} {}\n", name_, help_, name_, type_);
  std::lock_guard lock(mutex_);
  RenderSeries(out);
}

void MetricFamily::CheckLabels(const LabelValues& values) const {
  if (values.size() != labelNames_.size()) {
    throw std::logic_error(fmt::format("{} takes {} label values, not {}", name_, labelNames_.size(), values.size()));
  }
}

// Walks labelNames_ and takes the value at the same index, so `values` must be at least as long;
// CheckLabels is what establishes that. With the label name `endpoint`, the value `x` and the
// extra pair `le`, `0.5` it gives `{endpoint="x",le="0.5"}`.
std::string MetricFamily::LabelText(const LabelValues& values, std::string_view extraName,
                                    std::string_view extraValue) const {
  std::string text;
  for (std::size_t i = 0; i < labelNames_.size(); ++i) {
    text += fmt::format("{}{}=\"{}\"", text.empty() ? "" : ",", labelNames_[i], Escaped(values[i]));
  }
  if (!extraName.empty()) text += fmt::format("{}{}=\"{}\"", text.empty() ? "" : ",", extraName, Escaped(extraValue));
  return text.empty() ? text : "{" + text + "}";
}

}  // namespace glimbo::service
