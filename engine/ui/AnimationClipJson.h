#pragma once
// Animation clips as designers write them in the content's JSON:
//   {"name": "appear", "length": 0.15,
//    "tracks": [{"property": "Scale", "keys": [[0, 0.6], [0.15, 1, "EaseOut"]]},
//               {"property": "Opacity", "target": "Face", "keys": [[0, 0], [0.15, 1]]}]}
// Properties: OffsetX, OffsetY, ScaleX, ScaleY, Scale, RotationX, RotationY, RotationZ, Opacity.
// Easings: Linear (default), EaseIn, EaseOut, EaseInOut, Step.
#include <nlohmann/json.hpp>

#include "engine/ui/AnimationClip.h"

namespace glimbo {

// Throws std::invalid_argument naming what is wrong.
ClipRef AnimationClipFromJson(const nlohmann::ordered_json& json);

}  // namespace glimbo
