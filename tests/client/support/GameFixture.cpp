/*
 * Runs a complete game inside a test: it starts a GameHost, taps through the menus by object path
 * and reads labels and visibility back from the scene tree. StartGame has to come first, as the
 * other helpers use the host, the player or the managers of the running game. Time passes through
 * the player's Wait, so a helper that waits runs frames of the game.
 */
#include "tests/client/support/GameFixture.h"

#include "client/screens/ScreenshotScreens.h"
#include "client/game/SingleplayerModeManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/play/BoardManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/service/RequestUriHelper.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace glimbo::testing {
GameFixture::GameFixture() = default;

// The player was built on the host's engine, so it goes first; StartGame keeps the same order when
// it replaces a running game.
GameFixture::~GameFixture() {
  player_.reset();
  host_.reset();
}

void GameFixture::StartGame() {
  player_.reset();
  host_.reset();
  GameHost::Options options;
  options.dataDir = folder_;
  options.contentDir = GLIMBO_CONTENT_DIR;
  options.fakeClock = true;
  options.headless = true;
  options.wallClockStart = wallClock;
  if (asScreenshot) options.SetForScreenshot();
  // Static, so it is set before the host exists and the new game cannot start with the address of
  // an earlier test.
  RequestUriHelper::BASE_URL = serviceUrl;
  host_ = std::make_unique<GameHost>(options);
  player_ = std::make_unique<PlayerActions>(host_->GetEngine());
}

void GameFixture::StartWithLanguage(const std::string& language) {
  StartGame();
  player_->Wait(0.1);
  ASSERT_TRUE(player_->Tap("LanguageSelection/Buttons/" + language));
}

void GameFixture::OpenLevel(int letters) {
  TapLevel(letters);
  WaitForBoard();
}

void GameFixture::TapLevel(int letters) {
  ASSERT_TRUE(player_->Tap("MainMenu/SingleplayerButton"));
  ASSERT_TRUE(player_->Tap("LevelMenu/Button_" + std::to_string(letters)));
}

void GameFixture::WaitForBoard() {
  // At most 300 frames of 1/60 second, five seconds of game time; the check after the loop tells a
  // ready board from a timeout.
  for (int frame = 0; frame < 300 && !BoardManager::Instance->isBoardReady; ++frame) player_->Wait(1.0 / 60);
  ASSERT_TRUE(BoardManager::Instance->isBoardReady);
  const std::string closeHelp = "HelpPanel/" + PrefsManager::GetSelectedLanguage() + " Card Container/Card/CloseButton";
  SceneObject* close = host_->GetEngine().Root().Find(closeHelp);
  // A missing or hidden card is normal here and is passed over.
  if (close != nullptr && close->IsShownInHierarchy()) {
    player_->Tap(closeHelp);
    player_->Wait(0.6);  // the card slides away
  }
}

void GameFixture::StartDailyChallenge(const std::string& word, int dayNo, const std::string& date) {
  ResponseData::DailyChallengeData::ChallengeData challenge;
  challenge.word = word;
  challenge.day_no = dayNo;
  challenge.dt = date + " 00:00:00";
  // The challenge is put straight into the menu manager before the mode starts, in place of an
  // answer from the service.
  MainMenuManager::Instance->dailyChallengeData = challenge;
  MainMenuManager::Instance->Close();
  SingleplayerModeManager::Instance->StartDailyChallenge();
  WaitForBoard();
}

std::string GameFixture::LabelAt(const std::string& path) {
  SceneObject* object = host_->GetEngine().Root().Find(path);
  EXPECT_NE(object, nullptr) << path;
  if (object == nullptr) return {};
  const Text* text = object->GetComponent<Text>();
  EXPECT_NE(text, nullptr) << path;
  return text ? text->text() : std::string();
}

// A wrong path records a failure besides returning false, so it cannot pass for a hidden object.
bool GameFixture::IsShown(const std::string& path) {
  SceneObject* object = host_->GetEngine().Root().Find(path);
  EXPECT_NE(object, nullptr) << path;
  return object != nullptr && object->IsShownInHierarchy();
}

}  // namespace glimbo::testing
