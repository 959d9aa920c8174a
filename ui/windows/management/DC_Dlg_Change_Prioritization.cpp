// The prioritization dialog: the elements in their order as bullet rows,
// the four move buttons acting on the selected row, and the two closing
// buttons.
#include "ui/windows/management/DC_Dlg_Change_Prioritization.h"

#include <algorithm>

#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/windows/management/Move_Buttons.h"

namespace {

// Move buttons 1..6: places, captions (0 none) and help entries (0 none).
constexpr TMove_Button_Places Prioritization_Moves = {
    {0, 0, 0, 0},     {32, 427, 3, 3},  {32, 461, 4, 4}, {167, 427, 5, 5},
    {167, 461, 6, 6}, {302, 427, 0, 0}, {302, 461, 0, 0}};

}  // namespace

// Builds the controls first and the data last. The element order starts as the plain sequence of
// object kinds and stays that way until Set_Order or Set_Text_List replaces it.
TDC_Dlg_Change_Prioritization::TDC_Dlg_Change_Prioritization(TXDirectX* direct_x,
                                                             THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height,
                   "TDC_Dlg_Change_Prioritization_f_dds_Background", true) {
  Load_Background(Path_Settings ? Path_Settings->Get_Change_Order_Dialog_Bitmap() : "");
  f_title_centre_x = 114;
  Set_Dialog_Title(Main_Strings_Text(Sec::DC_Dlg_Change_Prioritization, 9));
  Set_Drag_Area(23, 0, 189, 26);
  Add_Help_Area_Region(1, Help_Group, 1, std::string(), 0, 23, 0, 189, 26);
  // Paired with the free call in the destructor; both are skipped when there is no Display_Object.
  if (Display_Object) Display_Object->Load_Buttons_Long_Blue_Bitmap();
  f_buttons[1] = Make_Caption_Button(Sec::DC_Dlg_Change_Prioritization, 1, 0);
  f_buttons[1]->Set_Help_Info(1, Help_Group, 8, std::string(), 0);
  f_buttons[2] = Make_Caption_Button(Sec::DC_Dlg_Change_Prioritization, 2, 0);
  f_buttons[2]->Set_Help_Info(1, Help_Group, 7, std::string(), 0);
  Make_Move_Buttons(*this, f_move_buttons, Prioritization_Moves, Sec::DC_Dlg_Change_Prioritization,
                    Help_Group, Move_Button_Style, 0, [this](int i) { Move_Button_Clicked(i); });
  f_list = std::make_unique<TDC_Bullet_Header_List>(direct_x, main_form);
  f_list->Set_Name_And_Bounds(List_Name, f_left + 30, f_top + 40, 403, 381);
  f_list->Set_Help_Info(1, Help_Group, 2, std::string(), 0);
  f_list->f_transparent = true;
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
  // Both vectors get one extra slot so that a place number can be used directly as an index. With
  // three kinds each holds 0, 1, 2, 3: place 1 shows index 1, which is kind 1.
  f_count = Object_Kind_Count();
  f_order.assign(std::size_t(f_count) + 1, 0);
  f_kinds.assign(std::size_t(f_count) + 1, 0);
  for (std::int32_t p = 1; p <= f_count; ++p)
    f_order[std::size_t(p)] = f_kinds[std::size_t(p)] = std::uint8_t(p);
  // Needs f_list, f_count and both vectors, so it has to stay after all of them.
  Load_List();
}

TDC_Dlg_Change_Prioritization::~TDC_Dlg_Change_Prioritization() {
  if (Display_Object) Display_Object->Free_Buttons_Long_Blue_Bitmap();
}

std::string TDC_Dlg_Change_Prioritization::Button_Name(int i) {
  return "TDC_Dlg_Change_Prioritization.Button " + std::to_string(i);
}

std::string TDC_Dlg_Change_Prioritization::Move_Button_Name(int i) {
  return "TDC_Dlg_Change_Prioritization.Move Button " + std::to_string(i);
}

// Copies place by place. A vector shorter than count + 1 leaves the remaining places as they were,
// and entries beyond count are ignored. It does not leave text mode: once Set_Text_List has run,
// the rows go on showing the texts.
void TDC_Dlg_Change_Prioritization::Set_Order(const std::vector<std::uint8_t>& order,
                                              const std::vector<std::uint8_t>& kinds) {
  for (std::int32_t p = 1; p <= f_count; ++p) {
    const std::size_t i = std::size_t(p);
    if (i < order.size()) f_order[i] = order[i];
    if (i < kinds.size()) f_kinds[i] = kinds[i];
  }
  Load_List();
}

