/*
 * Lays out the player's online record as a closable card and hands the manager pointers to the
 * parts it will fill in later. Build works from top to bottom with one running offset: header,
 * avatar with the counts beside and under it, the two history lines, then the match rows. Sizes
 * come from the design table, while gaps and font sizes come from the shared style. Figure and
 * MatchRow make the repeated pieces. No statistics are read here, so the texts hold no real
 * figures until the manager is given some.
 */
#include "client/scene/MyStatsPanelView.h"

#include "client/presentation/Localization.h"
#include "client/profile/MyStatsMatchRecord.h"
#include "client/profile/MyStatsPanelManager.h"
#include "client/scene/AvatarView.h"
#include "client/scene/DesignTable.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

constexpr const char* kFile = "ui/profile";

// A count over its caption, which takes the form of the count.
struct CountFigure {
  // Both members refer to components owned by the scene objects, so their addresses stay good
  // after this struct goes out of scope.
  Text& value;
  Localization& caption;
};
// Splits the given size in two: the value takes the top statsValueHeight and the caption gets what
// is left, so size.y has to be larger than that height.
CountFigure Figure(SceneObject& counts, const std::string& name, TranslatedStatement caption, Vec2 at, Vec2 size,
                   const DesignTable& values) {
  const Style& style = Style::Get();
  SceneObject& figure = widgets::Placed(counts, name, {0, 0}, at, size);
  const float valueHeight = values.Get<float>("statsValueHeight");
  Text& value =
      widgets::Label(widgets::Strip(figure, "Value", 0, valueHeight), style.titleSize, true, "stats_value_text");
  Localization& localized = widgets::Localized(widgets::Strip(figure, "Caption", valueHeight, size.y - valueHeight),
                                               caption, style.smallSize, true, "stats_label_text");
  // The caption stays on one line and may shrink to the smallest legible size, because a
  // translated word can be wider than its third of the card.
  Text& label = widgets::TextOf(localized);
  label.SetWrap(false);
  label.SetMinFontSize(style.legibleSizes.SmallestFor(style.smallSize));
  return {value, localized};
}

// Makes one line of text in a history row. Its rectangle is fixed, so text that is too wide must
// shrink towards the smallest legible size or be shortened, never wrap into the line below.
Text& RowText(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size, float fontSize, bool bold) {
  Text& text = widgets::Label(widgets::Placed(parent, name, {0, 0}, position, size), fontSize, bold, "stats_bar_text",
                              TextAlign::Start);
  text.SetWrap(false);
  text.SetMinFontSize(Style::Get().legibleSizes.SmallestFor(fontSize));
  // A long nickname is cut short rather than run into its neighbour.
  text.SetEllipsize(true);
  return text;
}

// A history row: the result, both nicknames and the date on a background by result.
MyStatsMatchRecord& MatchRow(SceneObject& card, int index, float top, const DesignTable& values) {
  const Style& style = Style::Get();
  const float height = values.Get<float>("statsRowHeight");
  SceneObject& row = widgets::Strip(card, "Match_" + std::to_string(index), top, height, style.margin);
  auto& record = row.AddComponent<MyStatsMatchRecord>();
  const auto pictures = values.Get<DesignTable>("rowPictures");
  // The record keeps a picture name for each outcome plus one for an empty row, so one row object
  // can be given any result later without being rebuilt.
  record.winBackgroundSprite = pictures.Get<std::string>("win");
  record.lossBackgroundSprite = pictures.Get<std::string>("loss");
  record.tieBackgroundSprite = pictures.Get<std::string>("tie");
  record.emptyBackgroundSprite = pictures.Get<std::string>("empty");
  record.emptyBackgroundAlpha = values.Get<float>("emptyRowAlpha");
  record.backgroundImage = &widgets::Stretched(row, "Background").AddComponent<Image>();
  // The pictures carry their own colours and stretch to the row's shape, so tinting and aspect are
  // both off. They also take no touches.
  record.backgroundImage->SetTinted(false);
  record.backgroundImage->SetPreserveAspect(false);
  record.backgroundImage->SetRaycastTarget(false);

  // The result at the left; beside it both nicknames over the date.
  const float inset = values.Get<float>("statsRowInset");
  const float result = values.Get<float>("statsResultWidth");
  // Repeats the width the strip above gets, which is the card less a margin on each side. The two
  // must change together or the columns will miss the row's right edge.
  const float width = values.Get<Vec2>("statsCardSize").x - 2 * style.margin;
  const float left = inset + result + style.gap;
  // Both names share what the result column leaves. With a width of 600, inset 16, result 100 and
  // gap 12, left is 128 and each name gets (600 - 128 - 16 - 12) / 2 = 222. The opponent then
  // starts at 362 and ends at 584, one inset from the edge.
  const float names = (width - left - inset - style.gap) / 2;
  // Names start at inset / 4 and end exactly at mid-height, where the date begins. The date in
  // turn ends inset / 4 above the row's bottom.
  const float half = height / 2 - inset / 4;
  SceneObject& content = widgets::Stretched(row, "Content");
  record.content = &content;
  record.resultText = &RowText(content, "Result", {inset, 0}, {result, height}, style.bodySize, true);
  record.localPlayerNameText = &RowText(content, "LocalName", {left, inset / 4}, {names, half}, style.smallSize, true);
  record.opponentNameText =
      &RowText(content, "OpponentName", {left + names + style.gap, inset / 4}, {names, half}, style.smallSize, true);
  // The date is a child of the row, not of Content, so hiding Content alone would leave it in
  // place.
  record.dateTimeText = &RowText(row, "Date", {left, height / 2}, {width - left - inset, half}, style.smallSize, false);
  // Called last, once the background, the texts and the picture names have all been set on the
  // record.
  record.Clear();
  return record;
}

}  // namespace

