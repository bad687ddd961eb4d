/*
 * Finds the row's part in the bound record by propertyKey and hands out a pointer into it, so a
 * write through EditedValue changes the record itself.
 */
#include "client/profile/AvatarConfigureControl.h"

#include "client/profile/PlayerAvatarData.h"
#include "engine/core/Log.h"

namespace glimbo {

const std::string* AvatarConfigureControl::ShownValue() {
  const PlayerAvatarData::Property* property = playerAvatarData->FindProperty(propertyKey);
  // An empty value counts as nothing to show, while EditedValue still returns it so that it can be
  // filled.
  if (property == nullptr || property->value.empty()) return nullptr;
  return &property->value;
}

std::string* AvatarConfigureControl::EditedValue() {
  PlayerAvatarData::Property* property = playerAvatarData->FindProperty(propertyKey);
  if (property == nullptr) {
    Log::Error("Cannot Find Property!");
    return nullptr;
  }
  return &property->value;
}

}  // namespace glimbo
