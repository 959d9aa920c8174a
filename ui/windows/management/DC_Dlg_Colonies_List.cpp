// The colonies window's table: the colonies of the list mode, the 41 data
// columns (own-only cells empty for foreign colonies, production in
// brackets where it does not reach the owner, line lists switched by the
// machine options), the views and own layouts, and the pictures, status
// icons and emblems it draws itself.
#include <cstdlib>
#include <iterator>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/MachineOptions.h"
#include "empire/Alliance.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/windows/management/DC_Dlg_Colonies.h"

namespace {

// Turns the planets of the list mode into table rows and draws the cells that hold pictures
// instead of text. Add_Rows takes the ids from Collect_Ids and hands the owned planets one by one
// to Fill_Row, which writes a cell's content together with its sort value. A drawn cell carries a
// picture, status record or owner number as text, and Draw_Cell later turns that text back into
// the number. List_Layout supplies the static side from tables indexed by column number, so their
// order must agree with the column numbers written out in Fill_Row.
const std::string& Colonies_List_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Colonies, n);
}

// The data columns' headings (caption -1: the ships window's upkeep caption).
constexpr TList_Column_Code Colonies_Headers[42] = {{},
                                                    {},
                                                    {},
                                                    {1, 162, 0, 0},
                                                    {2, 163, 17, 17},
                                                    {6, 164, 18, 0},
                                                    {18, 166, 20, 20},
                                                    {19, 167, 21, 21},
                                                    {5, 170, 24, 24},
                                                    {13, 171, 25, 25},
                                                    {3, 168, 22, 88},
                                                    {4, 169, 23, 89},
                                                    {7, 172, 26, 26},
                                                    {8, 173, 26, 26},
                                                    {9, 174, 26, 26},
                                                    {20, 175, 27, 27},
                                                    {21, 176, 28, 28},
                                                    {22, 177, 28, 28},
                                                    {23, 178, 28, 28},
                                                    {24, 179, 28, 28},
                                                    {25, 180, 28, 28},
                                                    {67, 181, -1, -1},
                                                    {68, 182, -1, -1},
                                                    {69, 183, -1, -1},
                                                    {26, 184, 29, 29},
                                                    {27, 185, 30, 0},
                                                    {28, 186, 31, 0},
                                                    {29, 187, 32, 32},
                                                    {30, 188, 30, 0},
                                                    {31, 189, 31, 0},
                                                    {32, 190, 33, 33},
                                                    {33, 191, 34, 90},
                                                    {34, 192, 35, 35},
                                                    {35, 193, 36, 36},
                                                    {36, 194, 21, 91},
                                                    {37, 195, 37, 37},
                                                    {38, 196, 38, 92},
                                                    {39, 197, 39, 39},
                                                    {40, 198, 40, 0},
                                                    {41, 199, 41, 41},
                                                    {42, 200, 42, 42},
                                                    {17, 165, 19, 0}};

// Indexed by column number, with entry 0 as filler. The widths are balanced per view: picture and
// name take 48 + 200, and the further columns bring each view to between 720 and 727, as in view 1
// with 248 + 80 + 80 + 175 + 143 = 726. Widening one column therefore means narrowing another in
// the same view.
constexpr std::int32_t Colonies_View_Widths[] = {
    0,   100, 100, 48,  200, 80,  175, 143, 141, 115, 111, 111, 111, 111,
    111, 145, 101, 101, 101, 101, 75,  169, 169, 139, 308, 91,  78,  308,
    91,  78,  308, 168, 475, 168, 111, 111, 88,  475, 161, 315, 472, 80};
// The narrower widths for the player's own layouts, where columns can be combined freely and no
// fixed total applies.
constexpr std::int32_t Colonies_Layout_Widths[] = {
    0,  100, 100, 48,  160, 60,  120, 120, 120, 100, 80,  80,  70,  70,
    70, 100, 70,  70,  70,  70,  70,  75,  75,  75,  160, 60,  60,  160,
    60, 60,  160, 100, 120, 100, 70,  70,  80,  250, 50,  200, 320, 50};

// A column added to one table but not the other stops the build here. The headings array states
// its size itself, so a forgotten entry there would just be zero-filled.
static_assert(std::size(Colonies_View_Widths) == 42 && std::size(Colonies_Layout_Widths) == 42);

