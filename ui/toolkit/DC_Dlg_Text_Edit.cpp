// The multi-line edit dialog and the list-edit dialog: their controls, the
// buttons and keys that close them, and the list-edit dialog's heading.
#include "ui/toolkit/DC_Dlg_Text_Edit.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/XDX_Surfaces.h"
#include "rules/Main_Strings_Sections.h"

// ---- TDC_Dlg_Multiline_Edit ----

TDC_Dlg_Multiline_Edit::TDC_Dlg_Multiline_Edit(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Multiline_Edit_f_dds_Background",
                   true) {
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_List_Bitmap() : "");
  Set_Drag_Area(45, 0, 182, 26);
  // The index is also the number in the button's name, so slot 0 is left unused.
  f_buttons[1] = Make_Caption_Button(Sec::DC_Dlg_Message, 3, 1);
  f_buttons[2] = Make_Caption_Button(Sec::DC_Dlg_Message, 2, 1);
  f_edit_box = std::make_unique<TDC_MultiLine_EditText>(direct_x, main_form);
  f_edit_box->Set_Name_And_Bounds(Edit_Box_Name, f_left + 24, f_top + 45, 444, 298);
  f_edit_box->Set_Text("");
  f_edit_box->Set_Visible(true);
  Add_Child_Control(f_edit_box.get());
  // Focus comes last, once the box is visible and a child of the dialog, so the player can type at
  // once.
  f_edit_box->Give_Focus();
}

TDC_Dlg_Multiline_Edit::~TDC_Dlg_Multiline_Edit() = default;

std::string TDC_Dlg_Multiline_Edit::Button_Name(int i) {
  return "TDC_Dlg_Multiline_Edit.Button " + std::to_string(i);
}

// The text lives in the edit box alone, so the owner has to fetch it before the dialog is freed.
std::string TDC_Dlg_Multiline_Edit::Get_Text() const {
  return f_edit_box ? f_edit_box->f_text : std::string();
}

void TDC_Dlg_Multiline_Edit::Button_Clicked(const std::string& name) {
  for (int i = 1; i <= 2; ++i)
    if (Compare_Text_No_Case(name, Button_Name(i)) == 0) {
      // Records which button closed the dialog before marking it for closing. The text is kept in
      // both cases, so the owner must look at f_pressed_button to decide whether to use it.
      f_pressed_button = i;
      Set_Kill_Object(true);
    }
}

bool TDC_Dlg_Multiline_Edit::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != 27) return false;
  // Escape counts as button 1 and leaves the same f_pressed_button behind.
  Button_Clicked(Button_Name(1));
  return true;
}

void TDC_Dlg_Multiline_Edit::Position_Children() {
  for (int i = 1; i <= 2; ++i)
    if (f_buttons[i])
      f_buttons[i]->Set_Name_And_Position(Button_Name(i), f_left + 366 - (i - 1) * 102,
                                          f_top + 351);
  if (f_edit_box) f_edit_box->Set_Name_And_Bounds(Edit_Box_Name, f_left + 24, f_top + 45, 444, 298);
}

// ---- TDC_Dlg_List_Edit ----

TDC_Dlg_List_Edit::TDC_Dlg_List_Edit(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_List_Edit_f_dds_Background", true) {
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_List_Edit_Bitmap() : "");
  Set_Drag_Area(45, 0, 182, 26);
  f_buttons[1] = Make_Caption_Button(Sec::DC_Dlg_Load_Save_Generic, 1, 0);
  f_buttons[2] = Make_Caption_Button(Sec::DC_Dlg_Load_Save_Generic, 2, 0);
  f_list = std::make_unique<TDC_List>(direct_x, main_form);
  f_list->Set_Name_And_Bounds(List_Name, f_left + 25, f_top + 70, 487, 380);
  f_list->f_transparent = true;
  f_list->f_hover_highlight = true;
  f_list->f_wrap_text = true;
  f_list->f_text_offset_y = 2;
  // Selecting a line copies it into the edit box. The callback captures this, and the list belongs
  // to the dialog.
  f_list->f_on_select = [this](const std::string&, std::int32_t, const std::string&,
                               const std::string&) { List_Item_Clicked(); };
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
  f_edit_box = std::make_unique<TDC_EditText>(direct_x, main_form);
  f_edit_box->Set_Name_And_Bounds(Edit_Box_Name, f_left + 197, f_top + 456, 312, 19);
  f_edit_box->Set_Text("");
  f_edit_box->Set_Visible(true);
  Add_Child_Control(f_edit_box.get());
  f_edit_box->Give_Focus();
}

