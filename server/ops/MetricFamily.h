#pragma once
// One metric of the service in the Prometheus text format: a name, a help text, a type and
// the names of its labels. Each set of label values is one series of the family. Label
// values must come from small fixed sets (endpoint names, reasons, outcomes), never from a
// request, so strangers cannot grow the series without bound.
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace glimbo::service {

using LabelValues = std::vector<std::string>;

class MetricFamily {
 public:
  MetricFamily(std::string name, std::string help, std::string type, std::vector<std::string> labelNames);
  virtual ~MetricFamily() = default;
  MetricFamily(const MetricFamily&) = delete;
  MetricFamily& operator=(const MetricFamily&) = delete;

  const std::string& Name() const { return name_; }
  // Appends the "# HELP" and "# TYPE" lines and every series.
  void Render(std::string& out) const;

 protected:
  // Appends the sample lines of every series.
  virtual void RenderSeries(std::string& out) const = 0;

  bool HasLabels() const { return !labelNames_.empty(); }
  // Throws std::logic_error when the values do not match the label names.
  void CheckLabels(const LabelValues& values) const;
  // `{a="x",b="y"}` with the values escaped, plus one more label when `extraName` is set;
  // empty for a family without labels.
  std::string LabelText(const LabelValues& values, std::string_view extraName = {},
                        std::string_view extraValue = {}) const;

  mutable std::mutex mutex_;

 private:
  std::string name_;
  std::string help_;
  std::string type_;
  std::vector<std::string> labelNames_;
};

}  // namespace glimbo::service
