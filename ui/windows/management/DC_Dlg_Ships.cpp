// The ships window's frame: its construction, the statistics panel of the
// player's vehicles, the panel buttons and going to a chosen vehicle on the
// main screen.
#include "ui/windows/management/DC_Dlg_Ships.h"

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceLst_Assets.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List_And_Header.h"

namespace {

const std::string& Ships_Frame_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Ships, n);
}

// The help regions of the statistics panel: entry, top, height (each at
// left 23 and 285 wide).
constexpr std::int32_t Ships_Help_Regions[][3] = {{29, 48, 12},  {30, 60, 12},  {31, 72, 12},
                                                  {32, 84, 12},  {33, 116, 17}, {34, 134, 17},
                                                  {35, 158, 34}, {36, 198, 34}};

constexpr int Ships_Label_Font = 30, Ships_Value_Font = 32;

}  // namespace

// Values 1 to 5 map to the colour settings 27 to 31, so value 4 takes setting 30. Other values, or
// missing game settings, give white.
std::uint32_t TDC_Dlg_Ships::Value_Colour(std::int32_t value) {
  if (!Game_Settings || value < 1 || value > 5) return 0xFFFFFF;
  return TDisplay_Object::Setting_Color(26 + value);
}

// The frame is set up before the list is created in it. The statistics are computed once here, so
// later changes to the player's vehicles appear only after Compute_Statistics is called again.
TDC_Dlg_Ships::TDC_Dlg_Ships(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_List_Window(direct_x, main_form, List_Layout()) {
  m_setup_frame();
  Create_List_Frame({Picture_Column, Name_Column});
  Compute_Statistics();
  Load_List();
}

void TDC_Dlg_Ships::m_setup_frame() {
  Setup_List_Chrome(Ships_Frame_Text(2), Path_Settings ? Path_Settings->Get_Dlg_Ships_Bitmap() : "",
                    Prefix, Ships_Frame_Text(3), 28);
  for (const auto& region : Ships_Help_Regions)
    Add_Help_Area_Region(1, Help_Group, region[0], std::string(), 0, 23, region[1], 285, region[2]);
  // Hiding comes first, since done afterwards it could hide the buttons that are set up below.
  Hide_Panel_Buttons_1_To_7();
  Setup_Panel_Button(Columns_Button, true, Ships_Frame_Text(4), 1, 0, false);
  Setup_Panel_Button(Filters_Button, true, Ships_Frame_Text(5), 1, 0, false);
  Setup_Panel_Button(Go_To_Button, true, Main_Strings_Text(Sec::DC_Dlg_Log, 8), 1, 0, false);
  Set_Panel_Button_Help(Columns_Button, 1, Help_Group, 6, std::string(), 0);
  Set_Panel_Button_Help(Filters_Button, 1, Help_Group, 19, std::string(), 0);
  Set_Panel_Button_Help(Go_To_Button, 1, Help_Group, 27, std::string(), 0);
}

// ==== Statistics ====

void TDC_Dlg_Ships::Compute_Statistics() {
  // Slots 1 to 4 hold the counts, 5 to 9 the outputs and 10 to 12 the upkeep; slot 0 stays empty.
  // Clearing them first means that an early return leaves blank texts and not old figures.
  f_stat_texts.fill(std::string());
  f_stat_widths.fill(0);
  const std::uint16_t player = std::uint16_t(Current_Empire_Number);
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(player) : nullptr;
  if (!empire || !Space_Object_List) return;
  TPlayer_Asset_Totals_Rec assets;
  Get_Player_Asset_Totals(*Space_Object_List, player, assets);
  TFive_Reals outputs{};
  TResource_Reals upkeep{};
  // Walks the whole object list, which counts from 1, and sums outputs and upkeep over the
  // player's own ships and unit groups; objects of other kinds or owners are passed over.
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    TSpace_Object& object = *Space_Object_List->Get_Object_By_Index(n);
    const std::uint8_t kind = object.Get_Kind();
    if (object.Get_Owner_Empire() != player ||
        (kind != Space_Object_Kind::Ship && kind != Space_Object_Kind::Unit_Group))
      continue;
    TFive_Reals values{};
    object.Get_Five_Totals(true, values);
    Add_Five_Reals(outputs, values);
    TResource_Amounts cost{};
    object.Get_Maintenance_Cost(cost);
    for (std::size_t r = 0; r < 3; ++r) upkeep[r] += cost[r];
  }
  f_stat_texts[1] = Int_To_Text(assets.Ship_Counts[0]) + " / " + Int_To_Text(assets.Ship_Counts[1]);
  f_stat_texts[2] = Int_To_Text(assets.Ship_Counts[2]) + " / " + Int_To_Text(assets.Ship_Counts[3]);
  f_stat_texts[3] = Int_To_Text(assets.Unit_Counts[0]);
  f_stat_texts[4] = Int_To_Text(empire->Get_Fleets().Count_Fleets_In_Use());
  // The panel shows the fourth and fifth outputs first, so slot 5 holds outputs[3] and slot 7
  // holds outputs[0]. m_draw_statistics picks its colours by this same order, so the two must be
  // changed together.
  static constexpr std::size_t Output_Order[] = {3, 4, 0, 1, 2};  // values 4, 5, 1, 2, 3
  for (std::size_t k = 0; k < 5; ++k)
    f_stat_texts[5 + k] = Real_To_Abbreviated_Text(outputs[Output_Order[k]]);
  for (std::size_t r = 0; r < 3; ++r) f_stat_texts[10 + r] = Real_To_Abbreviated_Text(upkeep[r]);
  // Without a drawing device the texts are kept but their widths stay 0.
  if (!f_direct_x) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  // The widths are used to align the texts to the right, so they must be measured in the font that
  // m_draw_statistics draws the values with.
  Fonts_Set_Main_Font(&canvas, Ships_Value_Font);
  for (std::size_t n = 1; n <= 12; ++n)
    f_stat_widths[n] = Fonts_Text_Width(&canvas, f_stat_texts[n]);
  canvas.ReleaseHandle();
}