TDC_Dlg_List_Edit::~TDC_Dlg_List_Edit() = default;

// Fills the dialog for one use. The two result codes are the caller's own and come back through
// Get_Result; old lines are cleared first, so the dialog can be set up again.
void TDC_Dlg_List_Edit::Setup_List_Edit(const std::string& title, const std::string& edit_label,
                                        const std::string& edit_text, const std::string& heading,
                                        std::uint8_t ok_value, std::uint8_t cancel_value,
                                        std::int32_t value, const std::vector<std::string>& lines) {
  f_edit_label = edit_label;
  f_heading = heading;
  f_edit_box->Set_Text(edit_text);
  f_ok_value = ok_value;
  f_cancel_value = cancel_value;
  f_value = value;
  Set_Dialog_Title(title);
  f_list->Clear_Items();
  for (const std::string& line : lines) f_list->Add_Item(line, "", 0);
}

// The value comes back as it was given to Setup_List_Edit. The text is returned after a cancel
// too, so the result must be checked before using it.
void TDC_Dlg_List_Edit::Get_Result(std::int32_t& value, std::uint8_t& result,
                                   std::string& text) const {
  value = f_value;
  result = f_result;
  text = f_edit_box->f_text;
}

void TDC_Dlg_List_Edit::List_Item_Clicked() {
  // Replaces whatever was typed before; the copied line can then be edited further.
  f_edit_box->Set_Text(f_list->Get_Selected_Text());
}

// Names are compared exactly here, unlike in the multi-line dialog. The result is stored before
// the dialog is marked for closing, so it is ready when the owner reads it.
void TDC_Dlg_List_Edit::Button_Clicked(const std::string& name) {
  if (name == Cancel_Button_Name) {
    f_result = f_cancel_value;
    Set_Kill_Object(true);
  } else if (name == OK_Button_Name) {
    f_result = f_ok_value;
    Set_Kill_Object(true);
  }
}

bool TDC_Dlg_List_Edit::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != 27) return false;
  // Going through the cancel button makes Escape leave f_cancel_value as the result.
  Button_Clicked(Cancel_Button_Name);
  return true;
}

void TDC_Dlg_List_Edit::Position_Children() {
  // The empty first entry lets the button number index the names directly. Cancel stands at 410
  // and OK at 308.
  const char* names[] = {"", Cancel_Button_Name, OK_Button_Name};
  for (int i = 1; i <= 2; ++i)
    if (f_buttons[i])
      f_buttons[i]->Set_Name_And_Position(names[i], f_left + 410 - (i - 1) * 102, f_top + 485);
  // These bounds match the constructor's and have to change together with them.
  if (f_list) f_list->Set_Name_And_Bounds(List_Name, f_left + 25, f_top + 70, 487, 380);
  if (f_edit_box)
    f_edit_box->Set_Name_And_Bounds(Edit_Box_Name, f_left + 197, f_top + 456, 312, 19);
}

void TDC_Dlg_List_Edit::Draw_Texts(TXDirectDrawBasicSurface& canvas) {
  Fonts_Set_Main_Font(&canvas, Heading_Font);
  const std::uint32_t colours[] = {Game_Settings ? Game_Settings->Control_Color_4 : 0,
                                   Game_Settings ? Game_Settings->Control_Color_5 : 0,
                                   Game_Settings ? Game_Settings->Control_Color_6 : 0};
  const std::int32_t rows[] = {45, 47, 46};
  // Draws the heading three times, at rows 45, 47 and 46. The middle row comes last and covers the
  // others, leaving the first two colours as one-pixel edges above and below. Another order would
  // bury the main colour.
  for (int i = 0; i < 3; ++i) {
    Fonts_Set_Color(&canvas, colours[i]);
    Fonts_Draw_Text(&canvas, f_left + 27, f_top + rows[i], f_heading);
  }
  // An empty label is skipped; otherwise it stands to the left of the edit box, one row below its
  // top.
  if (!f_edit_label.empty()) {
    Fonts_Set_Main_Font(&canvas, Label_Font);
    Fonts_Draw_Text(&canvas, f_left + 53, f_top + 457, f_edit_label);
  }
}
