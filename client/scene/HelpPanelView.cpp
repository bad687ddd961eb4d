/*
 * Builds one help card for each name in kLanguageNames, all in advance, under a single hidden
 * panel. A card's texts come from help/<language> and its sizes from ui/panels. LanguageCard runs
 * an offset down the card through the title, the rules and the examples, and each Example returns
 * the height it used so the next one can start below it. Rules are measured before they are
 * placed, while titles and example texts have fixed heights.
 */
#include "client/scene/HelpPanelView.h"

#include <algorithm>
#include <cmath>

#include "client/play/MarkThemeKeys.h"
#include "client/presentation/HelpPanelManager.h"
#include "client/scene/DesignTable.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "common/ContentFiles.h"
#include "common/Utf16.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

// The content writes marks as digits, 0 not in the word, 1 another spot, 2 correct.
MarkThemeKeys KeysOfDigit(const std::string& digit) {
  // Anything other than "2" or "1" counts as not in the word, so an unexpected character in the
  // content gives a grey tile and no error.
  return ThemeKeysOfMark(digit == "2" ? Mark::Correct : digit == "1" ? Mark::AnotherSpot : Mark::NoOccurance);
}

// Returns the label so that callers can turn on wrapping, which not every line uses.
Text& TextLine(SceneObject& card, const std::string& name, const std::string& text, float top, float height, float size,
               bool bold, const std::string& colorKey) {
  SceneObject& line = widgets::Strip(card, name, top, height, Style::Get().margin);
  Text& label = widgets::Label(line, size, bold, colorKey, TextAlign::Start);
  label.SetText(text);
  return label;
}

// An example word whose marked letters show their colours and the rest stay plain tiles.
// Returns the height it takes.
float Example(SceneObject& card, int index, const DesignTable& example, float top, const DesignTable& values) {
  const Style& style = Style::Get();
  const float tile = values.Get<float>("helpTileSize");
  const float tileGap = values.Get<float>("helpTileGap");
  const float outline = values.Get<float>("helpTileOutline");
  const float radius = values.Get<float>("helpTileRadius");
  const float faceRadius = values.Get<float>("helpTileFaceRadius");
  const float letterSize = tile * values.Get<float>("helpLetterSizeRate");
  SceneObject& row = widgets::Strip(card, "Example_" + std::to_string(index), top, tile, style.margin);
  // Letters and marks are paired by position, so the two strings should be equally long. Letters
  // beyond the end of the marks stay plain, and extra marks are ignored.
  const auto letters = Utf16Letters(example.Get<std::string>("word"));
  const auto marks = Utf16Letters(example.Get<std::string>("marks"));
  // An example of letters that are not in the word greys them all; otherwise only the letters
  // it speaks of carry a colour and the rest look as typed.
  const bool allWrong = std::all_of(marks.begin(), marks.end(), [](const std::string& m) { return m == "0"; });
  for (size_t i = 0; i < letters.size(); ++i) {
    SceneObject& cell = widgets::Placed(row, "Tile_" + std::to_string(i), {0, 0},
                                        {static_cast<float>(i) * (tile + tileGap), 0}, {tile, tile});
    const bool highlighted = i < marks.size() && (allWrong || marks[i] != "0");
    widgets::Fill(cell, highlighted ? KeysOfDigit(marks[i]).face : "letter_box_outline", radius)
        .SetRaycastTarget(false);
    // A marked tile is one solid fill. A plain one uses the outer fill as its outline and lays a
    // smaller face over it.
    if (!highlighted) {
      widgets::Fill(widgets::Stretched(cell, "Face", outline), "letter_box_empty_bg", faceRadius)
          .SetRaycastTarget(false);
    }
    Text& letter = widgets::Label(widgets::Stretched(cell, "Letter"), letterSize, true,
                                  highlighted ? KeysOfDigit(marks[i]).letter : "letter_box_empty_text");
    letter.SetText(letters[i]);
  }
  const float textGap = values.Get<float>("helpExampleTextGap");
  const float textHeight = values.Get<float>("helpExampleTextHeight");
  TextLine(card, "ExampleText_" + std::to_string(index), example.Get<std::string>("text"), top + tile + textGap,
           textHeight, style.smallSize, false, "panel_text")
      .SetWrap(true);
  // Counts the text gap twice, above and below the text: a tile of 40, a gap of 6 and a text of 36
  // give 88. The caller adds its own gap on top.
  return tile + textGap + textHeight + textGap;
}

void LanguageCard(SceneObject& panel, const std::string& language, const DesignTable& values,
                  HelpPanelManager& manager) {
  const Style& style = Style::Get();
  // Throws when the language has no help file, which stops the scene from being built, so a new
  // entry in kLanguageNames needs its file as well.
  const DesignTable help("help/" + language);
  const Vec2 size = values.Get<Vec2>("helpCardSize");
  SceneObject& container = panel.AddChild(language + " Card Container");
  SceneObject& card = widgets::ClosableCard(container, size, [&manager] { manager.CloseHelpPanel(); });
  float top = style.wideGap;
  const float titleHeight = values.Get<float>("helpTitleHeight");
  TextLine(card, "Title", help.Get<std::string>("title"), top, titleHeight, style.headerSize, true, "panel_title_text");
  top += titleHeight + style.gap;
  // Each rule takes the lines it needs at the body size, so every rule reads at one size in
  // every language.
  const float ruleWidth = size.x - 2 * style.margin;
  int index = 0;
  for (const auto& rule : help.Get<std::vector<std::string>>("rules")) {
    // Measured with the same text size and weight as the line drawn below; if they differed, the
    // reserved height would no longer fit the text. Rounding up keeps a fraction of a unit from
    // being lost on the last line.
    const float ruleHeight = std::ceil(TextPainter::Measure(rule, style.bodySize, false, ruleWidth).y);
    TextLine(card, "Rule_" + std::to_string(index++), rule, top, ruleHeight, style.bodySize, false, "panel_text")
        .SetWrap(true);
    top += ruleHeight + style.gap;
  }
  // Examples are numbered separately from the rules, so their names start again at Example_0.
  index = 0;
  for (const auto& example : help.Get<std::vector<DesignTable>>("examples")) {
    top += Example(card, index++, example, top, values) + style.gap;
  }
}

}  // namespace

HelpPanelManager& HelpPanelView::Build(SceneObject& root) {
  const DesignTable values("ui/panels");
  SceneObject& panel = widgets::Stretched(root, "HelpPanel");
  auto& manager = panel.AddComponent<HelpPanelManager>();
  // The name is copied into a std::string because a string_view cannot be joined to the literals
  // used for the resource and object names.
  for (std::string_view language : kLanguageNames) LanguageCard(panel, std::string(language), values, manager);
  panel.Hide();
  return manager;
}

}  // namespace glimbo
