/*
 * Fills and drives the panel shown at the end of a game. OpenPanel looks at ModeManager::Current
 * and hands over to one of two binders, one for a solo game and one for a match. Both set whether
 * the stats, share, continue and try again buttons show, because the same panel serves both kinds
 * of game and would otherwise keep what the last one left. That visibility is also state: Update
 * reads it to decide what Enter does. Home, continue and try again hide the panel before they
 * start anything else, and OnHidden then ends the rematch offer.
 */
#include "client/game/WinPanelManager.h"

#include "client/game/ConfettiManager.h"
#include "client/game/ModeManager.h"
#include "client/game/ResultGrid.h"
#include "client/game/ShareHelper.h"
#include "client/game/SingleplayerModeManager.h"
#include "client/game/WinPanelReferences.h"
#include "client/multiplayer/GameResultReasonExtensions.h"
#include "client/persistence/NotificationRequestPanel.h"
#include "client/multiplayer/MultiplayerModeManager.h"
#include "client/multiplayer/RematchManager.h"
#include "client/profile/MultiplayerVersusStatsUi.h"
#include "client/play/WordManagerRefs.h"
#include "client/presentation/Localization.h"
#include "client/presentation/MainMenuManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "client/words/WrittenAnswers.h"
#include "engine/core/BackKeyTarget.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {
// The statement has to be in place before UpdateText, which fills the value into it.
void SetStatement(Localization& label, TranslatedStatement statement, const std::string& value) {
  label.translatedStatement = statement;
  label.UpdateText({value});
}
}  // namespace

void WinPanelManager::OpenPanel(GameResult gameResult, GameResultReason resultReasonText) {
  Object().Show();
  // Without a current mode the panel still shows, but nothing in it is bound anew.
  if (ModeManager::Current == nullptr) return;
  if (ModeManager::Current == SingleplayerModeManager::Instance) {
    OpenSingleplayer(gameResult);
  } else {
    OpenMultiplayer(gameResult, resultReasonText);
  }
}

void WinPanelManager::OpenMultiplayer(GameResult gameResult, GameResultReason reason) {
  // A current mode that is neither the solo one nor a match ends here, before a widget is touched.
  auto* match = dynamic_cast<MultiplayerModeManager*>(ModeManager::Current);
  if (match == nullptr) return;
  versusStatsUi->Show();
  statsButton->Object().Hide();
  playerResultContainer->Hide();
  multiplayerResultContainer->Show();
  // After a room match the same two may play again; after a quick match the lobby finds another.
  const bool room = match->IsRoomMatch();
  tryAgainButton->Object().SetShown(!room);
  homeButton->Object().Show();
  continueButton->Object().Hide();
  shareButton->Object().Hide();
  // The match's outcome, not the argument: a winning row's reveal reopens the panel too.
  const GameResult outcome = ModeManager::CurrentResult;
  headerIcon->SetPicture(WinPanelReferences::Instance->GetHeaderIcon(false, outcome));
  headerIcon->SetNativeSize();
  answerText->UpdateText({WrittenAnswers::Shown(ModeManager::CorrectAnswer.value_or(""))});

  std::string opponentNickname;
  // A player's place in the list is also the index of their column. The nickname is gathered
  // before the code below because both the rematch offer and the reason sentence take it.
  for (size_t i = 0; i < match->players.size(); ++i) {
    if (!match->players[i].localPlayer) opponentNickname = match->players[i].nickname;
    BindMultiplayerPlayerToResult(match->players[i], static_cast<int>(i), false);
  }
  // An offer needs the match's gid as well as a room; without either, one left from an earlier
  // match is hidden.
  if (room && MultiplayerModeManager::gid) {
    rematch->Begin(*MultiplayerModeManager::gid, MultiplayerModeManager::language, opponentNickname);
  } else {
    rematch->Hide();
  }
  const std::string reasonText = GameResultReasonExtensions::ConvertToReadable(reason, gameResult, opponentNickname);
  switch (outcome) {
    case GameResult::Win:
      SetStatement(*completeText, TranslatedStatement::YouWon_NewLine_ReasonX, reasonText);
      ConfettiManager::Instance->StartConfetti();
      break;
    case GameResult::Draw:
      SetStatement(*completeText, TranslatedStatement::Draw_NewLine_ReasonX, reasonText);
      break;
    case GameResult::Lose:
      SetStatement(*completeText, TranslatedStatement::YouLost_NewLine_ReasonX, reasonText);
      break;
  }
}

