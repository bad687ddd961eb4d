#pragma once
// Builds a round avatar: a frame ring, the background disc in the avatar's colour and the part
// pictures layered over it (body, kit, face, hair), cut to the disc, with the stand-by
// picture for players without an avatar.
#include <string>

#include "engine/core/Math.h"

namespace glimbo {

class PlayerAvatarBuilder;
class SceneObject;

class AvatarView {
 public:
  // The avatar `size` units across at an anchor point of its parent; it starts on the
  // stand-by picture.
  static PlayerAvatarBuilder& Build(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                    float size);
};

}  // namespace glimbo
