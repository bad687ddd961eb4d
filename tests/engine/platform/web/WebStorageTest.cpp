// The settings store and the data folder on the page's storage (a stand-in localStorage,
// LocalStorageStandIn.js): what a reload or a second tab finds there, a game that goes on
// when the browser refuses to keep anything, and the analytics file that stays in its limit.
#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformAnalytics.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/web/WebStorage.h"

namespace glimbo {
namespace {

// Whether the page's storage holds exactly this value under the key.
EM_JS(int, StorageHolds, (const char* key, const char* value),
      { return localStorage.items.get(UTF8ToString(key)) == UTF8ToString(value) ? 1 : 0; });

// A fresh, empty storage for each test. What WebStorage kept in memory after a refusal belongs
// to the page, which lives as long as this test program: tests that refuse use keys of their
// own, and the page is told once, by whichever refusal came first.
class WebStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EM_ASM({
      localStorage.items.clear();
      localStorage.quota = 5 * 1024 * 1024;
      localStorage.refusing = false;
    });
  }
  static int UnavailableCalls() {
    return EM_ASM_INT({ return Module['storageUnavailableCalls']; });
  }

  const std::filesystem::path settingsFile_ = DataFolder::DefaultPath() / SettingsStore::kFileName;
};

TEST_F(WebStorageTest, SettingsOfEveryKindAreThereAfterAReloadAndInAnotherTab) {
  {
    SettingsStore store(settingsFile_);
    store.SetInt("sessionCount", 7);
    store.SetInt("lowest", std::numeric_limits<std::int32_t>::min());
    store.SetFloat("soundLevel", 0.3f);
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.SetFloat("unknown", std::numeric_limits<float>::quiet_NaN());
    store.SetString("nickname", "Çağrı İş");
    store.SetString("withNul", std::string("a\0b", 3));
    store.SetString("emptyText", "");
    store.SetInt("sessionCount", 8);
  }
  // A new store on the same storage is what a reload or a second tab opens.
  SettingsStore store(settingsFile_);
  EXPECT_EQ(store.GetInt("sessionCount"), 8);
  EXPECT_EQ(store.GetInt("lowest"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store.GetFloat("soundLevel"), 0.3f);
  EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_TRUE(std::isnan(store.GetFloat("unknown")));
  EXPECT_EQ(store.GetString("nickname"), "Çağrı İş");
  EXPECT_EQ(store.GetString("withNul"), std::string("a\0b", 3));
  EXPECT_TRUE(store.HasKey("emptyText"));
  EXPECT_EQ(store.GetString("emptyText", "default"), "");
  // Each setting is a value of its own, written whole.
  EXPECT_TRUE(StorageHolds("glimbo/files/settings.db/sessionCount", "i8"));
}

TEST_F(WebStorageTest, AKeyReadAsAnotherKindOrMissingGivesTheDefault) {
  SettingsStore store(settingsFile_);
  store.SetString("level", "12");
  EXPECT_EQ(store.GetInt("level", -1), -1);
  EXPECT_EQ(store.GetFloat("level", 2.5f), 2.5f);
  EXPECT_FALSE(store.HasKey("alreadyRated"));
  EXPECT_EQ(store.GetString("alreadyRated", "no"), "no");
  // A value another program left in the game's storage is not taken for a setting.
  EM_ASM({ localStorage.setItem('glimbo/files/settings.db/broken', 'i12abc'); });
  EXPECT_EQ(store.GetInt("broken", 3), 3);
}

TEST_F(WebStorageTest, FilesAreReplacedWholeAndAppendedByLine) {
  const DataFolder folder;
  EXPECT_FALSE(folder.Exists("saved.json"));
  EXPECT_THROW(folder.ReadText("saved.json"), DataFolderError);
  folder.WriteTextAtomically("saved.json", "{\"level\":3}");
  folder.WriteTextAtomically("saved.json", "{\"level\":4}");
  EXPECT_EQ(DataFolder().ReadText("saved.json"), "{\"level\":4}");

  EM_ASM({ localStorage.setItem('glimbo/files/queue.jsonl', 'cut sho'); });
  folder.AppendLine("queue.jsonl", "one");
  folder.AppendLine("queue.jsonl", "two");
  EXPECT_EQ(folder.ReadLines("queue.jsonl"), (std::vector<std::string>{"cut sho", "one", "two"}));
  EXPECT_THROW(folder.WriteTextAtomically("../settings.db", "x"), DataFolderError);
}

TEST_F(WebStorageTest, AFullStorageKeepsTheGameGoingInMemoryAndTellsThePageOnce) {
  SettingsStore store(settingsFile_);
  const DataFolder folder;
  store.SetInt("keptBefore", 1);
  EM_ASM({ localStorage.quota = localStorage.used() + 40; });
  store.SetString("fullNickname", std::string(100, 'x'));
  folder.WriteTextAtomically("fullRecords.json", std::string(100, 'y'));
  EXPECT_EQ(store.GetString("fullNickname"), std::string(100, 'x'));
  EXPECT_EQ(folder.ReadText("fullRecords.json"), std::string(100, 'y'));
  EXPECT_EQ(store.GetInt("keptBefore"), 1);
  EXPECT_TRUE(WebStorage::WasRefused());
  EXPECT_EQ(UnavailableCalls(), 1);

  // Once there is room again, a write goes back to the storage, and memory no longer hides it.
  EM_ASM({ localStorage.quota = 5 * 1024 * 1024; });
  store.SetString("fullNickname", "Nina");
  EXPECT_TRUE(StorageHolds("glimbo/files/settings.db/fullNickname", "tNina"));
  EXPECT_EQ(store.GetString("fullNickname"), "Nina");
}

TEST_F(WebStorageTest, APrivateWindowThatRefusesAllStorageStillPlays) {
  EM_ASM({ localStorage.refusing = true; });
  SettingsStore store(settingsFile_);
  store.SetInt("privateLevel", 5);
  EXPECT_EQ(store.GetInt("privateLevel"), 5);
  EXPECT_TRUE(store.HasKey("privateLevel"));
  const DataFolder folder;
  folder.AppendLine("privateQueue.jsonl", "event");
  EXPECT_EQ(folder.ReadLines("privateQueue.jsonl"), std::vector<std::string>{"event"});
  EXPECT_EQ(UnavailableCalls(), 1);
}

TEST_F(WebStorageTest, TheAnalyticsFileKeepsItsNewestEventsInAStorageWithRoomForItsLimitOnly) {
  constexpr std::size_t kLimit = 1000;  // about eleven events
  const DataFolder folder;
  PlatformAnalytics analytics(folder, kLimit);
  analytics.CheckDependencies();
  analytics.Pump();
  analytics.Start();
  const std::string key = "glimbo/files/" + std::string(PlatformAnalytics::kEventsFileName);
  // The player's games and settings take the rest of the storage.
  EM_ASM(
      {
        localStorage.quota = localStorage.used() + UTF8ToString($0).length + $1;
        localStorage.overQuota = 0;
      },
      key.c_str(), kLimit);
  for (int round = 1; round <= 40; ++round) analytics.LogEvent("daily_game_started", {{"round", round}});

  // Never more than the limit, not even for a moment: the page is not told that progress
  // will not be kept.
  EXPECT_EQ(EM_ASM_INT({ return localStorage.overQuota; }), 0);
  const std::string kept = folder.ReadText(PlatformAnalytics::kEventsFileName);
  EXPECT_TRUE(StorageHolds(key.c_str(), kept.c_str())) << "the newest events are in the storage";
  EXPECT_LE(kept.size(), kLimit);
  EXPECT_GT(kept.size(), kLimit - 100) << "as many of the newest events as fit";
  EXPECT_TRUE(kept.starts_with(R"({"name":"daily_game_started","params":{"round":)")) << "whole events: " << kept;
  EXPECT_NE(kept.find(R"("params":{"round":40})"), std::string::npos) << kept;
}

}  // namespace
}  // namespace glimbo
