/*
 * Creates, edits and converts avatar records. The parts are a plain list searched by key, so
 * SetProperty adds no second entry for a kind that is already there. A random avatar is put
 * together from the two tables here, and the JSON conversions work on the records declared by the
 * two macros.
 */
#include "client/profile/PlayerAvatarData.h"

#include <array>

#include "common/json/JsonRecord.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace glimbo {

GLIMBO_JSON_RECORD(PlayerAvatarData::Property, key, value, color, extras)
GLIMBO_JSON_RECORD(PlayerAvatarData, version, extras, backgroundColor, data)

namespace {

constexpr std::array<const char*, 7> kBackgroundColors = {"#FE454A", "#1770AB", "#6CD53D", "#F9D401",
                                                          "#8549CB", "#00FFB2", "#7DDEFD"};

// One kind of part: its values are the prefix followed by a number from 1 to count, such as Kit_1
// to Kit_17.
struct PartKind {
  const char* key;
  const char* prefix;
  int count;
};
// The parts in the order a generated avatar lists them.
constexpr std::array<PartKind, 4> kParts = {
    {{"Bodies", "Body_", 3}, {"Kits", "Kit_", 17}, {"Hairs", "Hair_", 14}, {"Faces", "Face_", 3}}};

}  // namespace

// The pointer leads into the vector and may dangle once a new property is appended.
PlayerAvatarData::Property* PlayerAvatarData::FindProperty(const std::string& key) {
  for (Property& property : data) {
    if (property.key == key) return &property;
  }
  return nullptr;
}

void PlayerAvatarData::SetProperty(const std::string& key, const std::string& value, const std::string& color,
                                   const std::string& propertyExtras) {
  if (Property* existing = FindProperty(key)) {
    existing->value = value;
    existing->color = color;
    existing->extras = propertyExtras;
    return;
  }
  data.push_back({key, value, color, propertyExtras});
}

PlayerAvatarData PlayerAvatarData::GenerateRandomAvatarData(const std::string& avatarVersion) {
  PlayerAvatarData avatar;
  avatar.version = avatarVersion;
  // For any other version only the tag is set, and the record has no parts or background.
  if (avatarVersion != kVersion1) return avatar;
  avatar.extras = "";
  avatar.backgroundColor = kBackgroundColors[Random::Range(0, static_cast<int>(kBackgroundColors.size()))];
  for (const PartKind& part : kParts) {
    // The drawn number starts at 0, so 1 is added: a draw of 0 for Bodies gives Body_1.
    avatar.SetProperty(part.key, part.prefix + std::to_string(Random::Range(0, part.count) + 1), "", "");
  }
  return avatar;
}

std::string PlayerAvatarData::ConvertToJson(const PlayerAvatarData& data) { return ToJsonText(data); }

std::optional<PlayerAvatarData> PlayerAvatarData::ConvertFromJson(const std::optional<std::string>& json) {
  if (!json || json->empty()) return std::nullopt;
  // Unreadable text arrives as an exception; catching it here lets callers treat it like a missing
  // avatar.
  try {
    return FromJsonText<PlayerAvatarData>(*json);
  } catch (const std::exception& error) {
    Log::Error(std::string("Avatar cannot be read: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace glimbo
