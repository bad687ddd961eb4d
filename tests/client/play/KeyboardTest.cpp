/*
 * Builds the real keyboard view from the content files, without the rest of the game, and checks
 * which colours, captions and sizes its keys take. A guess result goes to the keyboard manager,
 * which finds the keys by caption in its map; each key then keeps the best mark it has seen and
 * picks its theme colours from it. Activating a language shows that layout, refills the map and
 * clears the marks, so tests activate one before they look up a key.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>

#include "client/persistence/PrefsManager.h"
#include "client/play/KeyBox.h"
#include "client/play/KeyboardManager.h"
#include "client/play/KeyboardScaler.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/presentation/ThemeManager.h"
#include "client/presentation/ThemeTextColor.h"
#include "client/scene/KeyboardView.h"
#include "common/ContentFiles.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/client/support/TempPlatform.h"

namespace glimbo {
namespace {

using Result = WordSubmitResult::Result;

// The four keyboards of the content, with a theme of one colour per key colour.
class KeyboardTest : public ::testing::Test {
 protected:
  // The order matters: the content root and the theme manager must be in place before the view is
  // built, and the engine starts only when the whole tree stands.
  KeyboardTest() {
    Resources::SetRoot(GLIMBO_CONTENT_DIR);
    ThemeManager& themes = engine.Root().AddChild("Themes").AddComponent<ThemeManager>();
    float shade = 0;
    for (const char* mark : {"empty", "correct_spot", "another_spot", "wrong"}) {
      for (const char* part : {"bg", "text"}) {
        // Each of the eight names gets its own grey, from 0.1 for keyboard_empty_bg to about 0.8
        // for keyboard_wrong_text. Two names sharing a shade would let a wrongly coloured key
        // pass.
        shade += 0.1f;
        themes.dayTheme.AddColor(std::string("keyboard_") + mark + "_" + part, {shade, shade, shade, 1});
      }
    }
    ThemeManager::Instance = &themes;
    // Like the game screen, a column whose layout gives the keyboard the height it reserves.
    SceneObject& screen = engine.Root().AddChild("Screen");
    screen.Rect().StretchToParent();
    screen.AddComponent<VerticalLayoutGroup>().childAlignment = {0.5f, 1};
    keyboard = &KeyboardView::Build(screen);
    KeyboardManager::Instance = keyboard;
    engine.Start();
  }
  // The theme manager belongs to the engine's tree, which is destroyed right after this body, so
  // the static pointer is cleared first to keep it from dangling.
  ~KeyboardTest() override { ThemeManager::Instance = nullptr; }

  // A caption missing from the active layout makes at() throw, which fails the test instead of
  // returning a null key.
  KeyBox& Key(const std::string& caption) { return *keyboard->letterKeyPairs.at(caption); }
  // Gives the name of the theme colour on the key's background, which says more in a failed test
  // than the colour value would.
  static const std::string& FaceKey(const KeyBox& key) { return key.backgroundThemeImageColor->dataKey; }

  testing::TempPlatform platform;
  // Members are destroyed in reverse order, so the engine goes before the platform declared above
  // it.
  Engine engine{std::make_unique<FakeClock>()};
  KeyboardManager* keyboard = nullptr;
};

TEST_F(KeyboardTest, AKeyShowsTheStrongestMarkItsLetterHasHad) {
  keyboard->ActivateKeyboard("English", true);
  // Whatever the key showed before, and the mark, give the mark it shows after.
  struct Row {
    std::optional<Result> before;
    Result mark;
    Result after;
  };
  // Correct outranks AnotherSpot, which outranks NoOccurance, and a key never steps down. After
  // Correct, for example, a later AnotherSpot changes nothing, while NoOccurance followed by
  // AnotherSpot moves up.
  const Row table[] = {
      {std::nullopt, Result::NoOccurance, Result::NoOccurance},
      {std::nullopt, Result::AnotherSpot, Result::AnotherSpot},
      {std::nullopt, Result::Correct, Result::Correct},
      {Result::NoOccurance, Result::Correct, Result::Correct},
      {Result::AnotherSpot, Result::Correct, Result::Correct},
      {Result::Correct, Result::Correct, Result::Correct},
      {Result::Correct, Result::AnotherSpot, Result::Correct},
      {Result::AnotherSpot, Result::AnotherSpot, Result::AnotherSpot},
      {Result::NoOccurance, Result::AnotherSpot, Result::AnotherSpot},
      {Result::AnotherSpot, Result::NoOccurance, Result::AnotherSpot},
      {Result::Correct, Result::NoOccurance, Result::Correct},
      {Result::NoOccurance, Result::NoOccurance, Result::NoOccurance},
  };
  const std::map<Result, std::pair<std::string, std::string>> keysOf = {
      {Result::Correct, {"keyboard_correct_spot_bg", "keyboard_correct_spot_text"}},
      {Result::AnotherSpot, {"keyboard_another_spot_bg", "keyboard_another_spot_text"}},
      {Result::NoOccurance, {"keyboard_wrong_bg", "keyboard_wrong_text"}},
  };
  KeyBox& key = Key("A");
  for (const Row& row : table) {
    // One key serves all the rows, so the mark left by the row before must go first.
    key.ClearResult();
    if (row.before) key.SetResult(*row.before);
    key.SetResult(row.mark);
    // Here -1 means that the key had no earlier mark.
    const std::string rowName = "before " + std::to_string(row.before ? static_cast<int>(*row.before) : -1) +
                                ", mark " + std::to_string(static_cast<int>(row.mark));
    EXPECT_TRUE(key.isResultBound) << rowName;
    EXPECT_EQ(key.lastBoundResult, row.after) << rowName;
    EXPECT_EQ(FaceKey(key), keysOf.at(row.after).first) << rowName;
    EXPECT_EQ(key.letterThemeImageColor->dataKey, keysOf.at(row.after).second) << rowName;
    // The name alone could change without reaching the screen, so the colour on the image is
    // compared as well.
    EXPECT_EQ(key.background->color(), ThemeManager::Instance->GetColor(keysOf.at(row.after).first)) << rowName;
  }
  key.ClearResult();
  EXPECT_FALSE(key.isResultBound);
  EXPECT_EQ(FaceKey(key), "keyboard_empty_bg");
  EXPECT_EQ(key.letterThemeImageColor->dataKey, "keyboard_empty_text");
}

TEST_F(KeyboardTest, AGuessColoursTheKeysOfItsLettersWithTheSelectedLanguagesCasing) {
  PrefsManager::SetSelectedLanguage("Turkish");
  keyboard->ActivateKeyboard("Turkish", true);
  keyboard->AddResult({{Result::Correct, Result::NoOccurance, Result::AnotherSpot}, "ıik", true, false});
  EXPECT_EQ(FaceKey(Key("I")), "keyboard_correct_spot_bg");
  EXPECT_EQ(FaceKey(Key("İ")), "keyboard_wrong_bg");
  EXPECT_EQ(FaceKey(Key("K")), "keyboard_another_spot_bg");

  // A letter guessed twice ends with its better mark, whichever place comes first.
  keyboard->AddResult({{Result::Correct, Result::NoOccurance}, "aa", true, false});
  keyboard->AddResult({{Result::NoOccurance, Result::Correct}, "ee", true, false});
  EXPECT_EQ(FaceKey(Key("A")), "keyboard_correct_spot_bg");
  EXPECT_EQ(FaceKey(Key("E")), "keyboard_correct_spot_bg");

  // A guess that is no word changes no key.
  keyboard->AddResult({{Result::Correct, Result::Correct}, "lm", false, false});
  EXPECT_EQ(FaceKey(Key("L")), "keyboard_empty_bg");

  // The next game starts neutral.
  keyboard->ActivateKeyboard("Turkish", true);
  for (const auto& [caption, key] : keyboard->letterKeyPairs) EXPECT_FALSE(key->isResultBound) << caption;
  EXPECT_EQ(FaceKey(Key("I")), "keyboard_empty_bg");
}

TEST_F(KeyboardTest, EachLanguageShowsItsOwnLayoutWithEveryCaptionedKeyInTheMap) {
  for (std::string_view language : kLanguageNames) {
    keyboard->ActivateKeyboard(std::string(language), true);
    std::set<std::string> expected;
    // The expected captions come straight from the language's content file, split at spaces.
    // BACKSPACE is left out because that key has no caption to be found by.
    for (const std::string& line : ReadLines(content::KeyboardFile(GLIMBO_CONTENT_DIR, language))) {
      std::istringstream tokens(line);
      for (std::string token; tokens >> token;) {
        if (token != "BACKSPACE") expected.insert(token);
      }
    }
    std::set<std::string> captions;
    for (const auto& [caption, key] : keyboard->letterKeyPairs) {
      captions.insert(caption);
      EXPECT_TRUE(key->IsShownInHierarchy()) << caption;
    }
    // Comparing whole sets also catches keys left in the map from the language shown before.
    EXPECT_EQ(captions, expected) << language;
    // Exactly the layout named after the language may be visible; the others stay in the tree,
    // hidden.
    for (SceneObject* layout : keyboard->keyboardContainers) EXPECT_EQ(layout->IsShown(), layout->Name() == language);
    ASSERT_NE(keyboard->FindShownKey(KeyType::Backspace), nullptr);
    EXPECT_EQ(keyboard->FindShownKey(KeyType::Backspace)->Object().Path(),
              "Screen/KeyboardArea/Keyboard/" + std::string(language) + "/Row2/BACKSPACE");
  }
}

TEST_F(KeyboardTest, TheEnterKeyShowsItsIconWhileAGuessWaitsForTheService) {
  keyboard->ActivateKeyboard("German", true);
  // Each layout has keys of its own, so the search must return the one on show, not the first of
  // that type.
  KeyBox& enter = *keyboard->FindShownKey(KeyType::Enter);
  EXPECT_FALSE(enter.iconImage->Object().IsShown());
  enter.ShowWaitingForService(true);
  // Icon and caption take turns: waiting hides the text, and the end of the wait brings it back.
  EXPECT_TRUE(enter.iconImage->Object().IsShown());
  EXPECT_FALSE(enter.letterText->Object().IsShown());
  enter.ShowWaitingForService(false);
  EXPECT_FALSE(enter.iconImage->Object().IsShown());
  EXPECT_TRUE(enter.letterText->Object().IsShown());
}

TEST_F(KeyboardTest, ShortCanvasesSqueezeTheKeysButNotTheirCaptions) {
  keyboard->ActivateKeyboard("English", true);
  auto& scaler = *keyboard->Object().GetComponent<KeyboardScaler>();
  // The space is reserved by the keyboard's parent, so the scaler must change that element along
  // with the keyboard's own scale, or the column would keep room for a full-size keyboard.
  auto& reserved = *keyboard->Object().Parent()->GetComponent<LayoutElement>();
  // Set here so that the canvas heights below do not depend on the default threshold.
  scaler.startToScaleDownAtCanvasHeight = 1600;
  const float normal = scaler.normalHeight;
  const Text& caption = *Key("A").letterText;
  // Keys of the hidden layouts keep their shape too, for the next game in their language.
  const Text& hiddenCaption =
      *engine.Root().Find("Screen/KeyboardArea/Keyboard/Turkish/Row1/Ş")->GetComponent<KeyBox>()->letterText;
  struct Case {
    float canvasHeight;
    float scale;
  };
  // 1 - 200 / 1400; at half the threshold or less the rule would reach 0, the keyboard stops
  // at its smallest scale.
  const Case cases[] = {
      {1400, 1 - 200.0f / 1400}, {1600, 1}, {1800, 1}, {700, scaler.minimumScale}, {400, scaler.minimumScale}};
  // The heights go down, up and down again on one keyboard, so a scale that built on the previous
  // one instead of starting afresh would show.
  for (const Case& c : cases) {
    engine.SetCanvasSize({420, c.canvasHeight});
    engine.Step(0.016);
    EXPECT_NEAR(scaler.currentScale, c.scale, 1e-5) << c.canvasHeight;
    EXPECT_NEAR(keyboard->Rect().localScale().y, c.scale, 1e-5) << c.canvasHeight;
    EXPECT_NEAR(reserved.minHeight, c.scale * normal, 1e-3) << c.canvasHeight;
    EXPECT_NEAR(reserved.preferredHeight, c.scale * normal, 1e-3) << c.canvasHeight;
    // The caption is stretched by the inverse of the squeeze: 0.857 x 1.167 is 1, so the letters
    // keep their normal height.
    EXPECT_NEAR(caption.Rect().localScale().y, 1 / c.scale, 1e-4) << c.canvasHeight;
    EXPECT_NEAR(hiddenCaption.Rect().localScale().y, 1 / c.scale, 1e-4) << c.canvasHeight;
    // Every key stays inside the squeezed room the screen's layout gave the keyboard.
    engine.Step(0.016);
    // The room is measured after a second step, because the parent's layout has to act on the
    // reserved height that the first step changed.
    const Rect room = keyboard->Object().Parent()->Rect().WorldBounds();
    EXPECT_NEAR(room.height, c.scale * normal, 1e-3) << c.canvasHeight;
    for (const auto& [name, key] : keyboard->letterKeyPairs) {
      const Rect face = key->Rect().WorldBounds();
      // Bounds are in world space, so the squeeze is already included; the small margin absorbs
      // float rounding.
      EXPECT_GE(face.y, room.y - 1e-3) << name << " at " << c.canvasHeight;
      EXPECT_LE(face.y + face.height, room.y + room.height + 1e-3) << name << " at " << c.canvasHeight;
    }
  }
}

}  // namespace
}  // namespace glimbo
