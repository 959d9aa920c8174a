// The list dialog and the two selection dialogs: their lists, buttons,
// keys and the answer read back.
#include "ui/toolkit/DC_Dlg_List.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Selection_List.h"

namespace {

// Offsets from the dialog's top left corner, shared by the plain list dialog and both selection
// dialogs.
constexpr std::int32_t List_Dialog_List_Left = 24, List_Dialog_List_Top = 45;
constexpr std::int32_t List_Dialog_List_Width = 444, List_Dialog_List_Height = 298;
constexpr std::int32_t List_Dialog_Button_X = 366, List_Dialog_Button_Y = 351;

std::string List_Dialog_Picture() {
  return Path_Settings ? Path_Settings->Get_Dlg_List_Bitmap() : std::string();
}

// The bounds are absolute, not relative to the dialog: with the dialog at 100, 50 the list goes to
// 124, 95. It must therefore be placed again whenever the dialog moves, which the
// Position_Children methods do.
void Place_List_Dialog_List(TDC_List& list, const std::string& name, std::int32_t left,
                            std::int32_t top) {
  list.Set_Name_And_Bounds(name, left + List_Dialog_List_Left, top + List_Dialog_List_Top,
                           List_Dialog_List_Width, List_Dialog_List_Height);
}

}  // namespace

// ---- TDC_Dlg_List ----

TDC_Dlg_List::TDC_Dlg_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_List_f_dds_Background", true) {
  Load_Background(List_Dialog_Picture());
  Set_Drag_Area(45, 0, 182, 26);
  f_button = Make_Caption_Button(Sec::DC_Dlg_List, 1, 0);
  f_list = std::make_unique<TDC_List>(direct_x, main_form);
  Place_List_Dialog_List(*f_list, List_Name, f_left, f_top);
  f_list->f_transparent = true;
  f_list->f_hover_highlight = false;
  f_list->f_wrap_text = true;
  f_list->f_text_offset_y = 2;
  f_list->Set_Visible(true);
  // The dialog keeps ownership through f_list; the child list receives only a plain pointer.
  Add_Child_Control(f_list.get());
}

TDC_Dlg_List::~TDC_Dlg_List() = default;

void TDC_Dlg_List::Setup_List(const std::string& title, const std::vector<std::string>& lines) {
  Set_Dialog_Title(title);
  // Old lines are removed first, so the method can be called again to show other text.
  f_list->Clear_Items();
  for (const std::string& line : lines)
    f_list->Add_Wrapped_Item(line, "", Line_Height, f_list->Get_Item_Width());
}

void TDC_Dlg_List::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Button_Name) == 0) Set_Kill_Object(true);
}

bool TDC_Dlg_List::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  // 27 is the Escape key. It takes the same path as a click on the button, and true reports the
  // key as handled; other keys are left to the caller.
  if (key != 27) return false;
  Button_Clicked(Button_Name);
  return true;
}

// Moves the button and the list along with f_left and f_top. Each is tested first, so the method
// can run while one of them does not exist.
void TDC_Dlg_List::Position_Children() {
  if (f_button)
    f_button->Set_Name_And_Position(Button_Name, f_left + List_Dialog_Button_X,
                                    f_top + List_Dialog_Button_Y);
  if (f_list) Place_List_Dialog_List(*f_list, List_Name, f_left, f_top);
}

// ---- TDC_Dlg_Selection_Base ----

TDC_Dlg_Selection_Base::TDC_Dlg_Selection_Base(TXDirectX* direct_x, THost_Form* main_form,
                                               const std::string& prefix, int caption_section,
                                               std::uint32_t picture_index,
                                               std::unique_ptr<TDC_List> list)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, prefix + "_f_dds_Background", true),
      f_prefix(prefix) {
  Load_Background(List_Dialog_Picture());
  // Button 1 cancels and button 2 accepts. They sit at indexes 1 and 2 to match the numbers in
  // their names.
  f_buttons[1] = Make_Caption_Button(caption_section, 1, picture_index);
  f_buttons[2] = Make_Caption_Button(caption_section, 2, picture_index);
  // The derived class chooses the type of list and hands it over here. Everything in this base
  // works through TDC_List, apart from the lookup in Get_Selected_Entry.
  f_list = std::move(list);
  Place_List_Dialog_List(*f_list, f_prefix + ".Message List", f_left, f_top);
  f_list->f_transparent = true;
  // A double click on a row has the same effect as button 2. The callback holds a plain pointer to
  // this dialog, which owns the list.
  f_list->f_on_double_click = [this](const std::string&, std::int32_t, const std::string&,
                                     const std::string&) { List_Double_Clicked(); };
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
}

TDC_Dlg_Selection_Base::~TDC_Dlg_Selection_Base() = default;

std::string TDC_Dlg_Selection_Base::Button_Name(int i) const {
  return f_prefix + ".Button " + std::to_string(i);
}

// Common start of both Setup_Selection methods. It must come before any item is added, since it
// empties the list.
void TDC_Dlg_Selection_Base::Start_Setup(const std::string& title, std::int32_t value) {
  Set_Dialog_Title(title);
  f_value = value;
  f_list->Clear_Items();
}

