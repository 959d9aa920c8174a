// The custom layout dialog: its controls, the working list built from the
// offered columns, the moves, the name box and the layout it stores.
#include "ui/windows/setup/DC_Dlg_Create_Custom_Layout.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Lists_ByteList.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_Option_List.h"

namespace {

const std::string& Custom_Layout_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Create_Custom_Layout, n);
}

// The move buttons: caption, left, top, help entry.
struct TLayout_Move_Button {
  int Caption;
  std::int32_t Left, Top;
  int Help;
};
// Entry 0 is an empty filler, so the index equals the move button's number. Button 5, Show_All,
// has caption text 8 and stands at 302, 427. The buttons form three columns of two.
constexpr TLayout_Move_Button Layout_Move_Buttons[7] = {{},
                                                        {3, 32, 427, 3},
                                                        {4, 32, 461, 4},
                                                        {5, 167, 427, 5},
                                                        {6, 167, 461, 6},
                                                        {8, 302, 427, 7},
                                                        {9, 302, 461, 8}};

constexpr std::int32_t Layout_Cancel_Left = 350, Layout_Create_Left = 248, Layout_Bottom_Top = 526;
// The list ends at 40 + 381 = 421, just above the first row of move buttons at 427.
constexpr std::int32_t Layout_List_Left = 30, Layout_List_Top = 40, Layout_List_Width = 403,
                       Layout_List_Height = 381;
constexpr std::uint32_t Layout_Move_Style = 10;

}  // namespace

TDC_Dlg_Create_Custom_Layout::TDC_Dlg_Create_Custom_Layout(TXDirectX* direct_x,
                                                           THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, std::string(Prefix) + "_f_dds_Background",
                   true) {
  // The flag records whether the bitmap was obtained, so the destructor gives back only what was
  // taken here.
  if (Display_Object) f_buttons_held = Display_Object->Load_Buttons_Long_Blue_Bitmap();
  Load_Background(Path_Settings ? Path_Settings->Get_Change_Order_Dialog_Bitmap() : "");
  // The centre of the drag area set below: 23 + 94 = 117 in whole numbers.
  f_title_centre_x = 23 + 189 / 2;
  Set_Dialog_Title(Custom_Layout_Text(7));
  Set_Drag_Area(23, 0, 189, 26);
  Add_Help_Area_Region(1, Help_Section, 1, std::string(), 0, 23, 0, 189, 26);
  m_create_buttons();
  f_list = std::make_unique<TDC_Option_List>(direct_x, main_form);
  f_list->f_transparent = true;
  // The moves act on the selected row, so the list shows it.
  f_list->f_show_selection = true;
  f_list->Set_Help_Info(1, Help_Section, 2, std::string(), 0);
  // The entry number is the one m_fill_list gave the option, its position in f_entries. The tick
  // is copied there because f_entries is what gets stored and what the list is rebuilt from; a
  // state other than 1 counts as unticked.
  f_list->f_on_option_changed = [this](const std::string&, std::int32_t, std::int32_t entry,
                                       std::int32_t state) {
    if (entry >= 1 && entry <= std::int32_t(f_entries.size()))
      f_entries[std::size_t(entry - 1)].Shown = state == 1;
  };
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
  // There are no entries yet; the columns arrive with Setup, which fills the list again.
  m_fill_list();
  Position_Children();
}

TDC_Dlg_Create_Custom_Layout::~TDC_Dlg_Create_Custom_Layout() {
  f_name_box.reset();
  if (f_buttons_held && Display_Object) Display_Object->Free_Buttons_Long_Blue_Bitmap();
}

std::string TDC_Dlg_Create_Custom_Layout::Move_Button_Name(int n) {
  return Move_Name_Stem + std::to_string(n);
}