// The further columns of the views 1 to 13 after the picture and the name,
// whether they show line lists, and the views' names in the pop-up menu.
struct TColonies_View {
  // Column numbers in display order; List_Layout puts the picture and name columns in front
  // through View_Lead.
  std::vector<std::int32_t> Columns;
  // True for the views that contain one of the Expanding_Columns set in List_Layout (24, 27, 33,
  // 37 or 40).
  bool Expands;
  // Text number in the column-select section, not in this window's own section.
  int Name;
};
// The position decides the view number, and the player's chosen view is kept in the empire
// options, so inserting an entry in the middle would change what a stored number means.
const TColonies_View Colonies_Views[] = {{{5, 41, 6, 7}, false, 15},
                                         {{10, 11, 8, 9}, false, 11},
                                         {{12, 13, 14, 15}, false, 13},
                                         {{16, 17, 18, 19, 20}, false, 8},
                                         {{21, 22, 23}, false, 27},
                                         {{24, 25, 26}, true, 16},
                                         {{27, 28, 29}, true, 17},
                                         {{30, 31}, false, 18},
                                         {{32}, false, 19},
                                         {{33, 34, 35, 36}, true, 20},
                                         {{37}, true, 21},
                                         {{38, 39}, false, 22},
                                         {{40}, true, 23}};
// Names of modes 1, 2 and 3 in the order Collect_Ids tests them: own, friendly, hostile.
// Reordering one without the other would put the wrong name on a list.
constexpr int Colonies_Mode_Texts[] = {17, 22, 21};

// The name of column c (3..41) in the custom layout dialog.
int Colonies_Layout_Name(std::int32_t c) {
  // The early columns do not follow the order of their texts, hence the table. Its index is c - 3,
  // so c must be at least 3; the loop in List_Layout starts there.
  static constexpr int Early[] = {49, 50, 51, 53, 54, 57, 58, 55, 56};  // columns 3 to 11
  if (c <= 11) return Early[c - 3];
  // From column 12 on the texts run in step: 12 gives 59 and 40 gives 87. Column 41 takes text 52,
  // the number the early table leaves out.
  return c == 41 ? 52 : c + 47;
}

// The cell kinds passed to Set_Cell_Text: text the list shows itself, and a number that Draw_Cell
// of this window turns into a picture.
constexpr std::uint8_t Colonies_Text_Cell = 1, Colonies_Drawn_Cell = 4;
// The row kind Add_Rows stores; Shown_Ids uses it to recognise the rows that stand for a planet.
constexpr std::uint8_t Colonies_Object_Report = 19;
constexpr std::uint8_t Colonies_Facility_Cargo = 2, Colonies_Unit_Cargo = 3;

// Falls back to white while no game settings are loaded.
std::uint32_t Colonies_Colour(int n) {
  return Game_Settings ? TDisplay_Object::Setting_Color(n) : 0xFFFFFF;
}

// The lines of a line-list column, one of each race of the owner living
// on the colony.
std::vector<std::string> Colonies_Race_Lines(const TPlanet_Owner& colony, std::uint16_t owner,
                                             bool rates) {
  // The rates column and the happiness column both walk this same race list, so line n of one
  // belongs to the same race as line n of the other.
  TLongintList races;
  colony.Cargo.List_Races_Of_Empire(owner, races);
  std::vector<std::string> lines;
  for (std::int32_t n = 1; n <= races.Count(); ++n) {
    const auto race = std::uint16_t(races.Get_Item(n));
    lines.push_back(rates ? Real_To_Abbreviated_Plain_Text(colony.Cargo.Get_Race_Rate(race))
                          : Int_To_Text(colony.Cargo.Get_Race_Happiness(race)));
  }
  return lines;
}

}  // namespace

