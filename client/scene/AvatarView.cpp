/*
 * Build makes the widget tree, stores a pointer to each image in a PlayerAvatarBuilder on the
 * avatar object, and ends by calling BuildAvatar with no avatar. The image pointers are all set
 * before that call, so the builder has its complete set when it first runs.
 */
#include "client/scene/AvatarView.h"

#include "client/profile/PlayerAvatarBuilder.h"
#include "client/profile/PlayerAvatarData.h"
#include "client/scene/Widgets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"

namespace glimbo {
namespace {

// The ring is this share of the avatar's width on each side.
constexpr float kFrameShare = 0.04f;

// Adds a picture that fills the disc. Later siblings draw over earlier ones, so the order of the
// calls decides what covers what. Tinting is off to keep the picture's own colours.
Image& Layer(SceneObject& disc, const std::string& name, const std::string& picture) {
  Image& image = widgets::Stretched(disc, name).AddComponent<Image>();
  image.SetPicture(picture);
  image.SetTinted(false);
  image.SetRaycastTarget(false);
  return image;
}

}  // namespace

PlayerAvatarBuilder& AvatarView::Build(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                       float size) {
  SceneObject& avatar = widgets::Placed(parent, name, anchor, position, {size, size});
  auto& builder = avatar.AddComponent<PlayerAvatarBuilder>();
  builder.frameImage = &widgets::Fill(avatar, "avatar_frame", size / 2);
  builder.frameImage->SetRaycastTarget(false);

  // At size 100 the ring is 4 wide: the disc is inset by 4 and rounded by 50 - 4 = 46, so both
  // circles keep the same centre.
  const float ring = size * kFrameShare;
  SceneObject& disc = widgets::Stretched(avatar, "Background", ring);
  builder.backgroundImage = &disc.AddComponent<Image>();
  builder.backgroundImage->SetCornerRadius(size / 2 - ring);
  builder.backgroundImage->SetRaycastTarget(false);
  disc.AddComponent<RectMask>(size / 2 - ring);

  // The parts share one canvas: body below, the kit over the shoulders, then face and hair.
  const std::string parts = std::string(PlayerAvatarData::kVersion1) + "/";
  builder.bodyImage = &Layer(disc, "Body", "");
  builder.kitImage = &Layer(disc, "Kit", "");
  builder.faceImage = &Layer(disc, "Face", "");
  builder.hairImage = &Layer(disc, "Hair", "");
  builder.defaultImage = &Layer(disc, "Default", parts + "Default");
  builder.BuildAvatar(std::nullopt);
  return builder;
}

}  // namespace glimbo
