// The race report: its fill (portrait, zoom region, abilities, the two
// texts) and the names it fetches each frame.
#include "ui/reports/DC_Report_Race.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "empire/Race.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/reports/DC_Report_Empire.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_MultiLine_EditText.h"

namespace {

// Each row is a help entry followed by left, top, width and height from the panel's corner. The
// five narrow rows step by 24 pixels (4, 28, 52, 76, 100), and Draw_Contents writes its texts 3
// pixels below each of those tops, so the two must move together. Entries 9 and 10 are used again
// as the help of the two edits.
constexpr std::array<TReport_Help_Region, 9> Race_Rows{{{2, 6, 6, 128, 128},
                                                        {3, 137, 4, 350, 23},
                                                        {4, 137, 28, 350, 23},
                                                        {5, 137, 52, 350, 23},
                                                        {6, 137, 76, 350, 23},
                                                        {7, 137, 100, 350, 23},
                                                        {8, 1, 140, 489, 23},
                                                        {9, 1, 302, 489, 23},
                                                        {10, 1, 464, 489, 23}}};
// Both boxes start 27 pixels below the top of their heading strips in Race_Rows: 302 + 27 = 329
// and 464 + 27 = 491.
constexpr TReport_Place Race_Biology_Place{4, 329, 484, 131}, Race_Society_Place{4, 491, 484, 142};

// Moves an edit without renaming it, by handing its own name back to the setter. With the panel at
// (100, 50) the biology box lands at (104, 379).
void Place_Race_Edit(TDC_MultiLine_EditText& edit, const TReport_Place& place, std::int32_t left,
                     std::int32_t top) {
  edit.Set_Name_And_Bounds(edit.f_name, left + place.Left, top + place.Top, place.Width,
                           place.Height);
}

}  // namespace

TDC_Report_Race::TDC_Report_Race(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                 THost_Form* main_form)
    : TDC_Report_Simple(direct_x, Panel_Class_Name, owner_window, main_form, Race_Help_Section, 8,
                        9),
      f_biology(std::make_unique<TDC_MultiLine_EditText>(direct_x, main_form)),
      f_society(std::make_unique<TDC_MultiLine_EditText>(direct_x, main_form)) {
  const std::string name = Panel_Class_Name;
  Abilities_List().f_show_selection = false;
  struct TEdit_Row {
    TDC_MultiLine_EditText* edit;
    const char* suffix;
    TReport_Place place;
    std::int32_t help;
  };
  for (const TEdit_Row& row :
       {TEdit_Row{f_biology.get(), ".Biology Edit", Race_Biology_Place, 9},
        TEdit_Row{f_society.get(), ".Society Edit", Race_Society_Place, 10}}) {
    // The name has to be set before the placing, because Place_Race_Edit passes f_name on as it
    // finds it.
    row.edit->f_name = name + row.suffix;
    Place_Race_Edit(*row.edit, row.place, f_left, f_top);
    Report_Display_Only_Edit(*row.edit);
    row.edit->Set_Help_Info(Help_Region, Race_Help_Section, row.help, std::string(), 0);
    row.edit->Set_Visible(true);
    // The parent gets a plain pointer; the unique_ptr members remain the owners.
    Add_Child_Control(row.edit);
  }
  Requirements_List().Set_Visible(false);
  Load_Background_File();
}

// Defined here because the header only forward-declares TDC_MultiLine_EditText, and unique_ptr
// needs the complete type to delete it.
TDC_Report_Race::~TDC_Report_Race() = default;

std::string TDC_Report_Race::Get_Background_File() {
  return Path_Settings ? Path_Settings->Get_Dlg_Report_Race_Bitmap() : std::string();
}

// Moves the base's children first, then the two edits. Testing f_biology alone is enough, since
// the constructor creates both edits together.
void TDC_Report_Race::Position_Children() {
  TDC_Report_Simple::Position_Children();
  if (!f_biology) return;
  Place_Race_Edit(*f_biology, Race_Biology_Place, f_left, f_top);
  Place_Race_Edit(*f_society, Race_Society_Place, f_left, f_top);
}

void TDC_Report_Race::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  Show_Item(r.Viewing_Empire, r.Owning_Empire, r.Value_1, r.Value_2, r.Object_Id, r.Word_Value);
}

// Empties the report before looking the race up, so an unknown id leaves blank lists and texts
// instead of the previous race. Only the id is kept, not the pointer; Draw_Contents looks the race
// up again. The unnamed parameters are ignored.
void TDC_Report_Race::Show_Item(std::uint16_t viewer, std::uint16_t subject, std::int32_t,
                                std::int32_t, std::int32_t race_id, std::uint16_t) {
  Clear_Help_Area_Regions();
  Add_Help_Regions(Race_Help_Section, Race_Rows);
  f_viewer = viewer;
  f_subject = subject;
  f_race_id = race_id;
  Free_Portrait();
  Clear_Lists();
  f_biology->Set_Text(std::string());
  f_society->Set_Text(std::string());
  TRace* race = Race_List ? Race_List->Get_Race(race_id) : nullptr;
  if (!race) return;
  Load_Portrait(race->Get_Picture_File(2));
  const std::string zoom = race->Get_Large_Portrait_File(2);
  // The portrait becomes zoomable only when a large picture is named and its file exists.
  if (!zoom.empty() && File_Exists(zoom)) Add_Zoom_Region(zoom, race_id);
  Fill_Abilities(race, Ability_Owner::Race, 0, 0);
  f_biology->Set_Text(race->Biology_Description);
  f_society->Set_Text(race->Society_Description);
}

// Runs on each draw and writes nothing when the race can't be found. The texts end at x 483, 4
// pixels inside the right edge of their rows (137 + 350 = 487).
void TDC_Report_Race::Draw_Contents() {
  const TRace* race = Race_List ? Race_List->Get_Race(f_race_id) : nullptr;
  if (!race) return;
  Draw_Text_Right(Prepare_Text(race->Name), 483, 7);
  Draw_Text_Right(Prepare_Text(race->Physical_Type_Text), 483, 31);
  Draw_Text_Right(Prepare_Text(race->Get_Physical_Type_Name()), 483, 55);
  Draw_Text_Right(Prepare_Text(race->Get_Atmosphere_Name()), 483, 79);
  Draw_Text_Right(Prepare_Text(race->Get_Society_Name()), 483, 103);
}
