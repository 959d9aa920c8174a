// The planet report's bottom panel: what the viewer may know of the planet
// (the own flag and the visibility level), the walk of its cargo into
// facilities, cargo, races (portraits shared by file) and foreign units,
// its queue rows, and the tabs with their pictures and help regions.
#include "ui/reports/DC_Report_Planet_Bottom.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/PlanetOwner.h"
#include "empire/Race.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Facility.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Ability_Bullets.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Image_List.h"
#include "ui/toolkit/DC_List.h"

namespace {

// The caption of tab 1; the others follow it.
constexpr int Planet_First_Caption = 13;
constexpr std::int32_t Planet_Help_Kind = 1;
constexpr std::uint8_t Planet_Facility_Report_Kind = 3;
constexpr int Planet_Facilities_Tab = 4;
constexpr TDC_Report_Bottom_Base::TGrid Planet_Facility_Grid{7, 31, 223, 42, 4, 4, 2, 8};
// Walk_Cargo lists a foreign unit among the enemy forces if it has this capability; a foreign unit
// without it gets no cell.
constexpr int Planet_Unit_Enemy_Capability = 19;
constexpr const char* Planet_Background_Suffix = "_f_dds_Background";
constexpr const char* Planet_Surface_Suffix = "_f_dds_Surface";
constexpr std::int32_t Planet_Right_Button = 1, Planet_Race_Height = 130, Planet_Queue_Height = 42;
constexpr int Planet_None_Text = 12, Planet_Colony_Header = 23, Planet_Structure_Text = 24;
constexpr int Planet_Level_Text = 28, Planet_Facility_Space_Text = 27, Planet_Damage_Text = 20;
constexpr int Planet_Cargo_Space_Text = 19, Planet_Supplies_Text = 21, Planet_Ordnance_Text = 22;

struct TPlanet_Place {
  std::int32_t Left, Top, Width, Height;
};
// Positions are relative to the panel's corner; Position_Children adds f_left and f_top. The sizes
// go with the grid layouts in Create_Children: eight facility or cargo rows of 42 with seven gaps
// of 4 make 336 + 28 = 364, the height given here.
constexpr TPlanet_Place Planet_Facility_Place{7, 31, 478, 364},
    Planet_Cargo_Place{26, 31, 439, 364}, Planet_Races_Place{4, 31, 470, 392},
    Planet_Queue_Place{4, 55, 484, 439}, Planet_Abilities_Place{4, 28, 484, 466},
    Planet_Damage_Place{4, 276, 484, 56}, Planet_Enemy_Place{35, 363, 421, 128};
// Indexed by tab number from 1, like Planet_Tab_Pictures; slot 0 is a filler. A further tab needs
// a value in both arrays and a row in the table of lists in Select_Tab.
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
  // Each of these three loads has its matching free in the destructor, so a bitmap added here must
  // be added there as well.
  if (Display_Object) {
    Display_Object->Load_Tab_Buttons_Bitmap();
    Display_Object->Load_Facilities_Bitmap();
    Display_Object->Load_Components_Bitmap();
  }
  // The lists have to exist before a tab is chosen, because Select_Tab calls Set_Visible on all
  // seven without testing the pointers.
  Create_Children();
  Select_Tab(1);
}

TDC_Report_Planet_Bottom::~TDC_Report_Planet_Bottom() {
  if (Display_Object) {
    Display_Object->Free_Tab_Buttons_Bitmap();
    Display_Object->Free_Facilities_Bitmap();
    Display_Object->Free_Components_Bitmap();
  }
  // The lists go first because their callbacks hold this panel's pointer and read the rows and
  // portraits that Clear_Contents empties. Once they are gone, no draw or click from them can
  // reach released pictures.
  f_facilities.reset();
  f_cargo.reset();
  f_enemies.reset();
  f_races.reset();
  f_queue.reset();
  f_abilities.reset();
  f_damage.reset();
  Clear_Contents();
  Free_Picture(f_background);
  Free_Picture(f_surface);
}

