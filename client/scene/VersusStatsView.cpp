/*
 * Builds the head-to-head block from a header line and one line for each side, a win count beside
 * a bar. MultiplayerVersusStatsUi sits on the outer object next to the spinner, while all figures
 * hang under one container. The block starts in its loading state: the container is hidden and the
 * spinner is not. Bars begin at 0, and the component gets pointers to the sliders, the translated
 * counts and their texts.
 */
#include "client/scene/VersusStatsView.h"

#include "client/presentation/Localization.h"
#include "client/profile/MultiplayerVersusStatsUi.h"
#include "client/scene/DesignTable.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace glimbo {
namespace {

constexpr const char* kFile = "ui/profile";

// Places a translated line at a position measured from the parent's top left corner.
Localization& Count(SceneObject& parent, const std::string& name, TranslatedStatement statement, Vec2 position,
                    Vec2 size, TextAlign align, const std::string& colorKey) {
  const Style& style = Style::Get();
  Localization& count = widgets::Localized(widgets::Placed(parent, name, {0, 0}, position, size), statement,
                                           style.smallSize, true, colorKey, align);
  widgets::TextOf(count).SetWrap(false);
  // Stays on one line and may go 3 below the small size, for example from 13 down to 10, since its
  // box is narrow.
  widgets::TextOf(count).SetMinFontSize(style.smallSize - 3);
  return count;
}

// A track in the colour of a quiet button with the side's share filled from the left; a share
// of 0 leaves the track empty.
Slider& Bar(SceneObject& parent, const std::string& name, Vec2 position, float width, const DesignTable& values,
            const std::string& fillKey) {
  // The slider sits on the track and drives the stretched fill inside it. Neither image takes taps
  // and the slider is not interactive, so the bar only displays a value.
  const float height = values.Get<float>("versusBarHeight");
  const float radius = values.Get<float>("versusBarRadius");
  SceneObject& bar = widgets::Placed(parent, name, {0, 0}, position, {width, height});
  widgets::Fill(bar, "secondary_button_bg", radius).SetRaycastTarget(false);
  Image& fill = widgets::Fill(widgets::Stretched(bar, "Fill"), fillKey, radius);
  fill.SetRaycastTarget(false);
  Slider& slider = bar.AddComponent<Slider>();
  slider.SetInteractable(false);
  slider.SetFill(&fill);
  // Sets the empty start without telling any listeners.
  slider.SetValueWithoutNotify(0);
  return slider;
}

}  // namespace

MultiplayerVersusStatsUi& VersusStatsView::Build(SceneObject& parent, float top, float width) {
  const DesignTable values(kFile);
  const Style& style = Style::Get();
  const float height = values.Get<float>("versusHeight");
  SceneObject& versus = widgets::Placed(parent, "VersusStats", {0.5f, 0}, {0, top}, {width, height});
  auto& ui = versus.AddComponent<MultiplayerVersusStatsUi>();

  const float spinner = values.Get<float>("spinnerSize");
  ui.loadingIndicator = &widgets::Spinner(versus, "Loading", {0.5f, 0.5f}, {0, 0}, spinner);
  // Holds the header, counts and bars, so one call hides or shows them together while the spinner
  // stays outside.
  SceneObject& figures = widgets::Stretched(versus, "Figures");
  ui.containerObject = &figures;

  // The header with the ties, then one line a side: its wins beside its bar.
  const float line = values.Get<float>("versusLineHeight");
  const float bar = values.Get<float>("versusBarHeight");
  // The counts take a share of the width and the bars the rest: at 360 wide with a share of 0.3
  // and a gap of 8, the label is 108, the bar starts at 116 and is 244 long.
  const float label = width * values.Get<float>("versusLabelShare");
  const float barLeft = label + style.gap;
  // The header and the ties take half the width each, aligned to opposite ends.
  Count(figures, "Header", TranslatedStatement::VersusStatsHeader, {0, 0}, {width / 2, line}, TextAlign::Start,
        "panel_title_text");
  ui.tieLocalization = &Count(figures, "Ties", TranslatedStatement::VersusStatsTieUppercase, {width / 2, 0},
                              {width / 2, line}, TextAlign::End, "text_muted");
  float y = line + style.gap / 2;
  ui.localPlayerWinLocalization = &Count(figures, "LocalWins", TranslatedStatement::VersusStatsWinUppercase, {0, y},
                                         {label, line}, TextAlign::Start, "player_name_local");
  // Adding half the height difference centres the bar on its line: a line of 20 and a bar of 12
  // put it 4 lower.
  ui.localPlayerSlider =
      &Bar(figures, "LocalBar", {barLeft, y + (line - bar) / 2}, width - barLeft, values, "versus_bar_local");
  y += line + style.gap / 2;
  ui.opponentWinLocalization = &Count(figures, "OpponentWins", TranslatedStatement::VersusStatsLossUppercase, {0, y},
                                      {label, line}, TextAlign::Start, "player_name_opponent");
  ui.opponentSlider =
      &Bar(figures, "OpponentBar", {barLeft, y + (line - bar) / 2}, width - barLeft, values, "versus_bar_opponent");
  // These are the Text components on the same objects as the localizations above, which Localized
  // creates together.
  ui.localPlayerWinText = &widgets::TextOf(*ui.localPlayerWinLocalization);
  ui.opponentWinText = &widgets::TextOf(*ui.opponentWinLocalization);
  ui.tieText = &widgets::TextOf(*ui.tieLocalization);
  figures.Hide();
  return ui;
}

}  // namespace glimbo
