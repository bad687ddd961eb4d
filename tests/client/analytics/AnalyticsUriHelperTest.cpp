// The analytics service's address as a setting: the command line's, else the environment's,
// else the local service; every endpoint follows it.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "client/analytics/AnalyticsUriHelper.h"
#include "tests/engine/platform/ScopedEnv.h"

namespace BorvikAnalytics::Core {
namespace {

TEST(AnalyticsUriHelper, TheFlagBeatsTheEnvironmentWhichBeatsTheLocalService) {
  struct Case {
    std::optional<std::string> flag;
    // Null and the empty string are separate rows below, and both must end in the local service's
    // address.
    const char* environment;
    std::string chosen;
  };
  // The third row's address lacks the final slash and the chosen one has it, so choosing must add
  // it. The fourth row sets both sources, and the flag's address wins.
  const Case cases[] = {
      {std::nullopt, nullptr, "http://127.0.0.1:8470/pemble-app/analytics/"},
      {std::nullopt, "", "http://127.0.0.1:8470/pemble-app/analytics/"},
      {std::nullopt, "https://stats.example.org/pemble-app/analytics",
       "https://stats.example.org/pemble-app/analytics/"},
      {"http://127.0.0.1:8540/pemble-app/analytics/", "https://stats.example.org/pemble-app/analytics/",
       "http://127.0.0.1:8540/pemble-app/analytics/"},
  };
  for (const Case& c : cases) {
    glimbo::ScopedEnv environment(AnalyticsUriHelper::BASE_URL_ENVIRONMENT_VARIABLE, c.environment);
    EXPECT_EQ(AnalyticsUriHelper::ChooseBaseUrl(c.flag), c.chosen);
  }

  glimbo::ScopedEnv badEnvironment(AnalyticsUriHelper::BASE_URL_ENVIRONMENT_VARIABLE, "ftp://stats.example.org/");
  // Caught by hand rather than with EXPECT_THROW because the message matters too: it must contain
  // the variable's name, which tells the user which setting to correct.
  try {
    AnalyticsUriHelper::ChooseBaseUrl(std::nullopt);
    ADD_FAILURE() << "an ftp address was taken";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("GLIMBO_ANALYTICS_URL"), std::string::npos) << error.what();
  }
  EXPECT_THROW(AnalyticsUriHelper::ChooseBaseUrl("stats.example.org"), std::invalid_argument);
}

TEST(AnalyticsUriHelper, EveryEndpointFollowsTheBaseAddress) {
  // The address goes in with a final slash, BASE_URI comes out without it, and each endpoint joins
  // its script name with exactly one slash.
  AnalyticsUriHelper::SetBaseUrl("https://stats.example.org/pemble-app/analytics/");
  EXPECT_EQ(AnalyticsUriHelper::BASE_URI, "https://stats.example.org/pemble-app/analytics");
  EXPECT_EQ(AnalyticsUriHelper::SESSION_URI, "https://stats.example.org/pemble-app/analytics/session.php");
  EXPECT_EQ(AnalyticsUriHelper::EVENT_URI, "https://stats.example.org/pemble-app/analytics/event.php");
  EXPECT_EQ(AnalyticsUriHelper::MULTIPLE_EVENTS_URI, "https://stats.example.org/pemble-app/analytics/events.php");
  EXPECT_EQ(AnalyticsUriHelper::ERROR_REPORT_URI, "https://stats.example.org/pemble-app/analytics/error_report.php");
  // The addresses are static and outlive this test, so the default goes back. The check after it
  // also proves that a second call replaces an endpoint set by the first.
  AnalyticsUriHelper::SetBaseUrl(AnalyticsUriHelper::DEFAULT_BASE_URL);
  EXPECT_EQ(AnalyticsUriHelper::SESSION_URI, "http://127.0.0.1:8470/pemble-app/analytics/session.php");
}

}  // namespace
}  // namespace BorvikAnalytics::Core
