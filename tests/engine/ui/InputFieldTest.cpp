// A text field and what reaches it: typed and pasted text, Enter, and the middle button's paste
// where the pointer is.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace glimbo {
namespace {

class InputFieldTest : public ::testing::Test {
 protected:
  InputFieldTest() : engine(std::make_unique<FakeClock>()) {
    SceneObject& object = engine.Root().AddChild("Field");
    object.Rect().Place({0, 0}, {10, 10}, {200, 40});
    field = &object.AddComponent<InputField>();
    field->SetCharacterLimit(15);
    field->AddSubmitListener([this](const std::string& text) { submitted.push_back(text); });
  }

  Engine engine;
  InputField* field = nullptr;
  std::vector<std::string> submitted;
};

TEST_F(InputFieldTest, APasteGoesInAsOneLineOfTypedTextWithinTheLimit) {
  struct Case {
    const char* clipboard;
    const char* field;
  };
  const Case cases[] = {
      {"Nightowl", "abNightowl"},
      {"QX7K2P\n", "abQX7K2P"},                           // a copied line with its break
      {"first\r\nsecond", "abfirst"},                     // the first line only
      {"tab\tbed\x01", "abtabbed"},                       // control characters dropped
      {"Çağlar", "abÇağlar"},                             // letters of every language as typed
      {"a very long clipboard text", "aba very long c"},  // up to the field's limit
  };
  for (const Case& c : cases) {
    field->SetText("ab");
    field->Focus();
    engine.GetInput().QueuePaste(c.clipboard);
    engine.Step(0.016);
    EXPECT_EQ(field->text(), c.field) << c.clipboard;
  }
  // Without a focused field a paste goes nowhere.
  field->Unfocus();
  engine.GetInput().QueuePaste("lost");
  engine.Step(0.016);
  EXPECT_EQ(field->text(), "aba very long c");
}

TEST_F(InputFieldTest, EnterEndsTheEditingAndSubmitsOtherKeysOnlyEndIt) {
  field->Focus();
  engine.GetInput().QueueText("QX7");
  engine.Step(0.016);
  engine.GetInput().QueueKey(Key::Enter);
  engine.Step(0.016);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(submitted, std::vector<std::string>{"QX7"});
  for (Key key : {Key::Escape, Key::Tab}) {
    field->Focus();
    engine.GetInput().QueueKey(key);
    engine.Step(0.016);
    EXPECT_FALSE(field->IsFocused());
  }
  EXPECT_EQ(submitted.size(), 1u);
}

TEST_F(InputFieldTest, TheMiddleButtonPastesIntoTheFieldUnderThePointerOnly) {
  int clicks = 0;
  SceneObject& buttonObject = engine.Root().AddChild("Button");
  buttonObject.Rect().Place({0, 0}, {10, 100}, {200, 40});
  buttonObject.AddComponent<Button>().AddListener([&clicks] { ++clicks; });

  engine.GetInput().QueuePointerPaste({50, 120}, "nothing");  // over the button
  engine.Step(0.016);
  EXPECT_EQ(clicks, 0) << "a paste is no click";
  EXPECT_FALSE(field->IsFocused());

  engine.GetInput().QueuePointerPaste({50, 30}, "Quickfox");
  engine.Step(0.016);
  EXPECT_TRUE(field->IsFocused());
  EXPECT_EQ(field->text(), "Quickfox");
}

}  // namespace
}  // namespace glimbo
