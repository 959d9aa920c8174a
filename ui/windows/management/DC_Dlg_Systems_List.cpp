// The systems window's table: the 19 data columns, the six views and the
// player's own layouts, a row per listed system followed by the rows of its
// objects that the player sees, with ability lines and the player's sums,
// and the cells it draws itself (pictures, notes, status icons).
#include <cstdlib>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Lists_ByteList.h"
#include "core/MachineOptions.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/windows/management/DC_Dlg_Systems.h"

namespace {

// Fills and paints the systems table. Add_Rows keeps the systems that pass the list mode, and
// m_add_system writes a row for the system followed by rows for its visible objects. While the
// object rows are filled, the player's own outputs are added up, and the sums go into the system
// row at the end. Column 17 is written for object rows only, and the drawing code uses that to
// tell the two sorts of row apart. Column 2 carries the sort text that holds a system and its
// objects together.
const std::string& Systems_List_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Systems, n);
}

// The data columns' headings (help in group 110).
constexpr TList_Column_Code Systems_Headers[20] = {{},
                                                   {},
                                                   {},
                                                   {1, 119, 0, 0},
                                                   {2, 120, 16, 16},
                                                   {6, 121, 17, 0},
                                                   {46, 122, 18, 18},
                                                   {47, 123, 19, 19},
                                                   {21, 124, 20, 39},
                                                   {22, 125, 20, 39},
                                                   {23, 126, 20, 39},
                                                   {48, 127, 21, 21},
                                                   {49, 128, 22, 22},
                                                   {50, 129, 23, 40},
                                                   {51, 130, 23, 40},
                                                   {52, 131, 23, 40},
                                                   {34, 132, 24, 41},
                                                   {},
                                                   {},
                                                   {}};

// This and the next two arrays are read with the same index, so a new view needs an entry in each
// of them and a higher View_Count. Columns 3, 4 and 5 come from View_Lead and are not repeated
// here.
const std::vector<std::int32_t> Systems_View_Columns[] = {{6},      {7},          {8, 9, 10},
                                                          {11, 12}, {13, 14, 15}, {16}};
constexpr bool Systems_View_Expands[] = {true, true, false, false, false, false};
constexpr int Systems_View_Texts[] = {6, 7, 8, 9, 10, 36};

// Indexed by column number with entry 0 unused. The fixed views use this table and the player's
// layouts the next: column 6 is 396 wide in a view and 320 in a layout.
constexpr std::int32_t Systems_View_Widths[] = {0,   100, 100, 48,  200, 80,  396, 396, 133, 133,
                                                122, 215, 182, 143, 143, 112, 396, 100, 100, 100};
constexpr std::int32_t Systems_Layout_Widths[] = {0,  100, 100, 48, 160, 60, 320, 320, 70,  70,
                                                  70, 100, 100, 70, 70,  70, 150, 100, 100, 100};

// Text cells show their string, while drawn cells hold a number that Draw_Cell converts back.
constexpr std::uint8_t Systems_Text_Cell = 1, Systems_Drawn_Cell = 4;
// An index into the settings colours, used for the rows of systems.
constexpr int Systems_Row_Colour = 73;

// Puts line breaks between the lines and none at either end: "a" and "b" become a, a break, b. An
// empty list gives an empty text.
std::string Systems_Lines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
  return joined;
}

// The player has explored it and detects at least one of its sectors, or
// sees everything.
bool Systems_Detected(TSystem& system, std::uint16_t player) {
  // Without an empire record only this shortcut is lost; the sectors are still tested.
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(player) : nullptr;
  if (empire && empire->Sees_Everything()) return true;
  // Sector indexes run from 1 up to and including the count. One sector with a level above 0 is
  // enough and ends the search. The two flags are there because the call requires them; their
  // values are not used.
  for (std::int32_t index = 1; index <= Settings_Sector_Count(); ++index) {
    bool observed = false, in_radius = false;
    if (system.Get_Index_Detection_Level(index, player, observed, in_radius) > 0) return true;
  }
  return false;
}

// Modes 2 and 3 have tests of their own, and other values, mode 1 among them, list the explored
// systems.
bool Systems_Listed(TSystem& system, int mode, std::uint16_t player) {
  if (mode == 2) return Systems_Detected(system, player);
  if (mode == 3) return system.Has_Player_Colony(player);
  return system.Is_Explored_By_Player(player);
}

}  // namespace

