#pragma once
// What a laid-out text is kept by in a backend's cache of layouts: the text, its style and
// the width it wraps at.
#include <functional>
#include <string>

#include "engine/render/TextStyle.h"

namespace glimbo {

struct TextLayoutKey {
  std::string text;
  TextStyle style;
  float wrapWidth;
  friend bool operator==(const TextLayoutKey&, const TextLayoutKey&) = default;
};

struct TextLayoutKeyHash {
  size_t operator()(const TextLayoutKey& key) const {
    size_t hash = std::hash<std::string>()(key.text);
    const TextStyle& style = key.style;
    for (size_t part : {std::hash<float>()(style.fontSize), std::hash<float>()(key.wrapWidth),
                        static_cast<size_t>(style.bold) | static_cast<size_t>(style.monospace) << 1 |
                            static_cast<size_t>(style.align) << 2}) {
      hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    }
    return hash;
  }
};

}  // namespace glimbo
