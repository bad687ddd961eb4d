/*
 * Builds the language panel from the ui/language table: a logo above a column of buttons, one for
 * each entry in the table's order. The same loop fills three things from an entry: the button that
 * reports the language to the manager, the badge picture in LanguageReferences, and the check mark
 * the manager keeps under the language's name. The references object hangs on the parent and not
 * on the panel, so hiding the panel at the end leaves it alone.
 */
#include "client/scene/LanguageSelectionView.h"

#include <array>
#include <string>

#include "client/presentation/LanguageReferences.h"
#include "client/presentation/LanguageSelectionManager.h"
#include "client/presentation/LocalizationManager.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/presentation/ThemeTextColor.h"
#include "client/scene/DesignTable.h"
#include "client/scene/LogoView.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "client/ui/LogoContainerV2.h"
#include "engine/core/BackKeyTarget.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

// The check mark of the chosen language, as a share of a badge's size.
constexpr float kCurrentMarkShare = 0.7f;

// A language outside these four still gets its button, but its badge is not stored in the
// references. If a language is listed twice, the later badge replaces the earlier one.
void SetBadge(LanguageReferences& references, const std::string& language, const std::string& badge) {
  if (language == LocalizationManager::English) references.englishShadowedSprite = badge;
  if (language == LocalizationManager::Turkish) references.turkishShadowedSprite = badge;
  if (language == LocalizationManager::German) references.germanShadowedSprite = badge;
  if (language == LocalizationManager::Spanish) references.spanishShadowedSprite = badge;
}

}  // namespace

LanguageSelectionManager& LanguageSelectionView::Build(SceneObject& parent) {
  const DesignTable values("ui/language");
  const Vec2 size = values.Get<Vec2>("buttonSize");
  const float gap = values.Get<float>("buttonGap");
  const float badgeSize = values.Get<float>("badgeSize");
  const float badgeMargin = values.Get<float>("badgeMargin");

  SceneObject& panel = parent.AddChild("LanguageSelection");
  panel.Rect().StretchToParent();
  panel.AddComponent<Image>();
  panel.AddComponent<ThemeImageColor>("background");
  auto& manager = panel.AddComponent<LanguageSelectionManager>();
  manager.languageSelectionContainer = &panel;
  // Gives the back key its own handler, BackPressed, separate from the close button's
  // CloseClicked.
  panel.AddComponent<BackKeyTarget>([&manager] { manager.BackPressed(); });
  auto& references = parent.AddChild("LanguageReferences").AddComponent<LanguageReferences>();

  const Style& style = Style::Get();
  manager.closeButton =
      &widgets::IconButton(panel, "CloseButton", "pictures/icons/close", "icon", {1, 0}, {-style.margin, style.margin},
                           style.iconButtonSize, [&manager] { manager.CloseClicked(); })
           .Object();

  LogoContainerV2& logo = LogoView::Build(panel);
  logo.Rect().SetAnchoredPosition({0, values.Get<float>("logoTop")});

  SceneObject& buttons = panel.AddChild("Buttons");
  buttons.Rect().StretchToParent();
  float top = values.Get<float>("buttonsTop");
  for (const auto& entry : values.Get<std::vector<DesignTable>>("languages")) {
    const auto language = entry.Get<std::string>("language");
    const auto badge = entry.Get<std::string>("badge");
    SetBadge(references, language, badge);

    SceneObject& button = buttons.AddChild(language);
    button.Rect().Place({0.5f, 0}, {0, top}, size);
    button.AddComponent<Image>().SetCornerRadius(values.Get<float>("buttonCornerRadius"));
    button.AddComponent<ThemeImageColor>("language_button_bg");
    // The language is captured by value because the variable ends with its loop pass, while the
    // manager lives on with the panel.
    button.AddComponent<Button>().AddListener([&manager, language] { manager.LanguageSelected(language); });

    SceneObject& badgeObject = button.AddChild("Badge");
    badgeObject.Rect().Place({0, 0.5f}, {badgeMargin, 0}, {badgeSize, badgeSize});
    Image& badgeImage = badgeObject.AddComponent<Image>();
    badgeImage.SetPicture(badge);
    // Leaves the badge in its own colours instead of tinting it.
    badgeImage.SetTinted(false);
    badgeImage.SetRaycastTarget(false);

    SceneObject& label = button.AddChild("Label");
    // The insets are equal on both sides, though the badge is on the left alone, to keep the name
    // centred in the button. A margin of 10 and a badge of 40 give 60 per side, which also clears
    // the check mark's 28 + 10 on the right.
    label.Rect().StretchToParent(2 * badgeMargin + badgeSize, 0, 2 * badgeMargin + badgeSize, 0);
    Text& text = label.AddComponent<Text>();
    text.SetText(entry.Get<std::string>("label"));
    text.SetFontSize(values.Get<float>("labelSize"));
    text.SetBold(true);
    label.AddComponent<ThemeTextColor>("language_button_text");

    SceneObject& current = button.AddChild("Current");
    current.Rect().Place({1, 0.5f}, {-badgeMargin, 0}, {badgeSize * kCurrentMarkShare, badgeSize * kCurrentMarkShare});
    widgets::Picture(current, "pictures/icons/check", "accent_button_bg");
    manager.currentLanguageMarks[language] = &current;
    // With buttonsTop at 200, a height of 60 and a gap of 12, the second button starts at 272.
    top += size.y + gap;
  }
  panel.Hide();
  return manager;
}

}  // namespace glimbo