int TDC_Dlg_Systems::Object_Kind_Filter(int object_filter) {
  // The window lists unit groups before colonised planets.
  static constexpr int Kinds[] = {1, 2, 3, 4, 5, 7, 6, 8};
  // Window filter 6 asks for kind 7 and filter 7 for kind 6; the others keep their number. A
  // filter outside 1 to 8 asks for kind 1.
  return object_filter >= 1 && object_filter <= Object_Filter_Count ? Kinds[object_filter - 1] : 1;
}

// Runs before the window object exists, since its result is passed to the base constructor, so it
// may use nothing but constants, tables and texts.
TList_Window_Layout TDC_Dlg_Systems::List_Layout() {
  TList_Window_Layout layout;
  layout.Layout_Kind = Layout_Kind;
  layout.Column_Count = Column_Count;
  layout.Hidden_Columns = 2;
  layout.Picture_Column = Picture_Column;
  layout.Hover_Column = System_Column;
  layout.Name_Column = Name_Column;
  layout.Help_Group = Help_Group;
  layout.Column_Dialog_Kind = Column_Dialog_Kind;
  layout.Filter_Dialog_Kind = Filter_Dialog_Kind;
  layout.View_Widths.assign(std::begin(Systems_View_Widths), std::end(Systems_View_Widths));
  layout.Layout_Widths.assign(std::begin(Systems_Layout_Widths), std::end(Systems_Layout_Widths));
  Set_List_Headings(layout, Systems_Headers, Systems_List_Text);
  // The location in column 5 leads each view too; system rows leave it blank.
  layout.View_Lead = {Picture_Column, Name_Column, 5};
  layout.Centred_Columns = {Picture_Column};
  for (int v = 0; v < View_Count; ++v)
    layout.Views.push_back(
        {Systems_View_Columns[v], Systems_View_Expands[v],
         Main_Strings_Text(Sec::DC_Dlg_List_Column_Select, Systems_View_Texts[v])});
  // Columns 3 to 16 have their names in texts 25 to 38. Columns 17 to 19, which hold kind, owner
  // and ship set, are not offered because they serve the code and not the reader.
  for (std::int32_t c = Picture_Column; c <= Status_Column; ++c) {
    const std::string& name = Systems_List_Text(c + 22);
    // Leaves out number and name together, so that the two lists stay in step.
    if (name.empty()) continue;
    layout.Layout_Offered.push_back(c);
    layout.Layout_Names.push_back(name);
  }
  layout.View_Heading = Systems_List_Text(4);
  layout.Filter_Heading =
      Systems_List_Text(5) + " - " + Main_Strings_Text(Sec::DC_Dlg_List_Filter_Select, 5);
  // Texts 6 to 8 name list modes 1 to 3.
  for (int f = 6; f <= 8; ++f)
    layout.Filter_Names.push_back(Main_Strings_Text(Sec::DC_Dlg_List_Filter_Select, f));
  layout.Fields.View = &TEmpire_Options::Systems_Column_Set;
  // The base window looks after the list mode only. The second filter, for objects, is added to
  // the menu by Add_Menu_Items and kept in Systems_Filter_2.
  layout.Fields.Filter = &TEmpire_Options::Systems_Filter_1;
  layout.Fields.Picture_Size = &TEmpire_Options::Systems_Setting;
  layout.Fields.Sort_Array = 1;
  return layout;
}

// ==== Rows ====

void TDC_Dlg_Systems::Add_Rows(std::int32_t row_height) {
  if (!System_List || !Options()) return;
  const std::uint16_t player = std::uint16_t(Current_Empire_Number);
  // A stored mode outside 1 to 3 is treated as mode 1.
  const int mode = Filter() >= 1 && Filter() <= Mode_Count ? Filter() : 1;
  // Makes room in advance at 100 rows a system, so 30 systems reserve 3000. The real rows come
  // from New_Row.
  List().Reserve_Rows(100 * System_List->Get_Count());
  for (int s = 1; s <= System_List->Get_Count(); ++s) {
    TSystem* system = System_List->Get_System(s);
    if (system && Systems_Listed(*system, mode, player)) m_add_system(*system);
  }
  // Done in one pass at the end, because m_add_system creates both system and object rows without
  // setting their height.
  for (std::int32_t row = 1; row <= List().Get_Row_Count(); ++row)
    List().Set_Row_Height(row, row_height);
}