void TDC_Dlg_Create_Custom_Layout::m_create_buttons() {
  const int section = Sec::DC_Dlg_Create_Custom_Layout;
  f_cancel_button = Make_Caption_Button(section, 1, 0);
  f_cancel_button->Set_Help_Info(1, Help_Section, 10, std::string(), 0);
  f_create_button = Make_Caption_Button(section, 2, 0);
  f_create_button->Set_Help_Info(1, Help_Section, 9, std::string(), 0);
  // Slot 0 of f_move_buttons stays null so that the slots match the button numbers 1 to 6.
  for (int n = 1; n <= 6; ++n) {
    auto button = Make_Caption_Button(section, Layout_Move_Buttons[n].Caption, 1);
    button->Set_Style(Layout_Move_Style);
    button->Set_Help_Info(1, Help_Section, Layout_Move_Buttons[n].Help, std::string(), 0);
    f_move_buttons[n] = std::move(button);
  }
}

void TDC_Dlg_Create_Custom_Layout::Position_Children() {
  if (f_cancel_button)
    f_cancel_button->Set_Name_And_Position(Cancel_Name, f_left + Layout_Cancel_Left,
                                           f_top + Layout_Bottom_Top);
  if (f_create_button)
    f_create_button->Set_Name_And_Position(Create_Name, f_left + Layout_Create_Left,
                                           f_top + Layout_Bottom_Top);
  for (int n = 1; n <= 6; ++n)
    if (f_move_buttons[n])
      f_move_buttons[n]->Set_Name_And_Position(Move_Button_Name(n),
                                               f_left + Layout_Move_Buttons[n].Left,
                                               f_top + Layout_Move_Buttons[n].Top);
  if (f_list)
    f_list->Set_Name_And_Bounds(List_Name, f_left + Layout_List_Left, f_top + Layout_List_Top,
                                Layout_List_Width, Layout_List_Height);
}

// ==== The working list ====

void TDC_Dlg_Create_Custom_Layout::Setup(const TCustom_Layout_Request& request) {
  f_list_type = request.Value;
  f_edited_layout = request.Value_1;
  f_editing = request.Value_2 != 0;
  f_list_width = request.Value_3;
  f_entries.clear();
  std::vector<TColumn_Rec> offered;
  // A missing list counts as empty, and the shortest of the three sets the number of columns: 10
  // names, 10 ids and 9 codes offer 9 columns, so no list is read past its end.
  const std::size_t names = request.Names ? request.Names->size() : 0;
  const std::int32_t ids = request.Ids ? request.Ids->Count() : 0;
  const std::int32_t codes = request.Bytes ? request.Bytes->Count() : 0;
  for (std::int32_t n = 1; n <= std::min({std::int32_t(names), ids, codes}); ++n)
    offered.push_back({(*request.Names)[std::size_t(n - 1)], request.Bytes->Get_Item(n),
                       request.Ids->Get_Item(n), false});
  // The stored columns are used only when an edited layout's number lies within the player's
  // layouts. Otherwise the columns stay in the offered order, unticked.
  const TEmpire_Options* options = m_options();
  if (f_editing && options && f_edited_layout >= 1 &&
      f_edited_layout <= std::int32_t(options->Custom_Layouts.size()))
    for (std::uint8_t code : options->Custom_Layouts[std::size_t(f_edited_layout - 1)].Columns) {
      // Code 0 marks an unused place in the fixed column array, as Store_Layout leaves it.
      if (code == 0) continue;
      // The last offered entry of that code comes first, ticked.
      const auto found = std::find_if(offered.rbegin(), offered.rend(),
                                      [code](const TColumn_Rec& e) { return e.Code == code; });
      // A stored column that is no longer offered is passed over, so storing the layout again
      // drops it.
      if (found == offered.rend()) continue;
      f_entries.push_back(*found);
      f_entries.back().Shown = true;
      // The next reverse iterator's base is the forward position of the found element itself.
      // Erasing it keeps the column from being listed twice, and it must follow the copy above
      // because it ends the iterator's validity.
      offered.erase(std::next(found).base());
    }
  // What is left follows in the offered order, unticked. With codes 4, 7, 9, 12 offered and 9, 4
  // stored, the list reads 9, 4, 7, 12 with the first two ticked.
  f_entries.insert(f_entries.end(), offered.begin(), offered.end());
  m_fill_list();
}

