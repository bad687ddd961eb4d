/*
 * Lays out the cards for creating and joining a room and wires their controls to the two panel
 * managers. Rows hands out strips from the top down and keeps the running offset; a control placed
 * straight into the card at that offset is followed by an empty row, which moves the offset past
 * it. Each build method leaves in its manager pointers to the parts it works with, hides the panel
 * and returns the manager.
 */
#include "client/scene/RoomPanelView.h"

#include "client/multiplayer/CreateRoomPanelManager.h"
#include "client/multiplayer/JoinRoomPanelManager.h"
#include "client/multiplayer/MultiplayerLobbyManager.h"
#include "client/presentation/Localization.h"
#include "client/scene/DesignTable.h"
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

// The rows of a panel's card, stacked from below its close control down.
class Rows {
 public:
  // The close control starts one gap below the card's top and is iconButtonSize tall, so the first
  // row begins level with its lower edge.
  explicit Rows(SceneObject& card) : Rows(card, Style::Get().iconButtonSize + Style::Get().gap) {}
  Rows(SceneObject& card, float top) : card_(card), top_(top) {}

  // The gap is added after the row, not before it: with a top of 60, a height of 30 and a gap of
  // 8, the row covers 60 to 90 and the next one starts at 98.
  SceneObject& Next(const std::string& name, float height) {
    SceneObject& row = widgets::Strip(card_, name, top_, height, Style::Get().margin);
    top_ += height + Style::Get().gap;
    return row;
  }
  float Top() const { return top_; }

 private:
  SceneObject& card_;
  // Where the next row will start, already one gap below the last row.
  float top_;
};

// Wraps, so a longer translation runs onto another line within the row's width.
Text& Line(SceneObject& row, TranslatedStatement statement, float size, bool bold, const std::string& colorKey) {
  Text& text = widgets::TextOf(widgets::Localized(row, statement, size, bold, colorKey));
  text.SetWrap(true);
  return text;
}

// A room code, large and in a monospace face, so every letter and digit is told apart.
Text& RoomCode(SceneObject& row, float size) {
  // A plain label, since a code is not translated; its text is not set here. With wrapping off it
  // stays on one line and may shrink to the body size to fit.
  Text& text = widgets::Label(row, size, true, "room_code_text");
  text.SetMonospace(true);
  text.SetWrap(false);
  text.SetMinFontSize(Style::Get().bodySize);
  return text;
}

}  // namespace

CreateRoomPanelManager& RoomPanelView::BuildCreatePanel(SceneObject& lobby) {
  const DesignTable values(kFile);
  const Style& style = Style::Get();
  // The parts come as structured bindings, so the listeners below capture `&manager = manager`,
  // which names a reference of its own to the manager.
  const auto [panel, manager, card] = widgets::ClosablePanel(
      lobby, "CreateRoomPanel", values.Get<Vec2>("createRoomCardSize"), &CreateRoomPanelManager::CloseClicked);
  const float line = values.Get<float>("panelLineHeight");
  Rows rows(card);
  Line(rows.Next("Header", line), TranslatedStatement::YourRoomCodeIs, style.headerSize, true, "panel_title_text");
  const float codeSize = values.Get<float>("roomCodeSize");
  manager.roomCodeText = &RoomCode(rows.Next("RoomCode", values.Get<float>("roomCodeHeight")), codeSize);
  // Top() has to be read before the empty row below is taken, or the button would land one row too
  // low.
  widgets::IconButton(card, "ShareButton", "pictures/icons/share", "icon", {0.5f, 0}, {0, rows.Top()},
                      style.iconButtonSize, [&manager = manager] { manager.ShareClicked(); });
  rows.Next("ShareButtonRow", style.iconButtonSize);
  Line(rows.Next("Hint", line), TranslatedStatement::ShareThisCodeWithYourFriend, style.bodySize, false, "panel_text");

  const float spinner = values.Get<float>("spinnerSize");
  // Measured up from the card's foot: with a wide gap of 24, a line of 30 and a gap of 8, the
  // waiting line covers 24 to 54 and the spinner's lower edge sits at 62.
  widgets::Spinner(card, "Spinner", {0.5f, 1}, {0, -(style.wideGap + line + style.gap)}, spinner);
  Line(widgets::Strip(card, "Waiting", style.wideGap, line, style.margin, true),
       TranslatedStatement::WaitingForOpponent, style.bodySize, false, "text_muted");
  panel.Hide();
  return manager;
}

JoinRoomPanelManager& RoomPanelView::BuildJoinPanel(SceneObject& lobby) {
  const DesignTable values(kFile);
  const Style& style = Style::Get();
  const Vec2 size = values.Get<Vec2>("joinRoomCardSize");
  const auto [panel, manager, card] =
      widgets::ClosablePanel(lobby, "JoinRoomPanel", size, &JoinRoomPanelManager::CloseClicked);
  const float line = values.Get<float>("panelLineHeight");
  Rows rows(card);
  Line(rows.Next("Header", line), TranslatedStatement::JoinRoomUppercase, style.headerSize, true, "panel_title_text");
  const float input = values.Get<float>("inputHeight");
  // As wide as a row: the card's width less a margin on either side.
  manager.roomCodeInputField =
      &widgets::TextField(card, "RoomCodeInput", {0, rows.Top()}, {size.x - 2 * style.margin, input},
                          TranslatedStatement::RoomCodeHelperText, values.Get<int>("roomCodeCharacterLimit"), true);
  rows.Next("RoomCodeInputRow", input);
  // The submitted text is dropped here, because CodeSubmitted takes no argument.
  manager.roomCodeInputField->AddSubmitListener([&manager = manager](const std::string&) { manager.CodeSubmitted(); });
  // One button serves for both starting and stopping a search; it is built with the search
  // caption.
  manager.searchStopButton = &widgets::TextButton(card, "SearchStopButton", TranslatedStatement::SearchUppercase,
                                                  "accent_button_bg", "accent_button_text", {0.5f, 0}, {0, rows.Top()},
                                                  {style.panelButtonWidth, style.buttonHeight},
                                                  [&manager = manager] { manager.SearchStopButtonClicked(); });
  // TextButton puts the caption on a child object, hence the lookup among the children.
  manager.searchStopButtonText = manager.searchStopButton->Object().GetComponentInChildren<Localization>();
  rows.Next("SearchStopButtonRow", style.buttonHeight + style.gap);

  // What a running search shows, and in its place the error line when there is one.
  const float below = rows.Top();
  // The label, the code and the spinner share this parent, so hiding or showing it switches all
  // three at once.
  SceneObject& searching = widgets::Stretched(card, "Searching");
  Rows searchRows(searching, below);
  Line(searchRows.Next("Label", line), TranslatedStatement::SearchingRoomWithCode, style.bodySize, false, "text_muted");
  manager.searchingRoomCodeText = &RoomCode(searchRows.Next("SearchingRoomCode", line + style.gap), style.titleSize);
  widgets::Spinner(searching, "Spinner", {0.5f, 0}, {0, searchRows.Top()}, values.Get<float>("spinnerSize"));
  searching.Hide();
  manager.setActiveInactiveObjectsWhenSearch.push_back(&searching);

  // Starts at the same height as the search rows, so the two must not be visible together; both
  // are hidden here.
  SceneObject& error = widgets::Strip(card, "Error", below, 2 * line, style.margin);
  Line(error, TranslatedStatement::JoinNoRoomWithCode, style.smallSize, false, "error_text");
  manager.errorText = &error;
  error.Hide();
  panel.Hide();
  return manager;
}

}  // namespace glimbo
