/*
 * Creates avatar records, changes their parts and converts them to and from JSON text. Parts are a
 * plain list searched by key, so SetProperty keeps a key from being added twice. Random avatars
 * are built through the same method from the shared part table.
 */
#include "client/profile/PlayerAvatarData.h"

#include <array>

#include "common/json/JsonRecord.h"
#include "common/wire/AvatarParts.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace glimbo {

GLIMBO_JSON_RECORD(PlayerAvatarData::Property, key, value, color, extras)
GLIMBO_JSON_RECORD(PlayerAvatarData, version, extras, backgroundColor, data)

namespace {

// Random avatars take their background from this list, while the editor's row takes its values
// from the design; a colour missing there gets position 0 in the row's caption.
constexpr std::array<const char*, 7> kBackgroundColors = {"#FE454A", "#1770AB", "#6CD53D", "#F9D401",
                                                          "#8549CB", "#00FFB2", "#7DDEFD"};

}  // namespace

// The pointer leads into `data`, so appending a property may leave it dangling; use it before the
// list grows.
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
  // Another version gets a record with its tag only: no parts and an empty background colour.
  if (avatarVersion != kVersion1) return avatar;
  avatar.extras = "";
  avatar.backgroundColor = kBackgroundColors[Random::Range(0, static_cast<int>(kBackgroundColors.size()))];
  for (const wire::avatar::Part& part : wire::avatar::kParts) {
    // Part numbers start at 1, so a pick of 10 gives a value ending in 11. The editor's rows
    // number their values the same way, which lets them find a random avatar's parts.
    avatar.SetProperty(part.key, part.prefix + std::to_string(Random::Range(0, part.count) + 1), "", "");
  }
  return avatar;
}

std::string PlayerAvatarData::ConvertToJson(const PlayerAvatarData& data) { return ToJsonText(data); }

std::optional<PlayerAvatarData> PlayerAvatarData::ConvertFromJson(const std::optional<std::string>& json) {
  if (!json || json->empty()) return std::nullopt;
  try {
    // Malformed text makes the parser throw; catching it here means callers only have to handle an
    // empty result.
    return FromJsonText<PlayerAvatarData>(*json);
  } catch (const std::exception& error) {
    Log::Error(std::string("Avatar cannot be read: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace glimbo
