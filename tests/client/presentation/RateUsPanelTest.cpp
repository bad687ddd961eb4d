// The rate-us panel as a player meets it: no rating is sent before a star is chosen, and the
// review that follows a low rating is typed at once.
#include <gtest/gtest.h>

#include "client/presentation/RateUsPanelManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "tests/client/support/GameFixture.h"

namespace glimbo {
namespace {

class RateUsPanelTest : public testing::GameFixture {
 protected:
  template <typename T>
  T& At(const std::string& path) {
    SceneObject* object = Host().GetEngine().Root().Find("RateUsPanel/Card/" + path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<T>();
  }
};

TEST_F(RateUsPanelTest, TheRateButtonWaitsForAStarAndTheReviewTakesTypingAtOnce) {
  StartWithLanguage();
  RateUsPanelManager::Instance->OpenPanel();
  Player().Wait(0.1);
  EXPECT_FALSE(At<Button>("RatingStep/RateButton").interactable());
  ASSERT_TRUE(Player().Tap("RateUsPanel/Card/RatingStep/Star_2"));
  EXPECT_TRUE(At<Button>("RatingStep/RateButton").interactable());

  ASSERT_TRUE(Player().Tap("RateUsPanel/Card/RatingStep/RateButton"));
  ASSERT_TRUE(IsShown("RateUsPanel/Card/ReviewStep/ReviewInput"));
  EXPECT_TRUE(At<InputField>("ReviewStep/ReviewInput").IsFocused());
  Player().Type("ok");
  EXPECT_EQ(At<InputField>("ReviewStep/ReviewInput").text(), "ok");
}

}  // namespace
}  // namespace glimbo
