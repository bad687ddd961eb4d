#pragma once
// A gauge family: values read at scrape time that go up and down, such as matches running.
// A series that is not set (or was cleared) is left out, as a figure that could not be read.
#include "server/ops/MetricFamily.h"

namespace glimbo::service {

class Gauge final : public MetricFamily {
 public:
  Gauge(std::string name, std::string help, std::vector<std::string> labelNames = {});

  void Set(const LabelValues& labels, double value);
  void Clear();

 private:
  void RenderSeries(std::string& out) const override;

  std::map<LabelValues, double> values_;
};

}  // namespace glimbo::service