void TDC_Dlg_Systems::m_add_system(TSystem& system) {
  TDC_List_And_Header& list = List();
  const std::uint16_t player = std::uint16_t(Current_Empire_Number);
  list.New_Row();
  // Remembered now, as the row count moves on with the objects while the sums still have to be
  // written into this row.
  const std::int32_t system_row = list.Get_Row_Count();
  // Here the id is the system's own, with 0 for owner and sector. The report kind tells Go_To_Row
  // how to read the id.
  list.Set_Row_Values(system_row, System_Report, system.ID, 0, system.ID, 0);
  if (Game_Settings)
    list.Set_Row_Color(system_row, TDisplay_Object::Setting_Color(Systems_Row_Colour));
  m_fill_system_row(system_row, system);
  // Production 1..3, supply, ordnance and construction 1..3 of the
  // player's own objects.
  std::array<double, 8> sums{};
  TLongintList ids;
  // The object filter narrows the sums as well as the rows: an object it leaves out adds nothing
  // to the system's totals.
  system.Get_Object_IDs_By_Filter(player, ids, Object_Kind_Filter(Object_Filter()));
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    TSpace_Object* object =
        Space_Object_List ? Space_Object_List->Get_Object_By_ID(ids.Get_Item(n)) : nullptr;
    // An id without an object, or an object of visibility 0 or 1, gets no row even if the search
    // returned it.
    if (!object || object->Get_Visibility(player) <= 1) continue;
    list.New_Row();
    const std::int32_t row = list.Get_Row_Count();
    list.Set_Row_Values(row, Object_Report, object->Id, object->Get_Owner_Empire(), object->System,
                        object->Sector);
    m_fill_object_row(row, system, *object, sums);
  }
  // Comes after the loop because the sums are complete only then. Entry 0 goes to column 8 and
  // entry 7 to column 15; a system without objects of the player shows zeros.
  for (std::int32_t c = 8; c <= 15; ++c) {
    list.Set_Cell_Text(system_row, c, Systems_Text_Cell, Real_To_Grouped_Text(sums[c - 8]));
    list.Set_Cell_Sort_Value(system_row, c, float(sums[c - 8]), std::string());
  }
}

// Leaves columns 8 to 15 to m_add_system and does not write columns 17 to 19. The kind cell must
// stay empty here, since Draw_Cell and m_draw_picture recognise a system row by that.
void TDC_Dlg_Systems::m_fill_system_row(std::int32_t row, TSystem& system) {
  TDC_List_And_Header& list = List();
  const std::uint16_t player = std::uint16_t(Current_Empire_Number);
  auto cell = [&](std::int32_t column, std::uint8_t kind, const std::string& text, float number,
                  const std::string& sort_text) {
    list.Set_Cell_Text(row, column, kind, text);
    list.Set_Cell_Sort_Value(row, column, number, sort_text);
  };
  cell(1, Systems_Text_Cell, Int_To_Text(system.ID), float(system.ID), std::string());
  // The sort text is the bare name, without the addition that is shown.
  cell(2, Systems_Text_Cell, system.Name + " " + Systems_List_Text(14), 0, system.Name);
  cell(3, Systems_Drawn_Cell, Int_To_Text(system.Type_Value), 0, std::string());
  cell(4, Systems_Text_Cell, system.Name, 0, system.Name);
  cell(5, Systems_Text_Cell, std::string(), 0, std::string());
  std::vector<std::string> lines;
  // With the option off the list stays empty, and the cell gets an empty text and sort value 0.
  if (Machine_Options && Machine_Options->Show_List_System_Abilities())
    system.Get_Ability_Texts(player, 0, lines);
  cell(System_Ability_Column, Systems_Text_Cell, Systems_Lines(lines), float(lines.size()),
       std::string());
  cell(Sector_Ability_Column, Systems_Text_Cell, std::string(), 0, std::string());
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(player) : nullptr;
  const bool note = empire && empire->Has_Note(system.ID);
  cell(Status_Column, Systems_Drawn_Cell, Int_To_Text(system.ID), note ? 1.0f : 0.0f,
       std::string());
}

