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
  SceneObject& panel = root.AddChild("StatsPanel");
  auto& manager = panel.AddComponent<StatsPanelManager>();
  const Vec2 size = values.Get<Vec2>("statsCardSize");
  SceneObject& card = widgets::ClosableCard(panel, size, [&manager] { manager.ClosePanel(); });
  const float badge = values.Get<float>("statsBadgeSize");
  SceneObject& language = widgets::Placed(card, "LanguageImage", {0, 0}, {style.margin, style.margin}, {badge, badge});
  manager.languageImage = &language.AddComponent<Image>();
  manager.languageImage->SetTinted(false);
  manager.languageImage->SetRaycastTarget(false);

  float top = style.wideGap;
  widgets::Localized(widgets::Strip(card, "Header", top, 52, 56), TranslatedStatement::StatsStatisticsUppercase, style.headerSize,
                     true, "panel_title_text");
  top += 52 + style.wideGap;

  // Four figures in a row, each a value over its two-line caption.
  const float figureWidth = (size.x - 2 * style.margin) / kFigures;
  Text** figures[kFigures] = {&manager.totalPlayedStatsText, &manager.winPercentageStatsText,
                              &manager.currentStreakStatsText, &manager.maxStreakStatsText};
  const char* names[kFigures] = {"TotalPlayed", "WinPercentage", "CurrentStreak", "MaxStreak"};
  for (int i = 0; i < kFigures; ++i) {
    SceneObject& figure = widgets::Placed(card, names[i], {0, 0},
                                          {style.margin + static_cast<float>(i) * figureWidth, top}, {figureWidth, 72});
    Text& text = widgets::Label(figure, style.smallSize, true, "stats_value_text");
    text.SetWrap(true);
    *figures[i] = &text;
  }
  top += 72 + style.wideGap;

  widgets::Localized(widgets::Strip(card, "DistributionHeader", top, 28, style.margin), TranslatedStatement::StatsDistributionUppercase,
                     style.bodySize, true, "panel_title_text");
  top += 28 + style.gap;

  // One bar per guess count: the number, then the track with its fill and the count on it.
  const float bar = values.Get<float>("statsBarHeight");
  const float barGap = values.Get<float>("statsBarGap");
  const float numberWidth = 24;
  for (int guess = 1; guess <= kGuesses; ++guess) {
    SceneObject& row = widgets::Strip(card, "Guess_" + std::to_string(guess), top, bar, style.margin + 8);
    SceneObject& number = row.AddChild("Number");
    number.Rect().SetAnchors({0, 0}, {0, 1});
    number.Rect().SetPivot({0, 0.5f});
    number.Rect().SetSizeDelta({numberWidth, 0});
    widgets::Label(number, style.bodySize, true, "stats_label_text").SetText(std::to_string(guess));

    SceneObject& track = row.AddChild("Bar");
    track.Rect().StretchToParent(numberWidth + style.gap, 0, 0, 0);
    widgets::Fill(track, "stats_bar_bg", 4).SetRaycastTarget(false);
    Image& fill = widgets::Fill(widgets::Stretched(track, "Fill"), "stats_bar_fill", 4);
    fill.SetRaycastTarget(false);
    manager.guessFillImages.push_back(&fill);
    Text& count = widgets::Label(widgets::Stretched(track, "Count", 8), style.smallSize, true, "stats_bar_text",
                                 TextAlign::End);
    manager.guessCountTexts.push_back(&count);
    top += bar + barGap;
  }
  panel.Hide();
  return manager;
}

}  // namespace glimbo
