// The window with the small quadrant map: the hovered system, the map's
// drawing, the map button and the big map.
#include "ui/toolkit/DC_Dlg_Base_Main_Map.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_HUDSettings.h"
#include "ui/windows/management/DC_Dlg_Big_Quadrant_Map.h"

// Adds the small quadrant map to the full-screen frame, with a button and a key command that open
// the big one. Each drawing of a visible window first works out the system under the mouse and
// passes it on with the current system. Map and cell sizes are read from HUD_Settings at each use,
// and are 0 without it. At most one big map is held: f_big_map is filled by Open_Big_Map and
// emptied when Kill_Child_Control gets its name.
TDC_Dlg_Base_Main_Map::TDC_Dlg_Base_Main_Map(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, true) {
  f_map_button = std::make_unique<TDC_Button>(direct_x, main_form);
  f_map_button->Set_Style(8);
  f_map_button->Set_Image_Index(7);
  f_map_button->Set_Help_Info(1, 0, 99, std::string(), 125);
  f_map_button->f_on_click = [this](const std::string& name, std::int32_t, std::uint8_t) {
    Map_Button_Clicked(name);
  };
  // These are offsets inside the window; Position_Children later adds the window's corner.
  f_map_button->Set_Name_And_Position(Map_Button_Name, Map_Button_Left, Map_Button_Top);
  f_map_button->Set_Visible(true);
  Add_Child_Control(f_map_button.get());
  f_map_button->Set_Enabled(true);
}

TDC_Dlg_Base_Main_Map::~TDC_Dlg_Base_Main_Map() {
  f_map_button.reset();
  f_big_map.reset();
}

void TDC_Dlg_Base_Main_Map::Set_Map_Help(std::int32_t kind, std::int32_t section,
                                         std::int32_t index, const std::string& text,
                                         std::int32_t extra) {
  const std::int32_t width = HUD_Settings ? HUD_Settings->Quadrant_Map_Width : 0;
  const std::int32_t height = HUD_Settings ? HUD_Settings->Quadrant_Map_Height : 0;
  Add_Help_Area_Region(kind, section, index, text, extra, Map_Left, Map_Top, width, height);
}

void TDC_Dlg_Base_Main_Map::Set_Map_Button_Help(std::int32_t kind, std::int32_t section,
                                                std::int32_t index, const std::string& text,
                                                std::int32_t extra) {
  f_map_button->Set_Help_Info(kind, section, index, text, extra);
}

void TDC_Dlg_Base_Main_Map::Position_Children() {
  TDC_Dlg_Base_Main::Position_Children();
  if (f_map_button)
    f_map_button->Set_Name_And_Position(Map_Button_Name, f_left + Map_Button_Left,
                                        f_top + Map_Button_Top);
}

// Without hovering the last system stays; outside the map it falls back to the current one.
// Inside, pixels become cells: with cells 4 wide, a mouse 43 pixels from the map's left edge is in
// column 43 / 4 = 10.
void TDC_Dlg_Base_Main_Map::Update_Hover_System() {
  if (!f_hovered) return;
  const std::int32_t left = f_left + Map_Left, top = f_top + Map_Top;
  const std::int32_t width = HUD_Settings ? HUD_Settings->Quadrant_Map_Width : 0;
  const std::int32_t height = HUD_Settings ? HUD_Settings->Quadrant_Map_Height : 0;
  if (!Point_In_Control_Rect(f_hover_x, f_hover_y, left, top, width, height)) {
    f_hover_system = f_current_system;
    return;
  }
  const std::int32_t cell_width = HUD_Settings ? HUD_Settings->Map_Cell_Width : 0;
  const std::int32_t cell_height = HUD_Settings ? HUD_Settings->Map_Cell_Height : 0;
  // A cell size of 0 gives column or row 0 instead of a division by zero.
  const std::int32_t column = cell_width > 0 ? (f_hover_x - left) / cell_width : 0;
  const std::int32_t row = cell_height > 0 ? (f_hover_y - top) / cell_height : 0;
  if (System_List)
    f_hover_system = System_List->Find_Nearest_System(column, row, Current_Empire_Number, true);
}

void TDC_Dlg_Base_Main_Map::Draw_Contents() {
  if (!f_visible) return;
  // Has to run before the values are filled, because Hover_System is copied from the field it
  // updates.
  Update_Hover_System();
  if (!Display_Object) return;
  TDisplay_Object::TQuadrant_Map_Values values;
  values.Left = f_left + Map_Left;
  values.Top = f_top + Map_Top;
  values.Player = std::uint16_t(Current_Empire_Number);
  values.Cell_Width = HUD_Settings ? HUD_Settings->Map_Cell_Width : 0;
  values.Cell_Height = HUD_Settings ? HUD_Settings->Map_Cell_Height : 0;
  values.Current_System = f_current_system;
  values.Hover_System = f_hover_system;
  // Labels and annotations stay inside the small map.
  const std::int32_t width = HUD_Settings ? HUD_Settings->Quadrant_Map_Width : 0;
  const std::int32_t height = HUD_Settings ? HUD_Settings->Quadrant_Map_Height : 0;
  values.Clip = RECT{values.Left, values.Top, values.Left + width, values.Top + height};
  Display_Object->Draw_Quadrant_Map(values);
}

void TDC_Dlg_Base_Main_Map::Open_Big_Map() {
  if (f_big_map) return;
  f_big_map = std::make_unique<TDC_Dlg_Big_Quadrant_Map>(f_direct_x, f_main_form);
  f_big_map->Setup_Top_Right();
  // The map's right edge lies 6 pixels past the window's: for a window 1024 wide at 0 and a map
  // 600 wide, the left is 1024 - 600 + 6 = 430.
  f_big_map->Set_Name_At_Position(Big_Map_Name, f_left + Get_Width() - f_big_map->Get_Width() + 6,
                                  f_top, true);
  f_big_map->Set_Layer(1);
  f_big_map->Set_Visible(true);
  Add_Child_Control(f_big_map.get());
}

void TDC_Dlg_Base_Main_Map::Map_Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Map_Button_Name) == 0) Open_Big_Map();
}

// The frame handles its own dialogs first. Open_Big_Map disables no controls, so none are restored
// here.
void TDC_Dlg_Base_Main_Map::Kill_Child_Control(const std::string& name) {
  TDC_Dlg_Base_Main::Kill_Child_Control(name);
  if (name != Big_Map_Name || !f_big_map) return;
  f_big_map->Set_Visible(false);
  f_big_map.reset();
}

bool TDC_Dlg_Base_Main_Map::Execute_Key_Command(int command) {
  if (TDC_Dlg_Base_Main::Execute_Key_Command(command)) return true;
  // While the big map is open the command counts as unhandled, so Handle_Key_Down does not set
  // f_stop_key_down for it.
  if (command != Big_Map_Command || f_big_map) return false;
  Open_Big_Map();
  return true;
}
