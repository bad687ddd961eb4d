#include "client/game/WinPanelManager.h"

#include "client/game/ConfettiManager.h"
#include "client/game/ModeManager.h"
#include "client/game/ResultGrid.h"
#include "client/game/ShareHelper.h"
#include "client/game/SingleplayerModeManager.h"
#include "client/game/WinPanelReferences.h"
#include "client/play/WordManagerRefs.h"
#include "client/presentation/Localization.h"
#include "client/presentation/MainMenuManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "client/words/StringExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace glimbo {
namespace {
void SetStatement(Localization& label, TranslatedStatement statement, const std::string& value) {
  label.translatedStatement = statement;
  label.UpdateText({value});
}
}  // namespace

void WinPanelManager::OpenPanel(GameResult gameResult, GameResultReason /*resultReasonText*/) {
  Object().Show();
  if (ModeManager::Current == nullptr) return;
  if (ModeManager::Current == SingleplayerModeManager::Instance) OpenSingleplayer(gameResult);
}

void WinPanelManager::OpenSingleplayer(GameResult gameResult) {
  const auto results = WordManagerRefs::Instance->GetResults();
  const bool won = WordManagerRefs::IsWon(results);
  if (won) ConfettiManager::Instance->StartConfetti();
  headerIcon->SetPicture(WinPanelReferences::Instance->GetHeaderIcon(true, gameResult));
  headerIcon->SetNativeSize();
  playerResultContainer->Show();
  playerResultGrid->BindResults(results, true);

  const bool daily = SingleplayerModeManager::isDailyChallenge;
  tryAgainButton->Object().SetShown(!won && !daily);
  if (daily) {
    statsButton->Object().Show();
    shareButton->Object().Show();
    continueButton->Object().Hide();
    // In the language's capitals, as the keyboard writes it: a Turkish i stays dotted (İ).
    SetStatement(*completeText, won ? TranslatedStatement::Daily_Challenge_NewLine_Completed : TranslatedStatement::AnswerIs_X,
                 StringExtensions::ToUpperLocalized(SingleplayerModeManager::word));
  } else {
    statsButton->Object().Hide();
    shareButton->Object().Hide();
    continueButton->Object().SetShown(won);
    SetStatement(*completeText, won ? TranslatedStatement::Level_X_NewLine_Completed : TranslatedStatement::Level_X_NewLine_Failed,
                 std::to_string(SingleplayerModeManager::levelNo));
  }
}

void WinPanelManager::HomeClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Object().Hide();
  MainMenuManager::Instance->GoBackToMenu();
}

void WinPanelManager::ShareClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  ShareHelper::ShareResult(WordManagerRefs::Instance->GetResults());
}

void WinPanelManager::ContinueClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Object().Hide();
  if (ModeManager::Current == SingleplayerModeManager::Instance) SingleplayerModeManager::Instance->GetNextLevelAndStartGame(-1);
}

void WinPanelManager::TryAgainClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Object().Hide();
  if (ModeManager::Current == SingleplayerModeManager::Instance) SingleplayerModeManager::Instance->GetNextLevelAndStartGame(-1);
}

}  // namespace glimbo
