// The list and selection dialogs and the text edit dialogs through the
// control tree: what closes them and what the owner reads back, Enter
// doing nothing, accepting with nothing selected keeping them open, the
// description dialog's entries (also with fewer descriptions than texts),
// and the list-edit dialog's list filling its edit box.
#include <gtest/gtest.h>

#include "ui/toolkit/DC_Dlg_List.h"
#include "ui/toolkit/DC_Dlg_Text_Edit.h"
#include "ui/toolkit/DC_Selection_List.h"

namespace {

// An owner window that counts the dialogs closed and frees the one it holds.
struct Dialog_Owner : TDisplay_Class {
  // A visible window of 1024 by 768 without a display, so keys can pass through it to the dialog
  // it holds.
  Dialog_Owner() : TDisplay_Class(nullptr, nullptr, Kind_Window) {
    Set_Name_And_Bounds("Owner", 0, 0, 1023, 767, false);
    Set_Visible(true);
  }
  // The owner frees the dialog through this pointer; the control tree is handed the plain pointer
  // only.
  std::unique_ptr<TDisplay_Class> dialog;
  // Run while a closing dialog still exists, which is the last moment its result can be read.
  std::function<void()> read_back;
  std::vector<std::string> closed;

  // Creates the dialog at 100, 100 and keeps it, without adding it to the tree yet, so a test can
  // fill it before Show. The returned reference is valid until Kill_Child_Control frees the dialog
  // or another Open replaces it.
  template <class Dialog>
  Dialog& Open(const std::string& name) {
    auto made = std::make_unique<Dialog>(nullptr, nullptr);
    Dialog& result = *made;
    made->Set_Name_At_Position(name, 100, 100, true);
    dialog = std::move(made);
    return result;
  }
  // Layer and visibility are set before the dialog joins the tree. Open must have run first, as
  // the pointer is used unchecked.
  void Show() {
    dialog->Set_Layer(1);
    dialog->Set_Visible(true);
    Add_Child_Control(dialog.get());
  }
  // The order matters: note the name, let the test read its results, then free the dialog. Freeing
  // first would leave read_back with a dangling reference.
  void Kill_Child_Control(const std::string& name) override {
    closed.push_back(name);
    if (read_back) read_back();
    dialog.reset();
  }
  // Sends the key to the owner, not to the dialog, so the way through the tree is tested too. The
  // result tells whether anything used the key.
  bool Key(std::uint16_t key) { return KeyDown(key, 0); }
};

TEST(DC_Dlg_List, TheListDialogClosesOnItsButtonAndEscapeButNotOnEnter) {
  Dialog_Owner owner;
  auto& list = owner.Open<TDC_Dlg_List>("Dlg List");
  list.Setup_List("Events", {"one", "two", "three"});
  owner.Show();
  EXPECT_EQ(list.f_list->Get_Item_Count(), 3);
  // The list lies 24 pixels inside the dialog, which Open placed at 100, so children must have
  // moved along with it.
  EXPECT_EQ(list.f_list->f_left, 100 + 24);
  EXPECT_FALSE(owner.Key(13));
  EXPECT_TRUE(owner.closed.empty());
  list.Button_Clicked("tdc_dlg_list.button 1");
  // This pass finds the closed dialog and calls Kill_Child_Control. From here on the reference to
  // it must not be used.
  owner.m_Kill_Any_Dead_Controls();
  EXPECT_EQ(owner.closed, std::vector<std::string>{"Dlg List"});
}

TEST(DC_Dlg_List, SelectionDialogsCloseOnlyWithASelectionToAccept) {
  struct Case {
    const char* what;
    bool description;
    std::vector<std::string> texts;
    int select;          // 0: nothing selected
    const char* action;  // "accept", "cancel", "escape", "enter", "double"
    // closes tells whether the dialog goes away at all; accepted and text are compared only when
    // it does.
    bool closes, accepted;
    const char* text;
  } cases[] = {
      {"accept with nothing selected stays open", false, {"a", "b"}, 0, "accept", false, false, ""},
      {"an empty list never accepts", false, {}, 0, "accept", false, false, ""},
      {"an empty list cancels", false, {}, 0, "cancel", true, false, ""},
      {"accept the second", false, {"a", "b"}, 2, "accept", true, true, "b"},
      {"Escape after selecting gives nothing", false, {"a", "b"}, 2, "escape", true, false, ""},
      {"Enter does nothing", false, {"a", "b"}, 1, "enter", false, false, ""},
      {"a double-click accepts", false, {"a", "b"}, 1, "double", true, true, "a"},
      {"a double-click with nothing selected does nothing",
       false,
       {"a"},
       0,
       "double",
       false,
       false,
       ""},
      {"description: accept", true, {"a", "b"}, 1, "accept", true, true, "a"},
      {"the second of two of one name", false, {"a", "a"}, 2, "accept", true, true, "a"},
      {"description: the second of one name", true, {"a", "a"}, 2, "accept", true, true, "a"},
      {"description: Enter does nothing", true, {"a"}, 1, "enter", false, false, ""},
      {"description: cancel", true, {"a"}, 1, "cancel", true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dialog_Owner owner;
    TDC_Dlg_Selection_Base* dialog = nullptr;
    if (c.description) {
      auto& d = owner.Open<TDC_Dlg_Selection_List_Description>("Dlg Selection List 2");
      // Each text is followed by its description, so entry n stands at item 2n - 1 and the second
      // entry at item 3. Cases with a single text pass one description too many, which must do no
      // harm.
      d.Setup_Selection("Pick", c.texts, {"first", "second"}, 77);
      dialog = &d;
    } else {
      auto& d = owner.Open<TDC_Dlg_Selection_List>("Dlg Selection List");
      d.Setup_Selection("Pick", c.texts, 77);
      // Both kinds share a base class, so the rest of the loop treats them alike.
      dialog = &d;
    }
    owner.Show();
    // The starting values are ones no case expects together, so a read_back that never ran would
    // show up in the checks.
    bool accepted = true;
    std::string text = "unread";
    std::int32_t value = 0, entry = -1;
    // Captures by reference, so the results outlive the dialog, which the owner frees right after
    // this call.
    owner.read_back = [&] {
      dialog->Get_Selection(accepted, text);
      entry = dialog->Get_Selected_Entry();
      value = dialog->f_value;
    };
    // The description list holds each description as an item of its own.
    if (c.select) dialog->f_list->Set_Selected_Index(c.description ? 2 * c.select - 1 : c.select);
    const std::string action = c.action;
    // Button names begin with the name of the dialog's class, so the prefix changes with the kind
    // of dialog.
    const std::string prefix =
        c.description ? "TDC_Dlg_Selection_List_Description" : "TDC_Dlg_Selection_List";
    if (action == "accept") dialog->Button_Clicked(prefix + ".Button 2");
    if (action == "cancel") dialog->Button_Clicked(prefix + ".Button 1");
    if (action == "double") dialog->List_Double_Clicked();
    if (action == "escape") {
      EXPECT_TRUE(owner.Key(27));
    }
    if (action == "enter") {
      EXPECT_FALSE(owner.Key(13));
    }
    owner.m_Kill_Any_Dead_Controls();
    EXPECT_EQ(owner.closed.size(), c.closes ? 1u : 0u);
    // A dialog that stays open never ran read_back, so there are no results to compare.
    if (!c.closes) continue;
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(text, c.text);
    // With two entries both called "a", the text can't tell which was taken; the entry number must
    // be 2. After a cancel it is 0, which no entry has.
    EXPECT_EQ(entry, c.accepted ? c.select : 0) << "the entry's own place, whatever its name";
    // The number given at set-up comes back unchanged, whether the dialog was accepted or
    // cancelled.
    EXPECT_EQ(value, 77);
  }
}

TEST(DC_Dlg_List, DescriptionEntriesAreNumberedInOrderAndMissingDescriptionsAreEmpty) {
  Dialog_Owner owner;
  auto& dialog = owner.Open<TDC_Dlg_Selection_List_Description>("Dlg Selection List 2");
  dialog.Setup_Selection("Pick", {"Alpha", "Beta", "Gamma", "Delta"}, {"first"}, 0);
  const TDC_Selection_List& list = dialog.Selection_List();
  // Alpha, its description, then the three texts without one.
  ASSERT_EQ(list.Get_Item_Count(), 5);
  EXPECT_EQ(list.Get_Item_Text(2), "first");
  const char* texts[] = {"Alpha", "Beta", "Gamma", "Delta"};
  const int items[] = {1, 3, 4, 5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list.Get_Item_Text(items[i]), texts[i]);
    // f_values leads from an item's place back to its entry number: Beta is item 3 but entry 2,
    // because the description of Alpha takes up item 2.
    EXPECT_EQ(list.f_values[std::size_t(items[i])], i + 1);
  }
  EXPECT_FALSE(dialog.f_has_drag_area) << "the description dialog cannot be moved";
}

TEST(DC_Dlg_Text_Edit, TheListEditDialogGivesItsButtonsValueAndTheCurrentText) {
  struct Case {
    const char* what;
    const char* action;  // "escape", "ok", "enter"
    int click_item;      // 0: none
    // The number of the button that closed the dialog, as handed over at set-up: 9 for OK and 4
    // for cancel. 0 means that no button was used yet.
    std::uint8_t result;
    const char* text;
    bool closes;
  } cases[] = {{"Escape gives the cancel value and the text", "escape", 0, 4, "preset", true},
               {"a clicked item replaces the text", "ok", 2, 9, "Beta", true},
               {"typing after the click edits it", "ok", 1, 9, "Alphax", true},
               {"Enter does nothing", "enter", 0, 0, "preset", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dialog_Owner owner;
    auto& dialog = owner.Open<TDC_Dlg_List_Edit>("Dlg List Edit");
    dialog.Setup_List_Edit("Name", "Name", "preset", "Names", 9, 4, 31, {"Alpha", "Beta"});
    owner.Show();
    std::int32_t value = 0;
    // 255 is none of the possible results, so the 0 checked below must have been written by
    // Get_Result.
    std::uint8_t result = 255;
    std::string text;
    dialog.Get_Result(value, result, text);
    EXPECT_EQ(result, 0) << "before any button";
    owner.read_back = [&] { dialog.Get_Result(value, result, text); };
    if (c.click_item) {
      // Selecting moves the mark only; List_Item_Clicked then copies the item's text into the edit
      // box, replacing "preset".
      dialog.f_list->Set_Selected_Index(c.click_item);
      dialog.List_Item_Clicked();
    }
    // The letter goes in through the owner and lands behind "Alpha", so after a click on the list
    // the edit box must still take the keys, with its caret at the end.
    if (std::string(c.text) == "Alphax") {
      char x = 'x';
      EXPECT_TRUE(owner.KeyPress(x));
    }
    const std::string action = c.action;
    if (action == "escape") {
      EXPECT_TRUE(owner.Key(27));
    }
    if (action == "enter") {
      EXPECT_FALSE(owner.Key(13));
    }
    if (action == "ok") dialog.Button_Clicked("Control Button OK");
    // A dialog still open is read directly; one that closed was read by read_back before it was
    // freed.
    if (!c.closes) {
      dialog.Get_Result(value, result, text);
      EXPECT_TRUE(owner.closed.empty());
    } else {
      owner.m_Kill_Any_Dead_Controls();
      ASSERT_EQ(owner.closed.size(), 1u);
    }
    // The number passed at set-up is returned whatever happened, and the text is given even after
    // Escape.
    EXPECT_EQ(value, 31);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(text, c.text);
  }
}

TEST(DC_Dlg_Text_Edit, TheMultilineDialogGivesTheTextWhicheverButtonClosedIt) {
  for (int button : {1, 2}) {
    SCOPED_TRACE(button);
    Dialog_Owner owner;
    auto& dialog = owner.Open<TDC_Dlg_Multiline_Edit>("Dlg Multiline Edit");
    dialog.Set_Title("Note");
    owner.Show();
    // The box must have the focus as soon as the dialog is shown, or the letters sent to the owner
    // would not reach it.
    EXPECT_TRUE(dialog.f_edit_box->f_focused);
    for (char c : std::string("two words")) EXPECT_TRUE(owner.KeyPress(c));
    // Enter belongs to the edit box here and adds a carriage return and a line feed, which the
    // text below ends with.
    owner.Key(13);
    EXPECT_TRUE(owner.closed.empty()) << "Enter is the box's line break";
    std::string text;
    std::int32_t pressed = 0;
    owner.read_back = [&] {
      text = dialog.Get_Text();
      pressed = dialog.f_pressed_button;
    };
    // One name is written in lower case and the other in mixed case; both must be recognised, so
    // button names are compared without regard to case.
    dialog.Button_Clicked(button == 1 ? "tdc_dlg_multiline_edit.button 1"
                                      : "TDC_Dlg_Multiline_Edit.Button 2");
    owner.m_Kill_Any_Dead_Controls();
    EXPECT_EQ(text, "two words\r\n");
    // The text is the same for both buttons, so the owner can tell them apart by this number only.
    EXPECT_EQ(pressed, button);
  }
}

}  // namespace
