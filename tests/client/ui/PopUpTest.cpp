/*
 * Checks a message panel that is configured by a chain of calls running from Build() to Show().
 * The fixture puts the manager components and the panel into one scene; the tests then read back
 * the visible parts, texts and positions, or click a button by its path. One panel object serves
 * every message of a test, so the checks also cover whether the previous message has been cleared
 * away.
 */
#include "client/presentation/FullscreenPopUpManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "client/presentation/LocalizationManager.h"
#include "client/presentation/ThemeManager.h"
#include "client/scene/PopUpView.h"
#include "client/ui/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/client/support/TempPlatform.h"

namespace glimbo {
namespace {

using IconType = FullscreenPopUpManager::IconType;

class PopUpTest : public ::testing::Test {
 protected:
  PopUpTest() {
    Resources::SetRoot(GLIMBO_CONTENT_DIR);
    SceneObject& managers = engine.Root().AddChild("Managers");
    // The managers are reached through static Instance pointers, which are set before the panel is
    // built and the engine starts.
    ThemeManager::Instance = &managers.AddComponent<ThemeManager>();
    LocalizationManager::Instance = &managers.AddComponent<LocalizationManager>();
    SoundManager::Instance = &managers.AddComponent<SoundManager>();
    popUp = &PopUpView::Build(engine.Root());
    FullscreenPopUpManager::Instance = popUp;
    engine.Start();
  }
  ~PopUpTest() override { ThemeManager::Instance = nullptr; }

  // Which parts of the panel show, as "icon,close,ok,update" flags.
  std::string Parts() const {
    auto flag = [](const SceneObject* o) { return o->IsShown() ? "1" : "0"; };
    return std::string(flag(popUp->iconContainer)) + flag(popUp->closeButton) + flag(popUp->okButton) +
           flag(popUp->updateButton);
  }

  // Declared before the engine, so the platform is in place first and outlives the engine and its
  // scene.
  testing::TempPlatform platform;
  Engine engine{std::make_unique<FakeClock>()};
  FullscreenPopUpManager* popUp = nullptr;
};

TEST_F(PopUpTest, EachBuildShowsExactlyWhatItsChainAsksFor) {
  popUp->Build().SetIcon(IconType::Update).SetText("old").SetCloseButton().SetUpdateButton().Show();
  EXPECT_TRUE(popUp->IsShownInHierarchy());
  EXPECT_EQ(Parts(), "1101");
  EXPECT_EQ(popUp->icon->picture(), popUp->updateSprite);

  // Built again while shown: the same panel, reconfigured.
  popUp->Build().SetIcon(IconType::WifiOff).SetText("Connection Error").SetOkButton().Show();
  // The first message's close and update buttons are gone though this chain never mentions them:
  // Build() resets the panel.
  EXPECT_EQ(Parts(), "1010");
  EXPECT_EQ(popUp->icon->picture(), popUp->wifiOffSprite);
  EXPECT_TRUE(popUp->icon->Object().IsShown());
  EXPECT_EQ(popUp->messageText->text(), "Connection Error");

  // None hides the picture but keeps its container, so the first flag stays 1; leaving SetText out
  // empties the old text.
  popUp->Build().SetIcon(IconType::None).SetOkButton().Show();
  EXPECT_EQ(Parts(), "1010");
  EXPECT_FALSE(popUp->icon->Object().IsShown());
  EXPECT_EQ(popUp->messageText->text(), "");
  // Without any SetIcon call the container goes too, hence the leading 0.
  popUp->Build().SetText("Server is in maintenance.").SetOkButton().Show();
  EXPECT_EQ(Parts(), "0010");
}

// A question has no picture: its text takes the picture's room instead of sitting under a
// blank band, and the next message with a picture starts below it again.
TEST_F(PopUpTest, TheMessageStartsBelowThePictureOnlyWhenThereIsOne) {
  // An empty icon means SetIcon is not called at all, which is not the same as passing None.
  struct Case {
    std::optional<IconType> icon;
    bool belowPicture;
  };
  for (const Case& c : {Case{IconType::WifiOff, true}, Case{std::nullopt, false}, Case{IconType::None, false},
                        Case{IconType::Update, true}}) {
    FullscreenPopUpManager& built = popUp->Build();
    if (c.icon) built.SetIcon(*c.icon);
    built.SetText("Leave the match? You will lose it.").SetCloseButton().Show();
    engine.Step(0.016);
    // The container's bounds mark the picture's band even while it is hidden, so one comparison
    // serves all cases: y grows downwards, and the text is below once its top reaches the band's
    // bottom edge.
    const Rect picture = popUp->iconContainer->Rect().WorldBounds();
    const float messageTop = popUp->messageText->Object().Rect().WorldBounds().y;
    EXPECT_EQ(messageTop >= picture.y + picture.height, c.belowPicture)
        << static_cast<int>(c.icon.value_or(IconType::None));
  }
}

TEST_F(PopUpTest, TheOkAndCloseButtonsTapAndCloseThePanel) {
  for (const char* button : {"Ok", "Close"}) {
    popUp->Build().SetText("x").SetOkButton().SetCloseButton().Show();
    engine.Step(0.016);
    EXPECT_EQ(engine.Root()
                  .Find(std::string("FullscreenPopUp/Card/Buttons/") + button + "/Label")
                  ->GetComponent<Text>()
                  ->text(),
              std::string(button) == "Ok" ? "OK" : "CLOSE");
    // Capturing starts just before the click, so the error found below belongs to this round's
    // tap.
    LogCapture log;
    ASSERT_TRUE(engine.Click(std::string("FullscreenPopUp/Card/Buttons/") + button));
    engine.Step(0.016);
    EXPECT_FALSE(popUp->IsShownInHierarchy()) << button;
    // The tap sound is asked for (this scene has no sounds, so it is logged missing).
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No sound found: button_tap")) << button;
  }
}

}  // namespace
}  // namespace glimbo
