// The game's window on a real X server without a screen shows the desktop entry's icon: the
// picture the X server holds for the window is that of the icon theme's file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "client/app/DesktopIcon.h"
#include "engine/render/WindowIcon.h"
#include "tests/support/BackgroundProcess.h"
#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

// The window's icon as the X server holds it: width, height, then one ARGB word per pixel;
// empty while the window has none (or is not there yet).
std::vector<std::uint32_t> IconOfWindow(const std::string& display, const std::string& title) {
  const std::string command =
      "DISPLAY=" + display + " xprop -name '" + title + "' -notype 32c _NET_WM_ICON 2> /dev/null";
  std::string answer;
  if (FILE* xprop = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, xprop)) > 0;) answer.append(buffer, got);
    pclose(xprop);
  }
  std::vector<std::uint32_t> words;
  const auto equals = answer.find('=');
  if (equals == std::string::npos) return words;
  std::istringstream numbers(answer.substr(equals + 1));
  for (std::string number; std::getline(numbers, number, ',');) words.push_back(std::stoul(number));
  return words;
}

TEST(WindowIcon, TheGamesWindowShowsTheDesktopEntrysIcon) {
  testing::BackgroundProcess display({"Xvfb", "-displayfd", "1", "-nolisten", "tcp"});
  const std::string name = ":" + display.FirstLine();
  testing::TempFolder data;
  const std::string game = std::string(GLIMBO_BINARY_DIR) + "/client/glimbo";
  // Offline: no service that happens to run on this machine hears from it.
  const std::string offline =
      " --service-url http://127.0.0.1:1/pemble-app-v2/ --analytics-url http://127.0.0.1:1/pemble-app/analytics/";
  testing::BackgroundProcess window({"sh", "-c",
                                     "echo started; DISPLAY=" + name + " exec '" + game + "' --data-dir '" +
                                         data.Path().string() + "'" + offline + " > /dev/null 2>&1"});

  std::vector<std::uint32_t> shown;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while ((shown = IconOfWindow(name, "Glimbo")).empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }

  SDL_Surface* icon = LoadWindowIcon(DesktopIconFile(std::string(GLIMBO_BINARY_DIR) + "/share/glimbo"));
  ASSERT_NE(icon, nullptr);
  std::vector<std::uint32_t> expected = {static_cast<std::uint32_t>(icon->w), static_cast<std::uint32_t>(icon->h)};
  for (int y = 0; y < icon->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(icon->pixels) + y * icon->pitch);
    expected.insert(expected.end(), row, row + icon->w);
  }
  SDL_FreeSurface(icon);
  ASSERT_GE(shown.size(), 2u) << "the window shows no icon";
  EXPECT_EQ(shown[0], 128u);
  EXPECT_EQ(shown[1], 128u);
  EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace glimbo
