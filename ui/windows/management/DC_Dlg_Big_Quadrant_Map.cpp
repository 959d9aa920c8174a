// The big quadrant map window: the two layouts and their buttons, picking a
// system on the map or by name, the overlay and name switches of the
// player's options, the close key and the drawing through the map painter.
#include "ui/windows/management/DC_Dlg_Big_Quadrant_Map.h"

#include <algorithm>

#include "common_music/Sound_Main.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "display/Live_Scene.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Dlg_List.h"

namespace {

// Per button: picture, help entry, top-right place, bottom-left place.
struct TBig_Map_Button {
  std::uint32_t Picture;
  std::int32_t Help;
  // Offsets from the window's top-left corner; the chosen layout decides which pair is used.
  std::int32_t Right_X, Right_Y, Left_X, Left_Y;
};
// Entry n - 1 belongs to button n, so the order here must follow the button constants: the name
// list first, then the eight overlays, the name switch and the close button. The first ten stand
// 31 pixels apart, running leftwards from 785 in the top-right layout and rightwards from 39 in
// the other.
constexpr TBig_Map_Button Big_Map_Buttons[] = {
    {27, 119, 785, 628, 39, 5},  {19, 111, 754, 628, 70, 5},  {20, 112, 723, 628, 101, 5},
    {21, 113, 692, 628, 132, 5}, {22, 114, 661, 628, 163, 5}, {23, 115, 630, 628, 194, 5},
    {24, 116, 599, 628, 225, 5}, {25, 117, 568, 628, 256, 5}, {26, 118, 537, 628, 287, 5},
    {0, 92, 506, 628, 318, 5},   {7, 99, 22, 621, 819, 5}};

// Pads to two digits: 3 ends in "03" and 11 in "11". Clicks are recognised by this name, so
// creating, placing and comparing buttons must all go through here.
std::string Big_Map_Button_Name(int n) {
  return TDC_Dlg_Big_Quadrant_Map::Button_Stem + std::string(n < 10 ? "0" : "") + std::to_string(n);
}

// Stops at the first explored system. A true result also tells the caller that System_List exists.
bool Big_Map_Any_Explored() {
  if (!System_List) return false;
  for (int id = 1; id <= System_List->Get_Count(); ++id)
    if (TSystem* system = System_List->Get_System(id);
        system && system->Is_Explored_By_Player(Current_Empire_Number))
      return true;
  return false;
}

}  // namespace

TDC_Dlg_Big_Quadrant_Map::TDC_Dlg_Big_Quadrant_Map(TXDirectX* direct_x, THost_Form* main_form)
    : TDisplay_Class(direct_x, main_form, Kind_Window) {
  Play_Sound_Effect(Open_Sound, 0);
}

TDC_Dlg_Big_Quadrant_Map::~TDC_Dlg_Big_Quadrant_Map() {
  Play_Sound_Effect(Close_Sound, 0);
  f_system_list.reset();
  for (auto& button : f_buttons) button.reset();
  // The surface is stopped before it is released, in the same order as in m_load_background.
  if (f_background) f_background->Stop();
  f_background.reset();
}

TEmpire_Options* TDC_Dlg_Big_Quadrant_Map::Options() {
  // Looked up on every call instead of being stored, so a change of current player takes effect at
  // the next click or draw.
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  return empire ? &empire->Get_Options() : nullptr;
}

TDC_Button* TDC_Dlg_Big_Quadrant_Map::Button(int n) const {
  // Slot 0 of the array is never filled; 0, 12 or any other number out of range gives nullptr.
  return n >= 1 && n <= Button_Count ? f_buttons[std::size_t(n)].get() : nullptr;
}

void TDC_Dlg_Big_Quadrant_Map::Setup_Top_Right() {
  m_setup(true);
}

void TDC_Dlg_Big_Quadrant_Map::Setup_Bottom_Left() {
  m_setup(false);
}

void TDC_Dlg_Big_Quadrant_Map::m_setup(bool top_right) {
  // The flags must be set before the background is loaded and the buttons are placed, since both
  // steps read them. While both are false no layout has been chosen.
  f_top_right = top_right;
  f_bottom_left = !top_right;
  m_load_background();
  for (int n = 1; n <= Button_Count; ++n) {
    const TBig_Map_Button& spec = Big_Map_Buttons[n - 1];
    auto button = std::make_unique<TDC_Button>(f_direct_x, f_main_form);
    button->Set_Style(8);
    button->Set_Image_Index(spec.Picture);
    button->Set_Help_Info(1, 0, spec.Help, std::string(), n == Close_Button ? 125 : 0);
    // The handler keeps a pointer to this window, which is sound because the window owns the
    // button.
    button->f_on_click = [this](const std::string& name, std::int32_t, std::uint8_t) {
      Button_Clicked(name);
    };
    // The place 0, 0 is provisional; Position_Children below moves the button to where the layout
    // wants it.
    button->Set_Name_And_Position(Big_Map_Button_Name(n), 0, 0);
    button->Set_Visible(true);
    Add_Child_Control(button.get());
    // Moving the unique_ptr leaves the button at the same address, so the pointer just given to
    // Add_Child_Control stays valid.
    f_buttons[std::size_t(n)] = std::move(button);
  }
  Position_Children();
  // The region starts one pixel left of and above the clip rectangle of Draw_Control: 13, 8
  // against 14, 9 here, and 11, 32 against 12, 33 in the other layout.
  if (top_right)
    Add_Help_Area_Region(1, Help_Group, 1, std::string(), 0, 13, 8, 827, 611);
  else
    Add_Help_Area_Region(1, Help_Group, 1, std::string(), 0, 11, 32, 827, 611);
}

