/*
 * Creates the metric families, owns them and writes them one after another into a single text. The
 * three public Add methods build a family of their kind and hand it to the template, which refuses
 * a name already in use. The list has no lock, so a family must not be added while another thread
 * renders.
 */
#include "server/ops/MetricsRegistry.h"

#include <stdexcept>

namespace glimbo::service {

template <typename Family>
Family& MetricsRegistry::Add(std::unique_ptr<Family> family) {
  for (const auto& existing : families_) {
    if (existing->Name() == family->Name()) throw std::logic_error("metric " + family->Name() + " is added twice");
  }
  // Taken before the move, which leaves `family` null. The reference outlives growth of the
  // vector, because only the pointers move and not the families.
  Family& added = *family;
  families_.push_back(std::move(family));
  return added;
}

Counter& MetricsRegistry::AddCounter(std::string name, std::string help, std::vector<std::string> labelNames) {
  return Add(std::make_unique<Counter>(std::move(name), std::move(help), std::move(labelNames)));
}

Gauge& MetricsRegistry::AddGauge(std::string name, std::string help, std::vector<std::string> labelNames) {
  return Add(std::make_unique<Gauge>(std::move(name), std::move(help), std::move(labelNames)));
}

Histogram& MetricsRegistry::AddHistogram(std::string name, std::string help, std::vector<std::string> labelNames,
                                         std::vector<double> bounds) {
  return Add(std::make_unique<Histogram>(std::move(name), std::move(help), std::move(labelNames), std::move(bounds)));
}

std::string MetricsRegistry::Render() const {
  std::string text;
  // Each family locks only itself, so the text is not one snapshot across families.
  for (const auto& family : families_) family->Render(text);
  return text;
}

}  // namespace glimbo::service
