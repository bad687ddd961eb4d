// The board's sounds: a refused guess is heard once, each tile of a guess softly as it turns,
// and the rows of a resumed game turn without a sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/persistence/PrefsManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "client/words/LevelSaveData.h"
#include "client/words/LevelsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "tests/client/support/GameFixture.h"
#include "tests/client/support/LadderWords.h"

namespace glimbo {
namespace {

// Stands in for the game's sound manager and keeps the names it was asked to play.
class SoundRecorder : public SoundManager {
 public:
  void Play(const std::string& name) override { played.push_back(name); }
  std::vector<std::string> played;
};

class BoardSoundsTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    StartWithLanguage();
    PrefsManager::MakeHelpPopUpShown();
  }
  // From here on the game plays its sounds into the recorder.
  SoundRecorder& Record() {
    auto& recorder = Host().GetEngine().Root().AddChild("SoundRecorder").AddComponent<SoundRecorder>();
    SoundManager::Instance = &recorder;
    return recorder;
  }
  void Press(Key key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Host().GetEngine().GetInput().QueueKey(key);
      Host().GetEngine().Step(1.0 / 60);
    }
  }
  static int Count(const SoundRecorder& recorder, const char* name) {
    return static_cast<int>(std::count(recorder.played.begin(), recorder.played.end(), name));
  }
};

TEST_F(BoardSoundsTest, ARefusedGuessIsHeardOnceAndEachTurningTileSoftly) {
  OpenLevel();
  SoundRecorder& sounds = Record();
  Player().Type("QXZQJ");
  Press(Key::Enter);
  Player().Wait(0.5);
  EXPECT_EQ(Count(sounds, SoundNames::kWordRefused), 1);
  EXPECT_EQ(Count(sounds, SoundNames::kTileFlip), 0);

  Press(Key::Backspace, 5);
  Player().Type("ABC");
  Press(Key::Enter);  // not enough letters
  Player().Wait(0.5);
  EXPECT_EQ(Count(sounds, SoundNames::kWordRefused), 2);

  sounds.played.clear();
  Press(Key::Backspace, 3);
  Player().Guess(testing::WrongGuesses(1, 1).at(0));
  Player().Wait(1);
  EXPECT_EQ(Count(sounds, SoundNames::kTileFlip), 5);
  EXPECT_EQ(Count(sounds, SoundNames::kWordRefused), 0);
}

TEST_F(BoardSoundsTest, TheRowsOfAResumedGameTurnQuietly) {
  const std::string answer = LevelsManager::Instance->GetLevelsOfLanguage("English", 5).at(1);
  LevelSaveData save(answer, 1, -1);
  for (const std::string& guess : testing::WrongGuesses(1, 2)) save.AddGuessAndResult(guess, "00000");
  PrefsManager::SaveLevelData("English", false, 5, save);
  SoundRecorder& sounds = Record();
  OpenLevel();
  Player().Wait(1);
  EXPECT_EQ(Count(sounds, SoundNames::kTileFlip), 0);
  EXPECT_EQ(Count(sounds, SoundNames::kBoardReady), 1);
}

}  // namespace
}  // namespace glimbo
