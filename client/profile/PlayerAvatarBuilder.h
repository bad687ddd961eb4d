#pragma once
// Shows an avatar record as layered pictures: the background in the record's colour, the
// four part pictures (body, kit, hair, face) over it and the frame around it. Without a record,
// or when one of its parts has no picture, the stand-by picture shows instead of the parts.
#include <map>
#include <optional>
#include <string>

#include "client/profile/PlayerAvatarData.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace glimbo {

class Image;

class PlayerAvatarBuilder : public Component {
 public:
  Image* frameImage = nullptr;
  Image* backgroundImage = nullptr;
  Image* bodyImage = nullptr;
  Image* faceImage = nullptr;
  Image* hairImage = nullptr;
  Image* kitImage = nullptr;
  Image* defaultImage = nullptr;
  // The last record given to BuildAvatar.
  std::optional<PlayerAvatarData> data;
  // Picture of each part identifier ("HairsHair_11"), or none when the resources have none.
  // Missing pictures are kept too, so each is looked for once.
  std::map<std::string, std::optional<std::string>> spritesCache;

  // Every caller passes no frame colour: the frame keeps its designer-set colour.
  void BuildAvatar(const std::optional<PlayerAvatarData>& avatar, std::optional<Color> frameColor = std::nullopt);
  void SetFrameColor(Color color);

 private:
  const std::optional<std::string>& GetSprite(const std::string& version, const PlayerAvatarData::Property& property);
  Image* LayerOf(const std::string& key) const;
  void ShowDefaultAvatar(bool shown);
};

}  // namespace glimbo
