/*
 * Checks that SettingsStore keeps typed values in an SQLite file through reopening, a killed
 * writer and two processes writing at once. Most tests write through one store, close it and read
 * through another, so that the values come from the file and not from memory. A file the store
 * cannot read is moved aside and replaced by an empty one, with an error in the log. A path where
 * no file can be created makes the constructor throw instead.
 */
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <set>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder_.Path() / "settings.db"; }

  // Finds files whose full name is not known in advance, such as those moved aside under a name
  // with a varying end.
  std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
      if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
  }

  testing::TempFolder folder_;
};

TEST_F(SettingsStoreTest, ValuesSurviveReopening) {
  {
    // The block closes this store before the file is opened again below.
    SettingsStore store(File());
    store.SetInt("sessionCount", 7);
    store.SetInt("lowest", std::numeric_limits<std::int32_t>::min());
    store.SetFloat("soundLevel", 0.3f);
    store.SetString("nickname", "Çağrı İş");
    store.SetString("emptyText", "");
    // The key has to be treated as plain text: pasted into a statement, its quote would end the
    // string and the rest would run as SQL.
    store.SetString("quote'); DROP TABLE settings; --", "still a key");
    // A second write to the same key replaces the 7 from above.
    store.SetInt("sessionCount", 8);
  }
  SettingsStore store(File());
  EXPECT_EQ(store.GetInt("sessionCount"), 8);
  EXPECT_EQ(store.GetInt("lowest"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store.GetFloat("soundLevel"), 0.3f);
  EXPECT_EQ(store.GetString("nickname"), "Çağrı İş");
  EXPECT_TRUE(store.HasKey("emptyText"));
  // A stored empty string is a value, so the default is not used.
  EXPECT_EQ(store.GetString("emptyText", "default"), "");
  EXPECT_EQ(store.GetString("quote'); DROP TABLE settings; --"), "still a key");
}

TEST_F(SettingsStoreTest, MissingKeysGiveTheDefault) {
  SettingsStore store(File());
  EXPECT_FALSE(store.HasKey("alreadyRated"));
  EXPECT_EQ(store.GetInt("alreadyRated", -1), -1);
  EXPECT_EQ(store.GetFloat("soundLevel", 1.0f), 1.0f);
  EXPECT_EQ(store.GetString("currentTheme", "Day"), "Day");
}

TEST_F(SettingsStoreTest, AKeyReadAsAnotherTypeGivesTheDefault) {
  SettingsStore store(File());
  store.SetInt("number", 5);
  store.SetFloat("fraction", 2.5f);
  store.SetString("text", "12");
  // Types are not converted, not even where it would be easy: the integer 5 is not read as 5.0,
  // nor the text "12" as 12.
  EXPECT_EQ(store.GetFloat("number", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("number", "none"), "none");
  EXPECT_EQ(store.GetInt("fraction", -1), -1);
  EXPECT_EQ(store.GetInt("text", -1), -1);
  EXPECT_TRUE(store.HasKey("text"));

  // Writing another type replaces the value and its type.
  store.SetString("number", "five");
  EXPECT_EQ(store.GetInt("number", -1), -1);
  EXPECT_EQ(store.GetString("number"), "five");
}

TEST_F(SettingsStoreTest, FloatsReadBackBitForBit) {
  // Edge cases of the format: a value without an exact binary form, negative zero, a subnormal
  // number, the largest and smallest magnitudes, and infinity.
  const float values[] = {0.1f,
                          -0.0f,
                          1e-38f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity()};
  {
    SettingsStore store(File());
    for (std::size_t i = 0; i < std::size(values); ++i) store.SetFloat("f" + std::to_string(i), values[i]);
    // Kept apart from the others because only its being NaN is checked, not its bits.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  }
  SettingsStore store(File());
  for (std::size_t i = 0; i < std::size(values); ++i) {
    // Compares bits because -0.0f == 0.0f holds, so a lost sign would slip through an ordinary
    // comparison.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat("f" + std::to_string(i))),
              std::bit_cast<std::uint32_t>(values[i]))
        << values[i];
  }
  // The default of 1 would show up here if the NaN had not been stored.
  EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1.0f)));
}