// The text is empty after a cancel, so callers should go by the accepted flag, not by whether
// there is text. The list is read directly, so this has to be called before the dialog is freed.
void TDC_Dlg_Selection_Base::Get_Selection(bool& accepted, std::string& text) const {
  accepted = f_accepted;
  text = f_accepted ? f_list->Get_Selected_Text() : std::string();
}

// Gives the 1-based number of the chosen entry, or 0 when the dialog was not accepted. In the
// described list rows and entries differ: if f_values holds 2 at row 3, choosing row 3 gives 2 and
// not 3.
std::int32_t TDC_Dlg_Selection_Base::Get_Selected_Entry() const {
  if (!f_accepted) return 0;
  const std::int32_t row = f_list->Get_Selected_Index();
  // The described list numbers its entries in their values; a description
  // row has none.
  if (const auto* list = dynamic_cast<const TDC_Selection_List*>(f_list.get()))
    return row >= 1 && row < std::int32_t(list->f_values.size()) ? list->f_values[std::size_t(row)]
                                                                 : 0;
  // In a plain list each text takes one row, so the row index is already the entry number.
  return row;
}

void TDC_Dlg_Selection_Base::Accept_When_Selected() {
  // With nothing selected the dialog simply stays open, so an accepted answer always had a
  // selected row when it was given.
  if (f_list->Get_Selected_Index() <= 0) return;
  f_accepted = true;
  Set_Kill_Object(true);
}

void TDC_Dlg_Selection_Base::List_Double_Clicked() {
  Accept_When_Selected();
}

// Names are compared without regard to case, and a name that fits neither button is ignored.
// Button 1 closes at once, while button 2 closes only when a row is selected.
void TDC_Dlg_Selection_Base::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Button_Name(1)) == 0) {
    f_accepted = false;
    Set_Kill_Object(true);
  } else if (Compare_Text_No_Case(name, Button_Name(2)) == 0) {
    Accept_When_Selected();
  }
}

bool TDC_Dlg_Selection_Base::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != 27) return false;
  // Escape counts as a cancel, so Get_Selection then reports false with an empty text.
  Button_Clicked(Button_Name(1));
  return true;
}

void TDC_Dlg_Selection_Base::Position_Children() {
  // The buttons run from right to left, 102 apart: button 1 is at 366 from the dialog's left edge
  // and button 2 at 264.
  for (int i = 1; i <= 2; ++i)
    if (f_buttons[i])
      f_buttons[i]->Set_Name_And_Position(Button_Name(i),
                                          f_left + List_Dialog_Button_X - (i - 1) * 102,
                                          f_top + List_Dialog_Button_Y);
  if (f_list) Place_List_Dialog_List(*f_list, f_prefix + ".Message List", f_left, f_top);
}

// ---- The two selection dialogs ----

TDC_Dlg_Selection_List::TDC_Dlg_Selection_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Selection_Base(direct_x, main_form, "TDC_Dlg_Selection_List",
                             Sec::DC_Dlg_Selection_List, 1,
                             std::make_unique<TDC_List>(direct_x, main_form)) {
  f_title_centre_x = 136;
  Set_Drag_Area(45, 0, 182, 26);
  f_list->f_text_offset_y = 2;
}

void TDC_Dlg_Selection_List::Setup_Selection(const std::string& title,
                                             const std::vector<std::string>& texts,
                                             std::int32_t value) {
  Start_Setup(title, value);
  // The texts are added in the order given, which is what lets Get_Selected_Entry use the row as
  // the position in texts, counted from 1.
  for (const std::string& text : texts) f_list->Add_Item(text, "", 0);
}

TDC_Dlg_Selection_List_Description::TDC_Dlg_Selection_List_Description(TXDirectX* direct_x,
                                                                       THost_Form* main_form)
    : TDC_Dlg_Selection_Base(direct_x, main_form, "TDC_Dlg_Selection_List_Description",
                             Sec::DC_Dlg_Selection_List_Description, 0,
                             std::make_unique<TDC_Selection_List>(direct_x, main_form)) {}

TDC_Selection_List& TDC_Dlg_Selection_List_Description::Selection_List() const {
  // The cast is valid because the constructor above always hands a TDC_Selection_List to the base,
  // and f_list must not be replaced by another type.
  return static_cast<TDC_Selection_List&>(*f_list);
}

void TDC_Dlg_Selection_List_Description::Setup_Selection(
    const std::string& title, const std::vector<std::string>& texts,
    const std::vector<std::string>& descriptions, std::int32_t value) {
  Start_Setup(title, value);
  // The value i + 1 is the entry number that Get_Selected_Entry later returns, so the first text
  // is entry 1 and 0 stays free for "none". If there are fewer descriptions than texts, the
  // remaining entries get an empty one; surplus descriptions are ignored.
  for (std::size_t i = 0; i < texts.size(); ++i)
    Selection_List().Add_Item_With_Description(
        texts[i], i < descriptions.size() ? descriptions[i] : std::string(),
        static_cast<std::int32_t>(i + 1), false);
}
