/*
 * Exercises DataFolder on real temporary folders: where the default path comes from, how a folder
 * is created, how text is written, appended and read, and which names are refused. Failures are
 * expected as DataFolderError carrying the path and the system's reason. The last test forks a
 * writer and kills it, to show that a file is replaced as a whole.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "tests/engine/platform/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

TEST(DataFolder, DefaultPathFollowsXdgDataHomeThenHome) {
  ScopedEnv home("HOME", "/home/player");
  {
    // The block's end puts the old value back before the next case sets its own.
    ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(DataFolder::DefaultPath(), "/data/xdg/glimbo");
  }
  {
    // A relative value counts as unset, so the path falls back to HOME.
    ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(DataFolder::DefaultPath(), "/home/player/.local/share/glimbo");
  }
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(DataFolder::DefaultPath(), "/home/player/.local/share/glimbo");
}

TEST(DataFolder, CreatesAMissingFolderOrExplainsWhyItCannot) {
  testing::TempFolder temp;
  const DataFolder folder(temp.Path() / "a" / "b");
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));

  std::ofstream(temp.Path() / "file") << "x";
  // Caught by hand because the path and the message are checked, not just the type.
  try {
    DataFolder blocked(temp.Path() / "file" / "glimbo");
    FAIL() << "a folder below a file was accepted";
  } catch (const DataFolderError& error) {
    EXPECT_EQ(error.Path(), temp.Path() / "file" / "glimbo");
    EXPECT_NE(std::string(error.what()).find((temp.Path() / "file" / "glimbo").string()), std::string::npos);
    // The system's text for ENOTDIR: a component of the path is a plain file.
    EXPECT_NE(std::string(error.what()).find("Not a directory"), std::string::npos) << error.what();
  }
}

TEST(DataFolder, WritesAppendsAndReadsLines) {
  testing::TempFolder temp;
  const DataFolder folder(temp.Path());
  // The text already ends in a newline, so the first append adds none before its own line; the
  // lone newline reads back as one empty line.
  folder.WriteTextAtomically("queue.txt", "\n");
  folder.AppendLine("queue.txt", "{\"event\":\"a\"}");
  folder.AppendLine("queue.txt", "");
  folder.AppendLine("queue.txt", "ünïcödé");
  EXPECT_EQ(folder.ReadText("queue.txt"), "\n{\"event\":\"a\"}\n\nünïcödé\n");
  EXPECT_EQ(folder.ReadLines("queue.txt"), (std::vector<std::string>{"", "{\"event\":\"a\"}", "", "ünïcödé"}));

  folder.WriteTextAtomically("last.txt", "one\ntwo");
  // A last line without a newline still counts, while an empty file below gives no lines rather
  // than one empty one.
  EXPECT_EQ(folder.ReadLines("last.txt"), (std::vector<std::string>{"one", "two"}));
  folder.WriteTextAtomically("empty.txt", "");
  EXPECT_TRUE(folder.ReadLines("empty.txt").empty());

  // A line cut short by a crash stays a line of its own; the next append starts afresh.
  folder.WriteTextAtomically("torn.txt", "{\"event\":\"a\"}\n{\"eve");
  // The append has to end the torn line first; otherwise the file would hold {"eve{"event":"b"} as
  // one line and the good event would be lost with the torn one.
  folder.AppendLine("torn.txt", "{\"event\":\"b\"}");
  EXPECT_EQ(folder.ReadLines("torn.txt"),
            (std::vector<std::string>{"{\"event\":\"a\"}", "{\"eve", "{\"event\":\"b\"}"}));
}

TEST(DataFolder, RefusesNamesOutsideTheFolderAndReportsMissingFiles) {
  testing::TempFolder temp;
  const DataFolder folder(temp.Path());
  for (const char* name : {"../escape.txt", "/etc/passwd", "sub/file.txt", "", ".."}) {
    EXPECT_THROW(folder.WriteTextAtomically(name, "x"), DataFolderError) << name;
  }
  EXPECT_THROW(folder.ReadText("missing.txt"), DataFolderError);
  EXPECT_FALSE(folder.Exists("missing.txt"));
}

// A writer replaces the file again and again while a reader reads it; then the writer is
// killed. Neither the reader nor the file left behind may ever hold a mix of two texts.
TEST(DataFolder, AtomicWriteLeavesTheOldTextOrTheNew) {
  testing::TempFolder temp;
  const DataFolder folder(temp.Path());
  // Different letters and different lengths, so that a mixed, cut or overlong text matches
  // neither.
  const std::string a(200000, 'a');
  const std::string b(300000, 'b');
  folder.WriteTextAtomically("state.txt", a);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The loop has no end condition; the child runs until the kill below. It begins with b because
    // the parent has just written a.
    for (int n = 0;; ++n) folder.WriteTextAtomically("state.txt", n % 2 == 0 ? b : a);
  }
  for (int n = 0; n < 200; ++n) {
    const std::string text = folder.ReadText("state.txt");
    ASSERT_TRUE(text == a || text == b) << "read a mixed file of " << text.size() << " bytes";
  }
  kill(child, SIGKILL);
  // Once the child is reaped nothing writes any more, so the text read next is what the kill left
  // behind.
  waitpid(child, nullptr, 0);
  const std::string left = folder.ReadText("state.txt");
  EXPECT_TRUE(left == a || left == b);
}

}  // namespace
}  // namespace glimbo
