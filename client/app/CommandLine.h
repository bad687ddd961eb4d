#pragma once
// The game's command line:
//   glimbo [--data-dir DIR] [--content-dir DIR] [--screenshot FILE.png] [--screen NAME]
//          [--scale N] [--settle SECONDS] [--service-url URL] [--analytics-url URL]
//          [--analytics-sample] [--check-layout] [--version]
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "client/screens/ScreenshotScreens.h"

namespace glimbo {

struct CommandLine {
  std::optional<std::filesystem::path> dataDir;
  std::filesystem::path contentDir;
  std::optional<std::filesystem::path> screenshot;
  std::string screen;
  double scale = 2;
  double settleSeconds = ScreenshotScreens::kSettleSeconds;
  bool help = false;
  bool version = false;
  // The game service's base URL; none: the environment's, else the local service.
  std::optional<std::string> serviceUrl;
  // The analytics service's base URL; none: the environment's, else the local service.
  std::optional<std::string> analyticsUrl;
  // Runs the analytics client's sample (also with GLIMBO_ANALYTICS_SAMPLE=1).
  bool analyticsSample = false;
  // With a screenshot: lists the texts that do not fit their boxes.
  bool checkLayout = false;

  // Reads the arguments; throws std::invalid_argument with a readable message on bad ones.
  static CommandLine Parse(const std::vector<std::string>& args, std::filesystem::path defaultContentDir);
  static std::string Usage();
};

}  // namespace glimbo
