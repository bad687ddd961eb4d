#pragma once
// A histogram family: how long things took, counted into cumulative buckets by their upper
// bounds in seconds, with the count and the sum of all observations.
#include <cstdint>

#include "server/ops/MetricFamily.h"

namespace glimbo::service {

class Histogram final : public MetricFamily {
 public:
  // `bounds` ascending; the "+Inf" bucket is always added.
  Histogram(std::string name, std::string help, std::vector<std::string> labelNames, std::vector<double> bounds);

  void Observe(const LabelValues& labels, double seconds);

 private:
  struct Series {
    std::vector<std::uint64_t> buckets;  // observations at or below each bound
    std::uint64_t count = 0;
    double sum = 0;
  };

  void RenderSeries(std::string& out) const override;

  std::vector<double> bounds_;
  std::map<LabelValues, Series> series_;
};

}  // namespace glimbo::service
