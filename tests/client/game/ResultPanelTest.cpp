// The result panel of a match, opened on the game's own scene without a service: what it says
// of the answer.
#include <gtest/gtest.h>

#include "client/game/ModeManager.h"
#include "client/game/WinPanelManager.h"
#include "client/multiplayer/MultiplayerModeManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/MainMenuManager.h"
#include "tests/client/support/GameFixture.h"

namespace glimbo {
namespace {

class ResultPanelTest : public testing::GameFixture {};

// The service sends a Spanish answer as it is typed (limon); the player reads it as written.
TEST_F(ResultPanelTest, AMatchShowsItsAnswerAsTheLanguageWritesIt) {
  StartWithLanguage("Spanish");
  MultiplayerModeManager& match = *MainMenuManager::Instance->multiplayerModeManager;
  match.players = {MultiplayerPlayerData(true, "Nightowl"), MultiplayerPlayerData(false, "Quickfox")};
  ModeManager::Current = &match;
  ModeManager::CurrentResult = GameResult::Lose;
  ModeManager::CorrectAnswer = "limon";
  WinPanelManager::Instance->OpenPanel(GameResult::Lose, GameResultReason::OutOfGuess);
  EXPECT_EQ(LabelAt("ResultPanel/Card/MultiplayerResult/AnswerText"), "La respuesta era LIM\u00d3N");
}

}  // namespace
}  // namespace glimbo