// Adds to sums across calls, so the caller must pass the same array for the objects of one system
// and a fresh one for the next.
void TDC_Dlg_Systems::m_fill_object_row(std::int32_t row, TSystem& system, TSpace_Object& object,
                                        std::array<double, 8>& sums) {
  TDC_List_And_Header& list = List();
  const std::uint16_t player = std::uint16_t(Current_Empire_Number);
  auto cell = [&](std::int32_t column, std::uint8_t kind, const std::string& text, float number,
                  const std::string& sort_text) {
    list.Set_Cell_Text(row, column, kind, text);
    list.Set_Cell_Sort_Value(row, column, number, sort_text);
  };
  const bool own = object.Get_Owner_Empire() == player;
  std::array<double, 8> values{};
  // Outputs are read only for the player's own objects. For the rest the values stay 0 and their
  // cells are blanked below.
  if (own && object.Get_Visibility(player) >= 3) {
    TResource_Amounts produced{};
    object.Get_Resource_Production(produced);
    for (std::size_t r = 0; r < 3; ++r) values[r] = produced[r];
    values[3] = object.Get_Supply_Generation();
    values[4] = object.Get_Ordnance_Generation();
    // Stays zero for an object without a construction queue, so the later loop needs no special
    // case.
    TResource_Amounts rates{};
    if (const TConstruction_Queue* queue = object.Get_Construction_Queue())
      queue->Get_Base_Rate(rates);
    for (std::size_t r = 0; r < 3; ++r) values[5 + r] = rates[r];
  }
  cell(1, Systems_Text_Cell, Int_To_Text(system.ID), float(system.ID), std::string());
  // The sort text begins with the system's name, so in ascending order the system's own row, which
  // sorts by the bare name, is not placed after its objects.
  cell(2, Systems_Text_Cell, system.Name, 0, system.Name + Systems_List_Text(15));
  cell(3, Systems_Drawn_Cell, Int_To_Text(object.Get_Picture_Number()),
       float(object.Get_Picture_Number()), std::string());
  // Two spaces indent the object under its system. Sorting uses the name without them.
  cell(4, Systems_Text_Cell, "  " + object.Get_Name(), 0, object.Get_Name());
  cell(5, Systems_Text_Cell, TGame_Settings::Get_Location_Text(object.Sector),
       TGame_Settings::Get_Location_Sort_Key(object.Sector), std::string());
  m_fill_object_abilities(row, object);
  // The player's objects show a number even when it is 0, while others show an empty cell and add
  // nothing. Two own objects producing 100 and 50 leave 150 in sums[0].
  for (std::int32_t c = 8; c <= 15; ++c) {
    const double value = values[std::size_t(c - 8)];
    cell(c, Systems_Text_Cell, own ? Real_To_Grouped_Text(value) : std::string(),
         float(own ? value : 0), std::string());
    if (own) sums[std::size_t(c - 8)] += value;
  }
  // Production in columns 8 to 10 and construction in 13 to 15 share the three resource colours 27
  // to 29. Supply and ordnance in 11 and 12 are not coloured here.
  for (std::int32_t c : {8, 13})
    for (std::int32_t r = 0; r < 3 && Game_Settings; ++r)
      list.Set_Cell_Color(row, c + r, TDisplay_Object::Setting_Color(27 + r));
  // Asked for with the current player, also for another empire's object. The cell keeps the number
  // under which the icons are stored.
  TStatus_Icons icons{};
  Get_Fleet_Status_Icons(&object, 0, 0, player, icons);
  cell(Status_Column, Systems_Drawn_Cell, Int_To_Text(Store_Status_Icons(icons)), 0, std::string());
  const std::uint8_t kind = object.Get_Kind();
  // A text in this cell is what marks the row as an object row for the drawing code.
  cell(Kind_Column, Systems_Text_Cell, Int_To_Text(kind), kind, std::string());
  cell(18, Systems_Text_Cell, Int_To_Text(object.Get_Owner_Empire()),
       float(object.Get_Owner_Empire()), std::string());
  // Only vehicles are drawn from an empire's ship set. A 0 sends m_draw_picture to the planet
  // pictures.
  const bool vehicle = kind == Space_Object_Kind::Ship || kind == Space_Object_Kind::Unit_Group;
  const std::int32_t shipset = vehicle ? object.Get_Owner_Empire() : 0;
  cell(Shipset_Column, Systems_Text_Cell, Int_To_Text(shipset), float(shipset), std::string());
}

