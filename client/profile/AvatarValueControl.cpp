/*
 * Steps one text value of the shared avatar record through a list and keeps the row's caption
 * current. Both arrows end in Step, which writes the new value straight into the record, redraws
 * the preview from the whole record and then refreshes the caption. Subclasses choose the value
 * through ShownValue and EditedValue. BindPlayerAvatarData has to come before the first arrow
 * click, since Step hands the bound record to the preview.
 */
#include "client/profile/AvatarValueControl.h"

#include <algorithm>

#include "client/presentation/Localization.h"
#include "client/profile/PlayerAvatarBuilder.h"
#include "client/profile/PlayerAvatarData.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/Log.h"

namespace glimbo {

void AvatarValueControl::BindPlayerAvatarData(PlayerAvatarData* data) {
  playerAvatarData = data;
  UpdateText();
}

void AvatarValueControl::UpdateText() {
  const std::string* value = ShownValue();
  if (value == nullptr) return;
  const int position = IndexOf(values, *value);
  textLocalization->UpdateText({std::to_string(position + 1), std::to_string(values.size())});
}

void AvatarValueControl::NextClicked() { Step(true); }

void AvatarValueControl::PrevClicked() { Step(false); }

void AvatarValueControl::Step(bool forward) {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  std::string* value = EditedValue();
  if (value == nullptr) return;
  // An empty list would make the index helpers divide by zero.
  if (values.empty()) {
    Log::Error("An avatar row has no values to choose from");
    return;
  }
  const int position = IndexOf(values, *value);
  *value = values[forward ? NextIndex(position, values.size()) : PreviousIndex(position, values.size())];
  avatarBuilder->BuildAvatar(*playerAvatarData);
  UpdateText();
}

int AvatarValueControl::IndexOf(const std::vector<std::string>& values, const std::string& value) {
  const auto found = std::find(values.begin(), values.end(), value);
  return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

std::size_t AvatarValueControl::NextIndex(int position, std::size_t count) {
  return static_cast<std::size_t>(position + 1) % count;
}

// Adding count before the modulo lets a step back from the first value wrap: from 0 of 14, (0 + 14
// - 1) % 14 is 13, the last one.
std::size_t AvatarValueControl::PreviousIndex(int position, std::size_t count) {
  // position + count - 1 is negative only for a value not in a one-value list.
  const auto n = static_cast<long>(count);
  return static_cast<std::size_t>(((position + n - 1) % n + n) % n);
}

}  // namespace glimbo
