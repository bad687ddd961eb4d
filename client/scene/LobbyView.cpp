/*
 * Assembles the lobby as a tree of hidden-by-default objects and connects it to
 * MultiplayerLobbyManager. Build makes the root and its manager first, then passes both with one
 * DesignTable to the helpers, which place widgets by the table's values and store pointers to what
 * the manager must later show, hide or fill in. Control runs the other way through the click
 * callbacks, which capture the manager by reference and call its handlers. The full-screen layers
 * and panels are added after the menu's own widgets, because they are meant to lie over them.
 */
#include "client/scene/LobbyView.h"

#include "client/multiplayer/MultiplayerLobbyManager.h"
#include "client/presentation/Localization.h"
#include "client/scene/AvatarEditorView.h"
#include "client/scene/AvatarView.h"
#include "client/scene/DesignTable.h"
#include "client/scene/MyStatsPanelView.h"
#include "client/scene/RoomPanelView.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

constexpr const char* kFile = "ui/lobby";

// A full-screen layer of the lobby that hides what is under it.
SceneObject& Layer(SceneObject& lobby, const std::string& name) {
  // The background takes raycasts, so a press on an empty part of the layer stops there and does
  // not reach the lobby buttons it covers.
  SceneObject& layer = widgets::Stretched(lobby, name);
  widgets::Fill(layer, "background").SetRaycastTarget(true);
  return layer;
}

// Leaves the layer visible and only hands it to the manager. Build hides it afterwards through
// loadingContainer, so that pointer has to be set here.
void BuildLoading(SceneObject& lobby, MultiplayerLobbyManager& manager, const DesignTable& values) {
  SceneObject& loading = Layer(lobby, "Loading");
  widgets::Spinner(loading, "Spinner", {0.5f, 0.5f}, {0, 0}, values.Get<float>("spinnerSize"));
  manager.loadingContainer = &loading;
}

// Both players side by side with "VS" between them; the opponent is unknown until found.
void BuildSearchScreen(SceneObject& lobby, MultiplayerLobbyManager& manager, const DesignTable& values) {
  const Style& style = Style::Get();
  SceneObject& search = Layer(lobby, "QuickMatchSearch");
  widgets::IconButton(search, "BackButton", "pictures/icons/back", "icon", {0, 0}, {style.gap, style.gap},
                      style.iconButtonSize, [&manager] { manager.QuickMatchBackClicked(); });
  // The title strip keeps the style's margin at the sides, while its top and height come from the
  // design values.
  SceneObject& title = widgets::Strip(search, "Title", values.Get<float>("searchTitleTop"),
                                      values.Get<float>("titleHeight"), style.margin);
  widgets::Localized(title, TranslatedStatement::SearchingOpponent, style.headerSize, true, "title_text");

  const float top = values.Get<float>("searchAvatarsTop");
  const float size = values.Get<float>("searchAvatarSize");
  const float apart = values.Get<float>("searchAvatarsApart");
  // Half of searchAvatarsApart to each side of the centre line puts the two avatars exactly that
  // distance from each other. With 400 they stand at -200 and 200.
  manager.searchScreenPlayerAvatar = &AvatarView::Build(search, "PlayerAvatar", {0.5f, 0}, {-apart / 2, top}, size);
  // The returned builder is dropped: the manager is given a pointer to the player's avatar only,
  // and this one keeps the look it is built with here.
  AvatarView::Build(search, "OpponentAvatar", {0.5f, 0}, {apart / 2, top}, size);
  const Vec2 versusSize = values.Get<Vec2>("versusSize");
  // Centres the label on the avatars' height. With avatars of 200 and a label 80 tall it starts
  // (200 - 80) / 2 = 60 below their top.
  SceneObject& versus = widgets::Placed(search, "Versus", {0.5f, 0}, {0, top + (size - versusSize.y) / 2}, versusSize);
  widgets::Label(versus, style.titleSize, true, "text_muted").SetText("VS");

  const float namesTop = top + size + style.gap;
  // The name boxes share the avatars' spacing, so taking one gap off the width leaves exactly that
  // gap between them. With 400 apart and a gap of 10 each box is 390 wide.
  const float nameWidth = apart - style.gap;
  const float nameHeight = values.Get<float>("nameHeight");
  SceneObject& local =
      widgets::Placed(search, "PlayerName", {0.5f, 0}, {-apart / 2, namesTop}, {nameWidth, nameHeight});
  manager.localPlayerNameText = &widgets::Label(local, style.bodySize, true, "player_name_local");
  SceneObject& opponent =
      widgets::Placed(search, "OpponentName", {0.5f, 0}, {apart / 2, namesTop}, {nameWidth, nameHeight});
  manager.opponentNameText = &widgets::Label(opponent, style.bodySize, true, "player_name_opponent");
  // Nicknames vary in length, so both stay on one line and may shrink down to the small size
  // instead of wrapping into the spinner below. The loop reads the two pointers back from the
  // manager, so it has to follow both assignments.
  for (Text* name : {manager.localPlayerNameText, manager.opponentNameText}) {
    name->SetWrap(false);
    name->SetMinFontSize(style.smallSize);
  }
  widgets::Spinner(search, "Spinner", {0.5f, 0}, {0, namesTop + nameHeight + 3 * style.wideGap},
                   values.Get<float>("spinnerSize"));
  manager.quickMatchSearchContainer = &search;
}

