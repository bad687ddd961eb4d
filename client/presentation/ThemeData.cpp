/*
 * Keeps a theme's colours and pictures as lists, with a map from name to list position beside each
 * for quick lookup. Load reads the JSON asset and passes its entries through AddColor and
 * AddSprite, which refuse a name already taken. The maps are filled on the first lookup, so code
 * that changes a list directly must ask for a rebuild on its next lookup.
 */
#include "client/presentation/ThemeData.h"

#include <utility>

#include "common/json/JsonRecord.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace glimbo {
namespace {

// The pointer returned points into the list, so adding an entry or clearing the list can leave it
// dangling. A missing name gives null.
template <typename Entry>
const Entry* Lookup(std::vector<Entry>& entries, std::map<std::string, size_t>& index, const std::string& name,
                    bool invalidateCache) {
  if (invalidateCache) index.clear();
  if (index.empty()) {
    // emplace keeps the first position of a repeated name, so the earlier entry wins.
    for (size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].name, i);
  }
  const auto found = index.find(name);
  return found == index.end() ? nullptr : &entries[found->second];
}

// Adds an entry unless its name is taken. The map is rebuilt only when it does not hold every
// entry of the list (entries appended to it directly); otherwise it gains the new entry, so
// loading a theme of n entries costs n lookups instead of n rebuilds of the map.
template <typename Entry>
bool Add(std::vector<Entry>& entries, std::map<std::string, size_t>& index, Entry entry) {
  if (Lookup(entries, index, entry.name, index.size() != entries.size()) != nullptr) return false;
  // The size before the append is the new entry's position: with 3 entries it is 3. The name is
  // copied here, before the entry is moved away.
  index.emplace(entry.name, entries.size());
  entries.push_back(std::move(entry));
  return true;
}

}  // namespace

const ThemeData::ColorEntry* ThemeData::GetColor(const std::string& name, bool invalidateCache) {
  return Lookup(colors, colorsDict, name, invalidateCache);
}

const ThemeData::SpriteEntry* ThemeData::GetSprite(const std::string& name, bool invalidateCache) {
  return Lookup(sprites, spritesDict, name, invalidateCache);
}

void ThemeData::AddColor(const std::string& name, glimbo::Color color) {
  if (!Add(colors, colorsDict, ColorEntry{name, color})) Log::Error("There is already color with name: " + name);
}

void ThemeData::AddSprite(const std::string& name, const std::string& sprite) {
  if (!Add(sprites, spritesDict, SpriteEntry{name, sprite})) Log::Error("There is already sprite with name: " + name);
}

void ThemeData::RemoveAll() {
  colors.clear();
  sprites.clear();
  colorsDict.clear();
  spritesDict.clear();
}

ThemeData ThemeData::Load(const std::string& resourcePath) {
  ThemeData theme;
  const auto text = Resources::ReadText(resourcePath, {".json"});
  if (!text) {
    Log::Error("Theme asset not found: " + resourcePath);
    return theme;
  }
  try {
    const auto json = ParseJsonText(*text);
    const auto colors = json.value("colors", nlohmann::ordered_json::object());
    const auto sprites = json.value("pictures", nlohmann::ordered_json::object());
    for (const auto& [name, value] : colors.items()) {
      // A badly written colour skips only its own entry; a value that is not a string throws and
      // ends the load, keeping the entries added so far.
      const auto color = Color::FromHex(value.get<std::string>());
      if (!color) {
        Log::Error("Theme " + resourcePath + " has a colour that is not #RRGGBB(AA): " + name);
        continue;
      }
      theme.AddColor(name, *color);
    }
    for (const auto& [name, value] : sprites.items()) {
      theme.AddSprite(name, value.get<std::string>());
    }
  } catch (const std::exception& error) {
    Log::Error("Theme asset " + resourcePath + " cannot be read: " + error.what());
  }
  return theme;
}

}  // namespace glimbo
