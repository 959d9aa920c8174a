// The controls dialog: its two lists, the rows of the shown category with
// their keys and waiting mark, the key capture and the two buttons.
#include "ui/windows/setup/DC_Dlg_Controls.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/HighResTimer.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List.h"

namespace {

// The positions are offsets from the dialog's top left corner. The category list ends at 64 + 152
// = 216 and the key list starts at 247, which leaves room between them for the strip at 220 that
// has its own help region.
constexpr std::int32_t Controls_List_Left = 30, Controls_List_Width = 403;
constexpr std::int32_t Controls_Category_Top = 64, Controls_Category_Height = 152;
constexpr std::int32_t Controls_Keys_Top = 247, Controls_Keys_Height = 263;
constexpr std::int32_t Controls_Done_Left = 352, Controls_Defaults_Left = 250,
                       Controls_Buttons_Top = 528;
// Both values count from the left edge of a row. A name starts 28 in and may take 231, so it ends
// by 259, clear of the key text centred on 319.
constexpr std::int32_t Controls_Name_Width = 231, Controls_Key_Centre = 319;
constexpr TColor Controls_Waiting_Colour = 0x00FF00;

const std::string& Controls_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Controls, n);
}

// Without loaded strings the name is empty, and Show_Category takes an empty name as a command not
// to list.
std::string Controls_Command_Name(std::int32_t command) {
  return Main_Strings ? Main_Strings->Get_Key_Name(command) : std::string();
}

}  // namespace

TDC_Dlg_Controls::TDC_Dlg_Controls(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Controls_f_dds_Background", true) {
  f_title_centre_x = 114;
  Set_Dialog_Title(Controls_Text(6));
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Controls_Bitmap() : "");
  Set_Drag_Area(23, 0, 189, 26);
  Add_Help_Area_Region(1, Help_Section, 1, std::string(), 0, 23, 0, 189, 26);
  Add_Help_Area_Region(1, Help_Section, 2, std::string(), 0, 27, 37, 408, 23);
  Add_Help_Area_Region(1, Help_Section, 3, std::string(), 0, 27, 220, 408, 23);
  f_done_button = Make_Caption_Button(Sec::DC_Dlg_Controls, 1, 0);
  f_done_button->Set_Help_Info(1, Help_Section, 5, std::string(), 0);
  f_defaults_button = Make_Caption_Button(Sec::DC_Dlg_Controls, 2, 0);
  f_defaults_button->Set_Help_Info(1, Help_Section, 4, std::string(), 0);
  m_create_lists();
  // The buttons and lists get their names here as well as their places, and Button_Clicked knows
  // the buttons by those names, so this must follow their creation.
  Position_Children();
  // The group number is stored as the item's key text; the list's select handler turns it back
  // into a category.
  for (int group = 1; group <= TDatafile_Main_Strings::Key_Group_Count; ++group)
    f_category_list->Add_Item(Main_Strings ? Main_Strings->Get_Key_Group(group) : std::string(),
                              std::to_string(group), Category_Line_Height);
  f_category_list->Set_Selected_Index(1);
  // The direct call fills the key list without relying on the selection above to report itself.
  Show_Category(1);
  f_blink_time = Tick_Count();
}

TDC_Dlg_Controls::~TDC_Dlg_Controls() = default;

void TDC_Dlg_Controls::m_create_lists() {
  f_category_list = std::make_unique<TDC_List>(f_direct_x, f_main_form);
  f_category_list->f_transparent = true;
  f_category_list->Set_Help_Info(1, Help_Section, 2, std::string(), 0);
  // The handler captures this, which is sound because the dialog owns the list and so outlives it.
  // A key that is not a number gives category 0.
  f_category_list->f_on_select = [this](const std::string&, std::int32_t, const std::string&,
                                        const std::string& key) {
    Show_Category(Try_Text_To_Int(key).value_or(0));
  };
  f_category_list->Set_Visible(true);
  Add_Child_Control(f_category_list.get());
  f_key_list = std::make_unique<TDC_List>(f_direct_x, f_main_form);
  f_key_list->f_transparent = true;
  f_key_list->Set_Help_Info(1, Help_Section, 3, std::string(), 0);
  // Rows are added with empty texts, so what a row shows comes from Draw_Key_Row.
  f_key_list->f_on_draw_item = [this](const std::string&, std::int32_t row, std::int32_t x,
                                      std::int32_t y, std::int32_t, std::int32_t height,
                                      bool selected, const std::string&, const std::string&,
                                      bool) { Draw_Key_Row(row, x, y, height, selected); };
  f_key_list->Set_Visible(true);
  Add_Child_Control(f_key_list.get());
}