void WinPanelManager::BindMultiplayerPlayerToResult(const MultiplayerPlayerData& playerData, int playerIndex, bool) {
  const auto index = static_cast<size_t>(playerIndex);
  // A player without both a name text and a grid is skipped: with two of each, index 2 returns
  // here. A negative index does too, since the cast to size_t makes it huge.
  if (index >= multiplayerPlayerNameTexts.size() || index >= multiplayerResultGrids.size()) return;
  multiplayerPlayerNameTexts[index]->SetText(playerData.nickname);
  multiplayerPlayerNameTexts[index]->SetColor(WinPanelReferences::Instance->GetNameTextColor(playerData.localPlayer));
  multiplayerResultGrids[index]->BindResults({playerData.submitResults.begin(), playerData.submitResults.end()}, true);
}

void WinPanelManager::OpenSingleplayer(GameResult gameResult) {
  const auto results = WordManagerRefs::Instance->GetResults();
  // The win is read from the guesses' results; gameResult only picks the header icon.
  const bool won = WordManagerRefs::IsWon(results);
  if (won) ConfettiManager::Instance->StartConfetti();
  versusStatsUi->Hide();
  rematch->Hide();
  headerIcon->SetPicture(WinPanelReferences::Instance->GetHeaderIcon(true, gameResult));
  headerIcon->SetNativeSize();
  playerResultContainer->Show();
  multiplayerResultContainer->Hide();
  playerResultGrid->BindResults(results, true);

  const bool daily = SingleplayerModeManager::isDailyChallenge;
  // Only a lost ladder level can be tried again, as a daily word is played once. On the ladder
  // exactly one of try again and continue shows; on a daily challenge neither does.
  tryAgainButton->Object().SetShown(!won && !daily);
  if (daily) {
    // A day played late from the archive is in no statistics.
    statsButton->Object().SetShown(!SingleplayerModeManager::isArchiveGame);
    shareButton->Object().Show();
    continueButton->Object().Hide();
    // As the language writes it, in its capitals: a Turkish i stays dotted (İ), a Spanish
    // answer takes its accents (CAMIÓN).
    SetStatement(*completeText,
                 won ? TranslatedStatement::Daily_Challenge_NewLine_Completed : TranslatedStatement::AnswerIs_X,
                 WrittenAnswers::Shown(SingleplayerModeManager::word));
  } else {
    statsButton->Object().Hide();
    shareButton->Object().Hide();
    continueButton->Object().SetShown(won);
    // The number is levelNo as it stands, the same index that picked the word from the ladder's
    // list: index 7 reads as level 7.
    SetStatement(*completeText,
                 won ? TranslatedStatement::Level_X_NewLine_Completed : TranslatedStatement::Level_X_NewLine_Failed,
                 std::to_string(SingleplayerModeManager::levelNo));
  }
}

void WinPanelManager::OnHidden() {
  rematch->Leave();
  if (NotificationRequestPanel::Instance != nullptr) NotificationRequestPanel::Instance->ResultPanelClosed();
}

void WinPanelManager::Update() {
  Engine& engine = Engine::Current();
  // Only while nothing is open over the panel (the statistics, a pop-up).
  if (!engine.GetInput().GetKeyDown(Key::Enter) ||
      engine.TopmostBackKeyTarget() != Object().GetComponent<BackKeyTarget>())
    return;
  // The order matters only through what the binders left visible. A won level continues, a lost
  // one or a quick match tries again, a room match takes the rematch while it is open, and a daily
  // challenge falls through to home.
  if (continueButton->Object().IsShown()) {
    ContinueClicked();
  } else if (tryAgainButton->Object().IsShown()) {
    TryAgainClicked();
  } else if (rematch->IsOpen()) {
    rematch->PlayAgainClicked();
  } else {
    HomeClicked();
  }
}

void WinPanelManager::HomeClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Object().Hide();
  MainMenuManager::Instance->GoBackToMenu();
}

void WinPanelManager::ShareClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  // The panel stays open, so the player can share and then still choose where to go.
  ShareHelper::ShareResult(WordManagerRefs::Instance->GetResults());
}

void WinPanelManager::ContinueClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  // Hidden first, since the call below may find the ladder finished and go to the main menu with a
  // pop-up instead of starting a game.
  Object().Hide();
  if (ModeManager::Current == SingleplayerModeManager::Instance)
    SingleplayerModeManager::Instance->GetNextLevelAndStartGame(-1);
}

void WinPanelManager::TryAgainClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Object().Hide();
  if (ModeManager::Current == SingleplayerModeManager::Instance) {
    // The same call as for continue, yet it brings the same level back: a loss does not move the
    // last completed level. With 4 completed, losing level 5 asks for 4 + 1 = 5 again, while
    // winning it records 5 and leads to 6.
    SingleplayerModeManager::Instance->GetNextLevelAndStartGame(-1);
    return;
  }
  // After a match: back to the lobby for the next one.
  MainMenuManager::Instance->GoBackToMenu();
  MainMenuManager::Instance->MultiplayerPlayClicked();
}

}  // namespace glimbo
