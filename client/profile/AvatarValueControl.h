#pragma once
// One row of the avatar editor: a caption "HAIR (3/14)" and previous/next arrows that step
// one value of the shared avatar record through the row's list, wrapping at both ends. The
// part rows and the background row differ only in which value of the record they edit.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace glimbo {

class Localization;
class PlayerAvatarBuilder;
struct PlayerAvatarData;

class AvatarValueControl : public Component {
 public:
  PlayerAvatarBuilder* avatarBuilder = nullptr;
  // The caption, with two values: the position (1-based, 0 for a value not in the list) and
  // the number of values.
  Localization* textLocalization = nullptr;
  // The selectable values, in the order the arrows step through them.
  std::vector<std::string> values;
  // The record being edited; the editor panel owns it.
  PlayerAvatarData* playerAvatarData = nullptr;

  void BindPlayerAvatarData(PlayerAvatarData* data);
  void UpdateText();
  void NextClicked();
  void PrevClicked();

  // Position of `value` in `values`, or -1.
  static int IndexOf(const std::vector<std::string>& values, const std::string& value);
  // The index after (before) position `position` in a list of `count` values, wrapping
  // around; a position of -1 (a value not in the list) steps to 0 (to count - 2).
  static std::size_t NextIndex(int position, std::size_t count);
  static std::size_t PreviousIndex(int position, std::size_t count);

 protected:
  // The value the caption shows, or none to leave the caption as it is.
  virtual const std::string* ShownValue() = 0;
  // The value the arrows change, or none (and a log line) when the record lacks it.
  virtual std::string* EditedValue() = 0;

 private:
  void Step(bool forward);
};

}  // namespace glimbo