// Describes the table to the shared list window, which does the work of views, sorting and
// settings from this data.
TList_Window_Layout TDC_Dlg_Colonies::List_Layout() {
  TList_Window_Layout layout;
  layout.Layout_Kind = Layout_Kind;
  layout.Column_Count = Column_Count;
  // Columns 1 and 2 hold the object and system ids. No view lists them, and the layout loop below
  // starts after them.
  layout.Hidden_Columns = System_Column;
  layout.Picture_Column = Picture_Column;
  layout.Hover_Column = System_Column;
  layout.Help_Group = Help_Group;
  layout.Column_Dialog_Kind = Column_Dialog_Kind;
  layout.Filter_Dialog_Kind = Filter_Dialog_Kind;
  layout.Key_Filter_Count = Mode_Count;
  layout.View_Widths.assign(std::begin(Colonies_View_Widths), std::end(Colonies_View_Widths));
  layout.Layout_Widths.assign(std::begin(Colonies_Layout_Widths), std::end(Colonies_Layout_Widths));
  const std::string& upkeep = Main_Strings_Text(Sec::DC_Dlg_Ships, 37);
  // A negative number selects the upkeep caption borrowed from the ships window, as columns 21 to
  // 23 do; 0 gives an empty caption and a positive number a text of this window.
  auto caption = [&upkeep](int n) {
    return n < 0 ? upkeep : n > 0 ? Colonies_List_Text(n) : std::string();
  };
  Set_List_Headings(layout, Colonies_Headers, caption);
  layout.View_Lead = {Picture_Column, Name_Column};
  layout.Centred_Columns = {Picture_Column};
  // These columns hold line lists of varying length: facilities, cargo, the first population list,
  // orders and abilities.
  layout.Expanding_Columns = {24, 27, 33, 37, 40};
  for (const TColonies_View& view : Colonies_Views)
    layout.Views.push_back(
        {view.Columns, view.Expands, Main_Strings_Text(Sec::DC_Dlg_List_Column_Select, view.Name)});
  for (std::int32_t c = Picture_Column; c <= Column_Count; ++c) {
    const std::string& name = Colonies_List_Text(Colonies_Layout_Name(c));
    // A column without a name is not offered to the player. Skipping it before both pushes keeps
    // Layout_Offered and Layout_Names parallel.
    if (name.empty()) continue;
    layout.Layout_Offered.push_back(c);
    layout.Layout_Names.push_back(name);
  }
  layout.View_Heading = Colonies_List_Text(4);
  layout.Filter_Heading = Colonies_List_Text(5);
  for (int f : Colonies_Mode_Texts)
    layout.Filter_Names.push_back(Main_Strings_Text(Sec::DC_Dlg_List_Filter_Select, f));
  // Pointers to members name the option fields that hold this window's view, filter, picture size
  // and top row, so the shared window can reach them in an empire's options.
  layout.Fields.View = &TEmpire_Options::Colonies_Column_Set;
  layout.Fields.Filter = &TEmpire_Options::Colonies_Filter;
  layout.Fields.Picture_Size = &TEmpire_Options::Colonies_Setting;
  layout.Fields.Top_Row = &TEmpire_Options::Colonies_Transient_Value;
  layout.Fields.Sort_Array = Layout_Kind;
  return layout;
}

// ==== Rows ====

void TDC_Dlg_Colonies::Collect_Ids(std::uint8_t mode, TLongintList& ids) {
  // Cleared first, so a missing object list or a mode outside 1 to 3 gives an empty result instead
  // of old ids.
  ids.Clear();
  if (!Space_Object_List) return;
  const auto player = std::uint16_t(Current_Empire_Number);
  if (mode == 1) Space_Object_List->Get_Player_Planet_IDs(player, ids);
  if (mode == 2) Space_Object_List->Get_Friendly_Planet_IDs(player, true, ids);
  if (mode == 3) Space_Object_List->Get_Hostile_Planet_IDs(player, true, ids);
}

// Builds the rows from scratch for the current filter. Without player options no ids are collected
// and the table stays empty.
void TDC_Dlg_Colonies::Add_Rows(std::int32_t row_height) {
  TLongintList ids;
  if (Options()) Collect_Ids(Filter(), ids);
  TDC_List_And_Header& list = List();
  // Reserves for the full id count, which is an upper limit, since the loop may skip ids.
  list.Reserve_Rows(ids.Count());
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    TSpace_Object* object =
        Space_Object_List ? Space_Object_List->Get_Object_By_ID(ids.Get_Item(n)) : nullptr;
    // An id without an object, or a planet without an owner empire, gets no row. The test stands
    // before New_Row so that no blank row is left behind.
    if (!object || object->Get_Owner_Empire() == 0) continue;
    list.New_Row();
    // The row just added is the last one, so the row count is its number.
    const std::int32_t row = list.Get_Row_Count();
    // The row keeps the object id, owner, system and sector beside its cells, so a row can be
    // traced back to its planet without reading cell text.
    list.Set_Row_Values(row, Colonies_Object_Report, object->Id, object->Get_Owner_Empire(),
                        object->System, object->Sector);
    list.Set_Row_Height(row, row_height);
    // Mode 1 lists the player's own planets, so the filter alone decides whether the own-only
    // cells are filled.
    Fill_Row(row, *object, Filter() == 1);
  }
  // Runs after the loop even when no row was added, so the buttons also follow an empty list.
  Enable_Buttons();
}

