// The avatar editor: stepping through a row's values, the captions, and applying through a
// real game service, which decides what the player's avatar is.
#include <gtest/gtest.h>

#include "client/multiplayer/MultiplayerLobbyManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/profile/AvatarConfigurePanel.h"
#include "client/profile/AvatarValueControl.h"
#include "client/profile/PlayerAvatarBuilder.h"
#include "client/service/RequestManager.h"
#include "client/service/RequestUriHelper.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SettingsStore.h"
#include "tests/client/multiplayer/MatchFixture.h"

namespace glimbo::testing {
namespace {

// A record the service normalizes: it keeps colours in upper case.
constexpr const char* kLowerCaseColour =
    R"({"version":"AvatarV1","extras":"","backgroundColor":"#8549cb","data":[{"key":"Bodies","value":"Body_3","color":"","extras":""},{"key":"Kits","value":"Kit_9","color":"","extras":""},{"key":"Hairs","value":"Hair_14","color":"","extras":""},{"key":"Faces","value":"Face_1","color":"","extras":""}]})";
// Ends in a slash so that a row's name can follow directly. As a plain char pointer it needs a
// std::string around it before a literal can be appended.
constexpr const char* kEditor = "Lobby/AvatarEditor/Card/";

// The avatar text as the device keeps it.
std::string StoredAvatar() { return Platform::Settings().GetString("playerAvatar", ""); }

// The results fit an index of -1 for a value not in the list. With 14 hairs, next is -1 + 1 = 0,
// which is Hair_1; previous is -1 - 1 = -2, wrapped by 14 to 12, which is Hair_13.
TEST(AvatarRowStepTest, ArrowsWrapAtBothEndsAndStartOverFromAValueNotInTheList) {
  struct Case {
    std::vector<std::string> values;
    std::string current;
    std::string next;
    std::string previous;
  };
  std::vector<std::string> hairs;
  for (int i = 1; i <= 14; ++i) hairs.push_back("Hair_" + std::to_string(i));
  const std::vector<Case> cases = {
      {hairs, "Hair_14", "Hair_1", "Hair_13"},
      {hairs, "Hair_1", "Hair_2", "Hair_14"},
      {hairs, "Hair_7", "Hair_8", "Hair_6"},
      {hairs, "Hair_99", "Hair_1", "Hair_13"},  // not in the list: the first, or the second-to-last
      {{"Only"}, "Only", "Only", "Only"},
      {{"Only"}, "Other", "Only", "Only"},
  };
  for (const Case& test : cases) {
    const int position = AvatarValueControl::IndexOf(test.values, test.current);
    // The result is used as a subscript at once, so it has to lie within the list even when
    // IndexOf did not find the value.
    EXPECT_EQ(test.values[AvatarValueControl::NextIndex(position, test.values.size())], test.next) << test.current;
    EXPECT_EQ(test.values[AvatarValueControl::PreviousIndex(position, test.values.size())], test.previous)
        << test.current;
  }
}

// Edits live in the editor's own playerAvatarData. The stored avatar changes when the service has
// accepted an applied one, so the tests compare three places: the editor, the device's text and
// the lobby's avatar.
class AvatarEditorTest : public MatchFixture {
 protected:
  void OpenEditor() {
    EnterLobby();
    ASSERT_TRUE(Player().Tap("Lobby/EditAvatarButton"));
    ASSERT_TRUE(IsShown("Lobby/AvatarEditor"));
  }
  AvatarConfigurePanel& Editor() { return *MultiplayerLobbyManager::Instance->avatarConfigurePanel; }
  std::string Caption(const std::string& row) { return LabelAt(kEditor + row + "/Caption"); }
  std::string Hair() { return Editor().playerAvatarData.FindProperty("Hairs")->value; }
  // Returns when the request has ended, whether accepted, refused or failed; the caller checks
  // which it was.
  void Apply() {
    ASSERT_TRUE(Player().Tap(std::string(kEditor) + "ApplyButton"));
    // The tap merely starts the request. The game has to keep running for the answer to be
    // handled.
    ASSERT_TRUE(
        PlayUntil([] { return !RequestManager::Instance->IsBusy(RequestManager::Instance->setAvatarRequest); }));
  }
};

TEST_F(AvatarEditorTest, CaptionsShowPositionAndCountAndNothingIsKeptUntilApplied) {
  StartAgainst();
  // Stored before the editor opens, because opening is when the editor takes over the stored
  // avatar.
  PrefsManager::SetPlayerAvatarData(std::string(kLowerCaseColour));
  OpenEditor();
  // The caption counts from 1: Hair_14 is index 13 of 14 and shows as 14/14. The same sum turns a
  // value not in the list, index -1, into 0.
  EXPECT_EQ(Caption("Row_Hairs"), "HAIR (14/14)");
  EXPECT_EQ(Caption("Row_Kits"), "CLOTH (9/17)");
  EXPECT_EQ(Caption("Row_Background"), "BACKGROUND (0/7)") << "a colour not in the list is position 0";
  ASSERT_TRUE(Player().Tap(std::string(kEditor) + "Row_Hairs/NextButton"));
  EXPECT_EQ(Hair(), "Hair_1");
  EXPECT_EQ(Caption("Row_Hairs"), "HAIR (1/14)");
  ASSERT_TRUE(Player().Tap(std::string(kEditor) + "Row_Hairs/PrevButton"));
  EXPECT_EQ(Caption("Row_Hairs"), "HAIR (14/14)");
  ASSERT_TRUE(Player().Tap(std::string(kEditor) + "Row_Background/NextButton"));
  // From position 0 the next arrow goes to the first colour of the list.
  EXPECT_EQ(Editor().playerAvatarData.backgroundColor, "#FE454A");
  EXPECT_EQ(Editor().avatarBuilder->data->backgroundColor, "#FE454A") << "the preview follows the edits";

  // A record without a face: its arrows change nothing and say why.
  Editor().playerAvatarData.data.pop_back();
  {
    // Faces was the last entry of the record, so the pop_back above removed exactly that property.
    // The capture covers this one tap, so the error can come from nowhere else.
    LogCapture log;
    ASSERT_TRUE(Player().Tap(std::string(kEditor) + "Row_Faces/NextButton"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot Find Property!"));
  }
  // Still the position of Face_1 from when the editor opened.
  EXPECT_EQ(Caption("Row_Faces"), "FACE (1/3)");

  // Closing throws the edits away; without a stored avatar each opening rolls a new one.
  ASSERT_TRUE(Player().Tap(std::string(kEditor) + "CloseButton"));
  // The lower-case colour is back, although the editor had already moved on to #FE454A.
  EXPECT_EQ(PrefsManager::GetPlayerAvatarData()->backgroundColor, "#8549cb");
  PrefsManager::SetPlayerAvatarData(std::string());
  ASSERT_TRUE(Player().Tap("Lobby/EditAvatarButton"));
  // Kept as text before closing, since the next opening replaces the editor's data.
  const std::string first = PlayerAvatarData::ConvertToJson(Editor().playerAvatarData);
  ASSERT_TRUE(Player().Tap(std::string(kEditor) + "CloseButton"));
  ASSERT_TRUE(Player().Tap("Lobby/EditAvatarButton"));
  EXPECT_NE(PlayerAvatarData::ConvertToJson(Editor().playerAvatarData), first);
  // Two openings have rolled avatars, and neither was stored, because neither was applied.
  EXPECT_FALSE(PrefsManager::GetPlayerAvatarData().has_value());
}

TEST_F(AvatarEditorTest, AnAppliedAvatarIsStoredAsTheServiceAnswersItAndTheLobbyRedraws) {
  StartAgainst();
  PrefsManager::SetPlayerAvatarData(std::string(kLowerCaseColour));
  OpenEditor();
  Apply();
  const std::string stored = StoredAvatar();
  EXPECT_EQ(stored.find("#8549cb"), std::string::npos);
  EXPECT_NE(stored.find("#8549CB"), std::string::npos) << "the service's answer, not what was sent";
  EXPECT_FALSE(IsShown("Lobby/AvatarEditor"));
  // The lobby draws from the same answer: its data, turned back into text, equals the stored text
  // character for character.
  EXPECT_EQ(PlayerAvatarData::ConvertToJson(*MultiplayerLobbyManager::Instance->lobbyAvatar->data), stored);
}

TEST_F(AvatarEditorTest, ARefusedOrFailedApplyKeepsTheEditsAndShowsOneMessage) {
  StartAgainst();
  PrefsManager::SetPlayerAvatarData(std::string(kLowerCaseColour));
  OpenEditor();
  EXPECT_FALSE(IsShown(std::string(kEditor) + "Error"));
  // Written straight into the data, because the arrows just step through the listed kits and could
  // not reach this value.
  Editor().playerAvatarData.FindProperty("Kits")->value = "Kit_99";  // no such kit: the service refuses it
  Apply();
  EXPECT_TRUE(IsShown("Lobby/AvatarEditor"));
  EXPECT_EQ(LabelAt(std::string(kEditor) + "Error"), "Something went wrong.");
  EXPECT_EQ(Editor().playerAvatarData.FindProperty("Kits")->value, "Kit_99");
  // Even the lower-case colour is unchanged, so the refused request wrote nothing to the device.
  EXPECT_EQ(StoredAvatar(), kLowerCaseColour);

  // No service at all: the same message, not the transport's error.
  Editor().playerAvatarData.FindProperty("Kits")->value = "Kit_2";
  const std::string service = RequestUriHelper::BASE_URL;
  // BASE_URL is shared by the whole test program, so the real address goes back right after the
  // attempt. A failed check inside Apply returns from Apply alone, and the line restoring it still
  // runs.
  RequestUriHelper::BASE_URL = kNoService;
  Apply();
  RequestUriHelper::BASE_URL = service;
  EXPECT_EQ(LabelAt(std::string(kEditor) + "Error"), "Something went wrong.");
  // The loading sign has to go after a failure too, not just after an answer.
  EXPECT_FALSE(IsShown(std::string(kEditor) + "Loading"));
  EXPECT_EQ(Editor().playerAvatarData.FindProperty("Kits")->value, "Kit_2");
  EXPECT_EQ(StoredAvatar(), kLowerCaseColour);

  // Shown again, the panel starts without the error line.
  ASSERT_TRUE(Player().Tap(std::string(kEditor) + "CloseButton"));
  ASSERT_TRUE(Player().Tap("Lobby/EditAvatarButton"));
  EXPECT_FALSE(IsShown(std::string(kEditor) + "Error"));
}

TEST_F(AvatarEditorTest, AnAnswerAfterThePanelWasClosedStillStoresTheAvatarAndRedrawsTheLobby) {
  StartAgainst();
  OpenEditor();
  ASSERT_TRUE(Player().Tap(std::string(kEditor) + "RandomButton"));
  // Taken before the panel closes, as the text that the device and the lobby must end up with.
  const std::string sent = PlayerAvatarData::ConvertToJson(Editor().playerAvatarData);
  ASSERT_TRUE(Player().Tap(std::string(kEditor) + "ApplyButton"));
  // Closes without waiting for the answer, which is why this test taps the button itself: Apply()
  // would wait until the request is over.
  ASSERT_TRUE(Player().Tap(std::string(kEditor) + "CloseButton"));
  EXPECT_FALSE(IsShown("Lobby/AvatarEditor"));
  // No avatar was stored before this, so the first one to appear marks the arrival of the answer.
  ASSERT_TRUE(PlayUntil([] { return PrefsManager::GetPlayerAvatarData().has_value(); }));
  // The service returns a rolled avatar unchanged, unlike the lower-case record above, so what was
  // sent can be compared directly.
  EXPECT_EQ(StoredAvatar(), sent);
  EXPECT_EQ(PlayerAvatarData::ConvertToJson(*MultiplayerLobbyManager::Instance->lobbyAvatar->data), sent);
}

}  // namespace
}  // namespace glimbo::testing
