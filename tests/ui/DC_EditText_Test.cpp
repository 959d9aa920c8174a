// The one-line edit field through the routers: what a focused field takes,
// swallows and lets through, the caret keys at the ends of the text,
// masking, focus by a press and Tab round the owner's fields.
#include <gtest/gtest.h>

#include "ui/toolkit/DC_EditText.h"

namespace {

// A later sibling that counts the keys that reach it.
struct Key_Spy : TDisplay_Class {
  Key_Spy() : TDisplay_Class(nullptr, nullptr, Kind_Control) {}
  int presses = 0, downs = 0;
  // The comma expression counts the key and then yields false, so the spy records a key without
  // claiming it.
  bool Handle_Key_Press(char&) override { return ++presses, false; }
  bool Handle_Key_Down(std::uint16_t&, std::uint8_t) override { return ++downs, false; }
};

struct Edit_Tree : ::testing::Test {
  TDisplay_Class window{nullptr, nullptr, TDisplay_Class::Kind_Window};
  TDC_EditText first{nullptr, nullptr}, second{nullptr, nullptr};
  TDisplay_Class label{nullptr, nullptr, TDisplay_Class::Kind_Control};
  TDC_EditText third{nullptr, nullptr};
  Key_Spy spy;

  Edit_Tree() {
    window.Set_Name_And_Bounds("Dlg Test", 0, 0, 600, 400, false);
    window.Set_Visible(true);
    int top = 10;
    for (TDC_EditText* field : {&first, &second, &third}) {
      field->Set_Name_And_Bounds("Field " + std::to_string(top), 10, top, 200, 22);
      field->Set_Visible(true);
      // The tops come out as 10, 40 and 70, and each field is 22 high, so the fields never overlap
      // and a press at y 45 can only meet the second one.
      top += 30;
    }
    label.Set_Visible(true);
    window.Add_Child_Control(&first);
    window.Add_Child_Control(&second);
    window.Add_Child_Control(&label);  // cannot take the focus
    window.Add_Child_Control(&third);
    spy.Set_Visible(true);
    // The spy goes in last, so a key that a field claims never gets as far as its counters.
    window.Add_Child_Control(&spy);
    first.Give_Focus();
  }
  bool Type(const std::string& text) {
    bool all = true;
    // KeyPress stands before "&& all" on purpose: the other way round, the first refused character
    // would stop the rest from being sent. An empty text returns true.
    for (char c : text) all = window.KeyPress(c) && all;
    return all;
  }
  bool Key(std::uint16_t key) { return window.KeyDown(key, 0); }
};

TEST_F(Edit_Tree, ADigitsOnlyFieldSwallowsLettersAndTheLimitDropsTheNinth) {
  first.f_digits_only = true;
  // True means the key was handled, not that the text changed: the letter is dropped, and f_text
  // and f_changed stay as they were.
  EXPECT_TRUE(Type("a"));
  EXPECT_EQ(first.f_text, "");
  EXPECT_FALSE(first.f_changed);
  EXPECT_EQ(spy.presses, 0) << "handled: the key goes no further";
  first.f_max_length = 8;
  // The "b" is swallowed, 1 to 8 fill the limit of eight and the 9 is dropped. Type still returns
  // true because dropped characters count as handled too.
  EXPECT_TRUE(Type("1b23456789"));
  EXPECT_EQ(first.f_text, "12345678");
  EXPECT_TRUE(first.f_changed);
  EXPECT_EQ(first.f_caret, 8);
  char enter = 13;
  EXPECT_TRUE(window.KeyPress(enter));
  EXPECT_EQ(first.f_text, "12345678");
  EXPECT_EQ(spy.presses, 0);
}

TEST_F(Edit_Tree, OnlyAFocusedEditableEnabledVisibleFieldTakesCharacters) {
  struct Case {
    const char* what;
    bool focused, editable, enabled, visible;
  } cases[] = {{"unfocused", false, true, true, true},
               {"read-only", true, false, true, true},
               {"disabled", true, true, false, true},
               {"hidden", true, true, true, false}};
  for (const Case& c : cases) {
    // A field without a parent is called directly, so its own checks are tested and not the
    // window's routing. Each case turns off one of the four conditions, which shows that any one
    // of them is enough to refuse a key.
    TDC_EditText field(nullptr, nullptr);
    field.f_focused = c.focused;
    field.f_editable = c.editable;
    field.Set_Enabled(c.enabled);
    field.Set_Visible(c.visible);
    char x = 'x';
    std::uint16_t left = 37;
    EXPECT_FALSE(field.Handle_Key_Press(x)) << c.what;
    EXPECT_FALSE(field.Handle_Key_Down(left, 0)) << c.what;
    EXPECT_EQ(field.f_text, "") << c.what;
  }
}

TEST_F(Edit_Tree, CaretKeysEditAtTheCaretAndReportOnlyRealChanges) {
  struct Step {
    std::uint16_t key;  // 0: type `text`
    const char* text;
    bool handled;
    const char* result;
    int caret;
  } steps[] = {{0, "abc", true, "abc", 3}, {36, "", false, "abc", 0}, {8, "", false, "abc", 0},
               {37, "", false, "abc", 0},  {46, "", true, "bc", 0},   {39, "", false, "bc", 1},
               {0, "X", true, "bXc", 2},   {35, "", false, "bXc", 3}, {46, "", false, "bXc", 3},
               {39, "", false, "bXc", 3},  {8, "", true, "bX", 2},    {65, "", false, "bX", 2}};
  for (const Step& s : steps) {
    const bool handled = s.key ? Key(s.key) : Type(s.text);
    EXPECT_EQ(handled, s.handled) << s.key << s.text;
    EXPECT_EQ(first.f_text, s.result) << s.key << s.text;
    EXPECT_EQ(first.f_caret, s.caret) << s.key << s.text;
  }
  // Ten steps send key codes, and two of them delete something (the first 46 and the last 8); the
  // other eight reach the spy.
  EXPECT_EQ(spy.downs, 8) << "the keys not handled go on to later siblings";
  first.f_changed = false;
  // Text set by code is not an edit by the player: f_changed stays false, and the caret goes to
  // the end of the new text.
  first.Set_Text("new");
  EXPECT_FALSE(first.f_changed);
  EXPECT_EQ(first.f_caret, 3);
}

TEST_F(Edit_Tree, AMaskedFieldKeepsTheTextAndShowsAsterisks) {
  first.f_masked = true;
  Type("pass");
  EXPECT_EQ(first.f_text, "pass");
  EXPECT_EQ(first.f_masked_text, "****");
}

TEST_F(Edit_Tree, TabWalksTheFocusableFieldsAndWraps) {
  EXPECT_TRUE(first.f_focused);
  EXPECT_TRUE(Key(9));
  EXPECT_FALSE(first.f_focused);
  EXPECT_TRUE(second.f_focused);
  Key(9);
  EXPECT_TRUE(third.f_focused) << "the label cannot take the focus";
  EXPECT_FALSE(second.f_focused);
  // Going from the third field back to the first also passes over the spy, which is a plain
  // control like the label.
  Key(9);
  EXPECT_TRUE(first.f_focused);
  EXPECT_FALSE(third.f_focused);
  third.Set_Visible(false);
  second.Set_Enabled(false);
  Key(9);
  EXPECT_TRUE(first.f_focused) << "the only focusable field keeps the focus";
}

TEST_F(Edit_Tree, APressGivesTheFocusAndTellsTheOwner) {
  std::string pressed;
  std::uint8_t shift = 0;
  second.f_on_press = [&](const std::string& name, std::uint8_t s) {
    pressed = name;
    shift = s;
  };
  // The point (50, 45) lies in the second field, which starts at (10, 40) and is 200 by 22. The
  // focus must move before the "z" is typed, or the letter would land in the first field.
  window.MouseDown(0, Shift_State::Left | Shift_State::Shift, 50, 45);
  EXPECT_EQ(pressed, second.f_name);
  EXPECT_EQ(shift, Shift_State::Left | Shift_State::Shift);
  EXPECT_TRUE(second.f_focused);
  EXPECT_FALSE(first.f_focused);
  Type("z");
  EXPECT_EQ(second.f_text, "z");
  EXPECT_EQ(first.f_text, "");
}

}  // namespace
