#pragma once
// Reads a /metrics answer the way a Prometheus server does, and says what is wrong with it:
// every sample belongs to a family whose HELP and TYPE came first, values are numbers, and a
// histogram's buckets only grow up to "+Inf", which equals its count.
#include <map>
#include <string>
#include <vector>

namespace glimbo::service::testing {

class PrometheusText {
 public:
  explicit PrometheusText(const std::string& text);

  // What a scraper would refuse; empty when the text is well formed.
  const std::vector<std::string>& Problems() const { return problems_; }
  // The value of one series, written as in the text: `name` or `name{a="x",b="y"}`;
  // -1 when there is no such series.
  double Value(const std::string& series) const;
  bool HasFamily(const std::string& name, const std::string& type) const;

 private:
  void CheckHistograms();

  std::vector<std::pair<std::string, double>> samples_;  // in the order of the text
  std::map<std::string, double> values_;
  std::map<std::string, std::string> types_;  // family name -> type
  std::vector<std::string> problems_;
};

}  // namespace glimbo::service::testing
