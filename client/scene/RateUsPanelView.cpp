/*
 * Builds a card that holds two steps in the same space: rating with stars, then a written review.
 * Each step is a stretched container, and the manager gets them in two separate lists so that it
 * can swap one for the other. Clicks on stars, RATE and SEND, and submitting the text field, all
 * go straight to manager methods. Layout values come from the panels table, while the rules for
 * when to ask and when to go to the store come from the menu table.
 */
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

// The parent may be the card or a step stretched over it. Both have the same width, so a row is
// inset by the same margin either way.
SceneObject& TextRow(SceneObject& card, const std::string& name, TranslatedStatement statement, float top, float height,
                     float size, bool bold, const std::string& colorKey) {
  SceneObject& row =
      widgets::Placed(card, name, {0.5f, 0}, {0, top}, {card.Rect().Width() - 2 * Style::Get().margin, height});
  widgets::Localized(row, statement, size, bold, colorKey).Object().GetComponent<Text>()->SetWrap(true);
  return row;
}
}  // namespace

RateUsPanelManager& RateUsPanelView::Build(SceneObject& root) {
  const DesignTable values("ui/panels");
  const DesignTable menu("ui/menu");
  const Style& style = Style::Get();
  const Vec2 size = values.Get<Vec2>("rateUsCardSize");
  const auto [panel, manager, card] =
      widgets::ClosablePanel(root, "RateUsPanel", size, &RateUsPanelManager::CloseClicked);
  manager.popUpSessions = menu.Get<std::vector<int>>("rateUsPopUpSessions");
  manager.goToStoreIfStarRatingGreaterThan = menu.Get<int>("rateUsGoToStoreAbove");
  // Both states use the same picture, so a lit star differs from an unlit one by its colour alone.
  manager.starActiveSprite = kStar;
  manager.starInactiveSprite = kStar;
  manager.starActiveColor = values.Get<Color>("starActiveColor");
  manager.starInactiveColor = values.Get<Color>("starInactiveColor");

  TextRow(card, "Header", TranslatedStatement::RateUsHeaderText, values.Get<float>("rateUsHeaderTop"),
          values.Get<float>("rateUsHeaderHeight"), style.headerSize, true, "panel_title_text");
  // Each step says what it asks in the same place.
  const float textTop = values.Get<float>("rateUsTextTop");
  const float textHeight = values.Get<float>("rateUsTextHeight");

  // The rating step.
  SceneObject& rating = widgets::Stretched(card, "RatingStep");
  TextRow(rating, "Text", TranslatedStatement::RateUsLikeThisGame_PleaseRateUs, textTop, textHeight, style.bodySize,
          false, "panel_text");
  const float star = values.Get<float>("starSize");
  // Five stars and the four gaps between them: stars of 60 with gaps of 10 take 5 * 60 + 4 * 10 =
  // 340.
  const float starsWidth = kStars * star + (kStars - 1) * style.gap;
  const float starsTop = values.Get<float>("rateUsStarsTop");
  for (int i = 0; i < kStars; ++i) {
    // Ratings count from 1 while the list of images counts from 0, so the star for rating 3 is
    // starImages[2].
    const int rating_ = i + 1;
    // Offsets are measured from the card's middle to each star's middle. With the numbers above,
    // the first is at -170 + 30 = -140 and the rest follow 70 apart, ending at 140.
    SceneObject& starObject =
        widgets::Placed(rating, "Star_" + std::to_string(rating_), {0.5f, 0},
                        {-starsWidth / 2 + star / 2 + i * (star + style.gap), starsTop}, {star, star});
    Image& image = starObject.AddComponent<Image>();
    image.SetPicture(kStar);
    image.SetColor(manager.starInactiveColor);
    // The rating is captured by value, so each star keeps its own number after the loop ends. The
    // manager is renamed in the capture because a structured binding cannot be captured directly
    // before C++20.
    starObject.AddComponent<Button>().AddListener([&manager = manager, rating_] { manager.StarClicked(rating_); });
    manager.starImages.push_back(&image);
  }
  manager.rateButton = &widgets::TextButton(rating, "RateButton", TranslatedStatement::RateUsRateUppercase,
                                            "accent_button_bg", "accent_button_text", {0.5f, 1}, {0, -style.wideGap},
                                            {style.panelButtonWidth, style.buttonHeight},
                                            [&manager = manager] { manager.RateClicked(); });
  // Starts disabled, since no star has been chosen when the panel is built.
  manager.rateButton->SetInteractable(false);
  // The rating step goes in the list of things to switch off for the review, and the review step
  // below goes in the list to switch on.
  manager.reviewDeactivateObjects.push_back(&rating);

  // The review step.
  SceneObject& review = widgets::Stretched(card, "ReviewStep");
  TextRow(review, "Text", TranslatedStatement::RateUsReviewHowCanWeImprove, textTop, textHeight, style.bodySize, false,
          "panel_text");
  SceneObject& field = widgets::Placed(review, "ReviewInput", {0.5f, 0}, {0, values.Get<float>("rateUsReviewTop")},
                                       {size.x - 2 * style.margin, values.Get<float>("rateUsReviewHeight")});
  widgets::Fill(field, "input_bg", values.Get<float>("rateUsReviewRadius"));
  manager.reviewInput = &field.AddComponent<InputField>();
  // The text starts at the field's first line, where the caret waits.
  Text& typed = widgets::Label(widgets::Stretched(field, "Text", values.Get<float>("rateUsReviewInset")),
                               style.bodySize, false, "input_text", TextAlign::Start);
  // Sets the vertical alignment as well as the horizontal one; the label call above only gave the
  // horizontal.
  typed.SetAlignment(TextAlign::Start, TextAlign::Start);
  manager.reviewInput->SetTextComponent(&typed);
  manager.reviewInput->SetCharacterLimit(500);
  // Submitting from the keyboard and pressing SEND lead to the same method, so both ways of
  // sending behave alike.
  manager.reviewInput->AddSubmitListener([&manager = manager](const std::string&) { manager.SendClicked(); });
  widgets::TextButton(review, "SendButton", TranslatedStatement::RateUsReviewSendUppercase, "accent_button_bg",
                      "accent_button_text", {0.5f, 1}, {0, -style.wideGap},
                      {style.panelButtonWidth, style.buttonHeight}, [&manager = manager] { manager.SendClicked(); });
  manager.reviewActiveObjects.push_back(&review);
  panel.Hide();
  return manager;
}

}  // namespace glimbo