bool TDC_Dlg_Big_Quadrant_Map::m_load_background() {
  // The old picture goes first, even when nothing can be loaded afterwards; Draw_Control then
  // skips the background.
  if (f_background) f_background->Stop();
  f_background.reset();
  // Without a layout there is no file to choose, so a Load_Surfaces call before the setup returns
  // false as well.
  if (!Display_Object || !Path_Settings || (!f_top_right && !f_bottom_left)) return false;
  const std::string file = f_top_right ? Path_Settings->Get_Dlg_GalaxyMap_TopRight_Bitmap()
                                       : Path_Settings->Get_Dlg_GalaxyMap_BottomLeft_Bitmap();
  return Display_Object->Create_Surface(file, f_background,
                                        std::string(Prefix) + "_f_dds_Background", 1);
}

bool TDC_Dlg_Big_Quadrant_Map::Load_Surfaces() {
  if (!TDisplay_Class::Load_Surfaces()) return false;
  return m_load_background();
}

void TDC_Dlg_Big_Quadrant_Map::Position_Children() {
  TDisplay_Class::Position_Children();
  for (int n = 1; n <= Button_Count; ++n) {
    // Buttons do not exist until the setup has run, so a call before that must pass over the empty
    // slots.
    if (!f_buttons[std::size_t(n)]) continue;
    const TBig_Map_Button& spec = Big_Map_Buttons[n - 1];
    // In the top-right layout button 2 lands at f_left + 754, f_top + 628, in the bottom-left one
    // at f_left + 70, f_top + 5.
    f_buttons[std::size_t(n)]->Set_Name_And_Position(
        Big_Map_Button_Name(n), f_left + (f_top_right ? spec.Right_X : spec.Left_X),
        f_top + (f_top_right ? spec.Right_Y : spec.Left_Y));
  }
}

std::int32_t TDC_Dlg_Big_Quadrant_Map::Origin_X() const {
  if (!f_top_right && !f_bottom_left) return 0;
  // Cells begin 5 pixels inside the clip rectangle that Draw_Control sets: 19 against 14, or 17
  // against 12. Origin_Y keeps the same distance, so these numbers must change together.
  return f_left + (f_top_right ? 19 : 17);
}

std::int32_t TDC_Dlg_Big_Quadrant_Map::Origin_Y() const {
  if (!f_top_right && !f_bottom_left) return 0;
  return f_top + (f_top_right ? 14 : 38);
}

bool TDC_Dlg_Big_Quadrant_Map::Cell_At(std::int32_t x, std::int32_t y, std::int32_t& column,
                                       std::int32_t& row) const {
  // On false, column and row are left as they were, so callers must not use them.
  if (!Point_In_Control_Rect(x, y, Origin_X(), Origin_Y(), Map_Width, Map_Height)) return false;
  // Whole-number division gives the cell: a point 31 pixels right of the origin is in column 31 /
  // 12 = 2.
  column = (x - Origin_X()) / Cell_Size;
  row = (y - Origin_Y()) / Cell_Size;
  return true;
}

std::int32_t TDC_Dlg_Big_Quadrant_Map::System_At_Cell(std::int32_t column, std::int32_t row) {
  // Answers 0 before the search when there is nothing to find, and ensures that System_List is not
  // null in the next line.
  if (!Big_Map_Any_Explored()) return 0;
  return System_List->Find_Nearest_System(column, row, Current_Empire_Number, true);
}

void TDC_Dlg_Big_Quadrant_Map::Handle_Mouse_Down(std::int32_t button, std::uint8_t, std::int32_t x,
                                                 std::int32_t y) {
  std::int32_t column = 0, row = 0;
  if (button != 0 || !Cell_At(x, y, column, row)) return;
  const std::int32_t system = System_At_Cell(column, row);
  // Choosing the system that is already current does nothing.
  if (system != 0 && system != Current_System_Number) Set_Current_System(system);
}

bool TDC_Dlg_Big_Quadrant_Map::Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) {
  const int command =
      Machine_Options ? Machine_Options->Find_Command_For_Key(key, shift, Command_Group) : 0;
  // Key 27 is Escape and closes the window even without Machine_Options, when command stays 0.
  // Other keys are reported as not handled.
  if (key != 27 && command != Close_Command) return false;
  Button_Clicked(Big_Map_Button_Name(Close_Button));
  return true;
}

