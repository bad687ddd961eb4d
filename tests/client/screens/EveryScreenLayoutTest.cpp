// Every headless screen in every language, played from a fresh start against a real game
// service, passes the layout check: no text runs out of its box, shrinks past legibility or
// below its siblings, overprints or touches a neighbour; no grid cuts a row; no confetti falls
// over what one must read. The looks only recolour, so each language is drawn in one of them
// and together they cover day, night and high contrast.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/app/GameHost.h"
#include "client/screens/ScreenshotScreens.h"
#include "client/scene/Style.h"
#include "client/service/RequestUriHelper.h"
#include "engine/core/Engine.h"
#include "engine/render/LayoutCheck.h"
#include "tests/support/ServiceProcess.h"
#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

class EveryScreenLayoutTest : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() {
    service = Start(serviceData, {});
    // The drawn match is played until its time is up: a short match keeps that to seconds.
    // Its opening takes three of them, and a loaded machine may take two for each guess.
    shortMatchService = Start(shortMatchData, {"--match-seconds", "15"});
  }
  static void TearDownTestSuite() {
    service.reset();
    shortMatchService.reset();
  }
  static std::unique_ptr<testing::ServiceProcess> Start(const testing::TempFolder& data,
                                                        const std::vector<std::string>& extra) {
    std::vector<std::string> arguments = {"--data-dir", data.Path().string(), "--content-dir", GLIMBO_CONTENT_DIR};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return std::make_unique<testing::ServiceProcess>(
        testing::ServiceProcess::Options{arguments, data.Path() / "service.log"});
  }

  static inline testing::TempFolder serviceData, shortMatchData;
  static inline std::unique_ptr<testing::ServiceProcess> service, shortMatchService;
};

TEST_P(EveryScreenLayoutTest, EveryScreenReadsWhole) {
  std::string faults;
  for (const std::string& screen : ScreenshotScreens::Names()) {
    RequestUriHelper::BASE_URL = (screen == "match-draw" ? shortMatchService : service)->GameUrl();
    testing::TempFolder folder;
    GameHost::Options options;
    options.dataDir = folder.Path();
    options.contentDir = GLIMBO_CONTENT_DIR;
    options.fakeClock = true;
    options.headless = true;
    GameHost host(options);
    const std::string name = screen + "@" + GetParam();
    ASSERT_TRUE(ScreenshotScreens::Show(host.GetEngine(), name, 0.5)) << name;
    const auto found = LayoutCheck::Find(host.GetEngine().Root(), Style::Get().legibleSizes);
    if (!found.empty()) faults += "on " + name + ":\n" + LayoutCheck::Describe(found);
  }
  EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndLooks, EveryScreenLayoutTest,
                         ::testing::Values("English", "Turkish:night", "German:contrast", "Spanish:night:contrast"));

}  // namespace
}  // namespace glimbo