// Writes the cells of one row. With own false the private cells are still written, but blank and
// with sort value 0, so foreign rows stay complete and sortable.
void TDC_Dlg_Colonies::Fill_Row(std::int32_t row, TSpace_Object& object, bool own) {
  TDC_List_And_Header& list = List();
  // Text columns sort by their string; the numeric key is the same 0 in all rows.
  auto text = [&](std::int32_t column, const std::string& value) {
    list.Set_Cell_Text(row, column, Colonies_Text_Cell, value);
    list.Set_Cell_Sort_Value(row, column, 0, value);
  };
  // Number columns sort by the value, not by the formatted text, so 900 comes before 1,000. The
  // key is a float, which holds whole numbers exactly up to 16,777,216.
  auto number = [&](std::int32_t column, const std::string& value, double sort) {
    list.Set_Cell_Text(row, column, Colonies_Text_Cell, value);
    list.Set_Cell_Sort_Value(row, column, float(sort), std::string());
  };
  // Line lists sort by their number of lines. A list that is switched off is stored empty with key
  // 0.
  auto lines = [&](std::int32_t column, bool shown, const std::vector<std::string>& values) {
    list.Set_Cell_Lines(row, column, shown ? values : std::vector<std::string>());
    list.Set_Cell_Sort_Value(row, column, shown ? float(values.size()) : 0, std::string());
  };
  const auto player = std::uint16_t(Current_Empire_Number);
  const std::uint16_t owner = object.Get_Owner_Empire();
  // May be null, so the uses below test it first.
  TPlanet_Owner* colony = object.Get_Planet_Owner();
  number(1, Int_To_Text(object.Id), object.Id);
  number(2, Int_To_Text(object.System), object.System);
  // The picture number travels as text in a drawn cell; Draw_Cell parses it and passes it to
  // m_draw_picture.
  list.Set_Cell_Text(row, Picture_Column, Colonies_Drawn_Cell,
                     Int_To_Text(object.Get_Picture_Number()));
  list.Set_Cell_Sort_Value(row, Picture_Column, float(object.Get_Picture_Number()), std::string());
  text(Name_Column, object.Get_Name());
  // The sector's readable text does not sort in map order by itself, so a separate key goes with
  // it.
  number(5, TGame_Settings::Get_Location_Text(object.Sector),
         TGame_Settings::Get_Location_Sort_Key(object.Sector));
  text(Type_Column, own && colony ? colony->Colony_Type : std::string());
  const std::int32_t population = colony ? colony->Get_Population() : 0;
  // Shows current and maximum population but sorts by the current one.
  number(
      7,
      Population_To_Text(population) + " / " + Population_To_Text(object.Get_Maximum_Population()),
      population);
  text(8, object.Get_Atmosphere_Name());
  text(9, object.Get_Conditions_Text(true));
  list.Set_Cell_Color(row, 9, object.Get_Display_Colour());
  text(10, object.Get_Planet_Physical_Type_Name());
  text(11, object.Get_Planet_Size_Name());
  // Resources 1 to 3 fill columns 12 to 14 in the colours 27 to 29, the same colours the first
  // three production and the upkeep columns use.
  for (int r = 1; r <= 3; ++r) {
    number(11 + r, object.Get_Resource_Value_Text(r), object.Get_Resource_Value(r));
    list.Set_Cell_Color(row, 11 + r, Colonies_Colour(26 + r));
  }
  number(15, std::string(), 0);
  // Production values 1, 2, 3, 5, 4, bracketed where they do not reach the
  // owner in full.
  TFive_Reals production{};
  // Stays all zero for foreign planets and where there is no colony record.
  if (own && colony) colony->Compute_Production(false, production);
  const TSystem* system = System_List ? System_List->Get_System(object.System) : nullptr;
  // Production counts as held back when an enemy is in the sector or when the system does not
  // deliver to the player. Either reason is enough for the brackets.
  const bool held_back = (system && system->Is_Enemy_In_Sector(object.Sector, owner, false)) ||
                         !Delivers(object.System);
  // Indexes from 0: column 19 shows value 5 and column 20 value 4. The colour table is swapped at
  // the same two places (31 before 30), so the two tables must be changed together.
  static constexpr std::size_t Production_Order[] = {0, 1, 2, 4, 3};
  static constexpr int Production_Colours[] = {27, 28, 29, 31, 30};
  for (int k = 0; k < 5; ++k) {
    const double value = production[Production_Order[k]];
    const std::string shown = Real_To_Abbreviated_Plain_Text(value);
    // The brackets are in the text alone. The sort key stays the plain value, so a held-back 500
    // still sorts above a delivered 300.
    number(16 + k, !own ? std::string() : held_back ? "(" + shown + ")" : shown, own ? value : 0);
    list.Set_Cell_Color(row, 16 + k, Colonies_Colour(Production_Colours[k]));
  }
  TResource_Amounts upkeep{};
  // Asked for own planets only; for others the amounts stay zero and the cells blank.
  if (own) object.Get_Maintenance_Cost(upkeep);
  for (int r = 0; r < 3; ++r) {
    number(21 + r, own ? Int_To_Text(upkeep[std::size_t(r)]) : std::string(),
           own ? upkeep[std::size_t(r)] : 0);
    list.Set_Cell_Color(row, 21 + r, Colonies_Colour(27 + r));
  }
  // With no machine options loaded, all the line lists are shown.
  const TMachine_Options* machine = Machine_Options.get();
  const bool facilities = !machine || machine->Show_List_Facilities();
  const bool cargo = !machine || machine->Show_List_Cargo();
  const bool races = !machine || machine->Show_List_Population();
  const bool orders = !machine || machine->Show_List_Orders();
  const bool abilities = !machine || machine->Show_List_Abilities();
  // One buffer serves all the line columns and is cleared before each further use, so a column
  // starts from an empty list.
  TText_List listed;
  if (facilities) object.Fill_Colony_Texts(listed);
  lines(24, facilities, listed);
  // Used and total cargo space appear for own planets only.
  auto grouped = [&](std::int32_t column, double value) {
    number(column, own ? Real_To_Grouped_Text(value) : std::string(), own ? value : 0);
  };
  grouped(25, object.Get_Cargo_Used_By_Kind(Colonies_Facility_Cargo));
  grouped(26, object.Get_Cargo_Capacity_By_Kind(Colonies_Facility_Cargo));
  listed.clear();
  if (cargo) object.Fill_Cargo_Texts(listed);
  lines(27, cargo, listed);
  grouped(28, object.Get_Cargo_Used_By_Kind(Colonies_Unit_Cargo));
  grouped(29, object.Get_Cargo_Capacity_By_Kind(Colonies_Unit_Cargo));
  // Null for foreign planets, which leaves both queue columns empty.
  const TConstruction_Queue* queue = own ? object.Get_Construction_Queue() : nullptr;
  text(30, queue ? queue->Get_First_Item_Text() : std::string());
  text(31, queue ? queue->Get_Completion_Text() : std::string());
  std::int32_t record = 0;
  if (own) {
    TStatus_Icons icons{};
    Get_Fleet_Status_Icons(&object, 0, 0, player, icons);
    // The icons themselves do not fit in a cell. They are stored apart, and the cell keeps the
    // record number that Draw_Status_Icons_Cell later receives.
    record = Store_Status_Icons(icons);
  }
  // Foreign rows get empty text, which Draw_Cell reads as 0 and therefore draws nothing.
  list.Set_Cell_Text(row, Status_Column, Colonies_Drawn_Cell,
                     own ? Int_To_Text(record) : std::string());
  list.Set_Cell_Sort_Value(row, Status_Column, 0, std::string());
  listed.clear();
  if (races) object.Fill_Cargo_Texts_A(listed);
  lines(33, races, listed);
  listed.clear();
  if (races) object.Fill_Cargo_Texts_B(listed);
  lines(34, races, listed);
  // The colony test belongs to this condition because the calls below dereference the pointer.
  const bool own_races = own && races && colony;
  lines(35, own_races, own_races ? Colonies_Race_Lines(*colony, owner, false) : TText_List());
  lines(36, own_races, own_races ? Colonies_Race_Lines(*colony, owner, true) : TText_List());
  listed.clear();
  if (own && orders) object.Fill_Order_Texts(listed);
  lines(37, own && orders, listed);
  number(38, std::string(), 0);
  number(39, std::string(), 0);
  listed.clear();
  if (own && abilities) object.Fill_Planet_Ability_Texts(listed);
  lines(40, own && abilities, listed);
  m_fill_owner(row, owner);
}