void TDC_Dlg_Change_Prioritization::Set_Text_List(const std::vector<std::string>& texts) {
  f_uses_texts = true;
  f_texts = texts;
  Load_List();
}

// This is the upper limit of the 1-based places in both modes, used by Load_List and
// Move_Button_Clicked.
std::int32_t TDC_Dlg_Change_Prioritization::m_Elements() const {
  return f_uses_texts ? std::int32_t(f_texts.size()) : f_count;
}

// Rebuilds all rows and then selects the same row number again, not the same element. A caller
// that has moved an element must therefore select its new place itself.
void TDC_Dlg_Change_Prioritization::Load_List() {
  const std::int32_t selected = f_list->Get_Selected_Index();
  f_list->Clear_Items();
  for (std::int32_t p = 1; p <= m_Elements(); ++p) {
    std::string text;
    if (f_uses_texts) {
      text = f_texts[std::size_t(p - 1)];
    } else {
      // Two lookups: the place gives an index, the index gives the kind. With f_order[1] = 3 and
      // f_kinds[3] = 5, row 1 shows the name of kind 5. An index outside 1..count still adds a
      // row, with empty text, so row numbers keep matching places.
      const std::uint8_t index = f_order[std::size_t(p)];
      if (index >= 1 && index <= f_count) text = Object_Kind_Name(f_kinds[index]);
    }
    f_list->Add_Top_Level_Item(text, p);
  }
  if (selected > 0) f_list->Set_Selected_Index(selected);
}

// Both places must lie in 1..m_Elements(); nothing is checked here, as Move_Button_Clicked has
// already done so.
void TDC_Dlg_Change_Prioritization::m_Move(std::int32_t from, std::int32_t to) {
  if (f_uses_texts) {
    std::string text = f_texts[std::size_t(from - 1)];
    // The target needs no correction after the erase, because it is the final place. Moving 2 to 4
    // in A B C D leaves A C D, and inserting at index 3 gives A C D B.
    f_texts.erase(f_texts.begin() + (from - 1));
    f_texts.insert(f_texts.begin() + (to - 1), std::move(text));
    return;
  }
  // Only the span between the two places is rotated by one step. Moving 2 to 4 turns B C D into C
  // D B; moving 4 to 2 turns it into D B C. f_kinds stays as it is, since the moved values are
  // indexes into it.
  const auto first = f_order.begin();
  if (from < to)
    std::rotate(first + from, first + from + 1, first + to + 1);
  else
    std::rotate(first + to, first + from, first + from + 1);
}

void TDC_Dlg_Change_Prioritization::Move_Button_Clicked(int i) {
  const std::int32_t p = f_list->Get_Selected_Index(), n = m_Elements();
  if (p < 1 || p > n) return;
  // The target stays equal to p when the row is already at that end of the list, or for buttons
  // other than 1 to 4, and the click then does nothing.
  std::int32_t to = p;
  if (i == 1 && p > 1) to = p - 1;
  if (i == 2 && p > 1) to = 1;
  if (i == 3 && p < n) to = p + 1;
  if (i == 4 && p < n) to = n;
  if (to == p) return;
  m_Move(p, to);
  Load_List();
  // Load_List has selected the old row again, which now holds a different element, so the
  // selection must follow the moved one.
  f_list->Set_Selected_Index(to);
  if (i == 2) f_list->Set_Top_Index(1);
  if (i == 4) f_list->Scroll_To_End();
}

// The number of the button becomes the result, and it is stored before the dialog is marked for
// closing.
void TDC_Dlg_Change_Prioritization::Button_Clicked(const std::string& name) {
  for (int i = 1; i <= 2; ++i)
    if (name == Button_Name(i)) {
      f_result = i;
      Set_Kill_Object(true);
    }
}

// Esc takes the path of button 1 and so gives result 1; any other key is reported as not handled.
bool TDC_Dlg_Change_Prioritization::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != 27) return false;
  Button_Clicked(Button_Name(1));
  return true;
}

// Places are relative to the dialog's corner, so they have to be set again whenever it moves. The
// names given here are the ones Button_Clicked compares with.
void TDC_Dlg_Change_Prioritization::Position_Children() {
  if (f_buttons[1]) f_buttons[1]->Set_Name_And_Position(Button_Name(1), f_left + 350, f_top + 526);
  if (f_buttons[2]) f_buttons[2]->Set_Name_And_Position(Button_Name(2), f_left + 248, f_top + 526);
  Position_Move_Buttons(*this, f_move_buttons, Prioritization_Moves, Move_Button_Name);
  if (f_list) f_list->Set_Name_And_Bounds(List_Name, f_left + 30, f_top + 40, 403, 381);
}