std::vector<std::string> TDC_Dlg_Big_Quadrant_Map::Explored_System_Names() {
  std::vector<std::string> names;
  if (!System_List) return names;
  for (int id = 1; id <= System_List->Get_Count(); ++id)
    if (TSystem* system = System_List->Get_System(id);
        system && system->Is_Explored_By_Player(Current_Empire_Number))
      names.push_back(system->Name);
  // The sort is stable, so names that differ only in case keep the order of their ids, and the
  // spelling with the lowest id survives the removal below.
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return Upper_Case_Text(a) < Upper_Case_Text(b);
  });
  // std::unique only drops neighbours, so it needs the sort above and must compare in the same
  // way.
  names.erase(std::unique(names.begin(), names.end(),
                          [](const std::string& a, const std::string& b) {
                            return Upper_Case_Text(a) == Upper_Case_Text(b);
                          }),
              names.end());
  return names;
}

void TDC_Dlg_Big_Quadrant_Map::m_open_system_list() {
  // One list at a time: pressing the button again while it is open changes nothing.
  if (f_system_list) return;
  f_system_list = std::make_unique<TDC_Dlg_Selection_List>(f_direct_x, f_main_form);
  // Kill_Child_Control recognises the list by this name.
  f_system_list->Set_Name_Centered(List_Name, true);
  f_system_list->Setup_Selection(Main_Strings_Text(Sec::DC_Dlg_Big_Quadrant_Map, 5),
                                 Explored_System_Names(), 0);
  f_system_list->Set_Visible(true);
  Add_Child_Control(f_system_list.get());
}

void TDC_Dlg_Big_Quadrant_Map::Button_Clicked(const std::string& name) {
  int n = 0;
  // A name that fits no button leaves n at 0, and none of the branches below runs.
  for (int k = 1; k <= Button_Count; ++k)
    if (Compare_Text_No_Case(name, Big_Map_Button_Name(k)) == 0) n = k;
  TEmpire_Options* options = Options();
  if (n == List_Button) {
    m_open_system_list();
  } else if (n > List_Button && n < Names_Button) {
    // Buttons 2 to 9 stand for overlays 1 to 8. Button 4 sets 3, and pressed again while 3 is set
    // it goes back to 0, no overlay.
    if (options)
      options->Big_Map_Setting = options->Big_Map_Setting == n - 1 ? 0 : std::uint8_t(n - 1);
  } else if (n == Names_Button) {
    if (options) options->Big_Map_Flag = !options->Big_Map_Flag;
  } else if (n == Close_Button) {
    Set_Kill_Object(true);
  }
}

void TDC_Dlg_Big_Quadrant_Map::m_system_chosen(const std::string& name) {
  if (!System_List) return;
  // An exact comparison is enough, since the list was filled with the systems' own spelling.
  for (int id = 1; id <= System_List->Get_Count(); ++id)
    if (TSystem* system = System_List->Get_System(id);
        system && system->Name == name && id != Current_System_Number)
      Set_Current_System(id);
}

void TDC_Dlg_Big_Quadrant_Map::Kill_Child_Control(const std::string& name) {
  TDisplay_Class::Kill_Child_Control(name);
  if (name != List_Name || !f_system_list) return;
  f_system_list->Set_Visible(false);
  bool accepted = false;
  std::string chosen;
  // The choice must be read before the reset destroys the list; it is acted on only after the list
  // is gone.
  f_system_list->Get_Selection(accepted, chosen);
  f_system_list.reset();
  if (accepted) m_system_chosen(chosen);
}

void TDC_Dlg_Big_Quadrant_Map::Draw_Control() {
  if (!Display_Object) return;
  if (f_background) Display_Object->Draw_Surface(f_left, f_top, f_background->DDBS());
  // Worked out anew for each drawing, so it falls back to 0 once the mouse leaves the map.
  f_hover_system = 0;
  std::int32_t column = 0, row = 0;
  const std::int32_t mx = Display_Object->f_mouse_x, my = Display_Object->f_mouse_y;
  if (f_hovered && Cell_At(mx, my, column, row)) f_hover_system = System_At_Cell(column, row);
  TDisplay_Object::TQuadrant_Map_Values values;
  values.Left = Origin_X();
  values.Top = Origin_Y();
  values.Cell_Width = values.Cell_Height = Cell_Size;
  values.Player = std::uint16_t(Current_Empire_Number);
  values.Hover_System = f_hover_system;
  values.Current_System = Current_System_Number;
  if (f_top_right || f_bottom_left) {
    const std::int32_t left = f_left + (f_top_right ? 14 : 12);
    const std::int32_t top = f_top + (f_top_right ? 9 : 33);
    // Slightly larger than the cells: in the top-right layout the map spans x offsets 19 to 835
    // and the clip 14 to 839.
    values.Clip = RECT{left, top, left + 825, top + 609};
  }
  // Without options the names and the overlay keep the defaults of the values structure.
  if (const TEmpire_Options* options = Options()) {
    values.All_Names = options->Big_Map_Flag;
    values.Map_Mode = options->Big_Map_Setting;
  }
  values.Large = true;
  Display_Object->Draw_Quadrant_Map(values);
}