MyStatsPanelManager& MyStatsPanelView::Build(SceneObject& lobby) {
  const DesignTable values(kFile);
  const Style& style = Style::Get();
  const Vec2 size = values.Get<Vec2>("statsCardSize");
  const auto [panel, manager, card] =
      widgets::ClosablePanel(lobby, "MyStatsPanel", size, &MyStatsPanelManager::ClosePanel);

  // The running offset from the card's top; each block below is placed at it and then moves it on
  // by its own height and gap.
  float top = style.wideGap;
  const float header = values.Get<float>("statsHeaderHeight");
  // Two lines where the language needs them, clear of the close control.
  widgets::TextOf(widgets::Localized(widgets::Strip(card, "Header", top, header, style.iconButtonSize + style.gap),
                                     TranslatedStatement::MultiStatsHeader, style.headerSize, true, "panel_title_text"))
      .SetWrap(true);
  top += header + style.wideGap;

  // The avatar at the left with the games in total beside it; under them the three counts
  // across the card, so each caption has a third of its width.
  const float avatar = values.Get<float>("statsAvatarSize");
  manager.playerAvatar = &AvatarView::Build(card, "Avatar", {0, 0}, {style.margin, top}, avatar);
  const float countsWidth = size.x - 2 * style.margin;
  const float line = values.Get<float>("statsLineHeight");
  const float figureHeight = values.Get<float>("statsFigureHeight");
  // The counts area starts level with the avatar and spans the full inner width, so it is tall
  // enough for the avatar, a gap and the row of figures.
  const float countsHeight = avatar + style.gap + figureHeight;
  SceneObject& counts = widgets::Placed(card, "Counts", {0, 0}, {style.margin, top}, {countsWidth, countsHeight});
  const float totalLeft = avatar + style.wideGap;
  // Half the leftover height goes above the line, which centres it on the avatar: with an avatar
  // of 120 and a line of 40, it starts 40 down.
  SceneObject& total =
      widgets::Placed(counts, "Total", {0, 0}, {totalLeft, (avatar - line) / 2}, {countsWidth - totalLeft, line});
  manager.totalGamesLocalization =
      &widgets::Localized(total, TranslatedStatement::MultiStatsGamesInTotal, style.bodySize, true, "panel_text");
  // The count has no text of its own: this is the very text the localized sentence writes to,
  // because the number stands inside the sentence.
  manager.totalGamesCountText = &widgets::TextOf(*manager.totalGamesLocalization);
  const Vec2 figure{countsWidth / 3, figureHeight};
  const float figuresTop = avatar + style.gap;
  const auto wins = Figure(counts, "Wins", TranslatedStatement::MultiStatsWins, {0, figuresTop}, figure, values);
  const auto draws =
      Figure(counts, "Draws", TranslatedStatement::MultiStatsDraw, {figure.x, figuresTop}, figure, values);
  const auto losses =
      Figure(counts, "Losses", TranslatedStatement::MultiStatsLosses, {2 * figure.x, figuresTop}, figure, values);
  // These are addresses of the scene's components, reached through the references in the local
  // structs.
  manager.winCountText = &wins.value;
  manager.drawCountText = &draws.value;
  manager.lossCountText = &losses.value;
  manager.winCaptionLocalization = &wins.caption;
  manager.drawCaptionLocalization = &draws.caption;
  manager.lossCaptionLocalization = &losses.caption;
  manager.statsContainer = &counts;
  const float spinner = values.Get<float>("spinnerSize");
  // The spinner hangs on the card rather than on Counts, so the two can be shown and hidden
  // independently. It is centred over the same area.
  manager.statsLoadingIndicator =
      &widgets::Spinner(card, "Loading", {0, 0},
                        {style.margin + (countsWidth - spinner) / 2, top + (countsHeight - spinner) / 2}, spinner);
  top += countsHeight + style.wideGap;

  widgets::Localized(widgets::Strip(card, "HistoryHeader", top, line, style.margin),
                     TranslatedStatement::MultiStatsHistoryHeader, style.bodySize, true, "panel_title_text");
  top += line;
  widgets::Localized(widgets::Strip(card, "HistoryDescription", top, line, style.margin),
                     TranslatedStatement::MultiStatsHistoryDescription, style.smallSize, false, "text_muted");
  top += line + style.gap;
  const float step = values.Get<float>("statsRowHeight") + values.Get<float>("statsRowGap");
  // The design table sets how many rows there are. They are added from top to bottom, so the
  // position in the manager's list matches the number in the row's name.
  for (int i = 0; i < values.Get<int>("statsRows"); ++i) {
    manager.myStatsMatchRecordUis.push_back(&MatchRow(card, i, top, values));
    top += step;
  }
  panel.Hide();
  return manager;
}

}  // namespace glimbo
