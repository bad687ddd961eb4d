#include "client/scene/StatsPanelView.h"

#include "client/persistence/StatsPanelManager.h"
#include "client/scene/DesignTable.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace glimbo {
namespace {

constexpr int kGuesses = 6;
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
  manager.languageImage->SetRaycastTarget(false);

  float top = style.wideGap;
  // The header keeps clear of the language badge on its left and the close control on its right.
  const float headerHeight = values.Get<float>("statsHeaderHeight");
  widgets::Localized(widgets::Strip(card, "Header", top, headerHeight, values.Get<float>("statsHeaderInset")),
                     TranslatedStatement::StatsStatisticsUppercase, style.headerSize, true, "panel_title_text");
  top += headerHeight + style.wideGap;

  // Four figures in a row, each a value over its two-line caption.
  const float figureWidth = (size.x - 2 * style.margin) / kFigures;
  Text** figures[kFigures] = {&manager.totalPlayedStatsText, &manager.winPercentageStatsText,
                              &manager.currentStreakStatsText, &manager.maxStreakStatsText};
  const char* names[kFigures] = {"TotalPlayed", "WinPercentage", "CurrentStreak", "MaxStreak"};
  const float figureHeight = values.Get<float>("statsFigureHeight");
  for (int i = 0; i < kFigures; ++i) {
    SceneObject& figure = widgets::Placed(card, names[i], {0, 0},
                                          {style.margin + static_cast<float>(i) * figureWidth, top}, {figureWidth, figureHeight});
    Text& text = widgets::Label(figure, style.smallSize, true, "stats_value_text");
    text.SetWrap(true);
    *figures[i] = &text;
  }
  top += figureHeight + style.wideGap;

  const float distributionHeight = values.Get<float>("statsDistributionHeaderHeight");
  widgets::Localized(widgets::Strip(card, "DistributionHeader", top, distributionHeight, style.margin),
                     TranslatedStatement::StatsDistributionUppercase, style.bodySize, true, "panel_title_text");
  top += distributionHeight + style.gap;

  // One bar per guess count: the number, then the track with its fill and the count on it.
  const float bar = values.Get<float>("statsBarHeight");
  const float barGap = values.Get<float>("statsBarGap");
  const float numberWidth = values.Get<float>("statsNumberWidth");
  const float barRadius = values.Get<float>("statsBarRadius");
  for (int guess = 1; guess <= kGuesses; ++guess) {
    SceneObject& row = widgets::Strip(card, "Guess_" + std::to_string(guess), top, bar, style.margin + values.Get<float>("statsBarInset"));
    SceneObject& number = row.AddChild("Number");
    number.Rect().SetAnchors({0, 0}, {0, 1});
    number.Rect().SetPivot({0, 0.5f});
    number.Rect().SetSizeDelta({numberWidth, 0});
    widgets::Label(number, style.bodySize, true, "stats_label_text").SetText(std::to_string(guess));

    SceneObject& track = row.AddChild("Bar");
    track.Rect().StretchToParent(numberWidth + style.gap, 0, 0, 0);
    widgets::Fill(track, "stats_bar_bg", barRadius).SetRaycastTarget(false);
    Image& fill = widgets::Fill(widgets::Stretched(track, "Fill"), "stats_bar_fill", barRadius);
    fill.SetRaycastTarget(false);
    manager.guessFillImages.push_back(&fill);
    Text& count = widgets::Label(widgets::Stretched(track, "Count", values.Get<float>("statsCountInset")), style.smallSize, true, "stats_bar_text",
                                 TextAlign::End);
    manager.guessCountTexts.push_back(&count);
    top += bar + barGap;
  }
  panel.Hide();
  return manager;
}

}  // namespace glimbo
