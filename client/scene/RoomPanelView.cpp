#include "client/scene/RoomPanelView.h"

#include "client/multiplayer/CreateRoomPanelManager.h"
#include "client/multiplayer/JoinRoomPanelManager.h"
#include "client/multiplayer/MultiplayerLobbyManager.h"
#include "client/presentation/Localization.h"
#include "client/scene/DesignTable.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

constexpr const char* kFile = "ui/lobby";

Text& Line(SceneObject& card, const std::string& name, TranslatedStatement statement, float top, float height,
           float size, bool bold, const std::string& colorKey) {
  SceneObject& line = widgets::Strip(card, name, top, height, Style::Get().margin);
  Text& text = widgets::TextOf(widgets::Localized(line, statement, size, bold, colorKey));
  text.SetWrap(true);
  return text;
}

Text& RoomCode(SceneObject& parent, const std::string& name, float top, float size) {
  SceneObject& code = widgets::Strip(parent, name, top, size * 1.4f, Style::Get().margin);
  Text& text = widgets::Label(code, size, true, "room_code_text");
  text.SetMonospace(true);
  text.SetWrap(false);
  text.SetMinFontSize(Style::Get().bodySize);
  return text;
}

}  // namespace

CreateRoomPanelManager& RoomPanelView::BuildCreatePanel(SceneObject& lobby) {
  const DesignTable values(kFile);
  const Style& style = Style::Get();
  SceneObject& panel = lobby.AddChild("CreateRoomPanel");
  auto& manager = panel.AddComponent<CreateRoomPanelManager>();
  const Vec2 size = values.Get<Vec2>("createRoomCardSize");
  SceneObject& card = widgets::ClosableCard(panel, size, [&manager] { manager.CloseClicked(); });

  Line(card, "Header", TranslatedStatement::YourRoomCodeIs, 56, 28, style.headerSize, true, "panel_title_text");
  const float codeSize = values.Get<float>("roomCodeSize");
  manager.roomCodeText = &RoomCode(card, "RoomCode", 96, codeSize);
  const float shareTop = 96 + codeSize * 1.4f + style.gap;
  widgets::IconButton(card, "ShareButton", "pictures/icons/share", "icon", {0.5f, 0}, {0, shareTop},
                      style.iconButtonSize, [&manager] { manager.ShareClicked(); });
  const float hintTop = shareTop + style.iconButtonSize + style.gap;
  Line(card, "Hint", TranslatedStatement::ShareThisCodeWithYourFriend, hintTop, 24, style.bodySize, false, "panel_text");

  const float spinner = values.Get<float>("spinnerSize");
  const float waitingTop = size.y - style.wideGap - 24;
  widgets::Spinner(card, "Spinner", {0.5f, 0}, {0, waitingTop - style.gap - spinner}, spinner);
  Line(card, "Waiting", TranslatedStatement::WaitingForOpponent, waitingTop, 24, style.bodySize, false,
       "text_muted");
  panel.Hide();
  return manager;
}

JoinRoomPanelManager& RoomPanelView::BuildJoinPanel(SceneObject& lobby, MultiplayerLobbyManager& lobbyManager) {
  const DesignTable values(kFile);
  const Style& style = Style::Get();
  SceneObject& panel = lobby.AddChild("JoinRoomPanel");
  auto& manager = panel.AddComponent<JoinRoomPanelManager>();
  const Vec2 size = values.Get<Vec2>("joinRoomCardSize");
  // Closing the panel ends its search too: no match starts from a panel the player closed.
  SceneObject& card = widgets::ClosableCard(panel, size, [&manager, &lobbyManager] {
    lobbyManager.StopJoinRoom();
    manager.ClosePanel();
  });

  Line(card, "Header", TranslatedStatement::JoinRoomUppercase, 56, 28, style.headerSize, true, "panel_title_text");
  manager.roomCodeInputField =
      &widgets::TextField(card, "RoomCodeInput", {0, 100}, {size.x - 2 * style.margin, 56},
                          TranslatedStatement::RoomCodeHelperText,
                          values.Get<int>("roomCodeCharacterLimit"), true);
  manager.searchStopButton = &widgets::TextButton(
      card, "SearchStopButton", TranslatedStatement::SearchUppercase, "accent_button_bg", "accent_button_text",
      {0.5f, 0}, {0, 172}, {200, style.buttonHeight}, [&manager] { manager.SearchStopButtonClicked(); });
  manager.searchStopButtonText = manager.searchStopButton->Object().GetComponentInChildren<Localization>();

  const float searchingTop = 172 + style.buttonHeight + style.wideGap;
  SceneObject& searching = widgets::Stretched(card, "Searching");
  Line(searching, "Label", TranslatedStatement::SearchingRoomWithCode, searchingTop, 24, style.bodySize, false,
       "text_muted");
  manager.searchingRoomCodeText = &RoomCode(searching, "SearchingRoomCode", searchingTop + 28, style.titleSize);
  const float spinner = values.Get<float>("spinnerSize");
  widgets::Spinner(searching, "Spinner", {0.5f, 0}, {0, searchingTop + 28 + style.titleSize * 1.4f + style.gap}, spinner);
  searching.Hide();
  manager.setActiveInactiveObjectsWhenSearch.push_back(&searching);

  Text& error = Line(card, "Error", TranslatedStatement::JoinNoRoomFound, searchingTop, 48, style.smallSize, false,
                     "error_text");
  manager.errorText = &error.Object();
  manager.errorText->Hide();
  panel.Hide();
  return manager;
}

}  // namespace glimbo
