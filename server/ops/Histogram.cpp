/*
 * Counts each observation into every bucket whose bound it does not exceed, so the buckets are
 * cumulative as stored and rendering needs no summing.
 */
#include "server/ops/Histogram.h"

#include <fmt/format.h>

namespace glimbo::service {

Histogram::Histogram(std::string name, std::string help, std::vector<std::string> labelNames,
                     std::vector<double> bounds)
    : MetricFamily(std::move(name), std::move(help), "histogram", std::move(labelNames)), bounds_(std::move(bounds)) {
  if (!HasLabels()) series_[{}].buckets.assign(bounds_.size(), 0);
}

void Histogram::Observe(const LabelValues& labels, double seconds) {
  CheckLabels(labels);
  std::lock_guard lock(mutex_);
  Series& series = series_[labels];
  // A series the lookup has just created has no buckets yet, and both the loop below and the
  // rendering index one per bound.
  if (series.buckets.empty()) series.buckets.assign(bounds_.size(), 0);
  for (std::size_t i = 0; i < bounds_.size(); ++i) {
    // With bounds 0.1, 0.5 and 1, an observation of 0.3 raises the last two; one of 2 raises none
    // and shows only in "+Inf", which is the plain count.
    if (seconds <= bounds_[i]) ++series.buckets[i];
  }
  ++series.count;
  series.sum += seconds;
}

void Histogram::RenderSeries(std::string& out) const {
  auto to = std::back_inserter(out);
  for (const auto& [labels, series] : series_) {
    for (std::size_t i = 0; i < bounds_.size(); ++i) {
      fmt::format_to(to, "{}_bucket{} {}\n", Name(), LabelText(labels, "le", fmt::format("{}", bounds_[i])),
                     series.buckets[i]);
    }
    fmt::format_to(to, "{}_bucket{} {}\n", Name(), LabelText(labels, "le", "+Inf"), series.count);
    fmt::format_to(to, "{}_sum{} {}\n", Name(), LabelText(labels), series.sum);
    fmt::format_to(to, "{}_count{} {}\n", Name(), LabelText(labels), series.count);
  }
}

}  // namespace glimbo::service
