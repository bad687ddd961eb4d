#pragma once
// The parts of an avatar of version "AvatarV1", in the order an avatar lists them: the key of
// each in the avatar's JSON, which is also the folder of its pictures under "AvatarV1", and
// the names of those pictures, the prefix and a number from 1 to the count ("Kit_1" to
// "Kit_17"). The game draws and edits avatars of these parts, the service takes no others,
// and the content holds every picture.
#include <array>

namespace glimbo::wire::avatar {

struct Part {
  const char* key;
  const char* prefix;
  int count;
};

inline constexpr Part kBodies{"Bodies", "Body_", 3};
inline constexpr Part kKits{"Kits", "Kit_", 17};
inline constexpr Part kHairs{"Hairs", "Hair_", 14};
inline constexpr Part kFaces{"Faces", "Face_", 3};
inline constexpr std::array<Part, 4> kParts = {kBodies, kKits, kHairs, kFaces};

}  // namespace glimbo::wire::avatar