// Each value is placed by its right edge minus the measured width: a count 40 wide starts at 306 -
// 40 = 266 from the dialog's left side.
void TDC_Dlg_Ships::m_draw_statistics() {
  static constexpr std::int32_t Label_Tops[] = {45, 57, 69, 81, 119, 137, 155, 195};
  // The eight labels are the text entries 6 to 13, each at its own top in Label_Tops.
  Set_Text_Font(Ships_Label_Font);
  for (int n = 0; n < 8; ++n)
    Add_Text_To_Draw(f_left + 26, f_top + Label_Tops[n], Ships_Frame_Text(6 + n));
  Set_Text_Font(Ships_Value_Font);
  // The counts stand on the lines of the first four labels, so slot n uses Label_Tops[n - 1].
  for (std::size_t n = 1; n <= 4; ++n)
    Add_Text_To_Draw(f_left + 306 - f_stat_widths[n], f_top + Label_Tops[n - 1], f_stat_texts[n]);
  Set_Text_Color(Value_Colour(4));
  Add_Text_To_Draw(f_left + 285 - f_stat_widths[5], f_top + 119, f_stat_texts[5]);
  Set_Text_Color(Value_Colour(5));
  Add_Text_To_Draw(f_left + 285 - f_stat_widths[6], f_top + 137, f_stat_texts[6]);
  static constexpr std::int32_t Rights[] = {99, 191, 285};
  // Each pass fills one column with an output and, 40 below it, the upkeep of the same number in
  // the same colour. For r = 1 these are slots 8 and 11, both ending at 191 in the colour of value
  // 2.
  for (std::size_t r = 0; r < 3; ++r) {
    Set_Text_Color(Value_Colour(std::int32_t(r) + 1));
    Add_Text_To_Draw(f_left + Rights[r] - f_stat_widths[7 + r], f_top + 174, f_stat_texts[7 + r]);
    Add_Text_To_Draw(f_left + Rights[r] - f_stat_widths[10 + r], f_top + 214, f_stat_texts[10 + r]);
  }
}

void TDC_Dlg_Ships::Draw_Contents() {
  TDC_Dlg_List_Window::Draw_Contents();
  m_draw_statistics();
}

// ==== Buttons and going to a vehicle ====

void TDC_Dlg_Ships::Panel_Button_Clicked(std::int32_t number) {
  // The column and filter buttons are tried first; when that call reports the click as handled,
  // nothing more is done here.
  if (Column_Or_Filter_Button(number)) return;
  switch (number) {
    case Go_To_Button:
      m_go_to(List().Get_Selected_Id(), false);
      break;
    default:
      break;
  }
}

// The double clicked row's id is passed on directly, and the window closes by the timer instead of
// at once as with the button.
void TDC_Dlg_Ships::Row_Double_Clicked(std::int32_t object_id) {
  m_go_to(object_id, true);
}

// The main screen shows the vehicle's sector with the vehicle selected.
void TDC_Dlg_Ships::m_go_to(std::int32_t object_id, bool after_timer) {
  // If the object cannot be shown, the window stays open.
  if (!Show_Object_On_Main_Screen(object_id)) return;
  if (after_timer)
    Set_Kill_After_Timer(true);
  else
    Set_Kill_Object(true);
}
