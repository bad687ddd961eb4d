#pragma once
// The avatars the service accepts: the "AvatarV1" record of the game, at most 4 KB, with a
// "#RRGGBB" background and one of each part (body, kit, hair, face) from the known pictures.
#include <optional>
#include <string>
#include <string_view>

namespace glimbo::service {

inline constexpr std::size_t kLargestAvatar = 4096;

// The avatar as the service stores and sends it back: fields in the record's order, no
// whitespace, an upper-case colour, the parts in the order Bodies, Kits, Hairs, Faces, and
// unknown fields dropped. Nothing when the text is not an acceptable avatar.
std::optional<std::string> NormalizeAvatar(std::string_view text);

}  // namespace glimbo::service
