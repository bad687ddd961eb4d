/*
 * Keeps one rematch offer going as a poll loop: Begin arms it for a match, Update asks the service
 * at the poll interval and sends the offered_ flag along, and RematchSucceed turns the answer into
 * a status line, the end of the offer or a new match. gid_ and over_ together say whether the
 * offer is open. Polls, presses and answers check that first, so once over_ is set no poll goes
 * out and no answer is applied until Begin gets another gid.
 */
#include "client/multiplayer/RematchManager.h"

#include "client/game/WinPanelManager.h"
#include "client/multiplayer/MultiplayerLobbyManager.h"
#include "client/multiplayer/MultiplayerModeManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/Localization.h"
#include "client/service/RequestManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "common/wire/RematchStates.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace glimbo {

namespace state = wire::rematch_state;

void RematchManager::Begin(const std::string& gid, const std::string& language, const std::string& opponentNickname) {
  // The early return keeps offered_ and the disabled button as they are. Hide drops gid_, so after
  // it even the same gid starts afresh.
  if (gid_ == gid) return;
  gid_ = gid;
  language_ = language;
  opponent_ = opponentNickname;
  offered_ = false;
  over_ = false;
  // With the last poll at zero, the next Update asks without waiting, as long as the clock itself
  // is past pollInterval.
  lastPoll_ = 0;
  playAgainButton->Object().Show();
  playAgainButton->SetInteractable(true);
  statusText->Object().Hide();
}

void RematchManager::Hide() {
  gid_.reset();
  over_ = true;
  for (SceneObject* part : parts) part->Hide();
}

void RematchManager::PlayAgainClicked() {
  if (!IsOpen() || offered_) return;
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  offered_ = true;
  playAgainButton->SetInteractable(false);
  ShowStatus(state::kWaiting);
  // Asked at once: the opponent may be waiting already.
  lastPoll_ = 0;
}

void RematchManager::Leave() {
  if (!IsOpen()) return;
  // Set before sending, so a second call sends nothing. gid_ stays, since the request still needs
  // it.
  over_ = true;
  RequestManager::Instance->SendLeaveRematchRequest(*this, language_, PrefsManager::GetUserID(), *gid_);
}

void RematchManager::Update() {
  if (!IsOpen()) return;
  const double now = Time::realtimeSinceStartup();
  // The interval runs from the sending of the last poll, not from its answer: sent at 12.0 with an
  // interval of 1, the next goes out in the first frame after 13.0.
  if (now <= lastPoll_ + pollInterval) return;
  lastPoll_ = now;
  RequestManager::Instance->SendRematchRequest(*this, language_, PrefsManager::GetUserID(), *gid_, offered_);
}

void RematchManager::RematchSucceed(const ResponseData::RematchResponseData& data) {
  // The answer of the leave, or of a poll for an offer that is over by now, changes nothing.
  if (!IsOpen() || !data.succeed) return;
  // A started state without a found match falls through: the offer stays open and the next poll
  // asks again.
  if (data.state == state::kStarted && data.match.is_found) {
    over_ = true;
    WinPanelManager::Instance->Object().Hide();
    MultiplayerModeManager& mode = *MultiplayerLobbyManager::Instance->multiplayerModeManager;
    // An absent or non-positive length leaves the value already set in place.
    if (data.match.match_seconds && *data.match.match_seconds > 0)
      mode.multiplayerTotalTime = *data.match.match_seconds;
    mode.OnGameFound(data.match.gid,
                     {MultiplayerPlayerData(true, PrefsManager::GetNickname()),
                      MultiplayerPlayerData(false, data.match.opponent_nickname)},
                     data.match.language, data.match.starts_in.value_or(0));
    return;
  }
  // Either state stops the polling, and the button is disabled here because the player may not
  // have pressed it yet. The line is still updated below to say why.
  if (data.state == state::kLeft || data.state == state::kExpired) {
    over_ = true;
    playAgainButton->SetInteractable(false);
  }
  ShowStatus(data.state);
}

// A lost answer is asked again at the next poll.
void RematchManager::RematchFailed(const std::string&) {}

void RematchManager::ShowStatus(const std::string& shown) {
  std::optional<TranslatedStatement> statement;
  if (shown == state::kWaiting) statement = TranslatedStatement::RematchWaitingFor_X;
  if (shown == state::kOffered) statement = TranslatedStatement::Rematch_X_WantsToPlayAgain;
  if (shown == state::kLeft) statement = TranslatedStatement::Rematch_X_HasLeft;
  if (shown == state::kExpired) statement = TranslatedStatement::RematchOfferEnded;
  // A state with no sentence of its own hides the line rather than leaving the previous one on
  // show.
  statusText->Object().SetShown(statement.has_value());
  if (!statement) return;
  statusText->translatedStatement = *statement;
  statusText->UpdateText({opponent_});
}

}  // namespace glimbo
