/*
 * Fetches the win, tie and loss counts for the current match and shows them as texts and two bars.
 * Show keeps a copy of the match's gid and sends the request; the answer fills the figures and
 * swaps the loading indicator for them. A failure asks again after kRetryDelay while the copy
 * still equals the manager's gid.
 */
#include "client/profile/MultiplayerVersusStatsUi.h"

#include "client/multiplayer/MultiplayerModeManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/Localization.h"
#include "client/service/RequestManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"

namespace glimbo {

void MultiplayerVersusStatsUi::Show() {
  Object().Show();
  loadingIndicator->Show();
  containerObject->Hide();
  gid = MultiplayerModeManager::gid.value_or("");
  if (!gid.empty()) SendVersusStats(0);
}

void MultiplayerVersusStatsUi::Hide() { Object().Hide(); }

void MultiplayerVersusStatsUi::GetVersusStatsSucceed(const ResponseData::GetVersusStatsResponseData& data) {
  SetData(data.data.win, data.data.tie, data.data.lose);
  loadingIndicator->Hide();
  containerObject->Show();
}

void MultiplayerVersusStatsUi::GetVersusStatsFailed(const std::string&) {
  // An empty optional equals no string, so a manager without a match ends the retries too.
  if (MultiplayerModeManager::gid == gid) SendVersusStats(kRetryDelay);
}

void MultiplayerVersusStatsUi::SetData(int localPlayerWinCount, int tieCount, int opponentWinCount) {
  // Ties count in the total, so 3 wins, 1 tie and 4 losses give bars of 0.375 and 0.5; without
  // games both are 0.
  const double total = static_cast<double>(localPlayerWinCount) + tieCount + opponentWinCount;
  const auto share = [total](int count) { return total > 0 ? static_cast<float>(count / total) : 0.0f; };
  localPlayerSlider->SetValueWithoutNotify(share(localPlayerWinCount));
  opponentSlider->SetValueWithoutNotify(share(opponentWinCount));
  localPlayerWinLocalization->UpdateText({std::to_string(localPlayerWinCount)});
  opponentWinLocalization->UpdateText({std::to_string(opponentWinCount)});
  tieLocalization->UpdateText({std::to_string(tieCount)});
}

void MultiplayerVersusStatsUi::SendVersusStats(float delay) {
  RequestManager::Instance->SendGetVersusStatsRequest(*this, MultiplayerModeManager::language, gid,
                                                      PrefsManager::GetUserID(), delay);
}

}  // namespace glimbo