void TDC_Report_Planet_Bottom::Create_Children() {
  const std::string prefix = std::string(Class) + ".";
  // Makes an empty image list with this panel's name prefix and help section; the second argument
  // is the help entry for the list. Layout and callbacks are set by the code that follows.
  const auto grid = [&](const std::string& name, std::int32_t help) {
    auto list = std::make_unique<TDC_Image_List>(f_direct_x, f_main_form);
    list->f_name = prefix + name;
    list->Set_Help_Info(Planet_Help_Kind, Help_Section, help, std::string(), 0);
    return list;
  };
  f_facilities = grid("Control Facility List", 24);
  f_facilities->Set_Grid_Layout(223, 42, 0, 0, 4, 4, 2, 8);
  f_cargo = grid("Control Cargo List", 27);
  f_cargo->Set_Grid_Layout(42, 42, 0, 0, 4, 4, 9, 8);
  f_enemies = grid("Enemy Forces List", 18);
  f_enemies->Set_Grid_Layout(64, 64, 0, 0, 2, 2, 6, 2);
  // The value handed to a cell callback is the number given to Add_Image in Fill_Lists. For
  // facilities and cargo that is the item's place in the planet's cargo, from 1; for enemies it is
  // a place in f_enemy_cells. The callbacks capture this panel, which owns the lists.
  f_facilities->f_on_draw_cell = [this](const std::string&, std::int32_t, std::int32_t,
                                        std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                                        std::int32_t value, bool,
                                        bool) { Draw_Facility_Cell(value, x, y); };
  f_cargo->f_on_draw_cell = [this](const std::string&, std::int32_t, std::int32_t, std::int32_t x,
                                   std::int32_t y, std::int32_t, std::int32_t, std::int32_t value,
                                   bool, bool) {
    // The item is looked up again at each draw, so no pointer into the cargo is kept between
    // draws. A planet without cargo, or an index that gives no item, draws nothing.
    const TCargo_Item_List* cargo = f_planet ? f_planet->Get_Cargo() : nullptr;
    if (const TCargo_Item* item = cargo ? cargo->Get_Item(value) : nullptr)
      Draw_Cargo_Picture(*item, x, y);
  };
  f_enemies->f_on_draw_cell = [this](const std::string&, std::int32_t, std::int32_t, std::int32_t x,
                                     std::int32_t y, std::int32_t, std::int32_t, std::int32_t value,
                                     bool, bool) { Draw_Enemy_Cell(value, x, y); };
  for (TDC_Image_List* list : {f_facilities.get(), f_cargo.get()})
    list->f_on_cell_selected = [this](const std::string&, std::int32_t value, std::int32_t,
                                      std::int32_t, std::int32_t button) {
      if (button == Planet_Right_Button) Open_Item_Report(value);
    };
  f_enemies->f_on_cell_selected = [this](const std::string&, std::int32_t value, std::int32_t,
                                         std::int32_t, std::int32_t button) {
    // An enemy cell's value has to be turned into a cargo index first. With f_enemy_cells holding
    // cargo items 3 and 7, a right click on cell 2 opens the report of item 7.
    if (button == Planet_Right_Button && value >= 1 && value <= std::int32_t(f_enemy_cells.size()))
      Open_Item_Report(f_enemy_cells[std::size_t(value - 1)].Cargo_Index);
  };
  f_races = std::make_unique<TDC_List>(f_direct_x, f_main_form);
  f_races->f_name = prefix + "Control Races List";
  f_races->Set_Help_Info(Planet_Help_Kind, Help_Section, 20, std::string(), 0);
  f_races->f_on_draw_item = [this](const std::string&, std::int32_t index, std::int32_t left,
                                   std::int32_t top, std::int32_t, std::int32_t, bool,
                                   const std::string&, const std::string&,
                                   bool) { Draw_Race_Item(index, left, top); };
  f_races->f_on_right_click = [this](const std::string&, std::int32_t index, const std::string&,
                                     const std::string&) {
    // Rows count from 1 and the vector from 0, hence the range test and the minus one. The row's
    // stored Cargo_Index, not its row number, is what Open_Item_Report expects.
    if (index >= 1 && index <= std::int32_t(f_race_items.size()))
      Open_Item_Report(f_race_items[std::size_t(index - 1)].Cargo_Index);
  };
  f_queue = std::make_unique<TDC_List>(f_direct_x, f_main_form);
  f_queue->f_name = prefix + "Control Queue List";
  f_queue->Set_Help_Info(Planet_Help_Kind, Help_Section, 22, std::string(), 0);
  f_queue->f_on_right_click = [this](const std::string&, std::int32_t index, const std::string&,
                                     const std::string&) {
    // The queue is fetched from the planet at the moment of the click, while the row number comes
    // from the list as Fill_Lists built it.
    if (f_planet)
      Open_Queue_Report(f_planet->Get_Construction_Queue(), index, f_planet->Get_Owner_Empire(),
                        f_show_all, f_planet->System, f_planet->Sector);
  };
  f_queue->f_on_draw_item = [this](const std::string&, std::int32_t index, std::int32_t left,
                                   std::int32_t top, std::int32_t, std::int32_t, bool selected,
                                   const std::string&, const std::string&, bool) {
    if (f_planet && index >= 1 && index <= std::int32_t(f_queue_rows.size()))
      Draw_Queue_Row(f_queue_rows[std::size_t(index - 1)], f_planet->Get_Owner_Empire(), left, top,
                     selected);
  };
  f_abilities = std::make_unique<TDC_Bullet_Header_List>(f_direct_x, f_main_form);
  f_abilities->f_name = prefix + "Control Abilities List";
  f_abilities->Set_Help_Info(Planet_Help_Kind, Help_Section, 30, std::string(), 0);
  f_damage = std::make_unique<TDC_Bullet_Header_List>(f_direct_x, f_main_form);
  f_damage->f_name = prefix + "Planetary Damage List";
  f_damage->Set_Help_Info(Planet_Help_Kind, Help_Section, 17, std::string(), 0);
  // The casts give the braced list one element type, without which the loop would not compile.
  // Select_Tab repeats the same seven lists, so a new list has to be added in both places, or it
  // would stay visible on tabs where it does not belong.
  for (TDC_List* list :
       {static_cast<TDC_List*>(f_facilities.get()), static_cast<TDC_List*>(f_cargo.get()),
        f_races.get(), f_queue.get(), static_cast<TDC_List*>(f_abilities.get()),
        static_cast<TDC_List*>(f_damage.get()), static_cast<TDC_List*>(f_enemies.get())}) {
    list->f_transparent = true;
    Add_Child_Control(list);
  }
  // These three lists are for reading, so no row is marked as selected or pointed at. The races
  // list still answers a right click.
  f_races->f_show_selection = f_races->f_hover_highlight = false;
  f_abilities->f_show_selection = f_abilities->f_hover_highlight = false;
  f_damage->f_show_selection = f_damage->f_hover_highlight = false;
  Position_Children();
}