// Rebuilds the rows from f_entries. Each row's option number and key are its current position, so
// after a move a tick still reaches the right entry.
void TDC_Dlg_Create_Custom_Layout::m_fill_list() {
  const std::int32_t selected = f_list->Get_Selected_Index();
  const std::int32_t top = f_list->f_top_index;
  f_list->Clear_Items();
  for (std::size_t n = 1; n <= f_entries.size(); ++n)
    f_list->Add_Option_With_Key(f_entries[n - 1].Name, std::string(), std::int32_t(n),
                                f_entries[n - 1].Shown, 1, std::to_string(n));
  // The selection comes back by row number, not by column, so a move must select the column's new
  // row afterwards.
  if (selected > 0) f_list->Set_Selected_Index(selected);
  if (top > 0) f_list->Set_Top_Index(top);
}

void TDC_Dlg_Create_Custom_Layout::m_select(std::int32_t row) {
  f_list->Set_Selected_Index(row);
}

// Rows count from 1. Nothing happens without a valid selection, or when the row already stands at
// the end it would move towards.
void TDC_Dlg_Create_Custom_Layout::Move_Selected(int how) {
  const std::int32_t s = f_list->Get_Selected_Index();
  const std::int32_t n = std::int32_t(f_entries.size());
  if (s < 1 || s > n) return;
  const auto at = [this](std::int32_t row) { return f_entries.begin() + (row - 1); };
  if (how == Move_Up && s > 1) {
    std::iter_swap(at(s), at(s - 1));
    // Scrolling comes before the refill, because the refill reads the list's top row and sets it
    // again.
    f_list->Scroll_Up(1);
    m_fill_list();
    m_select(s - 1);
  } else if (how == Move_Top && s > 1) {
    // The chosen column goes to the front and those before it shift down one: A B C D with row 3
    // chosen becomes C A B D.
    std::rotate(at(1), at(s), at(s + 1));
    m_fill_list();
    m_select(1);
    // This must follow the refill, which would put the old top row back.
    f_list->Set_Top_Index(1);
  } else if (how == Move_Down && s < n) {
    std::iter_swap(at(s), at(s + 1));
    f_list->Scroll_Down(1);
    m_fill_list();
    m_select(s + 1);
  } else if (how == Move_Bottom && s < n) {
    // The mirror case: A B C D with row 2 chosen becomes A C D B.
    std::rotate(at(s), at(s + 1), f_entries.end());
    m_fill_list();
    m_select(n);
    f_list->Scroll_To_End();
  }
}

void TDC_Dlg_Create_Custom_Layout::Set_All_Shown(bool shown) {
  for (TColumn_Rec& entry : f_entries) entry.Shown = shown;
  m_fill_list();
}

// ==== Buttons and keys ====

void TDC_Dlg_Create_Custom_Layout::Button_Clicked(const std::string& name) {
  if (name == Cancel_Name) {
    Cancel();
  } else if (name == Create_Name) {
    Create_Clicked();
  } else {
    for (int n = 1; n <= 6; ++n) {
      if (name != Move_Button_Name(n)) continue;
      // Buttons 5 and 6 set the ticks; numbers 1 to 4 are passed on as the kind of move.
      if (n == Show_All || n == Show_None)
        Set_All_Shown(n == Show_All);
      else
        Move_Selected(n);
    }
  }
}

bool TDC_Dlg_Create_Custom_Layout::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != 27) return false;
  Button_Clicked(Cancel_Name);
  return true;
}