// The child reports each write once SetInt has returned; whatever the kill interrupts, every
// reported write must be in the file afterwards, and the file must open cleanly.
TEST_F(SettingsStoreTest, AWriterKilledMidWriteLeavesEveryReturnedWrite) {
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With its own copy of the read end open, the child would never notice that the parent had
    // stopped reading.
    close(report[0]);
    Log::SetEchoToStderr(false);
    // Opened after the fork because an SQLite connection must not be carried from one process into
    // another.
    SettingsStore store(File());
    for (std::int32_t i = 0;; ++i) {
      // The keys go round after 500 writes, so i = 0 and i = 500 both land in key0 and old values
      // get overwritten. The text lengths vary from 0 to 96.
      store.SetInt("key" + std::to_string(i % 500), i);
      store.SetString("text" + std::to_string(i % 500), std::string(static_cast<std::size_t>(i % 97), 'x'));
      // Reported only after both writes have returned, so a number in the pipe vouches for its
      // key.
      if (write(report[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  // The parent has to give up its write end, or the reads would wait forever after the child's
  // death instead of reaching the end of the pipe.
  close(report[1]);
  std::vector<std::int32_t> reported;
  std::int32_t i = 0;
  while (reported.size() < 300 && read(report[0], &i, sizeof i) == sizeof i) reported.push_back(i);
  // Reports still in the pipe at the kill belong to writes that had returned, so they are
  // collected as well.
  kill(child, SIGKILL);
  while (read(report[0], &i, sizeof i) == sizeof i) reported.push_back(i);
  close(report[0]);
  // With the child reaped, no other process has the file open when the parent looks at it.
  waitpid(child, nullptr, 0);
  ASSERT_GE(reported.size(), 300u);

  LogCapture log;
  SettingsStore store(File());
  // An error here would mean that the store took the file for damaged.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // Each key holds the last reported value written to it; only the key of the write the
  // kill interrupted may already hold the next value.
  const std::int32_t last = reported.back();
  // Covers the latest round of keys. With last = 700, n runs from 201 to 700 and meets each of the
  // 500 keys once; the interrupted write 701 belongs to key201, so n = 201 may find 701 there.
  // With last = 320 it starts at 0.
  for (std::int32_t n = std::max(0, last - 499); n <= last; ++n) {
    const std::int32_t stored = store.GetInt("key" + std::to_string(n % 500), -1);
    EXPECT_TRUE(stored == n || (n + 500 == last + 1 && stored == last + 1)) << "key" << n % 500 << " holds " << stored;
  }
}

TEST_F(SettingsStoreTest, TwoProcessesWritingOneFileLoseNothing) {
  constexpr int kWrites = 100;
  std::vector<pid_t> children;
  for (int writer = 0; writer < 2; ++writer) {
    // Both writers are started before either is waited for, so that they can compete for the file.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Log::SetEchoToStderr(false);
      LogCapture log;
      // A child never returns into the test: its fixture would remove the folder under the
      // other writer.
      try {
        SettingsStore store(File());
        // Each writer has its own keys, w0_0 or w1_0 for instance, so a lost write shows as a
        // missing key and not as one overwritten by the other.
        for (int n = 0; n < kWrites; ++n) store.SetInt("w" + std::to_string(writer) + "_" + std::to_string(n), n);
      } catch (const std::exception& error) {
        std::fprintf(stderr, "writer %d: %s\n", writer, error.what());
        _exit(2);
      }
      // Exit code 0 means that no error was logged, 1 that one was, and 2 above that an exception
      // ended the writer. _exit skips the destructors, and with them the fixture's.
      _exit(log.Count(LogLevel::Error) == 0 ? 0 : 1);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    // A writer ended by a signal has no exit code, so both conditions are needed.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  SettingsStore store(File());
  for (int writer = 0; writer < 2; ++writer) {
    for (int n = 0; n < kWrites; ++n) {
      EXPECT_EQ(store.GetInt("w" + std::to_string(writer) + "_" + std::to_string(n), -1), n);
    }
  }
}

// One way to make a file unusable: the name labels the test case, and make puts the file at the
// given path.
struct UnreadableFile {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};

// Gtest finds this by its name and prints the label instead of the raw bytes of the struct.
void PrintTo(const UnreadableFile& file, std::ostream* out) { *out << file.name; }

class SettingsStoreUnreadableTest : public SettingsStoreTest, public ::testing::WithParamInterface<UnreadableFile> {};

TEST_P(SettingsStoreUnreadableTest, IsMovedAsideAndDefaultsComeBack) {
  GetParam().make(File());
  // Taken before the store touches the file, to recognise it later under its new name.
  const auto originalSize = std::filesystem::file_size(File());

  LogCapture log;
  {
    SettingsStore store(File());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(store.GetInt("sessionCount", 0), 0);
    // The replacement has to be usable at once; the last line of the test reads this value back
    // from disk.
    store.SetInt("sessionCount", 1);
  }
  const auto aside = FilesStartingWith("settings.db.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  // The same size shows that the old file was moved as it was, not emptied or rewritten.
  EXPECT_EQ(std::filesystem::file_size(aside[0]), originalSize);
  EXPECT_EQ(SettingsStore(File()).GetInt("sessionCount", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsStoreUnreadableTest,
                         ::testing::Values(UnreadableFile{"Garbage",
                                                          [](const std::filesystem::path& file) {
                                                            // No SQLite header at all, so this is not a database
                                                            // from the first byte on.
                                                            std::ofstream(file) << std::string(8192, 'g');
                                                          }},
                                           UnreadableFile{"Truncated",
                                                          [](const std::filesystem::path& file) {
                                                            {
                                                              // The inner block closes the store before the cut.
                                                              // 2000 values of 50 characters fill well over
                                                              // 100,000 bytes, so halving the file removes whole
                                                              // pages while its header stays intact.
                                                              SettingsStore store(file);
                                                              for (int n = 0; n < 2000; ++n)
                                                                store.SetString("k" + std::to_string(n),
                                                                                std::string(50, 'v'));
                                                            }
                                                            std::filesystem::resize_file(
                                                                file, std::filesystem::file_size(file) / 2);
                                                          }},
                                           UnreadableFile{"ForeignSchema",
                                                          [](const std::filesystem::path& file) {
                                                            // A valid database with a table of the expected name
                                                            // but foreign columns, so it opens and only its
                                                            // layout is wrong. The sqlite3 program is needed to
                                                            // make it.
                                                            const std::string command =
                                                                "sqlite3 '" + file.string() +
                                                                "' 'CREATE TABLE settings(name TEXT, data BLOB)'";
                                                            ASSERT_EQ(std::system(command.c_str()), 0);
                                                          }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, AFileThatCannotBeCreatedThrowsAndMovesNothing) {
  // A plain file where a folder is needed. This is not a damaged settings file, so the store
  // reports it to the caller and leaves the file where it is.
  std::ofstream(folder_.Path() / "plain-file") << "x";
  EXPECT_THROW(SettingsStore(folder_.Path() / "plain-file" / "settings.db"), std::runtime_error);
  EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "plain-file"));
}

}  // namespace
}  // namespace glimbo
