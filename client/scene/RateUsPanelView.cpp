#include "client/scene/RateUsPanelView.h"

#include "client/presentation/Localization.h"
#include "client/presentation/RateUsPanelManager.h"
#include "client/scene/DesignTable.h"
#include "client/scene/Style.h"
#include "client/scene/Widgets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace glimbo {
namespace {
constexpr const char* kStar = "pictures/icons/star";
constexpr int kStars = 5;

SceneObject& TextRow(SceneObject& card, const std::string& name, TranslatedStatement statement, float top, float height,
                     float size, bool bold, const std::string& colorKey) {
  SceneObject& row = widgets::Placed(card, name, {0.5f, 0}, {0, top}, {card.Rect().Width() - 2 * Style::Get().margin, height});
  widgets::Localized(row, statement, size, bold, colorKey).Object().GetComponent<Text>()->SetWrap(true);
  return row;
}
}  // namespace

RateUsPanelManager& RateUsPanelView::Build(SceneObject& root) {
  const DesignTable values("ui/panels");
  const DesignTable menu("ui/menu");
  const Style& style = Style::Get();
  SceneObject& panel = root.AddChild("RateUsPanel");
  const Vec2 size = values.Get<Vec2>("rateUsCardSize");
  auto& manager = panel.AddComponent<RateUsPanelManager>();
  SceneObject& card = widgets::ClosableCard(panel, size, [&manager] { manager.CloseClicked(); });
  manager.popUpSessions = menu.Get<std::vector<int>>("rateUsPopUpSessions");
  manager.goToStoreIfStarRatingGreaterThan = menu.Get<int>("rateUsGoToStoreAbove");
  manager.starActiveSprite = kStar;
  manager.starInactiveSprite = kStar;
  manager.starActiveColor = values.Get<Color>("starActiveColor");
  manager.starInactiveColor = values.Get<Color>("starInactiveColor");

  TextRow(card, "Header", TranslatedStatement::RateUsHeaderText, style.wideGap + 8, 32, style.headerSize, true,
          "panel_title_text");

  // The rating step.
  SceneObject& rating = widgets::Stretched(card, "RatingStep");
  TextRow(rating, "Text", TranslatedStatement::RateUsLikeThisGame_PleaseRateUs, 76, 56, style.bodySize, false, "panel_text");
  const float star = values.Get<float>("starSize");
  const float starsWidth = kStars * star + (kStars - 1) * style.gap;
  for (int i = 0; i < kStars; ++i) {
    const int rating_ = i + 1;
    SceneObject& starObject = widgets::Placed(rating, "Star_" + std::to_string(rating_), {0.5f, 0},
                                              {-starsWidth / 2 + star / 2 + i * (star + style.gap), 150}, {star, star});
    Image& image = starObject.AddComponent<Image>();
    image.SetPicture(kStar);
    image.SetColor(manager.starInactiveColor);
    starObject.AddComponent<Button>().AddListener([&manager, rating_] { manager.StarClicked(rating_); });
    manager.starImages.push_back(&image);
  }
  manager.rateButton = &widgets::TextButton(rating, "RateButton", TranslatedStatement::RateUsRateUppercase,
                                            "accent_button_bg", "accent_button_text", {0.5f, 1}, {0, -style.wideGap},
                                            {200, style.buttonHeight}, [&manager] { manager.RateClicked(); });
  manager.rateButton->SetInteractable(false);
  manager.reviewDeactivateObjects.push_back(&rating);

  // The review step.
  SceneObject& review = widgets::Stretched(card, "ReviewStep");
  TextRow(review, "Text", TranslatedStatement::RateUsReviewHowCanWeImprove, 76, 56, style.bodySize, false, "panel_text");
  SceneObject& field = widgets::Placed(review, "ReviewInput", {0.5f, 0}, {0, 140}, {size.x - 2 * style.margin, 120});
  widgets::Fill(field, "input_bg", 10);
  manager.reviewInput = &field.AddComponent<InputField>();
  Text& typed = widgets::Label(widgets::Stretched(field, "Text", 10), style.bodySize, false, "input_text", TextAlign::Start);
  manager.reviewInput->SetTextComponent(&typed);
  manager.reviewInput->SetCharacterLimit(500);
  widgets::TextButton(review, "SendButton", TranslatedStatement::RateUsReviewSendUppercase, "accent_button_bg",
                      "accent_button_text", {0.5f, 1}, {0, -style.wideGap}, {200, style.buttonHeight},
                      [&manager] { manager.SendClicked(); });
  manager.reviewActiveObjects.push_back(&review);
  panel.Hide();
  return manager;
}

}  // namespace glimbo
