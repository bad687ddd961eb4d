// The page's hidden input and the game's text field, without a page: what the player enters on
// a phone's keyboard (letters, composed and corrected words, deletions) becomes the field's
// text within its limit, a tap finds the field, Enter submits what was entered, and the page is
// told which field to stand for and what it holds.
#include "client/web/PageLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"

namespace glimbo {
namespace {

class PageTextFieldTest : public ::testing::Test {
 protected:
  PageTextFieldTest() : engine_(std::make_unique<FakeClock>()), loop_(engine_) {
    SceneObject& object = engine_.Root().AddChild("Nickname");
    object.Rect().Place({0, 0}, {20, 100}, {300, 40});
    field_ = &object.AddComponent<InputField>();
    field_->SetCharacterLimit(15);
    field_->AddSubmitListener([this](const std::string& text) { submitted_.push_back(text); });
    engine_.Start();
    loop_.Resize(420, 860, 1);
  }
  void NextFrame() { loop_.Frame(now_ += 0.02); }

  Engine engine_;
  PageLoop loop_;
  InputField* field_ = nullptr;
  std::vector<std::string> submitted_;
  double now_ = 0;
};

TEST_F(PageTextFieldTest, WhatThePhonesKeyboardEntersBecomesTheFieldsText) {
  struct Case {
    const char* name;
    std::vector<std::string> entered;  // the input's text after each change
    const char* field;
  };
  const Case cases[] = {
      {"letters one by one", {"G", "Ge", "Gez"}, "Gez"},
      {"a word composed, then corrected", {"tje", "tjey", "they "}, "they "},
      {"deletions", {"Nightowl", "Night"}, "Night"},
      {"a letter put in before the last", {"Nightwl", "Nightowl"}, "Nightowl"},
      {"letters of every language", {"Çağ", "Çağrı", "Straße", "Niño"}, "Niño"},
      {"a letter outside the basic plane replaced", {"Nick😀", "Nick😎"}, "Nick😎"},
      {"beyond the field's limit", {"averyveryverylongname"}, "averyveryverylo"},
  };
  for (const Case& c : cases) {
    field_->SetText("");
    field_->Focus();
    NextFrame();
    for (const std::string& text : c.entered) {
      loop_.TextField().Edited(text);
      NextFrame();
    }
    EXPECT_EQ(field_->text(), c.field) << c.name;
    // The page's input shows what the field holds.
    EXPECT_EQ(loop_.TextField().ShownText(), c.field) << c.name;
  }
}

TEST_F(PageTextFieldTest, ATapFindsTheFieldAndEnterSubmitsWhatWasEntered) {
  EXPECT_TRUE(loop_.IsFieldAt(170, 120));
  EXPECT_FALSE(loop_.IsFieldAt(170, 300));
  field_->SetInteractable(false);
  EXPECT_FALSE(loop_.IsFieldAt(170, 120));
  field_->SetInteractable(true);

  // The tap focuses the field; the page stands for it from the next frame on.
  loop_.Pointer(0, 170, 120);
  loop_.Pointer(2, 170, 120);
  NextFrame();
  ASSERT_TRUE(field_->IsFocused());
  EXPECT_TRUE(loop_.TextField().IsShown());
  loop_.TextField().Edited("Gezgin");
  loop_.KeyPressed(0);  // Enter, which the phone's keyboard sends as a key
  NextFrame();
  EXPECT_EQ(submitted_, std::vector<std::string>{"Gezgin"});
  EXPECT_FALSE(loop_.TextField().IsShown());
  // Without a focused field, what the input still sends goes nowhere.
  loop_.TextField().Edited("late");
  NextFrame();
  EXPECT_EQ(field_->text(), "Gezgin");
}

}  // namespace
}  // namespace glimbo
