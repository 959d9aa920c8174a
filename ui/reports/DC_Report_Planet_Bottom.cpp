// The planet report's bottom panel: what the viewer may know of the planet
// (the own flag and the visibility level), the walk of its cargo into
// facilities, cargo, races (portraits shared by file) and foreign units,
// its queue rows, and the tabs with their pictures and help regions.
#include "ui/reports/DC_Report_Planet_Bottom.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Race.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// The caption of tab 1; the others follow it.
constexpr int Planet_First_Caption = 13;
constexpr std::int32_t Planet_Help_Kind = 1;
constexpr std::uint8_t Planet_Facility_Report_Kind = 3;
constexpr int Planet_Facilities_Tab = 4;
constexpr TDC_Report_Bottom_Base::TGrid Planet_Facility_Grid{7, 31, 223, 42, 4, 4, 2, 8};
constexpr int Planet_Unit_Enemy_Capability = 19;
constexpr const char* Planet_Background_Suffix = "_f_dds_Background";
constexpr std::array<std::int32_t, 7> Planet_Tab_Help_Entry{0, 13, 19, 21, 23, 26, 29};
constexpr std::array<const char*, 7> Planet_Tab_Pictures{"",
                                                         "Dlg_Report_Planet_Surface.bmp",
                                                         "Dlg_Report_Planet_Races.bmp",
                                                         "Dlg_Report_Planet_Construction.bmp",
                                                         "Dlg_Report_Planet_Facilities.bmp",
                                                         "Dlg_Report_Planet_Cargo.bmp",
                                                         "Dlg_Report_Planet_Abilities.bmp"};

// A help region of a tab's page: where it lies and its entry.
struct TPlanet_Tab_Region {
  int Tab;
  std::int32_t Left, Top, Width, Height, Entry;
};
constexpr std::array<TPlanet_Tab_Region, 9> Planet_Tab_Regions{{
    {1, 4, 222, 160, 23, 14},
    {1, 165, 222, 161, 23, 15},
    {1, 327, 222, 160, 23, 16},
    {2, 4, 249, 483, 23, 17},
    {2, 4, 336, 483, 23, 18},
    {2, 4, 440, 483, 41, 31},
    {3, 4, 28, 483, 23, 22},
    {4, 4, 399, 483, 95, 25},
    {5, 4, 399, 483, 95, 28},
}};

std::string Planet_Bottom_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Report_Planet_Bottom, entry);
}

}  // namespace