// The owner's alliance when the player is to see it, else the owner: a
// name in small rows, an emblem the window draws in the others.
void TDC_Dlg_Colonies::m_fill_owner(std::int32_t row, std::uint16_t owner) {
  TDC_List_And_Header& list = List();
  std::int32_t alliance = 0;
  // Without a display object the alliance cannot be asked for, and the owner itself is shown.
  const bool allied = Display_Object &&
                      Display_Object->Get_Foreign_Alliance(Current_Empire_Number, owner, alliance);
  // Picture size 3 means small rows with no room for an emblem. An alliance that cannot be found
  // falls back to the empire's name, and a missing empire to empty text.
  if (Picture_Size() == 3) {
    std::string name;
    const TAlliance_Obj* shown =
        allied && Alliance_List ? Alliance_List->Get_Alliance(alliance) : nullptr;
    const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(owner) : nullptr;
    if (shown)
      name = shown->Get_Name();
    else if (empire)
      name = empire->Get_Empire_Full_Name();
    list.Set_Cell_Text(row, Owner_Column, Colonies_Text_Cell, name);
    list.Set_Cell_Sort_Value(row, Owner_Column, 0, name);
    return;
  }
  // The sign tells the two kinds apart in one number: alliance 4 is stored as -4 and empire 4 as
  // 4. m_draw_owner depends on this.
  list.Set_Cell_Text(row, Owner_Column, Colonies_Drawn_Cell,
                     Int_To_Text(allied ? -alliance : owner));
  // Sorts by the number without the sign, so members of the same alliance stand together.
  list.Set_Cell_Sort_Value(row, Owner_Column, float(allied ? alliance : owner), std::string());
}