void TDC_Report_Planet_Bottom::Position_Children() {
  // f_facilities is the first list made, and Create_Children calls this method after the last one,
  // so this one test stands for all seven pointers. A call that comes before the lists exist does
  // nothing.
  if (!f_facilities) return;
  const auto place = [this](TDC_List& list, const TPlanet_Place& p) {
    // Set_Name_And_Bounds takes name and bounds together, so the list's present name is passed
    // back to keep it.
    list.Set_Name_And_Bounds(list.f_name, f_left + p.Left, f_top + p.Top, p.Width, p.Height);
  };
  place(*f_facilities, Planet_Facility_Place);
  place(*f_cargo, Planet_Cargo_Place);
  place(*f_races, Planet_Races_Place);
  place(*f_queue, Planet_Queue_Place);
  place(*f_abilities, Planet_Abilities_Place);
  place(*f_damage, Planet_Damage_Place);
  place(*f_enemies, Planet_Enemy_Place);
}

void TDC_Report_Planet_Bottom::Show_Request(const TReport_Request& request) {
  TDC_Report_Bottom_Base::Show_Request(request);
  // Any nonzero flag means that everything is shown. Show_Object leaves its last parameter, the
  // word value, unnamed.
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
  // Two separate measures govern the report. f_own opens the queue, the facility details, the
  // cargo totals and the colony's figures; f_level above 2 opens the walk of the cargo. An own
  // planet has both, since its level is set to 3.
  f_own = planet.Get_Owner_Empire() == viewer || show_all;
  f_level = f_own ? 3 : planet.Get_Visibility(std::uint16_t(Current_Empire_Number));
  const TCargo_Item_List* cargo = planet.Get_Cargo();
  // A viewer with population or a unit of its own on a foreign planet sees the cargo in full. With
  // a visibility of 1 and one such unit the level becomes 3, so the cargo is walked, but f_own
  // stays false and the queue and the owner's figures remain hidden.
  if (!f_own && cargo) {
    for (std::int32_t i = 1; i <= cargo->Count(); ++i) {
      const TCargo_Item& item = *cargo->Get_Item(i);
      const std::uint8_t kind = item.Get_Kind();
      if ((kind == Cargo_Kind::Population || kind == Cargo_Kind::Unit) &&
          item.Get_Owner_Id() == viewer)
        f_level = 3;
    }
  }
  // The rows of the planet shown before must go first, because Walk_Cargo appends to the vectors.
  // Fill_Lists comes last, since it builds the lists from the rows collected by the two calls
  // between.
  Clear_Contents();
  if (f_level > 2 && cargo) Walk_Cargo(planet);
  if (f_own) Fill_Queue(planet);
  Load_Surface_Picture(planet);
  Fill_Lists(planet);
}

void TDC_Report_Planet_Bottom::Load_Surface_Picture(const TSpace_Object& planet) {
  const std::string name = planet.Get_Portrait_File(File_Name_Bare);
  // Without Path_Settings the bare name is tried as it stands. A planet without a portrait name
  // gives an empty file name, which ends the method at the next test.
  const std::string file =
      Path_Settings && !name.empty() ? Path_Settings->Get_Planet_Surface_Picture(name) : name;
  if (file.empty() || !File_Exists(file)) return;
  Free_Picture(f_surface);
  // The suffix identifies this picture for reloading: Load_Surfaces passes the same one to
  // Reload_Picture, so the two calls must keep using one constant.
  Load_Picture(file, f_surface, Planet_Surface_Suffix);
}

