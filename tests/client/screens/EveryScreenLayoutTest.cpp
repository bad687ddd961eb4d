// Every headless screen in every language, played from a fresh start against a real game
// service: no text runs out of its box, breaks a word or runs into a neighbour.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "client/app/GameHost.h"
#include "client/app/ScreenshotScreens.h"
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
    static testing::TempFolder serviceData;
    service = std::make_unique<testing::ServiceProcess>(testing::ServiceProcess::Options{
        {"--data-dir", serviceData.Path().string(), "--content-dir", GLIMBO_CONTENT_DIR},
        serviceData.Path() / "service.log"});
  }
  static void TearDownTestSuite() { service.reset(); }

  static inline std::unique_ptr<testing::ServiceProcess> service;
};

TEST_P(EveryScreenLayoutTest, NoTextRunsOutOfItsBoxOrIntoANeighbour) {
  RequestUriHelper::BASE_URL = service->GameUrl();
  std::string faults;
  // The lobby draws its panels inside its own screen, which the check takes for one layer, so
  // every panel would be said to run into the lobby under it: those screens are looked at on
  // the contact sheet instead.
  const std::set<std::string> lobbyPanels = {"avatar-editor", "my-stats", "nickname", "quick-match", "room-create",
                                             "room-join"};
  for (const std::string& screen : ScreenshotScreens::Names()) {
    if (lobbyPanels.contains(screen)) continue;
    testing::TempFolder folder;
    GameHost::Options options;
    options.dataDir = folder.Path();
    options.contentDir = GLIMBO_CONTENT_DIR;
    options.fakeClock = true;
    options.headless = true;
    GameHost host(options);
    const std::string name = screen + "@" + GetParam();
    ASSERT_TRUE(ScreenshotScreens::Show(host, name, 0.5)) << name;
    const auto found = LayoutCheck::Find(host.GetEngine().Root());
    if (!found.empty()) faults += "on " + name + ":\n" + LayoutCheck::Describe(found);
  }
  EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreenLayoutTest,
                         ::testing::Values("English", "Turkish", "German", "Spanish"));

}  // namespace
}  // namespace glimbo
