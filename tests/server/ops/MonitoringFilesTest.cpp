// The alert rules and the dashboard in packaging/monitoring: the dashboard is JSON Grafana
// can import, and every series either of them asks for is one the service exports, so a
// renamed metric cannot leave an alert that never fires or a panel that stays empty.
// (promtool checks the rules' syntax and runs their own tests: tests/CMakeLists.txt.)
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

const std::filesystem::path kMonitoring = std::filesystem::path(GLIMBO_SOURCE_ROOT) / "packaging" / "monitoring";

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The families the service exports, by the "# TYPE" lines of its scrape.
std::map<std::string, std::string> ExportedFamilies(const ServiceProcess& service) {
  std::map<std::string, std::string> families;
  std::istringstream lines(Get(service.BaseUrl() + "/metrics").body);
  for (std::string line; std::getline(lines, line);) {
    std::smatch type;
    if (std::regex_match(line, type, std::regex("# TYPE (\\S+) (\\S+)"))) families[type[1]] = type[2];
  }
  return families;
}

// The service's series an expression names, with a histogram's suffixes taken off.
std::set<std::string> SeriesOf(const std::string& expression, const std::map<std::string, std::string>& families) {
  std::set<std::string> names;
  const std::regex name("\\b(glimbo|process)_[a-z_]+\\b");
  for (auto it = std::sregex_iterator(expression.begin(), expression.end(), name); it != std::sregex_iterator(); ++it) {
    std::string series = it->str();
    for (const char* suffix : {"_bucket", "_sum", "_count"}) {
      const std::string base = series.substr(0, series.size() - std::min(series.size(), std::strlen(suffix)));
      if (series.ends_with(suffix) && families.count(base) && families.at(base) == "histogram") series = base;
    }
    names.insert(series);
  }
  return names;
}

class MonitoringFilesTest : public ServiceTest {};

TEST_P(MonitoringFilesTest, TheDashboardAndTheAlertsAskOnlyForSeriesTheServiceExports) {
  const auto families = ExportedFamilies(StartService());
  ASSERT_TRUE(families.count("glimbo_requests_total"));

  const auto dashboard = nlohmann::json::parse(ReadText(kMonitoring / "glimbo-dashboard.json"), nullptr, false);
  ASSERT_TRUE(dashboard.is_object()) << "not JSON";
  EXPECT_TRUE(dashboard["title"].is_string() && dashboard["uid"].is_string());
  ASSERT_TRUE(dashboard["panels"].is_array() && !dashboard["panels"].empty());
  std::set<int> ids;
  std::set<std::string> asked;
  for (const auto& panel : dashboard["panels"]) {
    const std::string title = panel.value("title", "");
    EXPECT_TRUE(ids.insert(panel.value("id", 0)).second) << title << ": a panel id twice";
    EXPECT_TRUE(panel["gridPos"].is_object()) << title;
    ASSERT_TRUE(panel["targets"].is_array() && !panel["targets"].empty()) << title;
    for (const auto& target : panel["targets"]) {
      const auto series = SeriesOf(target.value("expr", ""), families);
      EXPECT_FALSE(series.empty()) << title << ": " << target.dump();
      asked.insert(series.begin(), series.end());
    }
  }

  // Each rule's expression: the "expr:" line and the lines of a block under it.
  std::istringstream rules(ReadText(kMonitoring / "glimbo-alerts.yml"));
  int expressions = 0;
  bool inBlock = false;
  for (std::string line; std::getline(rules, line);) {
    const auto at = line.find("expr:");
    if (at != std::string::npos) {
      ++expressions;
      inBlock = line.find('|', at) != std::string::npos;
      const auto series = SeriesOf(line.substr(at), families);
      asked.insert(series.begin(), series.end());
    } else if (inBlock && line.find("for:") == std::string::npos && line.find("labels:") == std::string::npos) {
      const auto series = SeriesOf(line, families);
      asked.insert(series.begin(), series.end());
    } else {
      inBlock = false;
    }
  }
  EXPECT_GT(expressions, 5);
  for (const std::string& series : asked) EXPECT_TRUE(families.count(series)) << series << " is not exported";
}

// The exported families do not depend on the store.
INSTANTIATE_TEST_SUITE_P(Backends, MonitoringFilesTest, ::testing::Values(Backend::Sqlite), BackendName);

}  // namespace
}  // namespace glimbo::service::testing
