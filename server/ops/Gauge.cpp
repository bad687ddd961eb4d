/*
 * Keeps the last value set for each set of label values and writes the series present as one text
 * line each.
 */
#include "server/ops/Gauge.h"

#include <fmt/format.h>

namespace glimbo::service {

Gauge::Gauge(std::string name, std::string help, std::vector<std::string> labelNames)
    : MetricFamily(std::move(name), std::move(help), "gauge", std::move(labelNames)) {}

void Gauge::Set(const LabelValues& labels, double value) {
  CheckLabels(labels);
  std::lock_guard lock(mutex_);
  values_[labels] = value;
}

// Until the next Set, rendering shows no series at all rather than stale values.
void Gauge::Clear() {
  std::lock_guard lock(mutex_);
  values_.clear();
}

void Gauge::RenderSeries(std::string& out) const {
  for (const auto& [labels, value] : values_) {
    fmt::format_to(std::back_inserter(out), "{}{} {}\n", Name(), LabelText(labels), value);
  }
}

}  // namespace glimbo::service
