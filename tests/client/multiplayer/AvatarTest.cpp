// Avatars: the record's JSON as the device and the service keep it, random avatars, and the
// pictures a record shows.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "client/multiplayer/MultiplayerLobbyManager.h"
#include "client/profile/PlayerAvatarBuilder.h"
#include "client/profile/PlayerAvatarData.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/client/support/GameFixture.h"

namespace glimbo {
namespace {

// One part of each kind, in the order the generator writes them. Other tests rely on that order,
// for example on the hair being at index 2.
constexpr const char* kGenerated =
    R"({"version":"AvatarV1","extras":"","backgroundColor":"#8549CB","data":[{"key":"Bodies","value":"Body_3","color":"","extras":""},{"key":"Kits","value":"Kit_9","color":"","extras":""},{"key":"Hairs","value":"Hair_4","color":"","extras":""},{"key":"Faces","value":"Face_1","color":"","extras":""}]})";

TEST(AvatarJsonTest, ARecordIsWrittenBackByteForByte) {
  for (
      const std::string& text :
      {std::string(kGenerated), std::string(R"({"version":"","extras":"","backgroundColor":"","data":[]})"),
       std::string(
           R"({"version":"AvatarV2","extras":"crown","backgroundColor":"#FFFFFF","data":[{"key":"Hats","value":"Hat_1","color":"#FF0000","extras":"tilted"}]})")}) {
    // Reading and writing back must give the same text, so the order of the fields, the empty
    // strings and the lack of spaces are all part of the format. The third record shows that an
    // unknown version and unknown parts survive too.
    const auto record = PlayerAvatarData::ConvertFromJson(text);
    ASSERT_TRUE(record.has_value()) << text;
    EXPECT_EQ(PlayerAvatarData::ConvertToJson(*record), text);
  }
  EXPECT_EQ(PlayerAvatarData::ConvertToJson(PlayerAvatarData{}),
            R"({"version":"","extras":"","backgroundColor":"","data":[]})");
  // Other fields are dropped, missing ones read as empty; no text or broken text is no avatar.
  const auto extra = PlayerAvatarData::ConvertFromJson(R"({"version":"AvatarV1","size":3,"data":[{"key":"Faces"}]})");
  ASSERT_TRUE(extra.has_value());
  EXPECT_EQ(
      PlayerAvatarData::ConvertToJson(*extra),
      R"({"version":"AvatarV1","extras":"","backgroundColor":"","data":[{"key":"Faces","value":"","color":"","extras":""}]})");
  // The last of these is valid JSON but a list, not an object, so being readable is not enough to
  // make an avatar.
  for (const std::optional<std::string>& nothing :
       {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("{\"version\":"),
        std::optional<std::string>("[1]")}) {
    EXPECT_FALSE(PlayerAvatarData::ConvertFromJson(nothing).has_value()) << nothing.value_or("none");
  }
}

TEST(AvatarJsonTest, RandomAvatarsTakeEveryPartFromItsRange) {
  // A fixed seed makes the 500 avatars the same on every run, so the coverage check at the end
  // cannot fail by chance now and then.
  Random::Seed(14);
  // For each kind of part, the prefix of its values and its highest number; numbering starts at 1.
  const std::map<std::string, std::pair<std::string, int>> ranges = {
      {"Bodies", {"Body_", 3}}, {"Kits", {"Kit_", 17}}, {"Hairs", {"Hair_", 14}}, {"Faces", {"Face_", 3}}};
  const std::set<std::string> colours = {"#FE454A", "#1770AB", "#6CD53D", "#F9D401", "#8549CB", "#00FFB2", "#7DDEFD"};
  std::map<std::string, std::set<std::string>> seen;
  for (int i = 0; i < 500; ++i) {
    const PlayerAvatarData avatar = PlayerAvatarData::GenerateRandomAvatarData("AvatarV1");
    EXPECT_EQ(avatar.version, "AvatarV1");
    EXPECT_EQ(avatar.extras, "");
    EXPECT_TRUE(colours.count(avatar.backgroundColor)) << avatar.backgroundColor;
    seen["background"].insert(avatar.backgroundColor);
    ASSERT_EQ(avatar.data.size(), 4u);
    // The order is checked as well as the content, since it shows in the written JSON.
    const char* order[] = {"Bodies", "Kits", "Hairs", "Faces"};
    for (int p = 0; p < 4; ++p) {
      const auto& part = avatar.data[p];
      EXPECT_EQ(part.key, order[p]);
      EXPECT_EQ(part.color, "");
      EXPECT_EQ(part.extras, "");
      const auto& [prefix, count] = ranges.at(part.key);
      // Finding the prefix at position 0 means that the value starts with it; what follows is the
      // number, so "Kit_17" gives 17.
      ASSERT_EQ(part.value.rfind(prefix, 0), 0u) << part.value;
      const int number = std::stoi(part.value.substr(prefix.size()));
      EXPECT_GE(number, 1);
      EXPECT_LE(number, count);
      seen[part.key].insert(part.value);
    }
  }
  // Values were held within 1 to the count above, so as many different values as the count means
  // that each one came up, both ends included. With 17 kits, 500 draws give about 29 of each.
  for (const auto& [key, range] : ranges) EXPECT_EQ(seen[key].size(), static_cast<size_t>(range.second)) << key;
  EXPECT_EQ(seen["background"].size(), colours.size());

  // For a version it has no parts for, the generator still returns a record: the version is kept
  // and the rest is empty.
  const PlayerAvatarData other = PlayerAvatarData::GenerateRandomAvatarData("AvatarV2");
  EXPECT_EQ(PlayerAvatarData::ConvertToJson(other),
            R"({"version":"AvatarV2","extras":"","backgroundColor":"","data":[]})");
}

TEST(AvatarJsonTest, APartIsReplacedInItsPlace) {
  auto avatar = *PlayerAvatarData::ConvertFromJson(kGenerated);
  // Replacing keeps the part at index 2 and the size at 4; a key that is not there yet, as "Hats"
  // below, is added at the end.
  avatar.SetProperty("Hairs", "Hair_2", "", "");
  ASSERT_EQ(avatar.data.size(), 4u);
  EXPECT_EQ(avatar.data[2].value, "Hair_2");
  avatar.SetProperty("Hats", "Hat_1", "", "");
  EXPECT_EQ(avatar.data.back().key, "Hats");
  // The identifier is the key followed directly by the value, the same form the builder's picture
  // cache uses.
  EXPECT_EQ(avatar.FindProperty("Faces")->GetIdentifier(), "FacesFace_1");
  EXPECT_EQ(avatar.FindProperty("Shoes"), nullptr);
}

class AvatarBuilderTest : public testing::GameFixture {
 protected:
  void SetUp() override { StartWithLanguage("English"); }
  PlayerAvatarBuilder& Builder() { return *MultiplayerLobbyManager::Instance->lobbyAvatar; }
  bool ShowsDefault() { return Builder().defaultImage->Object().IsShown(); }
  bool ShowsParts() {
    // One hidden layer is enough for false, so true means a complete avatar.
    for (Image* part : {Builder().bodyImage, Builder().kitImage, Builder().hairImage, Builder().faceImage}) {
      if (!part->Object().IsShown()) return false;
    }
    return true;
  }
};

TEST_F(AvatarBuilderTest, ARecordShowsItsPartsOrTheStandByPicture) {
  Builder().BuildAvatar(PlayerAvatarData::ConvertFromJson(kGenerated));
  EXPECT_TRUE(ShowsParts());
  EXPECT_FALSE(ShowsDefault());
  EXPECT_EQ(Builder().backgroundImage->color(), Color::FromHex("#8549CB"));
  EXPECT_EQ(Builder().bodyImage->picture(), "AvatarV1/Bodies/Body_3");
  EXPECT_EQ(Builder().kitImage->picture(), "AvatarV1/Kits/Kit_9");
  EXPECT_EQ(Builder().hairImage->picture(), "AvatarV1/Hairs/Hair_4");
  EXPECT_EQ(Builder().faceImage->picture(), "AvatarV1/Faces/Face_1");

  // The parts in another order land on the same layers.
  auto reversed = *PlayerAvatarData::ConvertFromJson(kGenerated);
  // Now the faces come first and the bodies last. The layers must therefore be picked by key, not
  // by position in the list.
  std::reverse(reversed.data.begin(), reversed.data.end());
  reversed.SetProperty("Kits", "Kit_17", "", "");
  Builder().BuildAvatar(reversed);
  EXPECT_TRUE(ShowsParts());
  EXPECT_EQ(Builder().kitImage->picture(), "AvatarV1/Kits/Kit_17");
  EXPECT_EQ(Builder().faceImage->picture(), "AvatarV1/Faces/Face_1");

  // A scheme the game does not know leaves the pictures as they are.
  auto later = reversed;
  later.version = "AvatarV2";
  // Kit_1 has a picture in the known scheme, so a builder that ignored the version would show it;
  // Kit_17 staying proves that the record was passed over.
  later.SetProperty("Kits", "Kit_1", "", "");
  Builder().BuildAvatar(later);
  EXPECT_TRUE(ShowsParts());
  EXPECT_EQ(Builder().kitImage->picture(), "AvatarV1/Kits/Kit_17");

  // A part without a picture shows the stand-by picture, never half an avatar.
  for (const auto& [key, value] :
       std::vector<std::pair<std::string, std::string>>{{"Kits", "Kit_18"}, {"Hats", "Hat_1"}}) {
    // A good avatar is built first so that each broken one has visible parts to hide; otherwise
    // the second case would start with the stand-by picture already showing.
    Builder().BuildAvatar(reversed);
    auto broken = reversed;
    // Kit_18 is one past the last kit. "Hats" is a kind without a layer, added as a fifth part,
    // and it spoils the avatar although the other four have pictures.
    broken.SetProperty(key, value, "", "");
    Builder().BuildAvatar(broken);
    EXPECT_TRUE(ShowsDefault()) << value;
    EXPECT_FALSE(Builder().bodyImage->Object().IsShown()) << value;
    EXPECT_TRUE(Builder().spritesCache.count(key + value)) << "a missing picture is looked for once";
    // An entry without a value means looked for and not found, which differs from no entry at all.
    EXPECT_FALSE(Builder().spritesCache.at(key + value).has_value());
  }
  Builder().BuildAvatar(std::nullopt);
  EXPECT_TRUE(ShowsDefault());
  EXPECT_FALSE(ShowsParts());
}

}  // namespace
}  // namespace glimbo