void TDC_Dlg_Create_Custom_Layout::Cancel() {
  f_created = false;
  f_result = 0;
  Set_Kill_Object(true);
}

void TDC_Dlg_Create_Custom_Layout::Create_Clicked() {
  // An edited layout keeps its name, so it is stored at once without asking.
  if (f_editing) {
    Store_Layout(std::string());
    return;
  }
  // Another click while the name box is open is ignored, so the box and its typed text are not
  // replaced.
  if (f_name_box) return;
  f_name_box = std::make_unique<TDC_Dlg_Message>(f_direct_x, f_main_form);
  f_name_box->Set_Name_Centered(Name_Box_Name, true);
  f_name_box->Set_Layer(1);
  f_name_box->Setup_Message(Custom_Layout_Text(10), Custom_Layout_Text(11), Custom_Layout_Text(12),
                            std::string(), 4, Name_Accepted, 0, 0, false, nullptr, nullptr);
  f_name_box->Set_Visible(true);
  Add_Child_Control(f_name_box.get());
}

void TDC_Dlg_Create_Custom_Layout::Kill_Child_Control(const std::string& name) {
  // The box is recognised by the name it was given on opening; other names are ignored.
  if (name == Name_Box_Name && f_name_box) m_name_box_closed();
}

void TDC_Dlg_Create_Custom_Layout::m_name_box_closed() {
  f_name_box->Set_Visible(false);
  // The result and text are copied out before the box is destroyed. Storing comes last because it
  // marks this dialog for closing.
  const bool accepted = f_name_box->Get_Result_Value() == Name_Accepted;
  const std::string typed = f_name_box->Get_Edit_Text();
  f_name_box.reset();
  if (accepted) Store_Layout(typed);
}

// ==== Storing ====

TEmpire_Options* TDC_Dlg_Create_Custom_Layout::m_options() {
  // The options are looked up afresh at each call; null means there is no empire to store for, and
  // Store_Layout then cancels.
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  return empire ? &empire->Get_Options() : nullptr;
}

void TDC_Dlg_Create_Custom_Layout::Store_Layout(const std::string& name) {
  TEmpire_Options* options = m_options();
  if (!options) {
    Cancel();
    return;
  }
  std::vector<TCustom_Layout>& layouts = options->Custom_Layouts;
  const bool edited =
      f_editing && f_edited_layout >= 1 && f_edited_layout <= std::int32_t(layouts.size());
  std::size_t target = edited ? std::size_t(f_edited_layout) : 0;
  if (!edited) {
    // A new layout takes the first place whose List_Kind is 0, or a new one at the end. Kinds 2,
    // 0, 3 give place 2; with no free place among three, it is place 4.
    const auto free = std::find_if(layouts.begin(), layouts.end(),
                                   [](const TCustom_Layout& l) { return l.List_Kind == 0; });
    // The number is worked out before emplace_back, which may move the vector and make the
    // iterator invalid.
    target = std::size_t(free - layouts.begin()) + 1;
    if (free == layouts.end()) layouts.emplace_back();
  }
  TCustom_Layout& layout = layouts[target - 1];
  layout.List_Kind = std::uint8_t(f_list_type);
  if (!edited) layout.Name = name;
  // Clearing first leaves zeros after the last ticked column, so none of an edited layout's old
  // columns survive.
  layout.Columns.fill(0);
  std::size_t place = 0;
  for (const TColumn_Rec& entry : f_entries)
    if (entry.Shown && place < layout.Columns.size()) layout.Columns[place++] = entry.Code;
  f_created = true;
  // Place 2 is reported as 102, so a stored layout can't be mistaken for the 0 of a cancelled
  // dialog.
  f_result = std::int32_t(target) + 100;
  Set_Kill_Object(true);
}

void TDC_Dlg_Create_Custom_Layout::Get_Result(std::int32_t& first, std::int32_t& second) const {
  first = f_created ? 1 : 0;
  second = f_result;
}
