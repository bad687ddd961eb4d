#include <gtest/gtest.h>

#include "client/play/BoardManager.h"
#include "client/play/KeyBox.h"
#include "client/play/KeyboardManager.h"
#include "client/play/LetterBox.h"
#include "client/play/WordManager.h"
#include "engine/core/Engine.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "tests/client/support/GameFixture.h"

namespace glimbo {
namespace {

// A level of five letters, opened as a player would, with the physical keyboard typing.
class PhysicalKeyTest : public testing::GameFixture {
 protected:
  void StartInLevel(const std::string& language) {
    StartWithLanguage(language);
    OpenLevel();
  }
  static std::string Cell(int column) {
    return BoardManager::Instance->wordManagers.front()->letterBoxes.at(column)->GetBoundLetter();
  }
  static bool LooksPressed(const std::string& caption) {
    return KeyboardManager::Instance->letterKeyPairs.at(caption)->Object().GetComponent<Button>()->IsPressed();
  }
  void Press(Key key) {
    Host().GetEngine().GetInput().QueueKey(key);
    Player().Wait(1.0 / 60);
  }
};

TEST_F(PhysicalKeyTest, TypedLettersPressTheOnScreenKeyOfTheirCaption) {
  StartInLevel("Turkish");
  // Dotted and dotless i reach İ and I; letters the layout lacks type nothing.
  Player().Type("iıqk");
  EXPECT_EQ(Cell(0), "İ");
  EXPECT_EQ(Cell(1), "I");
  EXPECT_EQ(Cell(2), "K");
  EXPECT_TRUE(LooksPressed("K"));
  Player().Wait(0.2);
  EXPECT_FALSE(LooksPressed("K"));

  Press(Key::Backspace);
  EXPECT_EQ(Cell(2), "");
  EXPECT_EQ(Cell(1), "I");
}

TEST_F(PhysicalKeyTest, AKeyThatCouldNotBeTappedIsNotPressedEither) {
  StartInLevel("English");
  AudioPlayer& audio = Platform::Audio();

  KeyboardManager::Instance->inputEnabled = false;
  audio.StopAll();
  Player().Type("a");
  EXPECT_EQ(Cell(0), "");
  // Without input the key stays silent too (only measurable where a sound device is open).
  if (audio.HasDevice()) {
    EXPECT_EQ(audio.PlayingCount(), 0);
  }

  KeyboardManager::Instance->inputEnabled = true;
  Player().Type("a");
  EXPECT_EQ(Cell(0), "A");
  if (audio.HasDevice()) {
    EXPECT_GT(audio.PlayingCount(), 0);
  }

  // The help card covers the keyboard: a finger could not reach the keys, nor can the keyboard.
  ASSERT_TRUE(Player().Tap("Game/TopBar/HelpButton"));
  Player().Wait(0.6);
  Player().Type("b");
  EXPECT_EQ(Cell(1), "");
  EXPECT_FALSE(LooksPressed("B"));
}

}  // namespace
}  // namespace glimbo