void TDC_Report_Planet_Bottom::Fill_Lists(TSpace_Object& planet) {
  f_facilities->Clear_Items();
  f_cargo->Clear_Items();
  f_enemies->Clear_Items();
  f_races->Clear_Items();
  f_queue->Clear_Items();
  // Facility and cargo cells carry the cargo index itself, while enemy cells carry their own
  // position in f_enemy_cells. The draw and click callbacks rely on this difference, so the two
  // kinds of value must not be exchanged.
  for (std::int32_t i : f_facility_cells) f_facilities->Add_Image(i);
  for (std::int32_t i : f_cargo_cells) f_cargo->Add_Image(i);
  for (std::size_t n = 1; n <= f_enemy_cells.size(); ++n) f_enemies->Add_Image(std::int32_t(n));
  // Draw_Race_Item and the right click go by the row's position, so rows must be added in the
  // order of f_race_items and none may be left out. The same holds for the queue rows below.
  for (const TRace_Item& race : f_race_items)
    f_races->Add_Item(std::to_string(race.Portrait), std::to_string(race.Cargo_Index),
                      Planet_Race_Height);
  for (std::size_t n = 1; n <= f_queue_rows.size(); ++n)
    f_queue->Add_Item(std::to_string(n), std::to_string(n), Planet_Queue_Height);
  if (f_level > 2) Fill_Damage_List(planet);
  Fill_Abilities(planet);
}

void TDC_Report_Planet_Bottom::Fill_Damage_List(TSpace_Object& planet) {
  f_damage->Clear_Items();
  TText_List lines;
  planet.Fill_Damage_Lines(lines);
  // Counts the lines that were added, not those received: the lines "A", empty, "B" get the keys 1
  // and 2. If it is still 0 at the end, the placeholder text is added so that the list is not
  // blank.
  int n = 0;
  for (const std::string& line : lines)
    if (!line.empty()) f_damage->Add_Top_Level_Item(line, ++n);
  if (n == 0) f_damage->Add_Top_Level_Item(Planet_Bottom_Text(Planet_None_Text), 1);
}

void TDC_Report_Planet_Bottom::Fill_Abilities(TSpace_Object& planet) {
  TDC_Bullet_Header_List& list = *f_abilities;
  list.Clear_Items();
  const std::uint16_t owner = planet.Get_Owner_Empire();
  // For a planet that is not the viewer's own, the list holds just the abilities inherent to the
  // planet. The early return keeps the colony header, the modifiers and the fuller ability listing
  // from being shown.
  if (!f_own) {
    Fill_Ability_Bullets_For_Holder(&planet.Get_Inherent_Abilities(), list, owner, planet.System, 0,
                                    Ability_Owner::Space_Object, &planet);
    return;
  }
  list.Add_Header(Planet_Bottom_Text(Planet_Colony_Header), 1);
  TText_List lines;
  planet.Fill_Modifier_Texts(lines);
  int n = 0;
  for (const std::string& line : lines)
    if (!line.empty()) list.Add_Bullet_Item(line, ++n);
  if (n == 0) list.Add_Bullet_Item(Planet_Bottom_Text(Planet_None_Text), 1);
  // This adds to the list after the colony's modifiers, so it must follow them; the list was
  // cleared once, at the top.
  Fill_Ability_Bullets_For_Source(false, list, owner, 0, &planet, Ability_Owner::Space_Object,
                                  planet.Sector, planet.System);
}

// Race and enemy rows hold numbers of portrait slots, so rows and portraits are emptied together;
// clearing one alone would leave numbers that point at the wrong picture. The surfaces are
// released before their vectors are cleared.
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

// Sorts the cargo into rows that store places in the cargo list, from 1. With a population, an own
// unit, a foreign unit that has the capability and a facility as items 1 to 4, the race, cargo,
// enemy and facility rows hold 1, 2, 3 and 4. The caller must have checked that the planet has
// cargo. The places hold as long as the cargo keeps its order, so a changed cargo needs a new
// Show_Object.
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
        // The empire of the population is not tested, so foreign population on the planet gets a
        // row too.
        Add_Race_Item(i, race);
        break;
      }
      case Cargo_Kind::Unit:
        // Own here means the planet's owner, not the viewer. A viewer's unit on a foreign planet
        // therefore counts among the foreign units, and a unit whose empire is 0 gets no cell.
        if (item.Get_Unit_Empire() == owner)
          f_cargo_cells.push_back(i);
        else if (item.Get_Unit_Empire() != 0 &&
                 item.Unit_Has_Capability(Planet_Unit_Enemy_Capability))
          Add_Enemy_Cell(i, item.Get_Picture_File(4));
        break;
      case Cargo_Kind::Supplies:
      case Cargo_Kind::Ordnance:
        // A foreign viewer may have reached this walk through visibility alone, so supplies and
        // ordnance need the stricter test of f_own.
        if (f_own) f_cargo_cells.push_back(i);
        break;
      default:
        break;
    }
  }
  for (std::int32_t i = 1; i <= cargo.Count(); ++i)
    if (cargo.Get_Item(i)->Get_Kind() == Cargo_Kind::Facility) f_facility_cells.push_back(i);
}

