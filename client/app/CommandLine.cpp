/*
 * Turns the program's arguments into a CommandLine in one pass from left to right. Options that
 * take a value consume the following argument as well, and numbers are also checked against a
 * range. Bad input ends the pass with an exception whose text names the option. Nothing is acted
 * on here: help, version and the rest are only recorded for the caller.
 */
#include "client/app/CommandLine.h"

#include <stdexcept>

namespace glimbo {

// The defaults are typed into the text, so a change to the scale in the struct or to a service's
// default address has to be made here too.
std::string CommandLine::Usage() {
  return "usage: glimbo [--data-dir DIR] [--content-dir DIR] [--screenshot FILE.png] [--screen NAME]\n"
         "              [--scale N] [--settle SECONDS] [--service-url URL] [--analytics-url URL]\n"
         "              [--analytics-sample] [--check-layout] [--version]\n"
         "  --data-dir DIR        where the player's settings and files live\n"
         "                        (default $XDG_DATA_HOME/glimbo or ~/.local/share/glimbo)\n"
         "  --content-dir DIR     the game's content folder (default: the one installed with the game)\n"
         "  --screenshot FILE     draw one frame without a window into a PNG file and exit\n"
         "  --screen NAME         the screen to show for the screenshot\n"
         "  --scale N             pixels per layout unit of the screenshot (default 2)\n"
         "  --settle SECONDS      game time to run before the screenshot (default 2)\n"
         "  --service-url URL     the game service, ending in /pemble-app-v2/ (default $GLIMBO_SERVICE_URL,\n"
         "                        else the local service at http://127.0.0.1:8470/pemble-app-v2/)\n"
         "  --analytics-url URL   the analytics service, ending in /pemble-app/analytics/ (default\n"
         "                        $GLIMBO_ANALYTICS_URL, else http://127.0.0.1:8470/pemble-app/analytics/)\n"
         "  --analytics-sample    send the analytics client's sample events (also GLIMBO_ANALYTICS_SAMPLE=1)\n"
         "  --check-layout        with --screenshot: list what a player could not read whole (texts out of\n"
         "                        their boxes, shrunk too far or below their siblings, touching or\n"
         "                        overprinting a neighbour; grids that cut a row; confetti over a\n"
         "                        text or a button), and exit with status 3 when there is any\n"
         "  --version             print the game's version and its content's revision\n";
}

// When a value option is repeated the last one wins. Asking for help does not end the pass, so an
// unknown option after it still throws. Combinations are not checked: --check-layout is accepted
// without --screenshot.
CommandLine CommandLine::Parse(const std::vector<std::string>& args, std::filesystem::path defaultContentDir) {
  CommandLine line;
  line.contentDir = std::move(defaultContentDir);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves the loop's own index on, so the value is not read again as an option. It is taken as
    // it stands, even if it begins with two dashes. `arg` stays bound to the option's name, which
    // is why the messages can still use it afterwards.
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
      return args[++i];
    };
    const auto number = [&](double min, double max) {
      const std::string& text = value();
      size_t used = 0;
      double v = 0;
      try {
        v = std::stod(text, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      // The whole text must be the number: "2x" parses as 2 but uses one character of two, so it
      // is refused. Both limits are themselves allowed, so a scale of 0.25 or 8 passes.
      if (used != text.size() || v < min || v > max) {
        throw std::invalid_argument(arg + " needs a number from " + std::to_string(min) + " to " + std::to_string(max));
      }
      return v;
    };
    if (arg == "--data-dir") {
      line.dataDir = value();
    } else if (arg == "--content-dir") {
      line.contentDir = value();
    } else if (arg == "--screenshot") {
      line.screenshot = value();
    } else if (arg == "--screen") {
      line.screen = value();
    } else if (arg == "--scale") {
      line.scale = number(0.25, 8);
    } else if (arg == "--settle") {
      line.settleSeconds = number(0, 600);
    } else if (arg == "--service-url") {
      line.serviceUrl = value();
    } else if (arg == "--analytics-url") {
      line.analyticsUrl = value();
    } else if (arg == "--analytics-sample") {
      line.analyticsSample = true;
    } else if (arg == "--check-layout") {
      line.checkLayout = true;
    } else if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else {
      throw std::invalid_argument("unknown option " + arg);
    }
  }
  return line;
}

}  // namespace glimbo
