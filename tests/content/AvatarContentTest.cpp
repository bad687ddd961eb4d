// The avatar's pictures and its editor follow the avatar's parts that the game and the
// service share: a picture for every value a part may take and none besides, and one editor
// row for every part.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "common/wire/AvatarParts.h"

namespace glimbo {
namespace {

const std::filesystem::path kContent = GLIMBO_CONTENT_DIR;

TEST(AvatarContent, EveryPartHasAPictureForEachOfItsValuesAndNoOther) {
  for (const wire::avatar::Part& part : wire::avatar::kParts) {
    std::set<std::string> expected;
    for (int i = 1; i <= part.count; ++i) expected.insert(part.prefix + std::to_string(i) + ".svg");
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(kContent / "AvatarV1" / part.key)) {
      found.insert(entry.path().filename().string());
    }
    EXPECT_EQ(found, expected) << part.key;
  }
}

TEST(AvatarContent, TheEditorHasARowForEveryPart) {
  std::ifstream file(kContent / "ui" / "profile.json");
  const auto design = nlohmann::json::parse(file);
  std::set<std::string> rows;
  for (const auto& row : design.at("editorRows")) rows.insert(row.at("key").get<std::string>());
  std::set<std::string> parts;
  for (const wire::avatar::Part& part : wire::avatar::kParts) parts.insert(part.key);
  EXPECT_EQ(rows, parts);
}

}  // namespace
}  // namespace glimbo