// Returns the slot, from 1, of the picture with this file name, loading it the first time it is
// asked for. The files a, b and A give 1, 2 and 1, since case is ignored. With skip_missing a file
// that does not exist gives 0 and takes no slot; without it the slot is made even if no surface
// could be loaded, so drawing code must test the surface.
std::int32_t TDC_Report_Planet_Bottom::Shared_Portrait(std::vector<TPortrait>& portraits,
                                                       const std::string& file,
                                                       const std::string& stem, bool skip_missing) {
  for (std::size_t n = 0; n < portraits.size(); ++n)
    if (Compare_Text_No_Case(portraits[n].File, file) == 0) return std::int32_t(n + 1);
  if (skip_missing && !File_Exists(file)) return 0;
  TPortrait portrait;
  portrait.File = file;
  // The size is read before the new portrait is added, so the number in the surface's name equals
  // the slot that is returned.
  Load_Picture(file, portrait.Surface, stem + std::to_string(portraits.size() + 1));
  portraits.push_back(std::move(portrait));
  return std::int32_t(portraits.size());
}

void TDC_Report_Planet_Bottom::Add_Race_Item(std::int32_t index, std::uint16_t race_id) {
  const TRace* race = Race_List ? Race_List->Get_Race(race_id) : nullptr;
  // An unknown race gets no row at all, whereas a known race whose picture is missing still gets
  // one, because skip_missing is false.
  if (!race) return;
  const std::int32_t portrait =
      Shared_Portrait(f_race_portraits, race->Get_Picture_File(2), "_Race_Portrait_", false);
  f_race_items.push_back({index, portrait});
}

void TDC_Report_Planet_Bottom::Add_Enemy_Cell(std::int32_t index, const std::string& picture_file) {
  const std::int32_t portrait =
      Shared_Portrait(f_enemy_portraits, picture_file, "_Enemy_Portraits_", true);
  // The cell is added even when the portrait is 0. It then draws no picture, but a right click on
  // it still opens the unit's report.
  f_enemy_cells.push_back({index, portrait});
}

void TDC_Report_Planet_Bottom::Fill_Queue(const TSpace_Object& planet) {
  // A planet without a queue keeps the empty rows that Clear_Contents left.
  if (const TConstruction_Queue* queue = planet.Get_Construction_Queue())
    f_queue_rows =
        Report_Queue_Rows(*queue, planet.Get_Owner_Empire(), Sec::DC_Report_Planet_Bottom, 9);
}

void TDC_Report_Planet_Bottom::Select_Tab(int tab) {
  // Tabs outside the range are ignored, which protects the array look-ups below. Those arrays have
  // slots 0 to 6, so Tab_Count must not exceed 6 unless they grow with it.
  if (tab < 1 || tab > Tab_Count) return;
  f_selected_tab = tab;
  for (TDC_List* list :
       {static_cast<TDC_List*>(f_facilities.get()), static_cast<TDC_List*>(f_cargo.get()),
        f_races.get(), f_queue.get(), static_cast<TDC_List*>(f_abilities.get()),
        static_cast<TDC_List*>(f_damage.get()), static_cast<TDC_List*>(f_enemies.get())})
    list->Set_Visible(false);
  // The row number is the tab number. Since all lists were hidden just before, a tab needs no
  // knowledge of which one was open earlier; tab 1 is the one that shows two lists.
  const std::array<std::vector<TDC_List*>, 7> shown{{{},
                                                     {f_damage.get(), f_enemies.get()},
                                                     {f_races.get()},
                                                     {f_queue.get()},
                                                     {f_facilities.get()},
                                                     {f_cargo.get()},
                                                     {f_abilities.get()}}};
  for (TDC_List* list : shown[std::size_t(tab)]) list->Set_Visible(true);
  Free_Picture(f_background);
  Load_Picture(UI_Picture(Planet_Tab_Pictures[std::size_t(tab)]), f_background,
               Planet_Background_Suffix);
  // The regions of the tab shown before have to go first, or they would go on answering beneath
  // the new page.
  Clear_Help_Area_Regions();
  Add_Tab_Help_Regions(tab);
}

void TDC_Report_Planet_Bottom::Add_Tab_Help_Regions(int tab) {
  Add_Tab_Head_Regions(Help_Section, Planet_Tab_Help_Entry);
  // The table is searched by tab number, so its order does not matter and a tab may have any
  // number of regions. Tab 6 has none and gets just the regions of the tab heads.
  for (const TPlanet_Tab_Region& r : Planet_Tab_Regions)
    if (r.Tab == tab)
      Add_Help_Area_Region(Planet_Help_Kind, Help_Section, r.Entry, std::string(), 0, r.Left, r.Top,
                           r.Width, r.Height);
}

void TDC_Report_Planet_Bottom::Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t x,
                                                 std::int32_t y) {
  const int tab = Tab_At(x, y);
  // Tab_At gives 0 for a click beside the tabs. A click on the open tab is ignored too, which
  // saves loading its background again.
  if (tab != 0 && tab != f_selected_tab) Select_Tab(tab);
}

