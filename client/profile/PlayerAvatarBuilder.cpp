/*
 * Turns an avatar record into pictures on fixed image layers. BuildAvatar colours the background,
 * then looks up a picture for each property through a cache and puts it on the layer that the
 * property's key selects. The part layers and the stand-by picture are shown in turn, never
 * together, so one missing picture replaces the whole figure.
 */
#include "client/profile/PlayerAvatarBuilder.h"

#include "common/wire/AvatarParts.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace glimbo {

void PlayerAvatarBuilder::BuildAvatar(const std::optional<PlayerAvatarData>& avatar, std::optional<Color> frameColor) {
  // Stored before the checks below, so `data` holds the given record even when the stand-by
  // picture is shown or the version is not drawn.
  data = avatar;
  if (frameColor) SetFrameColor(*frameColor);
  if (!avatar) {
    ShowDefaultAvatar(true);
    return;
  }
  // Only the first scheme is drawn; a later one leaves the pictures as they are.
  if (avatar->version != PlayerAvatarData::kVersion1) return;

  const auto background = Color::FromHex(avatar->backgroundColor);
  if (!background) Log::Warning("Avatar background is not a colour: " + avatar->backgroundColor);
  backgroundImage->SetColor(background.value_or(Color::White()));

  for (const PlayerAvatarData::Property& property : avatar->data) {
    const std::optional<std::string>& sprite = GetSprite(avatar->version, property);
    if (!sprite) {
      // A partial avatar would look broken: the stand-by picture stands in for all of it.
      ShowDefaultAvatar(true);
      return;
    }
    // A property whose key has no layer is skipped here, but its picture must still exist, or the
    // lookup above has already switched to the stand-by picture.
    if (Image* layer = LayerOf(property.key)) layer->SetPicture(*sprite);
  }
  ShowDefaultAvatar(false);
}

void PlayerAvatarBuilder::SetFrameColor(Color color) { frameImage->SetColor(color); }

const std::optional<std::string>& PlayerAvatarBuilder::GetSprite(const std::string& version,
                                                                 const PlayerAvatarData::Property& property) {
  // The identifier leaves out the version, which works because BuildAvatar lets a single version
  // through; drawing a second one would need the version in the cache key.
  const std::string identifier = property.GetIdentifier();
  auto found = spritesCache.find(identifier);
  if (found == spritesCache.end()) {
    // Key "Hairs" and value "Hair_11" give "AvatarV1/Hairs/Hair_11"; the path is cached without
    // its file extension.
    const std::string path = version + "/" + property.key + "/" + property.value;
    std::optional<std::string> sprite;
    if (Resources::Find(path, {".svg", ".png"})) sprite = path;
    found = spritesCache.emplace(identifier, std::move(sprite)).first;
  }
  return found->second;
}

Image* PlayerAvatarBuilder::LayerOf(const std::string& key) const {
  namespace avatar = wire::avatar;
  if (key == avatar::kBodies.key) return bodyImage;
  if (key == avatar::kKits.key) return kitImage;
  if (key == avatar::kFaces.key) return faceImage;
  if (key == avatar::kHairs.key) return hairImage;
  return nullptr;
}

void PlayerAvatarBuilder::ShowDefaultAvatar(bool shown) {
  for (Image* part : {bodyImage, faceImage, hairImage, kitImage}) part->Object().SetShown(!shown);
  defaultImage->Object().SetShown(shown);
}

}  // namespace glimbo
