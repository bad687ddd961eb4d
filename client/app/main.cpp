/*
 * Parses the command line, settles the service addresses, then builds one GameHost that either
 * opens its window or draws a single screenshot. Stages that fail end the process early: 2 for a
 * bad argument, address or screen name, 3 for layout faults, and EXIT_FAILURE for a missing
 * content folder, an unwritten picture or a start that throws.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "client/analytics/AnalyticsUriHelper.h"
#include "client/app/CommandLine.h"
#include "client/app/GameHost.h"
#include "client/screens/ScreenshotScreens.h"
#include "client/scene/Style.h"
#include "client/service/RequestUriHelper.h"
#include "engine/core/Engine.h"
#include "common/BuildVersion.h"
#include "common/ContentLocation.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/LayoutCheck.h"

using namespace glimbo;

namespace {

// A screenshot without a chosen data folder plays in a throw-away one, so it never touches
// the player's own game.
struct ThrowAwayFolder {
  std::filesystem::path path;
  ThrowAwayFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glimbo-screenshot-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so the folder's real name can be read
    // from pattern only after the call.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder for the screenshot");
    path = pattern;
  }
  ~ThrowAwayFolder() {
    // The error_code form reports a failed removal instead of throwing, and an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

int main(int argc, char** argv) {
  CommandLine line;
  try {
    line = CommandLine::Parse({argv + 1, argv + argc}, ShippedContentDir());
  } catch (const std::invalid_argument& e) {
    std::cerr << "glimbo: " << e.what() << "\n" << CommandLine::Usage();
    return 2;
  }
  // Help and version are answered before the content folder is looked at, so they work without
  // one.
  if (line.help) {
    std::cout << CommandLine::Usage() << ScreenshotScreens::Usage();
    return EXIT_SUCCESS;
  }
  if (line.version) {
    std::cout << VersionLine("glimbo") << "\n";
    return EXIT_SUCCESS;
  }
  if (std::error_code error; !std::filesystem::is_directory(line.contentDir, error)) {
    std::cerr << "glimbo: no content folder at \"" << line.contentDir.string()
              << "\" (choose one with --content-dir)\n";
    return EXIT_FAILURE;
  }
  try {
    RequestUriHelper::BASE_URL = RequestUriHelper::ChooseBaseUrl(line.serviceUrl);
    BorvikAnalytics::Core::AnalyticsUriHelper::SetBaseUrl(
        BorvikAnalytics::Core::AnalyticsUriHelper::ChooseBaseUrl(line.analyticsUrl));
  } catch (const std::invalid_argument& e) {
    std::cerr << "glimbo: " << e.what() << "\n";
    return 2;
  }
  try {
    GameHost::Options options;
    options.dataDir = line.dataDir;
    options.contentDir = line.contentDir;
    // Declared before the host, so it is destroyed after it: the folder is removed once the host
    // is gone, on the early returns too.
    std::optional<ThrowAwayFolder> scratch;
    if (line.screenshot && !line.dataDir) {
      scratch.emplace();
      options.dataDir = scratch->path;
    }
    const char* sampleSetting = std::getenv("GLIMBO_ANALYTICS_SAMPLE");
    // The null test comes first because a std::string must not be built from null. Only the exact
    // value "1" switches sampling on.
    const bool sampleWanted = line.analyticsSample || (sampleSetting != nullptr && std::string(sampleSetting) == "1");
    options.analyticsSample = sampleWanted && !line.screenshot;
    // A screenshot also has data of its own (above).
    if (line.screenshot) options.SetForScreenshot();
    GameHost host(options);
    if (line.screenshot) {
      if (!ScreenshotScreens::Show(host.GetEngine(), line.screen, line.settleSeconds)) return 2;
      if (!host.WriteScreenshot(*line.screenshot, line.scale)) return EXIT_FAILURE;
      if (line.checkLayout) {
        // The picture is already written here, so a run that ends with 3 still leaves it to look
        // at.
        const auto faults = LayoutCheck::Find(host.GetEngine().Root(), Style::Get().legibleSizes);
        std::cerr << LayoutCheck::Describe(faults);
        if (!faults.empty()) return 3;
      }
      return EXIT_SUCCESS;
    }
    return host.RunWindow() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const DataFolderError& e) {
    std::cerr << "glimbo: " << e.what() << "\n";
  } catch (const std::runtime_error& e) {
    std::cerr << "glimbo: cannot start: " << e.what() << "\n";
  }
  return EXIT_FAILURE;
}
