/*
 * Adds to the play screen what a match needs: the players' bar with its clock, the opponent's
 * board and the opening card. The three public builders can be called separately; each reads the
 * same design table, makes its objects and leaves them hidden. What the game has to update is
 * stored in GameContainerManager or returned as a manager, so these builders hold no state of
 * their own. The opponent's board is built cell by cell into row managers, which the board manager
 * lists from top to bottom.
 */
#include "client/scene/MatchView.h"

#include "client/game/GameContainerManager.h"
#include "client/multiplayer/OpponentBoardManager.h"
#include "client/multiplayer/OpponentLetterBox.h"
#include "client/multiplayer/OpponentWordManager.h"
#include "client/multiplayer/RemainingTimeManager.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/presentation/ThemeTextColor.h"
#include "client/scene/AvatarView.h"
#include "client/scene/DesignTable.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "engine/core/SceneObject.h"
#include "client/multiplayer/MatchOpeningManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"

namespace glimbo {
namespace {

constexpr const char* kFile = "ui/match";

// A player's avatar and nickname; the opponent's mirror the player's, at the other edge.
Text& Player(SceneObject& bar, const std::string& name, bool atRight, float avatar, float width,
             PlayerAvatarBuilder*& builder, const char* nameKey) {
  const Style& style = Style::Get();
  // The one flag mirrors the whole group: it picks the edge to hang on, turns the sign of the
  // offsets and swaps the text alignment. A new offset in this function needs the same treatment
  // to look right on both sides.
  const Vec2 anchor{atRight ? 1.0f : 0.0f, 0.5f};
  SceneObject& group = widgets::Placed(bar, name, anchor, {atRight ? -style.margin : style.margin, 0}, {width, avatar});
  builder = &AvatarView::Build(group, "Avatar", anchor, {0, 0}, avatar);
  // The name gets what the avatar and one gap leave of the group. With a width of 300, an avatar
  // of 80 and a gap of 10, it starts 90 from the group's outer edge and is 210 wide.
  SceneObject& label = widgets::Placed(group, "Name", anchor, {atRight ? -(avatar + style.gap) : avatar + style.gap, 0},
                                       {width - avatar - style.gap, avatar});
  Text& text = widgets::Label(label, style.bodySize, true, nameKey, atRight ? TextAlign::End : TextAlign::Start);
  text.SetWrap(false);
  // Fifteen wide letters fit neither beside the clock: smaller first, then cut short.
  text.SetMinFontSize(style.smallSize - 2);
  text.SetEllipsize(true);
  return text;
}

// Builds the seconds with a bar under them and returns their manager. The clock hides itself, so
// showing the bar it stands in is not enough to make it appear.
RemainingTimeManager& Timer(SceneObject& bar, const DesignTable& values) {
  const Style& style = Style::Get();
  const float width = values.Get<float>("timerWidth");
  const float barHeight = values.Get<float>("timerBarHeight");
  const float textHeight = values.Get<float>("timerTextHeight");
  SceneObject& timer =
      widgets::Placed(bar, "RemainingTime", {0.5f, 0.5f}, {0, 0}, {width, textHeight + style.gap + barHeight});
  auto& manager = timer.AddComponent<RemainingTimeManager>();
  manager.warningSeconds = values.Get<float>("timerWarningSeconds");
  SceneObject& seconds = widgets::Strip(timer, "Seconds", 0, textHeight);
  manager.remainingTimeText = &widgets::Label(seconds, style.headerSize, true, "match_timer_text");
  // Fetched only after Label has set up the text and its colour key on this object. The manager
  // gets it next to the text so that the colour can change as well as the digits.
  manager.remainingTimeColor = seconds.GetComponent<ThemeTextColor>();

  SceneObject& track = widgets::Strip(timer, "Bar", textHeight + style.gap, barHeight);
  widgets::Fill(track, "progress_bar_bg", barHeight / 2).SetRaycastTarget(false);
  // The fill covers the whole track, so the clock starts out full. Both use half the bar's height
  // as radius, which gives them the same round ends.
  manager.clockFillImage = &widgets::Fill(widgets::Stretched(track, "Fill"), "progress_bar_fill", barHeight / 2);
  manager.clockFillImage->SetRaycastTarget(false);
  timer.Hide();
  return manager;
}

// The measures shared by the cells, read from the design table once per board. The outline is the
// width of the rim and is taken off the radius for the inner face, so it must not be larger than
// the radius.
struct CellLook {
  float size;
  float gap;
  float radius;
  float outline;
};

// Makes one card with two faces, a front for the blank slot and a back for the coloured result,
// and gives both to its OpponentLetterBox. Only the front shows at first.
OpponentLetterBox& Cell(SceneObject& row, int column, const CellLook& look) {
  const float cell = look.size;
  // Turned about its own centre, so a flip keeps the card in its place.
  SceneObject& object = row.AddChild("Cell_" + std::to_string(column));
  object.Rect().SetAnchors({0, 0}, {0, 0});
  object.Rect().SetSizeDelta({cell, cell});
  // The position is that of the centre, hence the extra half cell. With cells of 40 and a gap of
  // 6, column 2 is centred at 2 * 46 + 20 = 112 and covers 92 to 132.
  object.Rect().SetAnchoredPosition({column * (cell + look.gap) + cell / 2, cell / 2});
  auto& box = object.AddComponent<OpponentLetterBox>();
  box.rectTransform = &object.Rect();
  // A blank cell is a slot: an outline round a face of its own, as the player's empty tiles.
  SceneObject& front = widgets::Stretched(object, "Front");
  box.frontImage = &widgets::Fill(front, "letter_box_outline", look.radius);
  // The face is inset by the outline, leaving the front's own fill visible as the rim. Its radius
  // shrinks by the same amount so that the corners run parallel: 8 with an outline of 2 becomes 6.
  widgets::Fill(widgets::Stretched(front, "Face", look.outline), "opponent_cell_empty", look.radius - look.outline)
      .SetRaycastTarget(false);
  SceneObject& back = widgets::Stretched(object, "Back");
  box.backImage = &widgets::Fill(back, "letter_box_wrong_bg", look.radius);
  // Read after Fill has put the themed colour on the back. The key given there is only a starting
  // value while the back is hidden.
  box.backThemeImageColor = back.GetComponent<ThemeImageColor>();
  back.Hide();
  return box;
}

}  // namespace

// The screen must already have its width when this is called: the room for the names is worked out
// from it once and does not follow a later change.
RemainingTimeManager& MatchView::BuildPlayersBar(SceneObject& screen, GameContainerManager& container) {
  const DesignTable values(kFile);
  SceneObject& bar = screen.AddChild("MatchPlayers");
  bar.AddComponent<LayoutElement>().preferredHeight = values.Get<float>("playersBarHeight");
  const float avatar = values.Get<float>("avatarSize");
  // The clock's width comes off the screen, the rest is halved, and each side loses two margins.
  // With a screen of 1000, a clock of 200 and margins of 20, a player gets 360, covering 20 to
  // 380, while the clock starts at 400.
  const float timerWidth = values.Get<float>("timerWidth");
  // Each player has the room beside the count-down.
  const float width = (screen.Rect().Width() - timerWidth) / 2 - 2 * Style::Get().margin;
  // Each call fills two fields of the container: the name text through the return value and the
  // avatar builder through the reference argument.
  container.localPlayerNameText =
      &Player(bar, "LocalPlayer", false, avatar, width, container.localPlayerAvatarBuilder, "player_name_local");
  container.opponentPlayerNameText =
      &Player(bar, "OpponentPlayer", true, avatar, width, container.opponentAvatarBuilder, "player_name_opponent");
  container.matchPlayersBar = &bar;
  bar.Hide();
  return Timer(bar, values);
}

MatchOpeningManager& MatchView::BuildOpening(SceneObject& screen) {
  const DesignTable values(kFile);
  const Style& style = Style::Get();
  const Vec2 size = values.Get<Vec2>("openingCardSize");
  const float badge = values.Get<float>("openingBadgeSize");
  const float count = values.Get<float>("openingCountSize");
  SceneObject& opening = widgets::Stretched(screen, "MatchOpening");
  // Takes the card out of the screen's column. Without this the column would give it a place of
  // its own and push the board aside.
  opening.AddComponent<LayoutElement>().ignoreLayout = true;
  auto& manager = opening.AddComponent<MatchOpeningManager>();
  SceneObject& card = widgets::Placed(opening, "Card", {0.5f, 0.5f}, {0, 0}, size);
  widgets::Fill(card, "panel_bg", style.panelRadius).SetRaycastTarget(false);
  Text& header =
      widgets::TextOf(widgets::Localized(widgets::Strip(card, "Header", style.gap, style.bodySize * 2, style.gap),
                                         TranslatedStatement::MatchLanguage, style.bodySize, true, "panel_title_text"));
  // One line in every language, smaller where it is long.
  header.SetWrap(false);
  header.SetMinFontSize(style.smallSize);
  // Starts exactly where the header strip ends. With a gap of 10 and body text of 30 the header
  // covers 10 to 70 and the badge begins at 70, so the two sums have to change together.
  SceneObject& badgeObject =
      widgets::Placed(card, "Badge", {0.5f, 0}, {0, style.gap + style.bodySize * 2}, {badge, badge});
  manager.languageBadge = &badgeObject.AddComponent<Image>();
  manager.languageBadge->SetRaycastTarget(false);
  // The strip is 1.3 times the font size, so a digit has some room around it: a size of 100 gives
  // a strip of 130.
  manager.countText = &widgets::Label(widgets::Strip(card, "Count", style.gap, count * 1.3f, style.gap, true), count,
                                      true, "panel_title_text");
  opening.Hide();
  return manager;
}

// Appends the divider and then the opponent's column to the area. The player's board has to be in
// the area already, since the children's order decides who stands where in the row.
void MatchView::BuildOpponentBoard(SceneObject& area, GameContainerManager& container) {
  const DesignTable values(kFile);
  const int rows = values.Get<int>("opponentRows");
  const int columns = values.Get<int>("opponentColumns");
  const CellLook look{values.Get<float>("opponentCellSize"), values.Get<float>("opponentCellGap"),
                      values.Get<float>("opponentCellRadius"), values.Get<float>("opponentCellOutline")};
  const float cell = look.size;
  const float gap = look.gap;
  // There is one gap fewer than there are cells in each direction. Five columns and six rows of 40
  // with a gap of 6 make 5 * 40 + 4 * 6 = 224 by 6 * 40 + 5 * 6 = 270.
  const Vec2 size{columns * cell + (columns - 1) * gap, rows * cell + (rows - 1) * gap};

  SceneObject& line = area.AddChild("MiddleLine");
  line.AddComponent<LayoutElement>().preferredWidth = values.Get<float>("middleLineWidth");
  widgets::Fill(line, "letter_box_outline").SetRaycastTarget(false);
  container.middleLine = &line;

  SceneObject& column = area.AddChild("OpponentBoard");
  column.AddComponent<LayoutElement>().preferredWidth = size.x;
  auto& board = column.AddComponent<OpponentBoardManager>();
  SceneObject& grid = widgets::Placed(column, "Grid", {0.5f, 0.5f}, {0, 0}, size);
  // Rows are made from the top down and cells from left to right, and both lists are filled in
  // that order. An index in the managers is therefore also the place on the board.
  for (int r = 0; r < rows; ++r) {
    SceneObject& rowObject =
        widgets::Placed(grid, "Row_" + std::to_string(r), {0, 0}, {0, r * (cell + gap)}, {size.x, cell});
    auto& row = rowObject.AddComponent<OpponentWordManager>();
    for (int c = 0; c < columns; ++c) row.opponentLetterBoxes.push_back(&Cell(rowObject, c, look));
    board.opponentWordManagers.push_back(&row);
  }
  container.opponentBoardManager = &board;
  // The divider and the column are siblings in the area, so each is hidden by itself, and each has
  // to be shown by itself for a match.
  line.Hide();
  column.Hide();
}

}  // namespace glimbo
