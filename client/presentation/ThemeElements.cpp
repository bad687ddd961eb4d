/*
 * Answers for keys that the current theme lacks, with an index over each vector built at the first
 * lookup. Nothing drops the index later, so both vectors have to be filled before the first
 * question, as LoadThemeElements does.
 */
#include "client/presentation/ThemeElements.h"

#include "client/presentation/ThemeData.h"
#include "engine/core/Log.h"

namespace glimbo {
namespace {

template <typename Entry>
const Entry* Lookup(const std::vector<Entry>& entries, std::map<std::string, size_t>& index, const std::string& name) {
  if (index.empty()) {
    for (size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].name, i);
  }
  const auto found = index.find(name);
  return found == index.end() ? nullptr : &entries[found->second];
}

}  // namespace

glimbo::Color ThemeElements::GetDefaultColor(const std::string& name) {
  if (const ColorEntry* entry = Lookup(colors, colorsDict, name)) return entry->defaultColor;
  Log::Error("Cannot find color with name: " + name);
  return Color::White();
}

bool ThemeElements::HasColor(const std::string& name) { return Lookup(colors, colorsDict, name) != nullptr; }

// An entry with an empty picture still counts as found; nullopt, with the log line, means that the
// key is not listed.
std::optional<std::string> ThemeElements::GetDefaultSprite(const std::string& name) {
  if (const SpriteEntry* entry = Lookup(sprites, spritesDict, name)) return entry->defaultSprite;
  Log::Error("Cannot find texture2D with name: " + name);
  return std::nullopt;
}

ThemeElements ThemeElements::LoadThemeElements() {
  // The defaults asset has the shape of a theme.
  ThemeData asset = ThemeData::Load("themes/ThemeElements");
  ThemeElements elements;
  // ThemeData::Load has already dropped repeated names. If the asset is not found, both lists stay
  // empty.
  for (const auto& entry : asset.colors) elements.colors.push_back({entry.name, entry.color});
  for (const auto& entry : asset.sprites) elements.sprites.push_back({entry.name, entry.sprite});
  return elements;
}

}  // namespace glimbo
