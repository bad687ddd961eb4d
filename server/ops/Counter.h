#pragma once
// A counter family: totals that only grow, such as requests answered or matches finished.
// A family without labels always shows its one series; Declare shows a labelled series at
// 0 before its first event, so a rate over it exists from the start.
#include <cstdint>

#include "server/ops/MetricFamily.h"

namespace glimbo::service {

class Counter final : public MetricFamily {
 public:
  Counter(std::string name, std::string help, std::vector<std::string> labelNames = {});

  void Increment(const LabelValues& labels = {}, std::uint64_t by = 1);
  void Declare(const LabelValues& labels);
  // For a total kept elsewhere and read at scrape time, such as the store's lost connections
  // or the CPU seconds the process used.
  void SetTotal(const LabelValues& labels, double total);

 private:
  void RenderSeries(std::string& out) const override;

  std::map<LabelValues, double> totals_;
};

}  // namespace glimbo::service