// The right clicks of facilities, cargo, enemies and races all end here, and each must pass a
// place in the cargo, not a row number. A lost planet, missing cargo or an index without an item
// opens nothing.
void TDC_Report_Planet_Bottom::Open_Item_Report(std::int32_t cargo_index) {
  const TCargo_Item_List* cargo = f_planet ? f_planet->Get_Cargo() : nullptr;
  const TCargo_Item* item = cargo ? cargo->Get_Item(cargo_index) : nullptr;
  if (!item) return;
  if (item->Get_Kind() == Cargo_Kind::Facility) {
    std::int32_t facility_id = 0, level = 0, damage = 0, structure = 0;
    item->Get_Facility_Details(facility_id, level, damage, structure);
    // A facility item without a positive id has no facility to report on, so the click is dropped.
    if (facility_id <= 0) return;
  }
  Open_Cargo_Report(*item, f_planet_id, f_planet->Get_Owner_Empire(), f_show_all, f_planet->System,
                    f_planet->Sector);
}

bool TDC_Report_Planet_Bottom::Load_Surfaces() {
  if (!TDisplay_Class::Load_Surfaces()) return false;
  Forget_Cargo_Pictures();
  // The result is kept in a variable so that both pictures are reloaded. Joining the two calls
  // directly with && would skip the surface picture whenever the background failed.
  const bool background = Reload_Picture(f_background, Planet_Background_Suffix);
  return Reload_Picture(f_surface, Planet_Surface_Suffix) && background;
}

void TDC_Report_Planet_Bottom::Draw_Control() {
  // The tab bar is drawn with or without a planet, and before the page so that the page's texts
  // lie over the background.
  Draw_Tab_Bar(f_background.get(), Tab_Count, f_selected_tab, Sec::DC_Report_Planet_Bottom,
               Planet_First_Caption);
  if (f_planet) {
    // Tabs 3 and 6 have no case because their pages consist of child lists, which are controls of
    // their own.
    switch (f_selected_tab) {
      case 1:
        Draw_Surface_Tab(*f_planet);
        break;
      case 2:
        Draw_Races_Tab(*f_planet);
        break;
      case 4:
        Draw_Facilities_Tab(*f_planet);
        break;
      case 5:
        Draw_Cargo_Tab(*f_planet);
        break;
      default:
        break;
    }
  }
  Painter().Done();
}

void TDC_Report_Planet_Bottom::Draw_Surface_Tab(const TSpace_Object& planet) {
  // Pictures and fills need the drawing context the captions took.
  Painter().Done();
  if (f_surface && Display_Object)
    Display_Object->Draw_Surface(f_left + 4, f_top + 28, f_surface->DDBS());
  TReport_Painter& painter = Painter();
  // The numbers are the middles of three columns. A text 40 wide in the first one starts at 126 -
  // 20 = 106.
  const std::array<std::pair<std::int32_t, std::string>, 3> values{
      {{126, planet.Get_Physical_Value_1_Text()},
       {288, planet.Get_Physical_Value_2_Text()},
       {449, planet.Get_Physical_Value_3_Text()}}};
  for (const auto& [x, text] : values)
    painter.Draw_Text(32, 0, TReport_Painter::Font_Colour,
                      f_left + x - painter.Text_Width(32, 0, text) / 2, f_top + 225, text);
}

void TDC_Report_Planet_Bottom::Draw_Races_Tab(const TSpace_Object& planet) {
  // Pictures and fills need the drawing context the captions took.
  Painter().Done();
  if (Display_Object) {
    // Blackens the space below the last race when there are fewer than three. With one race, slot
    // 1 is used and the fill starts at 160, under the first row; with none it starts at 28, and
    // with three or more nothing is filled.
    const std::array<RECT, 3> empty{{{4, 28, 445, 426}, {3, 160, 446, 427}, {3, 293, 446, 427}}};
    if (f_race_items.size() < empty.size()) {
      const RECT& r = empty[f_race_items.size()];
      Display_Object->Fill_Rect_RGB(
          {f_left + r.left, f_top + r.top, f_left + r.right, f_top + r.bottom}, 0, 0, 0);
    }
  }
  // This test is stricter than f_own: the stratagem appears for the owner alone, even when the
  // report was asked to show everything.
  if (planet.Get_Owner_Empire() != f_viewer) return;
  TReport_Painter& painter = Painter();
  const std::string stratagem = planet.Get_Stratagem_Name();
  painter.Draw_Text(38, 0, TReport_Painter::Font_Colour,
                    f_left + 245 - painter.Text_Width(38, 0, stratagem) / 2, f_top + 454,
                    stratagem);
}

void TDC_Report_Planet_Bottom::Draw_Facilities_Tab(const TSpace_Object& planet) {
  if (!f_own) return;
  TReport_Painter& painter = Painter();
  painter.Draw_Text(30, 0, TReport_Painter::Font_Colour, f_left + 7, f_top + 425,
                    Planet_Bottom_Text(Planet_Facility_Space_Text));
  painter.Draw_Text(32, 0, TReport_Painter::Font_Colour, f_left + 150, f_top + 425,
                    planet.Get_Facility_Space_Text());
  const TCargo_Item_List* cargo = planet.Get_Cargo();
  if (!cargo) return;
  // Adds up the facilities and skips other cargo. Damage of 10 and 0 on structures of 100 and 50
  // gives 10 against 150. The first figure is the damage taken, whereas a facility's cell shows
  // the structure that is left.
  std::int64_t damage = 0, structure = 0;
  for (std::int32_t i = 1; i <= cargo->Count(); ++i) {
    const TCargo_Item& item = *cargo->Get_Item(i);
    if (item.Get_Kind() != Cargo_Kind::Facility) continue;
    damage += item.Get_Damage();
    structure += item.Get_Max_Structure();
  }
  painter.Draw_Text(30, 0, TReport_Painter::Font_Colour, f_left + 7, f_top + 440,
                    Planet_Bottom_Text(Planet_Damage_Text));
  painter.Draw_Text(
      32, 0, TReport_Painter::Font_Colour, f_left + 150, f_top + 440,
      Thousands_To_Text(std::int32_t(damage)) + " / " + Thousands_To_Text(std::int32_t(structure)));
}

