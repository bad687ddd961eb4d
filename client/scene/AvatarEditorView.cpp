/*
 * Builds the avatar editor's panel under the lobby and wires it to its AvatarConfigurePanel.
 * Sizes, part rows and background colours come from the design table, while the number of values
 * for each part comes from the shared part table. A running `top` stacks preview, rows and error
 * line downwards; the apply button is placed from the card's lower edge instead. Wrong keys or
 * caption names in the design throw while building.
 */
#include "client/scene/AvatarEditorView.h"

#include <stdexcept>

#include "client/presentation/Localization.h"
#include "client/profile/AvatarBackgroundControl.h"
#include "client/profile/AvatarConfigurePanel.h"
#include "client/profile/AvatarConfigureControl.h"
#include "client/scene/AvatarView.h"
#include "client/scene/DesignTable.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "common/wire/AvatarParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

constexpr const char* kFile = "ui/profile";

// The avatar's part that a row of the design edits; the design names no other.
const wire::avatar::Part& AvatarPart(const std::string& key) {
  // The search is by content and ends in an exception, so a misspelt key in the design stops the
  // build rather than leaving a row without values.
  for (const wire::avatar::Part& part : wire::avatar::kParts) {
    if (key == part.key) return part;
  }
  throw std::runtime_error("the avatar editor's design names no avatar part \"" + key + "\"");
}

// A caption between the previous and next arrows; the control steps the shared record.
template <typename Control>
Control& Row(SceneObject& card, const std::string& name, TranslatedStatement caption, float top,
             const DesignTable& values, PlayerAvatarBuilder& preview) {
  const Style& style = Style::Get();
  SceneObject& row = widgets::Strip(card, name, top, values.Get<float>("editorRowHeight"), style.margin);
  widgets::Fill(row, "input_bg", style.buttonRadius).SetRaycastTarget(false);
  Control& control = row.AddComponent<Control>();
  // The row gets the preview but no record yet; the panel binds `playerAvatarData` later, as the
  // record belongs to it.
  control.avatarBuilder = &preview;
  const float arrow = values.Get<float>("editorArrowSize");
  // The handler keeps a reference to the control, which sits on the same row object that holds the
  // button.
  widgets::IconButton(row, "PrevButton", "pictures/icons/arrow_left", "icon", {0, 0.5f}, {style.gap / 2, 0}, arrow,
                      [&control] { control.PrevClicked(); });
  widgets::IconButton(row, "NextButton", "pictures/icons/arrow_right", "icon", {1, 0.5f}, {-style.gap / 2, 0}, arrow,
                      [&control] { control.NextClicked(); });
  SceneObject& label = widgets::Stretched(row, "Caption");
  // Both sides are inset equally, which keeps the caption centred and clear of the arrows: an
  // arrow of 60 and a gap of 16 leave 76 free on each side.
  label.Rect().StretchToParent(arrow + style.gap, 0, arrow + style.gap, 0);
  control.textLocalization = &widgets::Localized(label, caption, style.bodySize, true, "panel_title_text");
  // A long translation stays on one line and may shrink, but not below the small text size.
  widgets::TextOf(*control.textLocalization).SetWrap(false);
  widgets::TextOf(*control.textLocalization).SetMinFontSize(style.smallSize);
  return control;
}

// Turns a caption name from the design into its statement; an unknown name throws, so it cannot
// end up as a blank caption.
TranslatedStatement Statement(const std::string& name) {
  const auto statement = TranslatedStatementFromName(name);
  if (!statement) throw std::runtime_error("ui/profile: unknown statement \"" + name + "\"");
  return *statement;
}

}  // namespace

AvatarConfigurePanel& AvatarEditorView::Build(SceneObject& lobby) {
  const DesignTable values(kFile);
  const Style& style = Style::Get();
  const Vec2 size = values.Get<Vec2>("editorCardSize");
  const auto [panel, manager, card] =
      widgets::ClosablePanel(lobby, "AvatarEditor", size, &AvatarConfigurePanel::ClosePanel);

  float top = style.wideGap;
  const float preview = values.Get<float>("editorPreviewSize");
  manager.avatarBuilder = &AvatarView::Build(card, "Preview", {0.5f, 0}, {0, top}, preview);
  const float dice = values.Get<float>("editorDiceSize");
  // Places the dice to the right of the preview with their lower edges level. With a preview of
  // 300, a wide gap of 24 and dice of 60, the centre lies 150 + 24 + 30 = 204 right of the card's
  // middle, and the top 240 below the preview's top. The capture names `manager` anew because it
  // is a structured binding, which lambdas cannot capture plainly before C++20.
  Button& random = widgets::IconButton(card, "RandomButton", "pictures/icons/dice", "accent_button_text", {0.5f, 0},
                                       {preview / 2 + style.wideGap + dice / 2, top + preview - dice}, dice,
                                       [&manager = manager] { manager.Randomize(); });
  // A radius of half the size makes the button's background a circle.
  widgets::Fill(random.Object(), "accent_button_bg", dice / 2);
  top += preview + style.wideGap;

  const float step = values.Get<float>("editorRowHeight") + style.gap;
  PlayerAvatarBuilder& builder = *manager.avatarBuilder;
  for (const DesignTable& part : values.Get<std::vector<DesignTable>>("editorRows")) {
    const auto key = part.Get<std::string>("key");
    auto& control = Row<AvatarConfigureControl>(card, "Row_" + key, Statement(part.Get<std::string>("caption")), top,
                                                values, builder);
    control.propertyKey = key;
    const wire::avatar::Part& kind = AvatarPart(key);
    // List position and part number differ by one: the 11th value sits at index 10, and the
    // caption counts it as 11. These texts must equal the record's values exactly, or the row
    // cannot find the current part.
    for (int i = 1; i <= kind.count; ++i) control.values.push_back(kind.prefix + std::to_string(i));
    manager.controls.push_back(&control);
    top += step;
  }
  // The background row is not among the design's part rows: it is added after them with a fixed
  // caption and kept in its own pointer, outside `controls`.
  auto& background = Row<AvatarBackgroundControl>(card, "Row_Background", TranslatedStatement::AvatarConfigBackground,
                                                  top, values, builder);
  background.values = values.Get<std::vector<std::string>>("backgroundColors");
  manager.avatarBackgroundControl = &background;
  top += step;

  SceneObject& error = widgets::Strip(card, "Error", top, values.Get<float>("editorErrorHeight"), style.margin);
  manager.errorText = &widgets::Label(error, style.smallSize, false, "error_text");

  // While the avatar is sent, a spinner takes the apply button's place.
  const float buttonTop = size.y - style.wideGap - style.buttonHeight;
  widgets::TextButton(card, "ApplyButton", TranslatedStatement::AvatarConfigApply, "accent_button_bg",
                      "accent_button_text", {0.5f, 0}, {0, buttonTop}, {style.panelButtonWidth, style.buttonHeight},
                      [&manager = manager] { manager.ApplyClicked(); });
  // The strip has the button's top and height and its own fill, so it covers the button while
  // shown. It is built after the button for the same reason.
  SceneObject& loading = widgets::Strip(card, "Loading", buttonTop, style.buttonHeight, style.margin);
  widgets::Fill(loading, "panel_bg");
  const float spinner = values.Get<float>("spinnerSize");
  widgets::Spinner(loading, "Spinner", {0.5f, 0.5f}, {0, 0}, spinner);
  manager.loadingIndicator = &loading;
  // Hidden only once everything is wired; the panel stays closed until OpenPanel is called on the
  // returned manager.
  panel.Hide();
  return manager;
}

}  // namespace glimbo
