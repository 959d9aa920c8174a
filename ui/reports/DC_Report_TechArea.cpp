// The tech area report: the next level's cost, the items the next level
// brings, and where the icon and texts stand.
#include "ui/reports/DC_Report_TechArea.h"

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Names.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_TechArea.h"
#include "media/Display_Object.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Bullet_List.h"

namespace {

// Entries 7 and 8 are the strips above the two lists. The constructor passes the same numbers as
// the lists' help entries, so a strip and its list share one help text.
constexpr std::array<TReport_Help_Region, 7> TechArea_Rows{{{2, 47, 4, 440, 23},
                                                            {3, 47, 28, 440, 23},
                                                            {4, 47, 52, 221, 23},
                                                            {5, 269, 52, 218, 23},
                                                            {6, 4, 76, 483, 60},
                                                            {7, 1, 140, 489, 23},
                                                            {8, 1, 302, 489, 23}}};
// The highest item type Fill_Benefits looks for; an unlock of a type above it would not be listed.
constexpr int TechArea_Item_Types = 41;

}  // namespace

TDC_Report_TechArea::TDC_Report_TechArea(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                         THost_Form* main_form)
    : TDC_Report_Simple(direct_x, Panel_Class_Name, owner_window, main_form, TechArea_Help_Section,
                        7, 8) {
  // The base's abilities list serves as the benefits list under its own name. Position_Children
  // passes f_name back in, so the new name survives a move.
  Abilities_List().f_name = std::string(Panel_Class_Name) + ".Expected Benefits List";
  Requirements_List().f_show_selection = false;
  Add_Help_Regions(TechArea_Help_Section, TechArea_Rows);
  // The sheet the icon is cut from is shared through Display_Object. The load here is paired with
  // the free in the destructor, so a change to one needs the other.
  if (Display_Object) Display_Object->Load_Tech_Areas_Bitmap();
  Load_Background_File();
}

TDC_Report_TechArea::~TDC_Report_TechArea() {
  if (Display_Object) Display_Object->Free_Tech_Areas_Bitmap();
}

std::string TDC_Report_TechArea::Get_Background_File() {
  return Path_Settings ? Path_Settings->Get_Dlg_Report_TechArea_Bitmap() : std::string();
}

void TDC_Report_TechArea::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  // For this report the request's Word_Value carries the level.
  Show_Item(r.Viewing_Empire, r.Owning_Empire, r.Flag, r.Value_1, r.Value_2, r.Object_Id,
            r.Word_Value);
}

void TDC_Report_TechArea::Show_Item(std::uint16_t viewer, std::uint16_t, std::uint8_t show_all,
                                    std::int32_t, std::int32_t, std::int32_t area_id,
                                    std::uint16_t level) {
  f_viewer = viewer;
  f_show_all = show_all;
  f_area_id = area_id;
  f_level = level;
  // The texts and lists are cleared before the area is looked up. With an unknown id the method
  // then stops with an empty panel, and Draw_Contents draws nothing because f_area is null.
  f_texts = {};
  Clear_Lists();
  f_area = Get_Tech_Area(area_id);
  if (!f_area) return;
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(viewer) : nullptr;
  // The cost is that of the level after the one shown: at level 3 it asks for level 4. It comes
  // from the viewer's research and is 0 when there is no such empire.
  const double cost = empire ? empire->Get_Research().Get_Level_Cost(area_id, level + 1) : 0;
  f_texts[0] = Prepare_Text(f_area->Name);
  f_texts[1] = Prepare_Text(f_area->Group);
  f_texts[2] = Prepare_Text(std::to_string(level));
  f_texts[3] = Prepare_Text(Real_To_Short_Text(cost));
  f_texts[4] = Prepare_Wrapped_Text(f_area->Description, TechArea_Description_Box);
  Fill_Benefits();
  std::vector<std::string> requirements;
  f_area->Requirements.Get_Descriptions(requirements);
  Fill_Requirements(requirements);
}

// What the current empire's next level of the area makes available,
// grouped by item type in ascending order.
void TDC_Report_TechArea::Fill_Benefits() {
  // The benefits come from the current empire's research, not the viewer's, so cost and benefits
  // can belong to different empires. Without a current empire the list stays empty.
  const TEmpire* current = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  if (!current) return;
  TArea_Unlocks unlocks;
  current->Get_Research().Get_Area_Unlocks(f_area_id, unlocks);
  TDC_Bullet_Header_List& list = Benefits_List();
  const std::int32_t count = unlocks.Kinds.Count();
  // The unlocks are scanned once per type, which groups them without sorting. Kinds 5, 2, 5 give a
  // header for 2 with item 2, then a header for 5 with items 1 and 3.
  for (int type = 1; type <= TechArea_Item_Types; ++type) {
    bool header = false;
    for (std::int32_t j = 1; j <= count; ++j) {
      if (unlocks.Kinds.Get_Item(j) != type) continue;
      // The header is added at the first match, so a type with no unlocks gets none.
      if (!header) list.Add_Header(Item_Type_Name(type), type);
      header = true;
      // Kinds, Items and Levels are parallel lists read at the same index. The bullet's id is that
      // index, so ids need not ascend down the list.
      list.Add_Bullet_Item(
          Item_Name_By_Type(type, unlocks.Items.Get_Item(j), unlocks.Levels.Get_Item(j), true), j);
    }
  }
}

void TDC_Report_TechArea::Draw_Contents() {
  if (!f_area) return;
  if (Display_Object)
    Display_Object->Draw_Tech_Areas_Picture(f_left + 6, f_top + 6, f_area->Picture_Number);
  Draw_Text_At(f_texts[0], 107, 7);
  Draw_Text_At(f_texts[1], 107, 31);
  // The level and cost are right-aligned to 265 and 484, using the widths measured in Show_Item.
  Draw_Text_Right(f_texts[2], 265, 55);
  Draw_Text_Right(f_texts[3], 484, 55);
  Draw_Description(f_texts[4], TechArea_Description_Box);
}
