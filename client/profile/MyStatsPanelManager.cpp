/*
 * Opens with emptied rows, asks the game service for the totals and for the latest matches, and
 * fills each half when its answer comes. The two requests are independent: either answer may come
 * first, and a failure repeats only its own request after kRetryDelay. The avatar and the player's
 * nickname come from the device's preferences, not from these answers. ClosePanel stops both
 * requests.
 */
#include "client/profile/MyStatsPanelManager.h"

#include "client/persistence/PrefsManager.h"
#include "client/presentation/Localization.h"
#include "client/presentation/LocalizationManager.h"
#include "client/profile/MatchDateText.h"
#include "client/profile/MyStatsMatchRecord.h"
#include "client/profile/PlayerAvatarBuilder.h"
#include "client/service/RequestManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace glimbo {

void MyStatsPanelManager::OpenPanel() {
  Object().Show();
  if (multiplayerMainMenu != nullptr) multiplayerMainMenu->Hide();
  statsLoadingIndicator->Show();
  statsContainer->Hide();
  playerAvatar->BuildAvatar(PrefsManager::GetPlayerAvatarData());
  // BindMatchHistoryData writes only as many rows as there are matches, so the rows beyond them
  // rely on being cleared here; otherwise they would still show matches from an earlier opening.
  for (MyStatsMatchRecord* row : myStatsMatchRecordUis) row->Clear();
  SendMultiplayerStats(0);
  SendLatestMatches(0);
}

void MyStatsPanelManager::ClosePanel() {
  Object().Hide();
  if (multiplayerMainMenu != nullptr) multiplayerMainMenu->Show();
  // The failure handlers send again without asking whether the panel is open, so stopping the
  // requests here is what ends their retries.
  RequestManager::Instance->ForceStopLatestMatchesRequest();
  RequestManager::Instance->ForceStopMultiplayerStatsRequest();
}

void MyStatsPanelManager::BindMultiplayerStatsData(int winCount, int drawCount, int lossCount) {
  winCountText->SetText(std::to_string(winCount));
  drawCountText->SetText(std::to_string(drawCount));
  lossCountText->SetText(std::to_string(lossCount));
  for (const auto& [caption, count] :
       {std::pair{winCaptionLocalization, winCount}, std::pair{drawCaptionLocalization, drawCount},
        std::pair{lossCaptionLocalization, lossCount}}) {
    if (caption != nullptr) caption->UpdateText({std::to_string(count)});
  }
  const long total = static_cast<long>(winCount) + drawCount + lossCount;
  totalGamesLocalization->UpdateText({std::to_string(total)});
  statsLoadingIndicator->Hide();
  statsContainer->Show();
}

void MyStatsPanelManager::BindMatchHistoryData(
    const std::vector<ResponseData::LatestMatchesResponseData::MatchData>& matches) {
  const std::string nickname = PrefsManager::GetNickname();
  // The shorter list sets the end: with 10 rows and 3 matches, rows 0 to 2 are filled; matches
  // beyond the last row are dropped. Row order is the order of the answer.
  for (std::size_t i = 0; i < myStatsMatchRecordUis.size() && i < matches.size(); ++i) {
    const auto& match = matches[i];
    myStatsMatchRecordUis[i]->BindData(
        match.result, nickname, match.opponent_nickname,
        MatchDateText::ToLocalTime(match.create_dt, LocalizationManager::LookupLanguage()));
  }
}

void MyStatsPanelManager::GetMultiplayerStatsSucceed(const ResponseData::MultiplayerStatsResponseData& data) {
  BindMultiplayerStatsData(data.data.win, data.data.tie, data.data.lose);
}

void MyStatsPanelManager::GetMultiplayerStatsFailed(const std::string&) { SendMultiplayerStats(kRetryDelay); }

void MyStatsPanelManager::GetLatestMatchesSucceed(const ResponseData::LatestMatchesResponseData& data) {
  BindMatchHistoryData(data.data);
}

void MyStatsPanelManager::GetLatestMatchesFailed(const std::string&) { SendLatestMatches(kRetryDelay); }

void MyStatsPanelManager::SendMultiplayerStats(float delay) {
  RequestManager::Instance->SendMultiplayerStatsRequest(*this, PrefsManager::GetSelectedLanguage(),
                                                        PrefsManager::GetUserID(), delay);
}

void MyStatsPanelManager::SendLatestMatches(float delay) {
  RequestManager::Instance->SendLatestMatchesRequest(*this, PrefsManager::GetSelectedLanguage(),
                                                     PrefsManager::GetUserID(), delay);
}

}  // namespace glimbo