void TDC_Report_Planet_Bottom::Draw_Cargo_Tab(const TSpace_Object& planet) {
  if (!f_own) return;
  TReport_Painter& painter = Painter();
  const TColor own = TReport_Painter::Font_Colour;
  painter.Draw_Text(30, 0, own, f_left + 7, f_top + 425,
                    Planet_Bottom_Text(Planet_Cargo_Space_Text));
  painter.Draw_Text(32, 0, own, f_left + 100, f_top + 425,
                    Real_Thousands_To_Text(float(planet.Get_Cargo_Used_By_Kind(0))) + " / " +
                        Real_Thousands_To_Text(float(planet.Get_Cargo_Capacity_By_Kind(0))));
  // Supplies and ordnance are drawn if the planet has a TPlanet_Owner; the cargo space above does
  // not depend on it.
  if (planet.Get_Planet_Owner()) {
    painter.Draw_Text(30, 0, own, f_left + 250, f_top + 425,
                      Planet_Bottom_Text(Planet_Supplies_Text));
    painter.Draw_Text(32, 0, own, f_left + 380, f_top + 425,
                      Real_To_Short_Text(planet.Get_Supplies()) + " / " +
                          Real_To_Short_Text(planet.Get_Supply_Capacity()));
    painter.Draw_Text(30, 0, own, f_left + 250, f_top + 440,
                      Planet_Bottom_Text(Planet_Ordnance_Text));
    painter.Draw_Text(32, 0, own, f_left + 380, f_top + 440,
                      Real_To_Short_Text(planet.Get_Ordnance()) + " / " +
                          Real_To_Short_Text(planet.Get_Ordnance_Capacity()));
  }
  // Hover rows and columns count from 1, and a lower value means that no cell is under the mouse.
  // The detail is read from the planet's cargo through the cell's value, which is a cargo index.
  if (f_cargo->f_hover_row < 1 || f_cargo->f_hover_column < 1 || !planet.Get_Cargo()) return;
  if (const TCargo_Item* item = planet.Get_Cargo()->Get_Item(
          f_cargo->Get_Cell_Value(f_cargo->f_hover_column, f_cargo->f_hover_row)))
    Draw_Cargo_Detail(*item);
}

void TDC_Report_Planet_Bottom::Draw_Facility_Cell(std::int32_t index, std::int32_t x,
                                                  std::int32_t y) {
  const TCargo_Item_List* cargo = f_planet ? f_planet->Get_Cargo() : nullptr;
  const TCargo_Item* item = cargo ? cargo->Get_Item(index) : nullptr;
  if (!item) return;
  std::int32_t facility_id = 0, level = 0, damage = 0, structure = 0;
  item->Get_Facility_Details(facility_id, level, damage, structure);
  const TFacility* type = Get_Facility(facility_id);
  if (Display_Object && type) Display_Object->Draw_Facilities_Picture(x, y, type->f_pic_num, false);
  TReport_Painter& painter = Painter();
  const TColor own = TReport_Painter::Font_Colour;
  const std::string name = type ? type->f_name : std::string();
  // The name starts 48 into a cell 223 wide, which leaves the 175 it is fitted to. A wider cell
  // layout needs this number changed as well.
  painter.Draw_Text(32, painter.Fit_Text_Width(32, name, 175), own, x + 48, y - 2, name);
  // A foreign viewer stops here with the picture and the name; the structure and the level are for
  // an own planet.
  if (!f_own) return;
  painter.Draw_Text(35, 0, own, x + 52, y + 12, Planet_Bottom_Text(Planet_Structure_Text));
  painter.Draw_Text(34, 0, own, x + 170, y + 12, "/");
  // Damage above the structure counts as nothing left. A structure of 100 gives 70 with a damage
  // of 30, and 0 with a damage of 120.
  const std::string remaining = Thousands_To_Text(std::max(0, structure - damage));
  const std::int32_t percent = Report_Cargo_Damage_Percent(damage, structure);
  // The text is placed by its right edge at 168, just before the slash at 170, so its length does
  // not disturb the column. The damage colour is used once there is damage; an intact facility
  // keeps the normal colour.
  painter.Draw_Text(34, 0,
                    damage > 0 ? TColor(TDisplay_Object::Damage_Percent_Color(percent)) : own,
                    x + 168 - painter.Text_Width(34, 0, remaining), y + 12, remaining);
  painter.Draw_Text(34, 0, own, x + 178, y + 12, Thousands_To_Text(structure));
  painter.Draw_Text(35, 0, own, x + 52, y + 24, Planet_Bottom_Text(Planet_Level_Text));
  painter.Draw_Text(34, 0, own, x + 137, y + 24, std::to_string(level));
}

