/*
 * Fills one history row from a match or turns it back into an empty one. The result code picks
 * both the background and the wording, through two switches that must know the same codes.
 * BindData and Clear undo each other's visibility and colour changes, so a row can be reused in
 * any order.
 */
#include "client/profile/MyStatsMatchRecord.h"

#include "client/presentation/LocalizationManager.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

TranslatedStatement StatementOf(int result) {
  switch (result) {
    case 1:
      return TranslatedStatement::MultiStatsMatchWin;
    case 0:
      return TranslatedStatement::MultiStatsMatchTie;
    case -1:
      return TranslatedStatement::MultiStatsMatchLoss;
    default:
      Log::Error("Unknown result: " + std::to_string(result));
      return TranslatedStatement::Taslak;
  }
}

}  // namespace

std::string MyStatsMatchRecord::BackgroundOf(int result) const {
  switch (result) {
    case 1:
      return winBackgroundSprite;
    case 0:
      return tieBackgroundSprite;
    case -1:
      return lossBackgroundSprite;
    default:
      Log::Error("Unknown result: " + std::to_string(result));
      return "";
  }
}

void MyStatsMatchRecord::BindData(int result, const std::string& localPlayerName, const std::string& opponentName,
                                  const std::string& datetime) {
  content->Show();
  dateTimeText->Object().Show();
  backgroundImage->SetPicture(BackgroundOf(result));
  // Full white removes the fade that Clear leaves on the same image.
  backgroundImage->SetColor(Color::White());
  localPlayerNameText->SetText(localPlayerName);
  opponentNameText->SetText(opponentName);
  resultText->SetText(LocalizationManager::GetLocalizedText(StatementOf(result)));
  dateTimeText->SetText(datetime);
}

void MyStatsMatchRecord::Clear() {
  // The old texts stay in the hidden objects until the next BindData overwrites them.
  content->Hide();
  dateTimeText->Object().Hide();
  backgroundImage->SetPicture(emptyBackgroundSprite);
  backgroundImage->SetColor(Color::White().WithAlpha(emptyBackgroundAlpha));
}

}  // namespace glimbo
