#pragma once
// A player's avatar: four parts (body, kit, hair, face) and a background colour under a
// version tag. It is stored on the device and exchanged with the game service as JSON:
// {"version":"AvatarV1","extras":"","backgroundColor":"#8549CB","data":[{"key":"Bodies",...}]}
#include <optional>
#include <string>
#include <vector>

#include "common/json/JsonRecordDecl.h"

namespace glimbo {

struct PlayerAvatarData {
  struct Property {
    std::string key;
    std::string value;
    std::string color;
    std::string extras;

    // The picture cache's key: key and value joined, "BodiesBody_2".
    std::string GetIdentifier() const { return key + value; }
  };

  static constexpr const char* kVersion1 = "AvatarV1";

  std::string version;
  std::string extras;
  std::string backgroundColor;
  std::vector<Property> data;

  // The first property of this kind, or none.
  Property* FindProperty(const std::string& key);
  // Replaces the first property of this kind in place, or appends a new one.
  void SetProperty(const std::string& key, const std::string& value, const std::string& color,
                   const std::string& extras);

  static PlayerAvatarData GenerateRandomAvatarData(const std::string& avatarVersion);
  static std::string ConvertToJson(const PlayerAvatarData& data);
  // None for a missing or empty text; text that is not an avatar is logged and gives none.
  static std::optional<PlayerAvatarData> ConvertFromJson(const std::optional<std::string>& json);
};

GLIMBO_JSON_RECORD_DECLARE(PlayerAvatarData::Property)
GLIMBO_JSON_RECORD_DECLARE(PlayerAvatarData)

}  // namespace glimbo
