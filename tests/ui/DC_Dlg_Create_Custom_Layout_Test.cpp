// The custom layout dialog without a display: the working list of an edited
// layout, the moves at the ends and without a selection, the record it
// stores into and its result, the twelve-column limit, the name box, the
// stored layout through the options stream, and the construction queues
// window's column selection answers that open it and clear a layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Lists_ByteList.h"
#include "core/Lists_LongIntList.h"
#include "core/Stream_Test_Support.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/windows/management/DC_Dlg_Construction_Queues.h"
#include "ui/windows/setup/DC_Dlg_Create_Custom_Layout.h"

namespace {

using TLayout_Dialog = TDC_Dlg_Create_Custom_Layout;

// The fixture offers fourteen columns, two more than a layout can hold, so that the limit can be
// reached. Each dialog gets them through Request, works on its own list of entries, and stores
// into the options of empire 1, where the tests look for the outcome.
class Custom_Layout_Dialog : public TShipped_Game_Test {
 protected:
  // Offered: columns 1..14 named "C1".."C14".
  std::vector<std::string> names;
  // Runs parallel to names and codes: position n in all three describes the same column, and here
  // its id and code are both n.
  TLongintList ids;
  TbyteList codes;

  void SetUp() override {
    // The game has to exist first, since Options() reaches into its empire list.
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Current_Empire_Number = 1;
    for (int c = 1; c <= 14; ++c) {
      names.push_back("C" + std::to_string(c));
      ids.Add(c);
      codes.Add(std::uint8_t(c));
    }
  }
  static TEmpire_Options& Options() { return Empire_List->Get_Empire(1)->Get_Options(); }
  // The layout number counts from 1, so 3 means Custom_Layouts[2], and it matters only when
  // editing is set. The request holds pointers to the fixture's lists, not copies of them.
  TCustom_Layout_Request Request(std::int32_t layout, bool editing) {
    TCustom_Layout_Request request;
    // This is the list kind that a stored layout takes over as its List_Kind.
    request.Value = 2;
    request.Names = &names;
    request.Value_1 = layout;
    request.Value_2 = editing ? 1 : 0;
    request.Value_3 = 753;
    request.Ids = &ids;
    request.Bytes = &codes;
    return request;
  }
  // The entries as "C7+" (shown) or "C1-".
  static std::vector<std::string> Listed(const TLayout_Dialog& dialog) {
    std::vector<std::string> listed;
    for (const TColumn_Rec& e : dialog.Entries()) listed.push_back(e.Name + (e.Shown ? "+" : "-"));
    return listed;
  }
  // Columns not given are zero, so {7, 3, 9} means three columns followed by nine empty slots.
  static TCustom_Layout Layout_Of(std::uint8_t kind, const std::string& name,
                                  std::array<std::uint8_t, 12> columns) {
    TCustom_Layout layout;
    layout.List_Kind = kind;
    layout.Name = name;
    layout.Columns = columns;
    return layout;
  }
  static std::pair<std::int32_t, std::int32_t> Result(const TLayout_Dialog& dialog) {
    // Starting from -1 keeps a result that was never filled in apart from the 0, 0 of a cancelled
    // dialog. A stored layout answers 1 and 100 plus its record number, so record 2 gives 102.
    std::int32_t first = -1, second = -1;
    dialog.Get_Result(first, second);
    return {first, second};
  }
};

TEST_F(Custom_Layout_Dialog, AnEditedLayoutsColumnsComeFirstTickedThenTheOthers) {
  Options().Custom_Layouts = {Layout_Of(2, "Mine", {7, 3, 9})};
  TLayout_Dialog dialog(nullptr, nullptr);
  dialog.Setup(Request(1, true));
  const std::vector<std::string> want = {"C7+", "C3+", "C9+",  "C1-",  "C2-",  "C4-",  "C5-",
                                         "C6-", "C8-", "C10-", "C11-", "C12-", "C13-", "C14-"};
  EXPECT_EQ(Listed(dialog), want);
  EXPECT_EQ(dialog.Element_List().Get_Item_Count(), 14);
  // The option comes first and the row second, both counted from 1. Row 2 is C3, which belongs to
  // the layout, and row 4 is C1, the first column outside it.
  EXPECT_TRUE(dialog.Element_List().Option_Is_Checked(1, 2));
  EXPECT_FALSE(dialog.Element_List().Option_Is_Checked(1, 4));
  EXPECT_EQ(names.size(), 14u) << "the offered lists stay as they were";
  // A new layout lists the offered columns unticked, in their order.
  TLayout_Dialog fresh(nullptr, nullptr);
  // Layout 1 exists, but without the editing flag its columns are neither ticked nor moved to the
  // front.
  fresh.Setup(Request(1, false));
  EXPECT_EQ(Listed(fresh).front(), "C1-");
  EXPECT_EQ(Listed(fresh).size(), 14u);
}

TEST_F(Custom_Layout_Dialog, MovesAtTheEndsOrWithoutASelectionDoNothing) {
  TLayout_Dialog dialog(nullptr, nullptr);
  dialog.Setup(Request(0, false));
  const std::vector<std::string> start = Listed(dialog);
  struct Case {
    std::int32_t selected;
    int button;
    const char* first_three;  // the names of entries 1..3 after the move
    std::int32_t selected_after;
  };
  // Buttons 1 to 4 move the selected entry up one, to the top, down one and to the bottom. The
  // selection follows the entry: row 3 with button 2 gives C3, C1, C2 and selects row 1. The first
  // two rows of cases cover no selection and entries already at the end they are sent to.
  const Case cases[] = {
      {0, 1, "C1C2C3", 0}, {0, 2, "C1C2C3", 0}, {0, 3, "C1C2C3", 0},   {0, 4, "C1C2C3", 0},
      {1, 1, "C1C2C3", 1}, {1, 2, "C1C2C3", 1}, {14, 3, "C1C2C3", 14}, {14, 4, "C1C2C3", 14},
      {2, 1, "C2C1C3", 1}, {3, 2, "C3C1C2", 1}, {1, 3, "C2C1C3", 2},   {1, 4, "C2C3C4", 14},
  };
  for (const Case& c : cases) {
    // A new dialog for each case keeps one move from changing the starting order of the next.
    TLayout_Dialog moved(nullptr, nullptr);
    moved.Setup(Request(0, false));
    moved.Element_List().Set_Selected_Index(c.selected);
    moved.Button_Clicked(TLayout_Dialog::Move_Button_Name(c.button));
    const std::vector<TColumn_Rec>& e = moved.Entries();
    EXPECT_EQ(e[0].Name + e[1].Name + e[2].Name, c.first_three) << c.selected << " " << c.button;
    EXPECT_EQ(moved.Element_List().Get_Selected_Index(), c.selected_after)
        << c.selected << " " << c.button;
    // The first three names show only that C1 has left the top, so its arrival at the bottom is
    // checked separately.
    if (c.selected == 1 && c.button == 4) {
      EXPECT_EQ(e.back().Name, "C1");
    }
  }
  // The dialog set up before the loop keeps its order, as moves in one dialog do not reach another
  // built from the same lists.
  EXPECT_EQ(Listed(dialog), start);
}

TEST_F(Custom_Layout_Dialog, CreateStoresIntoTheFirstFreeRecordOrANewOne) {
  // A ticked box changes its entry; Move Button 5 ticks all and only the
  // first twelve are kept.
  Options().Custom_Layouts = {Layout_Of(4, "Ships", {1}), Layout_Of(0, "", {}),
                              Layout_Of(1, "Systems", {2})};
  TLayout_Dialog reused(nullptr, nullptr);
  reused.Setup(Request(0, false));
  reused.Button_Clicked(TLayout_Dialog::Move_Button_Name(5));
  // Record 2 has kind 0 and is therefore free, so it is filled in place: the count stays at 3 and
  // the result is 102.
  reused.Store_Layout("All");
  EXPECT_EQ(Result(reused), std::make_pair(1, 102));
  ASSERT_EQ(Options().Custom_Layouts.size(), 3u);
  const TCustom_Layout& all = Options().Custom_Layouts[1];
  EXPECT_EQ(all.List_Kind, 2);
  EXPECT_EQ(all.Name, "All");
  // All fourteen entries were ticked, and columns 13 and 14 fall off the end.
  EXPECT_EQ(all.Columns, (std::array<std::uint8_t, 12>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_TRUE(reused.f_kill_object);

  TLayout_Dialog grown(nullptr, nullptr);
  grown.Setup(Request(0, false));
  // Moving row 9 to the top gives C9, C1, C2 and so on. Ticking rows 1 and 3 then picks C9 and C2,
  // which are stored as {9, 2}, in list order and not sorted by code. With no free record left, a
  // fourth is added and the result is 104.
  grown.Element_List().Set_Selected_Index(9);
  grown.Button_Clicked(TLayout_Dialog::Move_Button_Name(2));
  grown.Element_List().Set_Option_Checked(1, 1, true);
  grown.Element_List().Set_Option_Checked(1, 3, true);
  // The change handler is called by hand with option, row and new state, and it is this call that
  // updates the dialog's entry.
  grown.Element_List().f_on_option_changed("", 1, 1, 1);
  grown.Element_List().f_on_option_changed("", 1, 3, 1);
  grown.Store_Layout("Two");
  EXPECT_EQ(Result(grown), std::make_pair(1, 104));
  ASSERT_EQ(Options().Custom_Layouts.size(), 4u);
  EXPECT_EQ(Options().Custom_Layouts[3].Columns, (std::array<std::uint8_t, 12>{9, 2}));

  // Editing keeps the record's name and number.
  TLayout_Dialog edited(nullptr, nullptr);
  edited.Setup(Request(3, true));
  // Button 6 clears all ticks, including the one on column 2 that the layout brought along. The
  // list runs C2, C1, C3, C4, C5, so ticking row 5 leaves column 5 alone.
  edited.Button_Clicked(TLayout_Dialog::Move_Button_Name(6));
  edited.Element_List().f_on_option_changed("", 1, 5, 1);
  edited.Button_Clicked(TLayout_Dialog::Create_Name);
  EXPECT_EQ(edited.Name_Box(), nullptr) << "an edited layout keeps its name";
  EXPECT_EQ(Result(edited), std::make_pair(1, 103));
  EXPECT_EQ(Options().Custom_Layouts[2].Name, "Systems");
  // The record was of kind 1 and takes kind 2 from the request, although its name stays.
  EXPECT_EQ(Options().Custom_Layouts[2].List_Kind, 2);
  EXPECT_EQ(Options().Custom_Layouts[2].Columns, (std::array<std::uint8_t, 12>{5}));
}

TEST_F(Custom_Layout_Dialog, CancelEscAndACancelledNameStoreNothing) {
  Options().Custom_Layouts.clear();
  TLayout_Dialog cancelled(nullptr, nullptr);
  cancelled.Setup(Request(0, false));
  cancelled.Button_Clicked(TLayout_Dialog::Cancel_Name);
  EXPECT_EQ(Result(cancelled), std::make_pair(0, 0));
  EXPECT_TRUE(cancelled.f_kill_object);
  TLayout_Dialog escaped(nullptr, nullptr);
  std::uint16_t esc = 27;
  // Setup has not been called here, so Esc has to work on a dialog without entries.
  EXPECT_TRUE(escaped.Handle_Key_Down(esc, 0));
  EXPECT_EQ(Result(escaped), std::make_pair(0, 0));
  EXPECT_TRUE(escaped.f_kill_object);

  TLayout_Dialog named(nullptr, nullptr);
  named.Setup(Request(0, false));
  named.Button_Clicked(TLayout_Dialog::Move_Button_Name(5));
  // The same dialog goes through both passes: closing the name box must leave it open with nothing
  // stored, so that Create can ask again and succeed.
  for (bool accept : {false, true}) {
    named.Button_Clicked(TLayout_Dialog::Create_Name);
    TDC_Dlg_Message* box = named.Name_Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Get_Kind(), 4);
    box->f_edit_box->Set_Text("Wide Layout");
    box->Button_Clicked(accept ? TDC_Dlg_Message::OK_Button_Name
                               : TDC_Dlg_Message::Close_Button_Name);
    // The closed box has to be swept away before Name_Box answers null, and the second pass needs
    // that state to open a new one.
    named.m_Kill_Any_Dead_Controls();
    EXPECT_EQ(named.Name_Box(), nullptr);
    EXPECT_EQ(named.f_kill_object, accept);
    EXPECT_EQ(Options().Custom_Layouts.size(), accept ? 1u : 0u);
  }
  EXPECT_EQ(Options().Custom_Layouts[0].Name, "Wide Layout");
  EXPECT_EQ(Result(named), std::make_pair(1, 101));
}

TEST_F(Custom_Layout_Dialog, AStoredLayoutSurvivesTheOptionsStream) {
  Options().Custom_Layouts = {Layout_Of(0, "", {})};
  TLayout_Dialog dialog(nullptr, nullptr);
  dialog.Setup(Request(0, false));
  // The rows are ticked as 4, 11, 2, but the layout is collected from top to bottom, so the
  // columns expected after loading are 2, 4, 11.
  for (std::int32_t entry : {4, 11, 2}) dialog.Element_List().f_on_option_changed("", 1, entry, 1);
  // The last character is a single byte above the ASCII range, which shows that the name passes
  // through the stream unaltered.
  dialog.Store_Layout("Kept \xE9");
  const Stream_Test::TBytes bytes =
      Stream_Test::Written([](TWriter& w) { EXPECT_TRUE(Options().Save(w)); });
  TEmpire_Options loaded;
  TMemoryStream stream;
  Stream_Test::Fill(stream, bytes);
  TReader reader(stream, 64);
  ASSERT_TRUE(loaded.Load(reader));
  ASSERT_EQ(loaded.Custom_Layouts.size(), 1u);
  EXPECT_EQ(loaded.Custom_Layouts[0].List_Kind, 2);
  EXPECT_EQ(loaded.Custom_Layouts[0].Name, "Kept \xE9");
  EXPECT_EQ(loaded.Custom_Layouts[0].Columns, (std::array<std::uint8_t, 12>{2, 4, 11}));
}

// The construction queues window's column selection: 1000 opens the dialog
// with the window's columns; the stored layout becomes the view; 1001 edits
// it; 1002 empties it.
TEST_F(Custom_Layout_Dialog, TheQueuesWindowsLayoutRequestsOpenAndClearIt) {
  using TQueues = TDC_Dlg_Construction_Queues;
  // Record 1 belongs to another list kind, so the layout stored below becomes record 2, and the
  // window's own count of custom layouts is 1 and not 2.
  Options().Custom_Layouts = {Layout_Of(4, "Ships", {6})};
  Options().Queues_Column_Set = 3;
  TQueues window(nullptr, nullptr);
  // The click comes while the option still holds the current view. The choice then overwrites the
  // option before the window is told, so the earlier view can no longer be read from it if the
  // dialog is cancelled.
  window.Panel_Button_Clicked(TQueues::Columns_Button);
  Options().Queues_Column_Set = 1000;
  window.List_Option_Chosen(TQueues::Column_Dialog_Kind);
  ASSERT_NE(window.f_custom_layout_dlg, nullptr);
  TLayout_Dialog& dialog = *window.f_custom_layout_dlg;
  ASSERT_EQ(dialog.Entries().size(), 25u) << "columns 5 to 29";
  EXPECT_EQ(dialog.Entries()[1].Code, 6);
  // Row n holds column n + 4, so rows 2, 7, 1 and 18 tick columns 6, 11, 5 and 22.
  for (std::int32_t entry : {2, 7, 1, 18})
    dialog.Element_List().f_on_option_changed("", 1, entry, 1);
  dialog.Store_Layout("Four");
  // The window lets go of the finished dialog in this sweep, so the reference taken above must not
  // be used afterwards.
  window.m_Kill_Any_Dead_Controls();
  EXPECT_EQ(window.f_custom_layout_dlg, nullptr);
  EXPECT_EQ(Options().Queues_Column_Set, 102);
  std::vector<std::int32_t> shown;
  for (std::int32_t h = 1; h <= window.List().f_header->Get_Column_Count(); ++h)
    shown.push_back(window.List().f_header->Get_Column_Id(h));
  // Column 4 leads although the dialog did not offer it; the four ticked columns follow in list
  // order.
  EXPECT_EQ(shown, (std::vector<std::int32_t>{4, 5, 6, 11, 22}));
  EXPECT_EQ(window.Custom_Item_Count(), 1);

  window.Panel_Button_Clicked(TQueues::Columns_Button);
  Options().Queues_Column_Set = 1001;
  window.List_Option_Chosen(TQueues::Column_Dialog_Kind);
  ASSERT_NE(window.f_custom_layout_dlg, nullptr);
  const std::vector<TColumn_Rec>& edited = window.f_custom_layout_dlg->Entries();
  ASSERT_EQ(edited.size(), 25u);
  // The four stored columns come first and ticked, and the fifth entry is 7, the lowest column
  // outside the layout, unticked.
  for (std::size_t k = 0; k < 5; ++k)
    EXPECT_EQ(std::make_pair(int(edited[k].Code), edited[k].Shown),
              std::make_pair(std::array<int, 5>{5, 6, 11, 22, 7}[k], k < 4))
        << "editing lists the layout's columns first " << k;
  window.f_custom_layout_dlg->Button_Clicked(TLayout_Dialog::Cancel_Name);
  window.m_Kill_Any_Dead_Controls();
  // The option was set to 1001 to make the request, so finding 102 shows that the earlier view was
  // put back.
  EXPECT_EQ(Options().Queues_Column_Set, 102) << "a cancelled dialog goes back to the view";

  window.Panel_Button_Clicked(TQueues::Columns_Button);
  Options().Queues_Column_Set = 1002;
  window.List_Option_Chosen(TQueues::Column_Dialog_Kind);
  EXPECT_EQ(Options().Queues_Column_Set, 1);
  // View 102 is record 2, at index 1. Kind 0 marks it as free again, and the view falls back to 1
  // because its layout is gone.
  EXPECT_EQ(Options().Custom_Layouts[1].List_Kind, 0);
  EXPECT_EQ(window.Custom_Item_Count(), 0);
}

}  // namespace
