// The systems window's frame: construction, the statistics panel, the panel
// buttons, the object filters of the pop-up menu and the key that steps
// them, sorting within systems and going to a row's system or object.
#include "ui/windows/management/DC_Dlg_Systems.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "empire/Empire_Options.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/toolkit/DC_Popup_Menu.h"

namespace {

// Runs the systems window around its table. The constructor takes the pictures, builds the frame,
// connects row and header clicks, computes the statistics and loads the list. The object filter is
// stored in the player's options, and both the key command and the menu change it there and then
// reload the list. Header clicks go through Sort_By_Column, which keeps objects with their system,
// and double clicks through Go_To_Row.
const std::string& Systems_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Systems, n);
}

// Entry n - 1 belongs to statistic n. The help areas and the drawn texts share these heights, so
// moving a line here moves both.
constexpr std::int32_t Systems_Stat_Tops[] = {48, 60, 72, 90, 102, 114, 126, 138};
constexpr int Systems_Label_Font = 30, Systems_Value_Font = 32;
// Ties the filter's radio items together; Add_Menu_Items and Check_Menu_Items must use the same
// number.
constexpr std::int32_t Systems_Object_Group = 3;

}  // namespace

// List_Layout has to be static because it runs before the base class is constructed. The click
// handlers are connected before the first Load_List.
TDC_Dlg_Systems::TDC_Dlg_Systems(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_List_Window(direct_x, main_form, List_Layout()) {
  if (Display_Object) {
    // The flags record whether each load succeeded, so the destructor gives back just what was
    // taken.
    f_systems_held = Display_Object->Load_Systems_Bitmap();
    f_planets_held = Display_Object->Load_Planets_Bitmap();
  }
  m_setup_frame();
  Create_List_Frame({Picture_Column, Name_Column, 2});
  // Rows are told apart by their report kind, and every sort keeps the
  // objects under their system.
  List().f_on_row_double_click = [this](const std::string&, std::int32_t, const std::string&,
                                        const std::string&, std::uint8_t kind,
                                        std::int32_t id) { Go_To_Row(id, kind); };
  List().f_on_sort_click = [this](const std::string& name, std::int32_t column,
                                  std::uint8_t direction) {
    // Clicks reported under another list's name are ignored.
    if (name == List_Name) Sort_By_Column(column, direction);
  };
  m_compute_statistics();
  Load_List();
}

TDC_Dlg_Systems::~TDC_Dlg_Systems() {
  if (f_systems_held && Display_Object) Display_Object->Free_Systems_Bitmap();
  if (f_planets_held && Display_Object) Display_Object->Free_Planets_Bitmap();
}

void TDC_Dlg_Systems::m_setup_frame() {
  Setup_List_Chrome(Systems_Text(2), Path_Settings ? Path_Settings->Get_Dlg_Systems_Bitmap() : "",
                    Prefix, Systems_Text(3), 26);
  for (std::int32_t n = 0; n < 8; ++n)
    Add_Help_Area_Region(1, Help_Group, 27 + n, std::string(), 0, 23, Systems_Stat_Tops[n], 285,
                         12);
  Hide_Panel_Buttons_1_To_7();
  Setup_Panel_Button(Columns_Button, true, Systems_Text(4), 1, 0, false);
  Set_Panel_Button_Help(Columns_Button, 1, Help_Group, 6, std::string(), 0);
  Setup_Panel_Button(Filters_Button, true, Systems_Text(5), 1, 0, false);
  Set_Panel_Button_Help(Filters_Button, 1, Help_Group, 13, std::string(), 0);
}

// Falls back to filter 1 without options. The stored value is returned as it is; the key command
// and the menu both write values from 1 to 8.
std::uint8_t TDC_Dlg_Systems::Object_Filter() const {
  const TEmpire_Options* options = Options();
  return options ? options->Systems_Filter_2 : 1;
}

// ==== Statistics ====

void TDC_Dlg_Systems::m_compute_statistics() {
  // Cleared first, so an early return leaves blank texts of width 0 that Draw_Contents can still
  // handle.
  f_stat_texts.fill(std::string());
  f_stat_widths.fill(0);
  if (!System_List || !Options()) return;
  const TPlanet_Survey_Rec survey =
      System_List->Get_Empire_Planet_Survey(std::uint16_t(Current_Empire_Number));
  for (std::size_t n = 1; n <= 8; ++n) f_stat_texts[n] = Int_To_Text(survey.Counts[n]);
  if (!f_direct_x) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  // Must be the font in which Draw_Contents writes the values, or the measured widths would not
  // line them up.
  Fonts_Set_Main_Font(&canvas, Systems_Value_Font);
  for (std::size_t n = 1; n <= 8; ++n)
    f_stat_widths[n] = Fonts_Text_Width(&canvas, f_stat_texts[n]);
  canvas.ReleaseHandle();
}

void TDC_Dlg_Systems::Draw_Contents() {
  TDC_Dlg_List_Window::Draw_Contents();
  for (std::size_t n = 1; n <= 8; ++n) {
    const std::int32_t y = f_top + Systems_Stat_Tops[n - 1] - 3;
    Set_Text_Font(Systems_Label_Font);
    Add_Text_To_Draw(f_left + 26, y, Systems_Text(5 + std::int32_t(n)));
    Set_Text_Font(Systems_Value_Font);
    // Subtracting the width aligns the values at their right edge: a text 20 wide starts at 286
    // and ends at 306 from the window's left.
    Add_Text_To_Draw(f_left + 306 - f_stat_widths[n], y, f_stat_texts[n]);
  }
}

// ==== Buttons, keys and the menu ====

void TDC_Dlg_Systems::Panel_Button_Clicked(std::int32_t number) {
  Column_Or_Filter_Button(number);
}

bool TDC_Dlg_Systems::Execute_Key_Command(int command) {
  if (command == Next_Filter_Command) {
    if (TEmpire_Options* options = Options()) {
      // Filter 7 steps to 8, and 8 returns to 1.
      options->Systems_Filter_2 =
          std::uint8_t(Object_Filter() >= Object_Filter_Count ? 1 : Object_Filter() + 1);
      Load_List();
    }
    // The key counts as handled even when there are no options to change.
    return true;
  }
  return TDC_Dlg_List_Window::Execute_Key_Command(command);
}

void TDC_Dlg_Systems::Add_Menu_Items(TDC_Popup_Menu& menu, std::int32_t first_id) {
  menu.Add_Item(TDC_Popup_Menu::Kind_Separator, std::string(), first_id, 0, 0, false);
  menu.Add_Item(TDC_Popup_Menu::Kind_Title,
                Systems_Text(5) + " - " + Main_Strings_Text(Sec::DC_Dlg_List_Filter_Select, 9),
                first_id + 1, 0, 0, false);
  // The separator and the title use the first two ids. With first_id 100 the filters get ids 102
  // to 109, and Menu_Item_Chosen turns 105 back into filter 4.
  f_first_object_filter_id = first_id + 2;
  for (std::int32_t f = 1; f <= Object_Filter_Count; ++f)
    menu.Add_Item(TDC_Popup_Menu::Kind_Radio,
                  Main_Strings_Text(Sec::DC_Dlg_List_Filter_Select, 9 + f),
                  f_first_object_filter_id + f - 1, f, Systems_Object_Group, Object_Filter() == f);
}

void TDC_Dlg_Systems::Check_Menu_Items(TDC_Popup_Menu& menu) {
  // Depends on the first filter id that Add_Menu_Items stored, so the menu must have been built
  // before.
  menu.Check_Group_Item(Systems_Object_Group, f_first_object_filter_id + Object_Filter() - 1);
}

bool TDC_Dlg_Systems::Menu_Item_Chosen(std::int32_t id) {
  TEmpire_Options* options = Options();
  // False tells the caller that the id is not one of the object filters.
  if (!options || id < f_first_object_filter_id ||
      id >= f_first_object_filter_id + Object_Filter_Count)
    return false;
  options->Systems_Filter_2 = std::uint8_t(id - f_first_object_filter_id + 1);
  Load_List();
  return true;
}

void TDC_Dlg_Systems::Sort_By_Column(std::int32_t column, std::uint8_t direction) {
  if (column == Picture_Column) {
    Header_Clicked(List_Name, column, direction);
    return;
  }
  Sort_Key_List keys = Sort_Keys();
  Push_Sort_Key(keys, column, direction);
  // Pushed last so that the system name outranks the clicked column. The chosen column then orders
  // objects within their system and does not mix systems.
  Push_Sort_Key(keys, 2, 1);
  Store_Sort_Keys(keys);
  List().Sort_And_Show(keys, Expands());
}

// ==== Going to a row ====

void TDC_Dlg_Systems::Go_To_Row(std::int32_t id, std::uint8_t report_kind) {
  if (id <= 0) return;
  if (report_kind == System_Report) {
    Current_System_Number = id;
    // A system row names no sector, so the old selection is cleared before the ship list is asked
    // to reload.
    Current_Sector_Number = 0;
    Host().Request_Ship_List_Sector_Reload();
  } else if (report_kind != Object_Report || !Show_Object_On_Main_Screen(id)) {
    return;
  }
  // Reached only after a system was selected or the object could be shown; a failed jump returns
  // earlier and leaves the timer alone.
  Set_Kill_After_Timer(true);
}
