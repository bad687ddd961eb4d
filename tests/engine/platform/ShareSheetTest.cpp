/*
 * Drives ShareSheet in its two modes: built with false it keeps shares and addresses in lists the
 * tests read back, built with true it starts real programs for the clipboard and for opening
 * addresses. In both modes the copied callback is reached through Pump, so each test that expects
 * it sets the callback, shares, and then pumps. Where another process has to finish first,
 * PumpUntil repeats the pumping. Refusals and failed programs show up as warnings, which
 * LogCapture counts.
 */
#include "engine/platform/ShareSheet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "tests/engine/platform/ScopedEnv.h"
#include "tests/support/BackgroundProcess.h"
#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

using namespace std::chrono_literals;

constexpr const char* kStoreAddress = "https://play.google.com/store/apps/details?id=com.glimbo.game";

// Pumps until `done` holds or two seconds have passed.
template <typename Predicate>
void PumpUntil(ShareSheet& sheet, Predicate done) {
  // The condition is tested before the first pump, so one that already holds pumps nothing.
  // Running out of time is not reported here; the expectations after the call have to catch it.
  for (int i = 0; i < 200 && !done(); ++i) {
    sheet.Pump();
    std::this_thread::sleep_for(10ms);
  }
}

TEST(ShareSheet, WithoutADisplayRecordsSharesAndTellsTheGameOnTheNextPump) {
  ShareSheet sheet(false, {});
  int copied = 0;
  sheet.SetCopiedCallback([&] { ++copied; });
  sheet.Share("Day 812\n⬛🟨⬛⬛🟩\n🟩🟩🟩🟩🟩\n");
  sheet.Share("Play Glimbo with me!", kStoreAddress);
  EXPECT_EQ(copied, 0);
  sheet.Pump();
  EXPECT_EQ(copied, 2);
  // The first text comes back unchanged, and the address joins the second one after a newline.
  EXPECT_EQ(sheet.RecordedShares(), (std::vector<std::string>{"Day 812\n⬛🟨⬛⬛🟩\n🟩🟩🟩🟩🟩\n",
                                                              std::string("Play Glimbo with me!\n") + kStoreAddress}));
}

TEST(ShareSheet, OpensOnlyWebAddresses) {
  ShareSheet sheet(false, {});
  LogCapture log;
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=com.glimbo.game", "",
                              "no address", "https://exa mple.com/"}) {
    EXPECT_FALSE(sheet.OpenAddress(refused)) << refused;
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 6);
  EXPECT_TRUE(sheet.OpenAddress(kStoreAddress));
  // The scheme is matched without regard to case, yet the address is recorded exactly as given.
  EXPECT_TRUE(sheet.OpenAddress("HTTP://example.com/a"));
  EXPECT_EQ(sheet.RecordedAddresses(), (std::vector<std::string>{kStoreAddress, "HTTP://example.com/a"}));
}

TEST(ShareSheet, HandsTheAddressToTheOpenerAsOneArgumentWithoutAShell) {
  testing::TempFolder temp;
  const auto opener = temp.Path() / "opener";
  const auto seen = temp.Path() / "seen.txt";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << seen.string() << "'\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

  ShareSheet sheet(true, {"xclip", opener.string()});
  // Characters a shell would act on are allowed in an address; they must reach the opener as they are.
  const std::string tricky = "https://example.com/?x=$(touch%20pwned);y='`id`'|z&w=*";
  ASSERT_TRUE(sheet.OpenAddress(tricky));
  // The shell creates the file before printf fills it, so existence alone could let the test read
  // an empty file.
  PumpUntil(sheet, [&] { return std::filesystem::exists(seen) && std::filesystem::file_size(seen) > 0; });
  const DataFolder folder(temp.Path());
  EXPECT_EQ(folder.ReadLines("seen.txt"), (std::vector<std::string>{"1", tricky}));
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "pwned"));
}

TEST(ShareSheet, AClipboardProgramThatFailsIsAWarningAndNoCopiedMessage) {
  // One program starts and exits with an error, the other cannot be started at all; both must end
  // in the same single warning.
  for (const char* program : {"false", "no-such-clipboard-program"}) {
    ShareSheet sheet(true, {program, "xdg-open"});
    int copied = 0;
    sheet.SetCopiedCallback([&] { ++copied; });
    LogCapture log;
    sheet.Share("text");
    PumpUntil(sheet, [&] { return log.Count(LogLevel::Warning) > 0; });
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << program;
    EXPECT_EQ(copied, 0) << program;
  }
}

// A real X server without a screen, and the real xclip.
TEST(ShareSheet, PutsTheTextOnTheClipboardOfTheDisplay) {
  // With -displayfd 1, Xvfb picks a free display itself and prints its number on standard output
  // once it is ready.
  testing::BackgroundProcess display({"Xvfb", "-displayfd", "1", "-nolisten", "tcp"});
  const std::string name = ":" + display.FirstLine();
  // Has to be set before Share, because child processes inherit it; the xclip that pastes below
  // finds the display the same way.
  const ScopedEnv useDisplay("DISPLAY", name.c_str());

  ShareSheet sheet(true, {});
  int copied = 0;
  sheet.SetCopiedCallback([&] { ++copied; });
  sheet.Share("Day 3\n🟩🟩🟩🟩🟩\n", kStoreAddress);
  PumpUntil(sheet, [&] { return copied > 0; });
  EXPECT_EQ(copied, 1);

  std::string clipboard;
  if (FILE* paste = popen("xclip -selection clipboard -out", "r")) {
    char buffer[256];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, paste)) > 0;) clipboard.append(buffer, got);
    pclose(paste);
  }
  // The text already ends in a newline, so no second one is put before the address.
  EXPECT_EQ(clipboard, std::string("Day 3\n🟩🟩🟩🟩🟩\n") + kStoreAddress);
}

}  // namespace
}  // namespace glimbo