// Lays the card out from both ends: title, input and error run down from the top through the
// cursor "top", while the button row is measured up from the bottom edge. The height in
// nicknameCardSize therefore has to hold both parts. Unlike the search and loading layers, the box
// hides itself before returning.
void BuildNicknameBox(SceneObject& lobby, MultiplayerLobbyManager& manager, const DesignTable& values) {
  const Style& style = Style::Get();
  SceneObject& box = lobby.AddChild("NicknameBox");
  const Vec2 size = values.Get<Vec2>("nicknameCardSize");
  SceneObject& card = widgets::Card(box, size);
  // The width between the side margins. The input field takes all of it, and the two buttons share
  // it below.
  const float inner = size.x - 2 * style.margin;

  const float line = values.Get<float>("panelLineHeight");
  float top = style.wideGap + style.gap;
  SceneObject& title = widgets::Strip(card, "Title", top, line, style.margin);
  widgets::Localized(title, TranslatedStatement::TypeYourNickname, style.headerSize, true, "panel_title_text");
  top += line + style.wideGap;
  const float input = values.Get<float>("inputHeight");
  manager.nicknameInput =
      &widgets::TextField(card, "NicknameInput", {0, top}, {inner, input}, TranslatedStatement::EnterNicknameHelperText,
                          values.Get<int>("nicknameCharacterLimit"));
  // The submitted text is ignored here and NicknameSubmitted is called without it, so Enter in the
  // field only signals the manager, which already holds nicknameInput.
  manager.nicknameInput->AddSubmitListener([&manager](const std::string&) { manager.NicknameSubmitted(); });
  top += input + style.gap;
  // Room for an error of two lines in any language.
  SceneObject& error = widgets::Strip(card, "Error", top, 2 * line, style.margin);
  manager.nicknameErrorText = &widgets::Label(error, style.smallSize, false, "error_text");
  manager.nicknameErrorText->SetWrap(true);

  const float buttonTop = size.y - style.wideGap - style.buttonHeight;
  // The two buttons and one wide gap fill the inner width. With an inner width of 600 and a wide
  // gap of 20 each button is 290 wide and sits 155 from the centre, so they cover -300 to -10 and
  // 10 to 300.
  const float buttonWidth = (inner - style.wideGap) / 2;
  const float apart = (buttonWidth + style.wideGap) / 2;
  manager.nicknameCloseButton =
      &widgets::TextButton(card, "CloseButton", TranslatedStatement::CloseUppercase, "secondary_button_bg",
                           "secondary_button_text", {0.5f, 0}, {-apart, buttonTop}, {buttonWidth, style.buttonHeight},
                           [&manager] { manager.SetNicknameCloseClicked(); });
  manager.nicknameOkButton = &widgets::TextButton(
      card, "OkButton", TranslatedStatement::OkUppercase, "accent_button_bg", "accent_button_text", {0.5f, 0},
      {apart, buttonTop}, {buttonWidth, style.buttonHeight}, [&manager] { manager.SetNicknameOkClicked(); });
  const float spinner = values.Get<float>("spinnerSize");
  // Centred on the button row: with buttons 100 high and a spinner of 60 it starts 20 below their
  // top. It shares the row with the Close and OK buttons, whose pointers the manager also gets,
  // and it starts hidden so that the buttons show first.
  manager.nicknameLoadingIndicator =
      &widgets::Spinner(card, "Loading", {0.5f, 0}, {0, buttonTop + (style.buttonHeight - spinner) / 2}, spinner);
  manager.nicknameLoadingIndicator->Hide();
  box.Hide();
  manager.nicknameContainer = &box;
}

// Makes one centred menu button of the style's height. The primary flag picks the accent colours
// and the others get the menu colours; background and caption must change together to stay
// readable. The callback is taken by value and moved on into the button.
Button& LobbyButton(SceneObject& lobby, const std::string& name, TranslatedStatement caption, bool primary, float top,
                    float width, std::function<void()> onClick) {
  return widgets::TextButton(lobby, name, caption, primary ? "accent_button_bg" : "menu_button_bg",
                             primary ? "accent_button_text" : "menu_button_text", {0.5f, 0}, {0, top},
                             {width, Style::Get().buttonHeight}, std::move(onClick));
}

}  // namespace

