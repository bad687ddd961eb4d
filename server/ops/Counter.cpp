/*
 * Keeps one running total per set of label values under a mutex and writes each as a text line of
 * name, labels and value.
 */
#include "server/ops/Counter.h"

#include <fmt/format.h>

namespace glimbo::service {

Counter::Counter(std::string name, std::string help, std::vector<std::string> labelNames)
    : MetricFamily(std::move(name), std::move(help), "counter", std::move(labelNames)) {
  if (!HasLabels()) totals_[{}] = 0;
}

void Counter::Increment(const LabelValues& labels, std::uint64_t by) {
  CheckLabels(labels);
  std::lock_guard lock(mutex_);
  totals_[labels] += static_cast<double>(by);
}

// Adding 0 creates a missing series but leaves an existing total alone, so declaring twice is
// harmless.
void Counter::Declare(const LabelValues& labels) { Increment(labels, 0); }

void Counter::SetTotal(const LabelValues& labels, double total) {
  CheckLabels(labels);
  std::lock_guard lock(mutex_);
  totals_[labels] = total;
}

void Counter::RenderSeries(std::string& out) const {
  for (const auto& [labels, total] : totals_) {
    fmt::format_to(std::back_inserter(out), "{}{} {}\n", Name(), LabelText(labels), total);
  }
}

}  // namespace glimbo::service