void TDC_Report_Planet_Bottom::Draw_Race_Item(std::int32_t index, std::int32_t x, std::int32_t y) {
  const TCargo_Item_List* cargo = f_planet ? f_planet->Get_Cargo() : nullptr;
  if (!cargo || index < 1 || index > std::int32_t(f_race_items.size())) return;
  const TRace_Item& race_item = f_race_items[std::size_t(index - 1)];
  const TCargo_Item* item = cargo->Get_Item(race_item.Cargo_Index);
  if (!item) return;
  std::uint16_t race_id = 0, owner = 0;
  std::int32_t amount = 0;
  item->Get_Population_Details(race_id, owner, amount);
  // A top index of 0 is taken as row 1, so the reckoning below also works before the list has set
  // one.
  const std::int32_t first = f_races->f_top_index > 0 ? f_races->f_top_index : 1;
  const std::array<std::int32_t, 3> shifts{-1, 2, 5};
  // The shift depends on the row's place on the screen, not in the list. Rows are 130 high and the
  // shifts grow by 3, so visible rows stand 133 apart. With row 4 on top, rows 4, 5 and 6 get -1,
  // 2 and 5; after scrolling by one, row 5 gets -1. Adding 3 before the second remainder keeps the
  // index valid for a row above the top one.
  const std::int32_t s = shifts[std::size_t(((index - first) % 3 + 3) % 3)];
  const TPortrait* portrait =
      race_item.Portrait >= 1 && race_item.Portrait <= std::int32_t(f_race_portraits.size())
          ? &f_race_portraits[std::size_t(race_item.Portrait - 1)]
          : nullptr;
  if (Display_Object && portrait && portrait->Surface)
    Display_Object->Draw_Surface(x + 13, y + s, portrait->Surface->DDBS());
  // The owner is the empire of this population, which may differ from the planet's. If
  // Get_Foreign_Alliance finds an alliance for it, the alliance's picture takes the place of the
  // empire's insignia; an owner of 0 gets neither.
  if (Display_Object && owner != 0) {
    std::int32_t alliance = 0;
    if (Display_Object->Get_Foreign_Alliance(Current_Empire_Number, owner, alliance))
      Display_Object->Draw_Alliance_Main_Bitmap(x + 391, y + s + 91, alliance, 2, false);
    else
      Display_Object->Draw_Empire_Insignia(x + 391, y + s + 91, owner, 2);
  }
  TReport_Painter& painter = Painter();
  const auto centred = [&](std::int32_t cx, std::int32_t cy, const std::string& text) {
    painter.Draw_Text(32, 0, TReport_Painter::Font_Colour, cx - painter.Text_Width(32, 0, text) / 2,
                      cy, text);
  };
  const TRace* race = Race_List ? Race_List->Get_Race(race_id) : nullptr;
  centred(x + 291, y + s + 24, race ? race->Name : std::string());
  centred(x + 217, y + s + 67, Population_To_Text(amount));
  TPlanet_Owner* colony = f_planet->Get_Planet_Owner();
  // Race name and amount are drawn for whoever can see the row. Mood, loyalty, growth and
  // migration come from the colony, so they need a TPlanet_Owner as well as an own planet.
  if (!colony || !f_own) return;
  centred(x + 329, y + s + 67, colony->Get_Mood_Text(race_id, false));
  centred(x + 403, y + s + 67, colony->Get_Loyalty_Text(race_id));
  centred(x + 217, y + s + 109, colony->Get_Growth_Text(race_id));
  centred(x + 338, y + s + 109, colony->Get_Migration_Text(race_id));
}

void TDC_Report_Planet_Bottom::Draw_Enemy_Cell(std::int32_t cell, std::int32_t x, std::int32_t y) {
  if (!Display_Object || cell < 1 || cell > std::int32_t(f_enemy_cells.size())) return;
  const std::int32_t portrait = f_enemy_cells[std::size_t(cell - 1)].Portrait;
  // Portrait 0 marks a unit whose picture file was not found, so its cell stays empty.
  if (portrait < 1 || portrait > std::int32_t(f_enemy_portraits.size())) return;
  const TXDirectDrawSurface* surface = f_enemy_portraits[std::size_t(portrait - 1)].Surface.get();
  // The whole picture is scaled to 64 by 64, from x - 1 to x + 63, whatever its own size. That is
  // the cell size given to the enemy grid, so the two must change together.
  if (surface)
    Display_Object->Draw_Surface_Stretched({x - 1, y - 1, x + 63, y + 63}, surface->DDBS(),
                                           {0, 0, surface->Width, surface->Height});
}
