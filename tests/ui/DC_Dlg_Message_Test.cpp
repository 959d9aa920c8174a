// The message box through the control tree: what closes it and with which
// result value, the masked text request, the kinds' buttons, and the owner
// reading the answer in its Kill_Child_Control.
#include <gtest/gtest.h>

#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_Dlg_List.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_Dlg_Text_Edit.h"

namespace {

// An owner window that reads the box back and frees it, as windows do.
struct Message_Owner : TDisplay_Class {
  Message_Owner() : TDisplay_Class(nullptr, nullptr, Kind_Window) {
    Set_Name_And_Bounds("Owner", 0, 0, 1023, 767, false);
    Set_Visible(true);
  }
  // The owner holds the only owning pointer; Add_Child_Control is handed the raw one. A reference
  // got from Open therefore dangles once the box has closed.
  std::unique_ptr<TDC_Dlg_Message> box;
  int closed = 0;
  // 255 means no answer was read, so a real result value used in these tests must differ from it.
  std::uint8_t result = 255;
  std::int32_t value = 0;
  std::string text;

  // Creates and places the box without showing it. A test calls Setup_Message or
  // Setup_Message_Lines next and Show last, so that the box is filled before it takes input.
  TDC_Dlg_Message& Open() {
    box = std::make_unique<TDC_Dlg_Message>(nullptr, nullptr);
    box->Set_Name_At_Position("Dlg Message", 100, 100, true);
    return *box;
  }
  void Show() {
    box->Set_Layer(1);
    box->Set_Visible(true);
    Add_Child_Control(box.get());
  }
  // The answers live inside the box, so they are copied out before reset frees it. Another
  // control's name, or a call after the box has gone, returns early and leaves the count alone.
  void Kill_Child_Control(const std::string& name) override {
    if (name != "Dlg Message" || !box) return;
    box->Set_Visible(false);
    ++closed;
    result = box->Get_Result_Value();
    value = box->Get_Value();
    text = box->Get_Edit_Text();
    box.reset();
  }
  // Presses and releases at one point, in the owner's coordinates. The owner starts at 0, 0 and
  // the box at 100, 100, so callers add 100 to an offset within the box.
  void Click(int x, int y) {
    MouseDown(0, Shift_State::Left, x, y);
    MouseUp(0, 0, x, y, false);
  }
};

// Two different values, neither of them 255, so the result alone tells which button answered.
constexpr std::uint8_t OK_Value = 7, Close_Value = 3;

TEST(DC_Dlg_Message, EachWayOfClosingGivesItsButtonsResultValue) {
  struct Case {
    const char* what;
    std::uint8_t kind;
    std::uint16_t key;  // 0: a click at (x, y) from the box's corner
    int x, y;
    // 255 here means that the input must leave the box open.
    std::uint8_t result;
  } cases[] = {{"kind 1, Enter, though its OK button is hidden", 1, 13, 0, 0, OK_Value},
               {"kind 1, Escape", 1, 27, 0, 0, Close_Value},
               {"kind 1, its one button", 1, 0, 397 + 10, 233 + 10, Close_Value},
               {"kind 1, where the hidden OK button would be", 1, 0, 295 + 10, 233 + 10, 255},
               {"kind 2, OK", 2, 0, 295 + 10, 233 + 10, OK_Value},
               {"kind 3, Close", 3, 0, 397 + 95, 233 + 29, Close_Value},
               {"unknown kind 9 acts as kind 1", 9, 13, 0, 0, OK_Value},
               {"kind 5, Enter", 5, 13, 0, 0, OK_Value}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Message_Owner owner;
    // The 42 is the caller's own value; it has to come back through Get_Value whichever button
    // closes the box.
    owner.Open().Setup_Message("Title", "Text", "", "", c.kind, OK_Value, Close_Value, 42, false,
                               nullptr, nullptr);
    owner.Show();
    if (c.key) {
      std::uint16_t key = c.key;
      EXPECT_TRUE(owner.KeyDown(key, 0));
    } else {
      // For kind 1's one button this clicks at 100 + 407 = 507 across and 100 + 243 = 343 down.
      owner.Click(100 + c.x, 100 + c.y);
    }
    if (c.result == 255) {
      EXPECT_EQ(owner.closed, 0);
      ASSERT_NE(owner.box, nullptr);
      continue;
    }
    EXPECT_EQ(owner.closed, 1);
    // The owner frees the box while the key or click is still being handled, so the pointer is
    // already null here.
    EXPECT_EQ(owner.box, nullptr);
    EXPECT_EQ(owner.result, c.result);
    EXPECT_EQ(owner.value, 42);
  }
}

TEST(DC_Dlg_Message, AMaskedRequestShowsAsterisksAndGivesTheTypedTextBack) {
  Message_Owner owner;
  TDC_Dlg_Message& box = owner.Open();
  // "ab" is the text the edit box starts with, 1 and 0 are the OK and Close results, and true asks
  // for masking.
  box.Setup_Message("Password", "", "Password", "ab", 4, 1, 0, 5, true, nullptr, nullptr);
  owner.Show();
  ASSERT_NE(box.f_edit_box, nullptr);
  // The box takes the focus by itself, which is why keys sent to the owner below reach it without
  // a click.
  EXPECT_TRUE(box.f_edit_box->f_focused);
  // Control positions are absolute, not relative to the parent: 100 + 197 = 297.
  EXPECT_EQ(box.f_edit_box->f_left, 100 + 197);
  EXPECT_EQ(box.f_edit_box->f_top, 100 + 203);
  EXPECT_TRUE(box.f_buttons[1]->f_visible);
  EXPECT_TRUE(box.f_buttons[2]->f_visible);
  for (char c : std::string("c1")) EXPECT_TRUE(owner.KeyPress(c));
  // One asterisk per character, counting the two already there: "ab" plus "c1" makes four. Only
  // the display is masked; the text itself stays readable.
  EXPECT_EQ(box.f_edit_box->f_masked_text, "****");
  EXPECT_EQ(box.Get_Edit_Text(), "abc1");
  std::uint16_t enter = 13;
  owner.KeyDown(enter, 0);
  // Enter has freed the box, so from here on only the owner's copies may be read, not the box
  // reference.
  EXPECT_EQ(owner.text, "abc1");
  EXPECT_EQ(owner.result, 1);
}

TEST(DC_Dlg_Message, LinesGiveKind4OneButtonAndNoEditBox) {
  struct Case {
    std::uint8_t kind;
    bool two_buttons;
  } cases[] = {{1, false}, {2, true}, {3, true}, {4, false}, {5, true}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    Message_Owner owner;
    TDC_Dlg_Message& box = owner.Open();
    // Kind 4 makes an edit box through Setup_Message but none through this call, where it behaves
    // like a one-button message. Kind 0, outside the known kinds, does the same.
    box.Setup_Message_Lines("Title", {"one", "two"}, c.kind, 1, 0, 0, nullptr, nullptr);
    owner.Show();
    EXPECT_EQ(box.f_edit_box, nullptr);
    // Without an edit box the text is empty, so an owner may read it for any kind.
    EXPECT_EQ(box.Get_Edit_Text(), "");
    EXPECT_TRUE(box.f_buttons[1]->f_visible);
    EXPECT_EQ(box.f_buttons[2]->f_visible, c.two_buttons);
    EXPECT_EQ(box.f_lines.size(), 2u);
  }
}

TEST(DC_Dlg_Message, ButtonNamesMatchExactlyAndOtherKeysPassOn) {
  Message_Owner owner;
  owner.Open().Setup_Message("", "", "", "", 2, 1, 0, 0, false, nullptr, nullptr);
  owner.Show();
  // The name is in lower case and matches no button, so nothing closes and the pressed button
  // keeps its starting value, Close.
  owner.box->Button_Clicked("tdc_dlg_message.ok_button");
  // 65 is neither Enter (13) nor Escape (27), so KeyDown answers false and leaves the key to
  // others.
  std::uint16_t key = 65;
  EXPECT_FALSE(owner.KeyDown(key, 0));
  EXPECT_EQ(owner.closed, 0);
  EXPECT_EQ(owner.box->f_pressed_button, TDC_Dlg_Message::Pressed_Close);
}

TEST(DC_Dlg_Captions, EveryDialogsButtonsCarryTheShippedWords) {
  // The strings are loaded before any dialog is built, because the captions are read straight
  // after construction or set-up.
  ASSERT_TRUE(Load_Main_Strings_File(std::string(OVX_RUN_DIR) + "/data/MainStrings.txt"));
  std::vector<std::string> captions;
  for (std::uint8_t kind : {1, 2, 3, 5}) {
    TDC_Dlg_Message box(nullptr, nullptr);
    box.Setup_Message("", "", "", "", kind, 1, 0, 0, false, nullptr, nullptr);
    captions.push_back(box.f_buttons[1]->f_caption);
    // Kind 1 hides its second button, so that caption is not collected.
    if (kind != 1) captions.push_back(box.f_buttons[2]->f_caption);
  }
  TDC_Dlg_List list(nullptr, nullptr);
  captions.push_back(list.f_button->f_caption);
  TDC_Dlg_Selection_List pick(nullptr, nullptr);
  TDC_Dlg_Selection_List_Description described(nullptr, nullptr);
  TDC_Dlg_Multiline_Edit note(nullptr, nullptr);
  TDC_Dlg_List_Edit name(nullptr, nullptr);
  for (TDC_Text_Button* button :
       {pick.f_buttons[1].get(), pick.f_buttons[2].get(), described.f_buttons[1].get(),
        described.f_buttons[2].get(), note.f_buttons[1].get(), note.f_buttons[2].get(),
        name.f_buttons[1].get(), name.f_buttons[2].get()})
    captions.push_back(button->f_caption);
  TDC_Dlg_Report_Frame frame(nullptr, nullptr, nullptr);
  captions.push_back(frame.f_button->f_caption);
  EXPECT_EQ(captions.front(), "Close");
  for (const std::string& caption : captions) {
    EXPECT_FALSE(caption.empty());
    EXPECT_EQ(caption.find('['), std::string::npos) << caption << " is a placeholder";
  }
  // Main_Strings is global; clearing it keeps the loaded words from reaching later tests.
  Main_Strings.reset();
}

}  // namespace