// Goes through the list's items, not its rows, because the items carry the sorted order. Items
// count from 1, and rows of another kind are left out.
std::vector<std::int32_t> TDC_Dlg_Colonies::Shown_Ids() const {
  std::vector<std::int32_t> ids;
  for (std::int32_t item = 1; item <= List().f_list->Get_Item_Count(); ++item)
    if (List().Row(List().Get_Item_Row(item)).kind == Colonies_Object_Report)
      ids.push_back(List().Get_Item_Id(item));
  return ids;
}

// ==== Drawn cells ====

void TDC_Dlg_Colonies::m_draw_picture(std::int32_t number, std::int32_t left, std::int32_t top) {
  const std::int32_t size = Picture_Size();
  // Small rows have no picture, and a number of 0 or less names none.
  if (size == 3 || number <= 0 || !Display_Object) return;
  const bool half = size == 2;
  // A half-size picture moves 10 to the right inside the 48-wide column, as it would otherwise
  // stick to the left edge.
  Display_Object->Draw_Planets_Picture(left + (half ? 10 : 0), top, number, true, half);
}

void TDC_Dlg_Colonies::m_draw_owner(std::int32_t number, std::int32_t top, std::int32_t left,
                                    std::int32_t height) {
  const std::int32_t size = Picture_Size();
  if (number == 0 || size == 3 || !Display_Object) return;
  const std::int32_t emblem = size == 1 ? 2 : 3;
  // Centres the emblem on the row's middle by taking off 17 for size 1 or 11 for size 2. With top
  // 100 and height 40, size 1 gives 100 + 20 - 17 = 103.
  const std::int32_t y = top + height / 2 - (size == 1 ? 17 : 11);
  // Undoes the sign coding of m_fill_owner: a negative number is an alliance, whose id is its
  // opposite.
  if (number < 0)
    Display_Object->Draw_Alliance_Main_Bitmap(left, y, -number, emblem, false);
  else
    Display_Object->Draw_Empire_Main_Bitmap(left, y, number, emblem, false);
}

void TDC_Dlg_Colonies::Draw_Cell(std::int32_t, std::int32_t height, std::int32_t width,
                                 std::int32_t top, std::int32_t left, const std::string& text,
                                 std::int32_t column) {
  // Text that is empty or not a number becomes 0, the value for which the branches below draw
  // nothing.
  const std::int32_t number = std::atoi(text.c_str());
  if (column == Picture_Column) m_draw_picture(number, left, top);
  if (column == Status_Column && number > 0)
    Draw_Status_Icons_Cell(number, left, top, width, height);
  if (column == Owner_Column) m_draw_owner(number, top, left, height);
}
