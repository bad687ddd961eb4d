/*
 * Both methods give the same field of the bound record, so an edit changes the shown value
 * directly.
 */
#include "client/profile/AvatarBackgroundControl.h"

#include "client/profile/PlayerAvatarData.h"

namespace glimbo {

const std::string* AvatarBackgroundControl::ShownValue() { return &playerAvatarData->backgroundColor; }

std::string* AvatarBackgroundControl::EditedValue() { return &playerAvatarData->backgroundColor; }

}  // namespace glimbo
