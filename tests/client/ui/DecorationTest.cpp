/*
 * Runs three menu decorations on an engine with a fake clock and checks what each leaves on its
 * scene objects. The fixture installs a temporary platform and points Resources at the content
 * directory; a test then adds its objects under the engine's root and advances frame by frame.
 * State is read between steps, so the number of frames matters, above all for the logo's timed
 * jumps.
 */
#include <gtest/gtest.h>

#include "client/presentation/ThemeManager.h"
#include "client/scene/LogoView.h"
#include "client/ui/AutoResizeText.h"
#include "client/ui/JumpingMenuLetters.h"
#include "client/ui/LogoContainerV2.h"
#include "client/ui/MenuLetter.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/AnimationPlayer.h"
#include "engine/ui/Text.h"
#include "tests/client/support/TempPlatform.h"

namespace glimbo {
namespace {

class DecorationTest : public ::testing::Test {
 protected:
  DecorationTest() { Resources::SetRoot(GLIMBO_CONTENT_DIR); }
  void Steps(double seconds) {
    // Rounds up to whole frames: Steps(0.06) runs 4 of them, 0.0625 s.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.Step(kFrame);
  }
  // A power of two, so frame times add up exactly.
  static constexpr double kFrame = 1.0 / 64;

  // Declared before the engine, so it is installed first and uninstalled last.
  testing::TempPlatform platform;
  Engine engine{std::make_unique<FakeClock>()};
};

TEST_F(DecorationTest, TheLogoJumpsLetterByLetterAndAShowingPutsTheLettersBack) {
  ThemeManager::Instance = &engine.Root().AddChild("Themes").AddComponent<ThemeManager>();
  SceneObject& menu = engine.Root().AddChild("Menu");
  LogoContainerV2& logo = LogoView::Build(menu);
  engine.Start();
  ASSERT_EQ(logo.letters.size(), 6u);
  auto playing = [&](size_t i) { return logo.letters[i]->anim->IsPlaying(); };

  // Shown at the start, the logo waits its two seconds, then letter i jumps 0.05 s after i - 1.
  Steps(2.0);
  EXPECT_FALSE(playing(0));
  engine.Step(kFrame);
  EXPECT_TRUE(playing(0));
  EXPECT_FALSE(playing(1));
  // Four frames, 0.0625 s, pass letter 1's start at 0.05 s but not letter 5's at 0.25 s.
  Steps(0.06);
  EXPECT_TRUE(playing(1));
  EXPECT_FALSE(playing(5));
  // The jump is played 1.25 times as fast as designed: 0.4 s become 0.32 s.
  Steps(0.24);
  // Now 20 frames, 0.3125 s, into the first jump, just short of its 0.32 s; two more frames make
  // 0.34375 s and end it.
  EXPECT_TRUE(playing(0));
  Steps(0.03);
  EXPECT_FALSE(playing(0));

  // Hidden in mid-jump, shown again: every letter is back in its place before jumping again.
  RectTransform& last = *logo.letters[5]->rootRectTransform;
  // Letter 5 is still in the air here. With a zero offset the reset checks below would prove
  // nothing.
  ASSERT_NE(last.animationOffset().y, 0);
  menu.Hide();
  menu.Show();
  for (size_t i = 0; i < logo.letters.size(); ++i) {
    const RectTransform& root = *logo.letters[i]->rootRectTransform;
    EXPECT_EQ(root.anchoredPosition(), logo.initialAnchoredPositions[i]) << i;
    EXPECT_EQ(root.localScale(), logo.initialLocalScales[i]) << i;
    EXPECT_EQ(root.animationOffset(), Vec2{}) << i;
  }
  EXPECT_EQ(logo.lastJumpTime, 0);
  // The manager lives in this test's engine, so the shared pointer is cleared before the fixture
  // destroys it.
  ThemeManager::Instance = nullptr;
}

TEST_F(DecorationTest, AMenuLetterShowsTheSideThatFacesThePlayer) {
  SceneObject& turn = engine.Root().AddChild("Turn");
  SceneObject& tile = turn.AddChild("Tile");
  auto& letter = tile.AddComponent<MenuLetter>();
  letter.rectTransform = &tile.Rect();
  letter.frontContainer = &tile.AddChild("Front");
  letter.backContainer = &tile.AddChild("Back");
  engine.Start();
  struct Case {
    float parentY, tileY;
    bool front;
  };
  // The tile's turn counts its parent's: 60 + 30 is edge-on.
  const Case cases[] = {{0, 0, true},    {0, 45, true},    {60, 30, false}, {0, 180, false},
                        {0, 270, false}, {200, 100, true}, {0, -45, true},  {0, 89.5f, true}};
  // The front is expected while the summed turn is less than 90 degrees from facing: 200 + 100 =
  // 300 is only 60 short of a full turn, while 270 is edge-on and counts as the back.
  for (const Case& c : cases) {
    turn.Rect().SetLocalEulerAngles({0, c.parentY, 0});
    tile.Rect().SetLocalEulerAngles({0, c.tileY, 0});
    engine.Step(kFrame);
    EXPECT_EQ(letter.frontContainer->IsShown(), c.front) << c.parentY << " + " << c.tileY;
    EXPECT_EQ(letter.backContainer->IsShown(), !c.front) << c.parentY << " + " << c.tileY;
  }
}

TEST_F(DecorationTest, AnAutoResizedTextFitsItsRectangleToTheText) {
  SceneObject& badge = engine.Root().AddChild("Badge");
  Text& text = badge.AddComponent<Text>();
  text.SetFontSize(16);
  text.SetText("7");
  badge.AddComponent<AutoResizeText>();
  engine.Step(kFrame);
  const Vec2 one = badge.Rect().sizeDelta();
  text.SetText("7777");
  engine.Step(kFrame);
  const Vec2 four = badge.Rect().sizeDelta();
  EXPECT_GT(one.x, 0);
  EXPECT_GT(one.y, 0);
  // Four equal digits should be four times as wide as one, give or take a fifth of a digit, while
  // the single line keeps its height.
  EXPECT_NEAR(four.x, 4 * one.x, one.x * 0.2f);
  EXPECT_EQ(four.y, one.y);
}

}  // namespace
}  // namespace glimbo
