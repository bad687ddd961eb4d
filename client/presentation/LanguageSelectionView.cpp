/*
 * Builds the language panel from design values: a background, the logo and one button per entry of
 * the languages list. The same loop hands the badge paths to LanguageReferences, from which the
 * main menu takes the picture for its own language button. A tap passes the entry's language name
 * to the LanguageSelectionManager created here. The panel is returned hidden and stays so until
 * that manager shows it.
 */
#include "client/presentation/LanguageSelectionView.h"

#include <array>
#include <string>

#include "client/presentation/LanguageReferences.h"
#include "client/presentation/LanguageSelectionManager.h"
#include "client/presentation/LocalizationManager.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/presentation/ThemeTextColor.h"
#include "client/scene/DesignValues.h"
#include "client/ui/LogoContainerV2.h"
#include "client/ui/LogoView.h"
#include "engine/core/BackKeyTarget.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

constexpr const char* kFile = "ui/language";

// Compares with the four names LocalizationManager knows, so the names in the design values must
// match them exactly. A badge under another name is not stored, although its button is still
// built.
void SetBadge(LanguageReferences& references, const std::string& language, const std::string& badge) {
  if (language == LocalizationManager::English) references.englishShadowedSprite = badge;
  if (language == LocalizationManager::Turkish) references.turkishShadowedSprite = badge;
  if (language == LocalizationManager::German) references.germanShadowedSprite = badge;
  if (language == LocalizationManager::Spanish) references.spanishShadowedSprite = badge;
}

}  // namespace

LanguageSelectionManager& LanguageSelectionView::Build(SceneObject& parent) {
  const auto values = DesignValues::Read(kFile);
  const auto size = DesignValues::Get<std::array<float, 2>>(values, "buttonSize", kFile);
  const float gap = DesignValues::Get<float>(values, "buttonGap", kFile);
  const float badgeSize = DesignValues::Get<float>(values, "badgeSize", kFile);
  const float badgeMargin = DesignValues::Get<float>(values, "badgeMargin", kFile);

  SceneObject& panel = parent.AddChild("LanguageSelection");
  panel.Rect().StretchToParent();
  panel.AddComponent<Image>();
  panel.AddComponent<ThemeImageColor>("background");
  auto& manager = panel.AddComponent<LanguageSelectionManager>();
  // The container is the very object the manager sits on, so hiding the panel hides the manager's
  // object as well.
  manager.languageSelectionContainer = &panel;
  panel.AddComponent<BackKeyTarget>([&manager] { manager.BackPressed(); });
  // Placed under the parent and not the panel, because the menu needs the badges while the panel
  // is hidden.
  auto& references = parent.AddChild("LanguageReferences").AddComponent<LanguageReferences>();

  LogoContainerV2& logo = LogoView::Build(panel);
  logo.Rect().SetAnchoredPosition({0, DesignValues::Get<float>(values, "logoTop", kFile)});

  SceneObject& buttons = panel.AddChild("Buttons");
  buttons.Rect().StretchToParent();
  float top = DesignValues::Get<float>(values, "buttonsTop", kFile);
  for (const auto& entry : DesignValues::Get<std::vector<DesignValues>>(values, "languages", kFile)) {
    const auto language = DesignValues::Get<std::string>(entry, "language", kFile);
    const auto badge = DesignValues::Get<std::string>(entry, "badge", kFile);
    SetBadge(references, language, badge);

    SceneObject& button = buttons.AddChild(language);
    button.Rect().Place({0.5f, 0}, {0, top}, {size[0], size[1]});
    button.AddComponent<Image>().SetCornerRadius(DesignValues::Get<float>(values, "buttonCornerRadius", kFile));
    button.AddComponent<ThemeImageColor>("language_button_bg");
    // The language is captured by value, since the local string ends with this pass of the loop
    // while the listener lives on with the button.
    button.AddComponent<Button>().AddListener([&manager, language] { manager.LanguageSelected(language); });

    SceneObject& badgeObject = button.AddChild("Badge");
    badgeObject.Rect().Place({0, 0.5f}, {badgeMargin, 0}, {badgeSize, badgeSize});
    Image& badgeImage = badgeObject.AddComponent<Image>();
    badgeImage.SetPicture(badge);
    badgeImage.SetTinted(false);
    badgeImage.SetRaycastTarget(false);

    SceneObject& label = button.AddChild("Label");
    // The same inset on both sides keeps the label centred in the button and clear of the badge.
    // With a margin of 10 and a badge of 40 it is 60: margin, badge, margin.
    label.Rect().StretchToParent(2 * badgeMargin + badgeSize, 0, 2 * badgeMargin + badgeSize, 0);
    Text& text = label.AddComponent<Text>();
    text.SetText(DesignValues::Get<std::string>(entry, "label", kFile));
    text.SetFontSize(DesignValues::Get<float>(values, "labelSize", kFile));
    text.SetBold(true);
    label.AddComponent<ThemeTextColor>("language_button_text");
    // Each button starts one height plus one gap after the previous one: with a height of 100 and
    // a gap of 20, the offsets grow by 120.
    top += size[1] + gap;
  }
  panel.Hide();
  return manager;
}

}  // namespace glimbo