TDC_Report_Planet_Bottom::TDC_Report_Planet_Bottom(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Report_Bottom_Base(direct_x, main_form, Class) {
  Select_Tab(1);
}

TDC_Report_Planet_Bottom::~TDC_Report_Planet_Bottom() {
  Clear_Contents();
  Free_Picture(f_background);
}

void TDC_Report_Planet_Bottom::Show_Request(const TReport_Request& request) {
  TDC_Report_Bottom_Base::Show_Request(request);
  Show_Object(request.Viewing_Empire, request.Flag != 0, request.Object_Id, request.Word_Value);
}

void TDC_Report_Planet_Bottom::Show_Object(std::uint16_t viewer, bool show_all,
                                           std::int32_t planet_id, std::uint16_t) {
  f_viewer = viewer;
  f_show_all = show_all;
  f_planet_id = planet_id;
  f_planet = Space_Object_List ? Space_Object_List->Get_Object_By_ID(planet_id) : nullptr;
  if (!f_planet) return;
  TSpace_Object& planet = *f_planet;
  f_own = planet.Get_Owner_Empire() == viewer || show_all;
  f_level = f_own ? 3 : planet.Get_Visibility(std::uint16_t(Current_Empire_Number));
  const TCargo_Item_List* cargo = planet.Get_Cargo();
  if (!f_own && cargo) {
    for (std::int32_t i = 1; i <= cargo->Count(); ++i) {
      const TCargo_Item& item = *cargo->Get_Item(i);
      const std::uint8_t kind = item.Get_Kind();
      if ((kind == Cargo_Kind::Population || kind == Cargo_Kind::Unit) &&
          item.Get_Owner_Id() == viewer)
        f_level = 3;
    }
  }
  Clear_Contents();
  if (f_level > 2 && cargo) Walk_Cargo(planet);
  if (f_own) Fill_Queue(planet);
}

void TDC_Report_Planet_Bottom::Clear_Contents() {
  f_facility_cells.clear();
  f_cargo_cells.clear();
  f_race_items.clear();
  f_enemy_cells.clear();
  f_queue_rows.clear();
  for (TPortrait& portrait : f_race_portraits) Free_Picture(portrait.Surface);
  for (TPortrait& portrait : f_enemy_portraits) Free_Picture(portrait.Surface);
  f_race_portraits.clear();
  f_enemy_portraits.clear();
}

void TDC_Report_Planet_Bottom::Walk_Cargo(const TSpace_Object& planet) {
  const TCargo_Item_List& cargo = *planet.Get_Cargo();
  const std::uint16_t owner = planet.Get_Owner_Empire();
  for (std::int32_t i = 1; i <= cargo.Count(); ++i) {
    const TCargo_Item& item = *cargo.Get_Item(i);
    switch (item.Get_Kind()) {
      case Cargo_Kind::Population: {
        std::uint16_t race = 0, empire = 0;
        std::int32_t amount = 0;
        item.Get_Population_Details(race, empire, amount);
        Add_Race_Item(i, race);
        break;
      }
      case Cargo_Kind::Unit:
        if (item.Get_Unit_Empire() == owner)
          f_cargo_cells.push_back(i);
        else if (item.Get_Unit_Empire() != 0 &&
                 item.Unit_Has_Capability(Planet_Unit_Enemy_Capability))
          Add_Enemy_Cell(i, item.Get_Picture_File(4));
        break;
      case Cargo_Kind::Supplies:
      case Cargo_Kind::Ordnance:
        if (f_own) f_cargo_cells.push_back(i);
        break;
      default:
        break;
    }
  }
  for (std::int32_t i = 1; i <= cargo.Count(); ++i)
    if (cargo.Get_Item(i)->Get_Kind() == Cargo_Kind::Facility) f_facility_cells.push_back(i);
}

std::int32_t TDC_Report_Planet_Bottom::Shared_Portrait(std::vector<TPortrait>& portraits,
                                                       const std::string& file,
                                                       const std::string& stem, bool skip_missing) {
  for (std::size_t n = 0; n < portraits.size(); ++n)
    if (Compare_Text_No_Case(portraits[n].File, file) == 0) return std::int32_t(n + 1);
  if (skip_missing && !File_Exists(file)) return 0;
  TPortrait portrait;
  portrait.File = file;
  Load_Picture(file, portrait.Surface, stem + std::to_string(portraits.size() + 1));
  portraits.push_back(std::move(portrait));
  return std::int32_t(portraits.size());
}

void TDC_Report_Planet_Bottom::Add_Race_Item(std::int32_t index, std::uint16_t race_id) {
  const TRace* race = Race_List ? Race_List->Get_Race(race_id) : nullptr;
  if (!race) return;
  const std::int32_t portrait =
      Shared_Portrait(f_race_portraits, race->Get_Picture_File(2), "_Race_Portrait_", false);
  f_race_items.push_back({index, portrait});
}

void TDC_Report_Planet_Bottom::Add_Enemy_Cell(std::int32_t index, const std::string& picture_file) {
  const std::int32_t portrait =
      Shared_Portrait(f_enemy_portraits, picture_file, "_Enemy_Portraits_", true);
  f_enemy_cells.push_back({index, portrait});
}

void TDC_Report_Planet_Bottom::Fill_Queue(const TSpace_Object& planet) {
  const TConstruction_Queue* queue = planet.Get_Construction_Queue();
  if (!queue) return;
  for (int n = 1; n <= queue->Count(); ++n) {
    const TConstruction_Queue_Item& entry = *queue->Get_Item(n);
    TQueue_Row row;
    row.Item_Kind = entry.Kind;
    row.Picture = entry.Get_Picture_Number();
    row.Name = entry.Get_Name();
    if (entry.Count != 0)
      row.Name += " " + Planet_Bottom_Text(9) + " " + std::to_string(entry.Count) + ")";
    std::string status;
    if (n == 1) {
      status = queue->Get_Completion_Text();
    } else {
      TResource_Amounts cost{};
      entry.Get_Cost(planet.Get_Owner_Empire(), cost);
      status = queue->Get_Turns_Text(queue->Get_Turns_To_Complete(cost));
    }
    row.Status = Planet_Bottom_Text(10) + " " + status;
    row.Quantity = Planet_Bottom_Text(11) + " " + std::to_string(entry.Count);
    row.Picture_Row = entry.Get_Picture_Number();
    f_queue_rows.push_back(std::move(row));
  }
}

void TDC_Report_Planet_Bottom::Select_Tab(int tab) {
  if (tab < 1 || tab > Tab_Count) return;
  f_selected_tab = tab;
  Free_Picture(f_background);
  Load_Picture(UI_Picture(Planet_Tab_Pictures[std::size_t(tab)]), f_background,
               Planet_Background_Suffix);
  Clear_Help_Area_Regions();
  Add_Tab_Help_Regions(tab);
}

void TDC_Report_Planet_Bottom::Add_Tab_Help_Regions(int tab) {
  Add_Tab_Head_Regions(Help_Section, Planet_Tab_Help_Entry);
  for (const TPlanet_Tab_Region& r : Planet_Tab_Regions)
    if (r.Tab == tab)
      Add_Help_Area_Region(Planet_Help_Kind, Help_Section, r.Entry, std::string(), 0, r.Left, r.Top,
                           r.Width, r.Height);
}

void TDC_Report_Planet_Bottom::Handle_Mouse_Down(std::int32_t button, std::uint8_t, std::int32_t x,
                                                 std::int32_t y) {
  const int tab = Tab_At(x, y);
  if (tab != 0) {
    if (tab != f_selected_tab) Select_Tab(tab);
    return;
  }
  if (button == 1 && f_selected_tab == Planet_Facilities_Tab) Open_Facility_Report(x, y);
}

void TDC_Report_Planet_Bottom::Open_Facility_Report(std::int32_t x, std::int32_t y) {
  const int cell = Grid_Cell_At(Planet_Facility_Grid, x, y);
  if (!f_planet || cell < 1 || cell > int(f_facility_cells.size())) return;
  const TCargo_Item* item =
      f_planet->Get_Cargo()->Get_Item(f_facility_cells[std::size_t(cell - 1)]);
  std::int32_t facility_id = 0, level = 0, damage = 0, structure = 0;
  item->Get_Facility_Details(facility_id, level, damage, structure);
  if (facility_id <= 0) return;
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Owning_Empire = f_planet->Get_Owner_Empire();
  request.Flag = f_show_all;
  request.Value_1 = f_planet->System;
  request.Value_2 = f_planet->Sector;
  request.Report_Kind = Planet_Facility_Report_Kind;
  request.Object_Id = facility_id;
  request.Word_Value = std::uint16_t(level);
  request.Value_3 = f_planet_id;
  Open_Report(request);
}

bool TDC_Report_Planet_Bottom::Load_Surfaces() {
  if (!TDisplay_Class::Load_Surfaces()) return false;
  return Reload_Picture(f_background, Planet_Background_Suffix);
}

void TDC_Report_Planet_Bottom::Draw_Control() {
  Draw_Tab_Bar(f_background.get(), Tab_Count, f_selected_tab, Sec::DC_Report_Planet_Bottom,
               Planet_First_Caption);
  Painter().Done();
}
