#pragma once
// The metric families of one process, written in the order they were added. A family is
// added once and then updated through the reference the registry hands out, which stays
// valid as long as the registry.
#include <memory>
#include <string>
#include <vector>

#include "server/ops/Counter.h"
#include "server/ops/Gauge.h"
#include "server/ops/Histogram.h"

namespace glimbo::service {

class MetricsRegistry {
 public:
  Counter& AddCounter(std::string name, std::string help, std::vector<std::string> labelNames = {});
  Gauge& AddGauge(std::string name, std::string help, std::vector<std::string> labelNames = {});
  Histogram& AddHistogram(std::string name, std::string help, std::vector<std::string> labelNames,
                          std::vector<double> bounds);

  // The Prometheus text exposition of every family.
  std::string Render() const;

 private:
  template <typename Family>
  Family& Add(std::unique_ptr<Family> family);

  std::vector<std::unique_ptr<MetricFamily>> families_;
};

}  // namespace glimbo::service
