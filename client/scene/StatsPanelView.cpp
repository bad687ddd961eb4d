/*
 * Builds the statistics card from the top down: badge and header, a row of four figures, one bar
 * for each guess count, and the line for hard mode games. It only makes the layout and sets the
 * fixed texts; the value, caption, count and fill objects are handed to StatsPanelManager by
 * pointer. The manager's lists are filled in display order, so a position in a list stands for a
 * column or a guess count.
 */
#include "client/scene/StatsPanelView.h"

#include "client/persistence/StatsPanelManager.h"
#include "client/scene/DesignTable.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace glimbo {
namespace {

// The number of bars, for wins in one to six guesses.
constexpr int kGuesses = 6;
// Sizes both arrays below and divides the card's width, so a new figure needs an entry in each
// array.
constexpr int kFigures = 4;

}  // namespace

StatsPanelManager& StatsPanelView::Build(SceneObject& root) {
  const DesignTable values("ui/daily");
  const Style& style = Style::Get();
  const Vec2 size = values.Get<Vec2>("statsCardSize");
  const auto [panel, manager, card] = widgets::ClosablePanel(root, "StatsPanel", size, &StatsPanelManager::ClosePanel);
  const float badge = values.Get<float>("statsBadgeSize");
  SceneObject& language = widgets::Placed(card, "LanguageImage", {0, 0}, {style.margin, style.margin}, {badge, badge});
  manager.languageImage = &language.AddComponent<Image>();
  manager.languageImage->SetTinted(false);
  // The badge is for display only and takes no taps.
  manager.languageImage->SetRaycastTarget(false);

  float top = style.wideGap;
  // The header keeps clear of the language badge on its left and the close control on its right.
  const float headerHeight = values.Get<float>("statsHeaderHeight");
  // Up to three lines (the Spanish title has three), shrinking if a language needs more.
  widgets::TextOf(
      widgets::Localized(widgets::Strip(card, "Header", top, headerHeight, values.Get<float>("statsHeaderInset")),
                         TranslatedStatement::StatsStatisticsUppercase, style.headerSize, true, "panel_title_text"))
      .SetMinFontSize(style.smallSize);
  top += headerHeight + style.wideGap;

  // Four figures in a row, each a large value over its two-line caption.
  const float figureWidth = (size.x - 2 * style.margin) / kFigures;
  // Addresses of the manager's own fields, so the loop can fill each one through its pointer. The
  // order must match `names`, since both are read with the same index.
  Text** figures[kFigures] = {&manager.totalPlayedStatsText, &manager.winPercentageStatsText,
                              &manager.currentStreakStatsText, &manager.maxStreakStatsText};
  const char* names[kFigures] = {"TotalPlayed", "WinPercentage", "CurrentStreak", "MaxStreak"};
  const float figureHeight = values.Get<float>("statsFigureHeight");
  for (int i = 0; i < kFigures; ++i) {
    // Columns are equally wide and touch: a card 380 wide with margins of 20 leaves 85 a column,
    // so the third starts at 20 + 2 * 85 = 190.
    SceneObject& figure = widgets::Placed(
        card, names[i], {0, 0}, {style.margin + static_cast<float>(i) * figureWidth, top}, {figureWidth, figureHeight});
    const float valueHeight = values.Get<float>("statsValueHeight");
    *figures[i] =
        &widgets::Label(widgets::Strip(figure, "Value", 0, valueHeight, 0), style.titleSize, true, "stats_value_text");
    // Takes what the value leaves of the figure's height, so statsValueHeight has to stay below
    // statsFigureHeight.
    Text& caption = widgets::Label(widgets::Strip(figure, "Caption", valueHeight, figureHeight - valueHeight, 0),
                                   style.smallSize, true, "stats_value_text");
    caption.SetWrap(true);
    // Pushed in column order, total played first and longest streak last.
    manager.figureCaptionTexts.push_back(&caption);
  }
  top += figureHeight + style.wideGap;

  const float distributionHeight = values.Get<float>("statsDistributionHeaderHeight");
  widgets::Localized(widgets::Strip(card, "DistributionHeader", top, distributionHeight, style.margin),
                     TranslatedStatement::StatsDistributionUppercase, style.bodySize, true, "panel_title_text");
  top += distributionHeight + style.gap;

  // One bar per guess count: the number, then the bar with its count at its end.
  const float bar = values.Get<float>("statsBarHeight");
  const float barGap = values.Get<float>("statsBarGap");
  const float numberWidth = values.Get<float>("statsNumberWidth");
  const float barRadius = values.Get<float>("statsBarRadius");
  // Not used in the layout here; it is passed on to the manager.
  manager.minBarWidth = values.Get<float>("statsBarMinWidth");
  // Counts from 1 because the number is shown as it is; the lists start at 0, so the bar for guess
  // 3 is at index 2.
  for (int guess = 1; guess <= kGuesses; ++guess) {
    SceneObject& row = widgets::Strip(card, "Guess_" + std::to_string(guess), top, bar,
                                      style.margin + values.Get<float>("statsBarInset"));
    SceneObject& number = row.AddChild("Number");
    // Anchored to the row's left edge over its full height, so the size delta adds a fixed width
    // and no height.
    number.Rect().SetAnchors({0, 0}, {0, 1});
    number.Rect().SetPivot({0, 0.5f});
    number.Rect().SetSizeDelta({numberWidth, 0});
    widgets::Label(number, style.bodySize, true, "stats_label_text").SetText(std::to_string(guess));

    // Spans the rest of the row and is the fill's parent, so the fill's width can be set against
    // the full length of the track.
    SceneObject& track = row.AddChild("Bar");
    track.Rect().StretchToParent(numberWidth + style.gap, 0, 0, 0);
    Image& fill = widgets::Fill(widgets::Stretched(track, "Fill"), "stats_bar_fill", barRadius);
    fill.SetRaycastTarget(false);
    manager.guessFillImages.push_back(&fill);
    // A child of the fill, not of the track, so the count moves with the fill's end when its width
    // changes.
    SceneObject& countObject = fill.Object().AddChild("Count");
    countObject.Rect().StretchToParent(0, 0, values.Get<float>("statsCountInset"), 0);
    Text& count = widgets::Label(countObject, style.bodySize, true, "stats_bar_text", TextAlign::End);
    count.SetWrap(false);
    manager.guessCountTexts.push_back(&count);
    top += bar + barGap;
  }
  // `top` is now one bar gap below the last bar.
  manager.hardModeGamesText = &widgets::Label(
      widgets::Strip(card, "HardModeGames", top, values.Get<float>("statsHardModeHeight"), style.margin),
      style.smallSize, true, "text_muted");
  // Hidden only once every part is in place.
  panel.Hide();
  return manager;
}

}  // namespace glimbo