void TDC_Dlg_Controls::Position_Children() {
  if (f_done_button)
    f_done_button->Set_Name_And_Position(Done_Name, f_left + Controls_Done_Left,
                                         f_top + Controls_Buttons_Top);
  if (f_defaults_button)
    f_defaults_button->Set_Name_And_Position(Defaults_Name, f_left + Controls_Defaults_Left,
                                             f_top + Controls_Buttons_Top);
  if (f_category_list)
    f_category_list->Set_Name_And_Bounds(Category_List_Name, f_left + Controls_List_Left,
                                         f_top + Controls_Category_Top, Controls_List_Width,
                                         Controls_Category_Height);
  if (f_key_list)
    f_key_list->Set_Name_And_Bounds(Key_List_Name, f_left + Controls_List_Left,
                                    f_top + Controls_Keys_Top, Controls_List_Width,
                                    Controls_Keys_Height);
}

// The list rows and f_commands are cleared and grown together, so row n is the command at n - 1.
// If commands 3, 7 and 9 match, row 2 stands for command 7. A change that adds to one must add to
// the other, or a key press would bind the wrong command.
void TDC_Dlg_Controls::Show_Category(std::int32_t category) {
  f_category = category;
  f_key_list->Clear_Items();
  f_commands.clear();
  for (std::int32_t command = 1; command <= TMachine_Options::Key_Binding_Count; ++command) {
    if (Key_Command_Category(command) != category || Controls_Command_Name(command).empty())
      continue;
    f_commands.push_back(command);
    f_key_list->Add_Item(std::string(), std::string(), Row_Height);
  }
  // With no row selected, a key press after a change of category binds nothing until the player
  // picks a row.
  f_key_list->Clear_Selection();
}

void TDC_Dlg_Controls::Draw_Key_Row(std::int32_t row, std::int32_t x, std::int32_t y,
                                    std::int32_t height, bool selected) {
  if (row >= 1 && row <= std::int32_t(f_commands.size()) && f_direct_x) {
    const std::int32_t command = f_commands[std::size_t(row - 1)];
    TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
    const TColor colour = selected ? f_key_list->f_selected_item_color : f_key_list->f_item_color;
    Fonts_Set_Main_Font(&canvas, Row_Font);
    Fonts_Set_Color(&canvas, colour);
    const std::string name = Controls_Command_Name(command);
    // The name is const, so fitting acts on the canvas and not on the text. The font and colour
    // are therefore set again before the key is drawn.
    Fonts_Fit_Text_Width(&canvas, name, Controls_Name_Width);
    Fonts_Draw_Text(&canvas, x + 28, y + 2, name);
    Fonts_Set_Main_Font(&canvas, Row_Font);
    Fonts_Set_Color(&canvas, colour);
    const std::string key =
        Machine_Options ? Machine_Options->Get_Key_Binding_Text(command) : std::string();
    // Half the text width is taken off the centre: a key text 40 wide starts at x + 299.
    Fonts_Draw_Text(&canvas, x + Controls_Key_Centre - Fonts_Text_Width(&canvas, key) / 2, y + 2,
                    key);
    if (selected && f_blink_on) {
      canvas.Brush.Set_Style(TBrushStyle::bsSolid);
      canvas.Brush.Set_Color(Controls_Waiting_Colour);
      // The mark runs from 309 to 329, centred on 319 like the key above it. In a row 24 high it
      // lies at y + 19.
      canvas.FillRect(RECT{x + 309, y + height - 5, x + 329, y + height - 4});
    }
    canvas.ReleaseHandle();
  }
  // The blink advances as rows are drawn, also when the row number was out of range.
  m_flip_blink();
}

void TDC_Dlg_Controls::m_flip_blink() {
  const std::uint32_t now = Tick_Count();
  // The unsigned difference stays right when the tick counter wraps: from 4294967000 to 100 it is
  // 396, so the mark does not flip yet.
  if (now - f_blink_time <= Blink_Interval) return;
  f_blink_on = !f_blink_on;
  f_blink_time = now;
}

bool TDC_Dlg_Controls::Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) {
  // Shift and Ctrl alone are not bound and leave the row selected, so the key pressed with them
  // can still be taken together with the shift state.
  if (key == 16 || key == 17) return false;
  // Esc closes through the Done button, so the keys are saved; it can't be bound to a command
  // here.
  if (key == 27) {
    Button_Clicked(Done_Name);
    return true;
  }
  const std::int32_t row = f_key_list->Get_Selected_Index();
  if (row < 1 || row > std::int32_t(f_commands.size()) || !Machine_Options) return false;
  Machine_Options->Bind_Key(f_commands[std::size_t(row - 1)],
                            TMachine_Options::Key_Binding_For_Press(key, shift));
  // One press binds one command; the next key does nothing until a row is selected again.
  f_key_list->Clear_Selection();
  return false;
}

void TDC_Dlg_Controls::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Done_Name) == 0) {
    f_close_result = Closed_Done;
    if (Machine_Options) Machine_Options->Save();
    Set_Kill_Object(true);
  } else if (Compare_Text_No_Case(name, Defaults_Name) == 0) {
    // Defaults leaves the dialog open. The rows read their key texts when drawn, so the restored
    // keys appear at the next draw. A later Done replaces this close result.
    f_close_result = Closed_Defaults;
    if (Machine_Options) Machine_Options->Reset_Key_Bindings(true);
  }
}