// Builds the lobby under root and returns pointers to its managers. These are plain pointers to
// components in the new tree, so they are valid only while the lobby object exists. The match
// manager is stored by address as well and has to outlive the lobby.
LobbyParts LobbyView::Build(SceneObject& root, MultiplayerModeManager& match) {
  const DesignTable values(kFile);
  const Style& style = Style::Get();
  SceneObject& lobby = widgets::Stretched(root, "Lobby");
  widgets::Fill(lobby, "background");
  // The manager is added before any button, because the callbacks below capture a reference to it.
  // It sits on the lobby object itself, as the buttons sit under that object.
  auto& manager = lobby.AddComponent<MultiplayerLobbyManager>();
  manager.multiplayerModeManager = &match;
  manager.lobbySyncInternal = values.Get<float>("lobbySyncInterval");

  SceneObject& title =
      widgets::Strip(lobby, "Title", values.Get<float>("titleTop"), values.Get<float>("titleHeight"), style.margin);
  widgets::Localized(title, TranslatedStatement::WelcomeUppercase, style.titleSize, true, "title_text");
  const float avatar = values.Get<float>("avatarSize");
  const float avatarTop = values.Get<float>("avatarTop");
  manager.lobbyAvatar = &AvatarView::Build(lobby, "Avatar", {0.5f, 0}, {0, avatarTop}, avatar);

  // The nickname under the avatar; its edit control sits on the avatar's lower right edge.
  const float width = values.Get<float>("buttonsWidth");
  SceneObject& nickname = widgets::Placed(lobby, "Nickname", {0.5f, 0}, {0, values.Get<float>("nicknameTop")},
                                          {width, values.Get<float>("nicknameHeight")});
  manager.menuNickname = &widgets::Label(nickname, style.headerSize, true, "text");
  // A long nickname must stay on one line, since the place below it is fixed by the design values
  // and does not move down for a second line.
  manager.menuNickname->SetWrap(false);
  const float edit = values.Get<float>("editButtonSize");
  // The vertical offset lines up the lower edges of control and avatar. With an avatar of 300 at
  // 200 and a control of 80, the control starts at 200 + 300 - 80 = 420 and ends at 500 with the
  // avatar, 105 to the right of the centre.
  Button& editButton = widgets::IconButton(lobby, "EditNicknameButton", "pictures/icons/edit", "icon", {0.5f, 0},
                                           {avatar * 0.35f, avatarTop + avatar - edit}, edit,
                                           [&manager] { manager.NicknameEditClicked(); });
  // A radius of half the side turns the square background into a circle.
  widgets::Fill(editButton.Object(), "secondary_button_bg", edit / 2);
  manager.menuSetNicknameButton = &editButton;
  // The avatar editor's control mirrors it on the lower left edge.
  Button& avatarButton = widgets::IconButton(lobby, "EditAvatarButton", "pictures/icons/shirt", "icon", {0.5f, 0},
                                             {-avatar * 0.35f, avatarTop + avatar - edit}, edit,
                                             [&manager] { manager.AvatarEditClicked(); });
  widgets::Fill(avatarButton.Object(), "secondary_button_bg", edit / 2);

  float y = values.Get<float>("buttonsTop");
  // Distance from the top of one button to the top of the next. The calls below raise y inside the
  // argument, before the button is placed: with a start of 500 and a step of 120 the tops are 500,
  // 620 and 740.
  const float step = style.buttonHeight + style.wideGap;
  LobbyButton(lobby, "QuickMatchButton", TranslatedStatement::QuickMatchUppercase, true, y, width,
              [&manager] { manager.QuickMatchClicked(); });
  LobbyButton(lobby, "CreateRoomButton", TranslatedStatement::CreateRoomUppercase, false, y += step, width,
              [&manager] { manager.CreateRoomClicked(); });
  LobbyButton(lobby, "JoinRoomButton", TranslatedStatement::JoinRoomUppercase, false, y += step, width,
              [&manager] { manager.JoinRoomClicked(); });
  // This button and the main menu button have tops of their own in the design values. Moving
  // buttonsTop or adding a button to the stack above does not shift them, so their values have to
  // be adjusted by hand.
  LobbyButton(lobby, "MyStatsButton", TranslatedStatement::MyStatsUppercase, false, values.Get<float>("myStatsTop"),
              width, [&manager] { manager.MyStatsClicked(); });
  LobbyButton(lobby, "MainMenuButton", TranslatedStatement::MainMenuUppercase, false, values.Get<float>("mainMenuTop"),
              width, [&manager] { manager.MainMenuClicked(); });

  // The order from here on sets the order of the layers among the lobby's children. Loading comes
  // last so that it can cover the others. The search and loading layers are hidden right after
  // their builders, which have set the container pointers used for it.
  BuildSearchScreen(lobby, manager, values);
  manager.quickMatchSearchContainer->Hide();
  CreateRoomPanelManager& createRoom = RoomPanelView::BuildCreatePanel(lobby);
  JoinRoomPanelManager& joinRoom = RoomPanelView::BuildJoinPanel(lobby);
  BuildNicknameBox(lobby, manager, values);
  manager.avatarConfigurePanel = &AvatarEditorView::Build(lobby);
  MyStatsPanelManager& myStats = MyStatsPanelView::Build(lobby);
  BuildLoading(lobby, manager, values);
  manager.loadingContainer->Hide();
  lobby.Hide();
  // The values follow the member order of LobbyParts. Each member has its own pointer type, so a
  // mixed-up order does not compile.
  return {&manager, &createRoom, &joinRoom, &myStats};
}

}  // namespace glimbo