// The effects at an own or unowned object that reach its whole system
// (column 6) or sectors around it (column 7); none for another empire's.
void TDC_Dlg_Systems::m_fill_object_abilities(std::int32_t row, TSpace_Object& object) {
  TDC_List_And_Header& list = List();
  const std::uint16_t owner = object.Get_Owner_Empire();
  // Owner 0 is not foreign, so effects at unowned objects are listed as well.
  const bool foreign = owner != 0 && owner != Current_Empire_Number;
  // Pairs a column with the class of effects it lists and the machine option that switches it on,
  // so one loop fills both columns.
  struct TScope {
    std::int32_t Column;
    int Scope_Class;
    bool Shown;
  };
  const bool system_shown = Machine_Options && Machine_Options->Show_List_System_Abilities();
  const bool sector_shown = Machine_Options && Machine_Options->Show_List_Sector_Abilities();
  for (const TScope& scope : {TScope{System_Ability_Column, 3, system_shown},
                              TScope{Sector_Ability_Column, 2, sector_shown}}) {
    std::vector<std::string> lines;
    if (!foreign && scope.Shown && System_List) {
      TGalaxy_Abilities& abilities = System_List->Get_Abilities();
      // The abilities object belongs to the system list and is shared, so the source must be set
      // for this object before its descriptions are asked for.
      abilities.Set_Source(owner, object.System, object.Sector, Object_Report, &object);
      // Required by the call; only the lines are used.
      TbyteList scopes;
      abilities.Get_Ability_Descriptions_Of_Class(lines, scopes, scope.Scope_Class, 0);
    }
    // Also written when there are no lines, which leaves the cell empty with sort value 0.
    list.Set_Cell_Text(row, scope.Column, Systems_Text_Cell, Systems_Lines(lines));
    list.Set_Cell_Sort_Value(row, scope.Column, float(lines.size()), std::string());
  }
}

std::vector<std::pair<std::uint8_t, std::int32_t>> TDC_Dlg_Systems::Shown_Rows() const {
  std::vector<std::pair<std::uint8_t, std::int32_t>> rows;
  // Items count from 1 in display order; Get_Item_Row leads from there to the stored row.
  for (std::int32_t item = 1; item <= List().f_list->Get_Item_Count(); ++item) {
    const TTable_Row& row = List().Row(List().Get_Item_Row(item));
    // Continuation rows carry further lines of the row above them. Leaving them out lists each
    // shown system or object once.
    if (row.kind != TDC_List_And_Header::Continuation_Kind) rows.emplace_back(row.kind, row.id);
  }
  return rows;
}

// ==== Drawn cells ====

void TDC_Dlg_Systems::Draw_Cell(std::int32_t item, std::int32_t height, std::int32_t width,
                                std::int32_t top, std::int32_t left, const std::string& text,
                                std::int32_t column) {
  if (!Display_Object) return;
  const std::int32_t value = std::atoi(text.c_str());
  // Tested through the row's kind cell, because the same column means different things in the two
  // sorts of row.
  const bool object_row = !List().Get_Cell_Text(List().Get_Item_Row(item), Kind_Column).empty();
  // Picture size 3 switches pictures off, but the status icons below are drawn at any size.
  if (column == Picture_Column && value > 0 && Picture_Size() != 3) {
    m_draw_picture(item, left, top, value);
  } else if (column == Status_Column && object_row) {
    Draw_Status_Icons_Cell(value, left, top, width, height);
  }
}

// The value is a system type in a system row and a picture number in an object row, so the kind
// cell is read before a picture is chosen.
void TDC_Dlg_Systems::m_draw_picture(std::int32_t item, std::int32_t left, std::int32_t top,
                                     std::int32_t value) {
  const std::int32_t row = List().Get_Item_Row(item);
  const bool half = Picture_Size() == 2;
  const std::string kind_text = List().Get_Cell_Text(row, Kind_Column);
  if (kind_text.empty()) {
    Display_Object->Draw_Systems_Picture(half ? left + 10 : left, top, value, half);
    return;
  }
  const int kind = std::atoi(kind_text.c_str());
  const std::int32_t shipset = std::atoi(List().Get_Cell_Text(row, Shipset_Column).c_str());
  // Sets objects 8 further right than systems at both sizes: 8 against 0 at full size and 18
  // against 10 at half size.
  const std::int32_t x = half ? left + 18 : left + 8;
  // A vehicle with ship set 0, meaning no owner, takes the planet branch along with objects of
  // other kinds.
  if ((kind == Space_Object_Kind::Ship || kind == Space_Object_Kind::Unit_Group) && shipset > 0)
    Display_Object->Draw_Empire_Shipset_Picture(x, top, shipset, value, true, half);
  else
    Display_Object->Draw_Planets_Picture(x, top, value, true, half);
}
