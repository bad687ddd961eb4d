/*
 * Builds the settings card from the top down, moving one running offset past each switch row, hint
 * and the language row. Positions and sizes come from the settings table, and the language names
 * from the language table. Every control only calls a method of SettingsPanelManager, which
 * receives pointers to the switches, the hard mode hint and the language button's badge and name.
 * The panel is hidden at the end.
 */
#include "client/scene/SettingsPanelView.h"

#include "client/presentation/Localization.h"
#include "client/presentation/SettingsPanelManager.h"
#include "client/presentation/ToggleSwitch.h"
#include "client/scene/DesignTable.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

// A line of small print under a switch: what it does.
Text& Hint(SceneObject& card, const std::string& name, TranslatedStatement text, float top, float height) {
  // Takes its height from the caller and does not move any offset; the caller adds the height
  // itself.
  const Style& style = Style::Get();
  SceneObject& hint = widgets::Strip(card, name, top, height, style.margin);
  Text& hintText =
      widgets::TextOf(widgets::Localized(hint, text, style.smallSize, false, "text_muted", TextAlign::Start));
  hintText.SetWrap(true);
  return hintText;
}

// A row of the card: its label at the start, and room at the end for its control.
SceneObject& Row(SceneObject& card, const std::string& name, TranslatedStatement label, float top, float height,
                 float controlWidth) {
  // The label is stretched to stop one gap before the control: with a control 52 wide and a gap of
  // 8, it ends 60 short of the row's end. It may wrap and shrink to the small size, so a long
  // translation does not run under the control.
  const Style& style = Style::Get();
  SceneObject& row = widgets::Strip(card, name, top, height, style.margin);
  SceneObject& text = row.AddChild("Label");
  text.Rect().StretchToParent(0, 0, controlWidth + style.gap, 0);
  Text& label_ = widgets::TextOf(widgets::Localized(text, label, style.bodySize, true, "panel_text", TextAlign::Start));
  label_.SetWrap(true);
  label_.SetMinFontSize(style.smallSize);
  return row;
}

}  // namespace

SettingsPanelManager& SettingsPanelView::Build(SceneObject& root) {
  const DesignTable values("ui/settings");
  const DesignTable languages("ui/language");
  const Style& style = Style::Get();
  const auto [panel, manager, card] =
      widgets::ClosablePanel(root, "SettingsPanel", values.Get<Vec2>("cardSize"), &SettingsPanelManager::ClosePanel);
  // Maps each language key to its display label for the manager. If a key is listed twice, the
  // later label replaces the earlier one.
  for (const auto& entry : languages.Get<std::vector<DesignTable>>("languages")) {
    manager.languageNames[entry.Get<std::string>("language")] = entry.Get<std::string>("label");
  }

  // The inset applies to both sides, which keeps the title centred on the card while making room
  // for the close button at the right.
  SceneObject& title = widgets::Strip(card, "Title", values.Get<float>("titleTop"), values.Get<float>("titleHeight"),
                                      style.margin + style.iconButtonSize);
  widgets::Localized(title, TranslatedStatement::SettingsHeaderUppercase, style.headerSize, true, "panel_title_text");

  const Vec2 switchSize = values.Get<Vec2>("switchSize");
  const float rowHeight = values.Get<float>("rowHeight");
  // The top of the next row, in the card's coordinates; switchRow moves it, and the hints move it
  // by hand.
  float top = values.Get<float>("rowsTop");
  // Adds a labelled switch and advances `top`, so the order of the calls is the order on the card.
  // With rows starting at 80 and 56 high, sound is at 80, night theme at 136, high contrast at 192
  // and its hint at 248.
  const auto switchRow = [&, &card = card, &manager = manager](const std::string& name, TranslatedStatement label,
                                                               void (SettingsPanelManager::*clicked)()) {
    SceneObject& row = Row(card, name, label, top, rowHeight, switchSize.x);
    top += rowHeight;
    // The click listener outlives this call, so it copies a pointer to the manager and the method
    // pointer instead of referring to locals of Build.
    SettingsPanelManager* owner = &manager;
    return &widgets::Switch(row, "Switch", {1, 0.5f}, {0, 0}, switchSize, [owner, clicked] { (owner->*clicked)(); });
  };
  manager.soundSwitch = switchRow("Sound", TranslatedStatement::SettingsSound, &SettingsPanelManager::SoundClicked);
  manager.nightThemeSwitch =
      switchRow("NightTheme", TranslatedStatement::SettingsNightTheme, &SettingsPanelManager::NightThemeClicked);
  manager.highContrastSwitch = switchRow("HighContrastMarks", TranslatedStatement::SettingsHighContrastMarks,
                                         &SettingsPanelManager::HighContrastClicked);
  // What the high-contrast marks and hard mode are, under their switches.
  const float hintHeight = values.Get<float>("hintHeight");
  // Its reference is not kept, unlike that of the hard mode hint below, which the manager holds.
  Hint(card, "HighContrastMarksHint", TranslatedStatement::SettingsHighContrastMarksHint, top, hintHeight);
  top += hintHeight;
  manager.hardModeSwitch =
      switchRow("HardMode", TranslatedStatement::SettingsHardMode, &SettingsPanelManager::HardModeClicked);
  // Switch puts the ToggleSwitch and the Button on the same object, so the button is found there
  // directly.
  manager.hardModeSwitchButton = manager.hardModeSwitch->Object().GetComponent<Button>();
  manager.hardModeHint = &Hint(card, "HardModeHint", TranslatedStatement::SettingsHardModeHint, top, hintHeight);
  top += hintHeight;

  // The language row: the chosen language's badge and name, leading to the language choice.
  const Vec2 buttonSize = values.Get<Vec2>("languageButtonSize");
  SceneObject& row = Row(card, "Language", TranslatedStatement::SettingsLanguage, top, rowHeight, buttonSize.x);
  // Put together by hand because it holds a badge and a name, where TextButton would give it a
  // single translated caption.
  SceneObject& button = widgets::Placed(row, "LanguageButton", {1, 0.5f}, {0, 0}, buttonSize);
  widgets::Fill(button, "secondary_button_bg", style.buttonRadius);
  button.AddComponent<Button>().AddListener([&manager = manager] { manager.LanguageClicked(); });
  const float badge = values.Get<float>("badgeSize");
  SceneObject& badgeObject = widgets::Placed(button, "Badge", {0, 0.5f}, {style.gap, 0}, {badge, badge});
  // No picture is set here, and no theme colour component is added, so the theme keys do not drive
  // the badge's colour.
  manager.languageBadge = &badgeObject.AddComponent<Image>();
  manager.languageBadge->SetTinted(false);
  // Lets a tap on the badge reach the button beneath it.
  manager.languageBadge->SetRaycastTarget(false);
  SceneObject& name = button.AddChild("Name");
  // Leaves a gap, the badge and another gap before the name: with a gap of 8 and a badge of 24, it
  // starts 40 in.
  name.Rect().StretchToParent(2 * style.gap + badge, 0, style.gap, 0);
  manager.languageName = &widgets::Label(name, style.bodySize, true, "secondary_button_text");
  // One line only; a long language name shrinks to the small size instead of wrapping.
  manager.languageName->SetWrap(false);
  manager.languageName->SetMinFontSize(style.smallSize);
  panel.Hide();
  return manager;
}

}  // namespace glimbo
