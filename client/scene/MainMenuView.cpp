#include "client/scene/MainMenuView.h"

#include "client/presentation/MainMenuManager.h"
#include "client/scene/DesignValues.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "client/ui/LogoView.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace glimbo {
namespace {
constexpr const char* kFile = "ui/menu";
}

MainMenuManager& MainMenuView::Build(SceneObject& root, SceneObject& gameScreen) {
  const auto values = DesignValues::Read(kFile);
  const Style& style = Style::Get();
  SceneObject& menu = widgets::Stretched(root, "MainMenu");
  widgets::Fill(menu, "background");
  auto& manager = menu.AddComponent<MainMenuManager>();
  manager.gameContainer = &gameScreen;

  const float icon = style.iconButtonSize;
  Button& language = widgets::IconButton(menu, "LanguageButton", "", "icon", {0, 0}, {style.margin, style.margin}, icon,
                                         [&manager] { manager.LanguageButtonClicked(); });
  Image& badge = *language.Object().Find("Icon")->GetComponent<Image>();
  badge.SetTinted(false);
  manager.languageSelectionImage = &badge;
  manager.shareAppButton = &widgets::IconButton(menu, "ShareButton", "pictures/icons/share", "icon", {1, 0},
                                                {-style.margin, style.margin}, icon, [&manager] { manager.ShareAppClicked(); });

  const auto logoSize = DesignValues::Get<std::vector<float>>(values, "logoSize", kFile);
  SceneObject& logo = widgets::Placed(menu, "Logo", {0.5f, 0}, {0, DesignValues::Get<float>(values, "logoTop", kFile)},
                                      {logoSize.at(0), logoSize.at(1)});
  LogoView::Build(logo);
  manager.mainMenuLogoContainer = &logo;

  const float width = DesignValues::Get<float>(values, "buttonsWidth", kFile);
  float y = DesignValues::Get<float>(values, "buttonsTop", kFile);
  const float step = style.buttonHeight + style.wideGap;
  widgets::TextButton(menu, "SingleplayerButton", TranslatedStatement::SinglePlayer, "accent_button_bg",
                      "accent_button_text", {0.5f, 0}, {0, y}, {width, style.buttonHeight},
                      [&manager] { manager.SingleplayerPlayClicked(); });
  y += step;
  // Leaving the game needs no words: the close sign says it in every language.
  widgets::IconButton(menu, "ExitButton", "pictures/icons/close", "icon_muted", {0.5f, 0}, {0, y}, icon,
                      [&manager] { manager.MainMenuExitClicked(); });
  menu.Hide();
  return manager;
}

}  // namespace glimbo
