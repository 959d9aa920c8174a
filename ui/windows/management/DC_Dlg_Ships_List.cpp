// The ships window's table: its 41 columns, views and layout columns, which
// vehicles each list mode shows, what the player may see of a foreign
// vehicle, the cells of a row and the pictures drawn into cells.
#include <cstdlib>
#include <iterator>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/MachineOptions.h"
#include "empire/Alliance.h"
#include "empire/CargoItem.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/Empire_Options.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/windows/management/DC_Dlg_Ships.h"

namespace {

// Builds the ships table. List_Layout describes the columns, views and stored options to the base
// list window; Add_Rows asks Space_Object_List for the vehicles of the chosen mode and passes them
// to Fill_Row. That method fills the cells known for a listed vehicle and leaves the owner to
// m_fill_owner and the details of an identified vehicle to m_fill_identified and m_fill_values.
// Picture cells carry a number as text, which Draw_Cell reads back when the list is painted,
// together with the hidden ship set column. A change to a cell's text format therefore has to be
// made in both places.
const std::string& Ships_List_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Ships, n);
}

// The data columns' headings (help in group 110).
constexpr TList_Column_Code Ships_Headers[] = {
    {0, 0, 0, 0},     {0, 0, 0, 0},     {0, 0, 0, 0},     {1, 47, 0, 0},    {2, 48, 14, 14},
    {53, 50, 16, 0},  {54, 49, 15, 0},  {55, 52, 18, 18}, {56, 51, 17, 17}, {57, 53, 19, 19},
    {58, 54, 20, 0},  {59, 55, 21, 83}, {60, 56, 22, 22}, {61, 57, 23, 23}, {36, 60, 26, 26},
    {62, 61, 27, 84}, {63, 62, 29, 0},  {39, 59, 25, 25}, {29, 63, 30, 30}, {30, 64, 31, 0},
    {31, 65, 32, 0},  {64, 66, 33, 33}, {54, 67, 34, 34}, {65, 68, 35, 35}, {66, 69, 36, 36},
    {67, 70, 37, 37}, {68, 71, 37, 37}, {69, 72, 37, 37}, {21, 73, 38, 38}, {22, 74, 38, 38},
    {23, 75, 38, 38}, {24, 76, 38, 38}, {25, 77, 38, 38}, {32, 78, 39, 39}, {33, 79, 40, 85},
    {70, 80, 41, 41}, {114, 81, 45, 0}, {59, 82, 21, 0},  {34, 58, 24, 24}, {42, 87, 44, 44},
    {0, 0, 0, 0},     {0, 0, 0, 0}};
// Column numbers start at 1, so entry 0 is a filler and 41 columns need 42 entries. The check
// catches a missing entry, but not two entries that changed places.
static_assert(std::size(Ships_Headers) == TDC_Dlg_Ships::Column_Count + 1);

// The views' columns after the picture and the name, whether they show the
// continuation rows of line lists, and their names in the pop-up menu.
struct TShips_View {
  std::vector<std::int32_t> Columns;
  bool Expands;
  // A text number in the DC_Dlg_List_Column_Select section, not in this window's own section.
  int Name;
};
// Together with the lead columns 3 and 4 the views cover columns 3 to 39. Columns 1, 2, 40 and 41
// (object id, system, owner and ship set numbers) appear in none of them.
const TShips_View Ships_Views[] = {{{6, 5, 8, 7, 9}, false, 15},
                                   {{10, 11, 12, 13, 38}, false, 19},
                                   {{17}, true, 21},
                                   {{14, 15, 16}, false, 25},
                                   {{18, 19, 20}, true, 17},
                                   {{21, 22, 23, 24}, false, 26},
                                   {{25, 26, 27}, false, 27},
                                   {{28, 29, 30, 31, 32}, false, 8},
                                   {{33, 34}, false, 18},
                                   {{35, 36, 37}, true, 28},
                                   {{39}, true, 23}};

// Widths are indexed by column number, with entry 0 unused. The fixed views take this table and
// the player's own layouts take the next one: column 17 is 475 wide in a view and 250 in a layout.
constexpr std::int32_t Ships_View_Widths[] = {0,   100, 100, 48,  180, 80,  80,  116, 116, 87,  101,
                                              101, 101, 101, 168, 168, 141, 475, 308, 91,  78,  126,
                                              126, 126, 100, 169, 169, 139, 101, 101, 101, 101, 75,
                                              308, 168, 308, 101, 68,  75,  475, 100, 100};
constexpr std::int32_t Ships_Layout_Widths[] = {
    0,  100, 100, 48,  160, 50,  60,  116, 100, 108, 44,  68,  100, 100,
    70, 80,  60,  250, 160, 60,  60,  126, 140, 126, 110, 70,  70,  70,
    70, 70,  70,  70,  70,  160, 100, 150, 40,  40,  120, 320, 100, 100};
static_assert(std::size(Ships_View_Widths) == TDC_Dlg_Ships::Column_Count + 1);
static_assert(std::size(Ships_Layout_Widths) == TDC_Dlg_Ships::Column_Count + 1);

// The column names the custom layout dialog lists, for columns 3 to 39.
int Ships_Layout_Name(std::int32_t column) {
  // Entry 0 belongs to column 3, so a column below 3 would read before the array. Later names
  // follow in sequence, column 18 giving text 62 and column 37 text 81, except that column 38 has
  // text 57 and column 39 text 82.
  static constexpr int Early[] = {46, 47, 49, 48, 51, 50, 52, 53, 54, 55, 56, 59, 60, 61, 58};
  if (column <= 17) return Early[column - 3];
  if (column <= 37) return column + 44;
  return column == 38 ? 57 : 82;
}

// A text cell shows its string; a drawn cell holds a number in text form that Draw_Cell turns into
// a picture.
constexpr std::uint8_t Ships_Text_Cell = 1, Ships_Drawn_Cell = 4;
constexpr std::uint8_t Ships_Object_Report = 19;

}  // namespace

TList_Window_Layout TDC_Dlg_Ships::List_Layout() {
  TList_Window_Layout layout;
  layout.Layout_Kind = Layout_Kind;
  layout.Column_Count = Column_Count;
  // The constant stands here for its value 2: columns 1 and 2 hold the object and system numbers,
  // which are kept for sorting and lookup rather than display.
  layout.Hidden_Columns = System_Column;
  layout.Picture_Column = Picture_Column;
  layout.Hover_Column = System_Column;
  layout.Name_Column = Name_Column;
  layout.Help_Group = Help_Group;
  layout.Column_Dialog_Kind = Column_Dialog_Kind;
  layout.Filter_Dialog_Kind = Filter_Dialog_Kind;
  layout.Key_Filter_Count = Mode_Count;
  layout.View_Widths.assign(std::begin(Ships_View_Widths), std::end(Ships_View_Widths));
  layout.Layout_Widths.assign(std::begin(Ships_Layout_Widths), std::end(Ships_Layout_Widths));
  Set_List_Headings(layout, Ships_Headers, Ships_List_Text);
  // Put in front of the columns of a view, which is why Ships_Views does not list 3 and 4.
  layout.View_Lead = {Picture_Column, Name_Column};
  layout.Centred_Columns = {Picture_Column};
  // These columns are filled with lists of lines through Set_Cell_Lines, so one vehicle can need
  // more than one line of the table.
  layout.Expanding_Columns = {17, 18, 35, 39};
  for (const TShips_View& view : Ships_Views)
    layout.Views.push_back(
        {view.Columns, view.Expands, Main_Strings_Text(Sec::DC_Dlg_List_Column_Select, view.Name)});
  for (std::int32_t c = Picture_Column; c <= Status_Column + 1; ++c) {
    const std::string& name = Ships_List_Text(Ships_Layout_Name(c));
    // Skipping before both pushes keeps Layout_Offered and Layout_Names in step: the same position
    // in the two lists must mean the same column.
    if (name.empty()) continue;
    layout.Layout_Offered.push_back(c);
    layout.Layout_Names.push_back(name);
  }
  layout.View_Heading = Ships_List_Text(4);
  layout.Filter_Heading = Ships_List_Text(5);
  // Mode 1 takes text 33 and mode 7 text 39, in the order in which Add_Rows numbers the modes.
  for (int mode = 1; mode <= Mode_Count; ++mode)
    layout.Filter_Names.push_back(Main_Strings_Text(Sec::DC_Dlg_List_Filter_Select, 32 + mode));
  // Pointers to members name the option fields without holding an options object, so the shared
  // window code can apply them to the options of whichever empire is current.
  layout.Fields.View = &TEmpire_Options::Ships_Column_Set;
  layout.Fields.Filter = &TEmpire_Options::Ships_Filter;
  layout.Fields.Picture_Size = &TEmpire_Options::Ships_Setting;
  layout.Fields.Top_Row = &TEmpire_Options::Ships_Transient_Value;
  layout.Fields.Sort_Array = Sort_Array;
  return layout;
}

// ==== What the player may see ====

// Its own, or within the range of one of the player's objects while its
// owner does not hide it there (ability 138). Only reads: the design's seen
// date is recorded at the end of the turn.
bool TDC_Dlg_Ships::Is_Identified(const TSpace_Object& object, std::uint16_t player) {
  // Ownership is settled first, so a vehicle that hides itself stays identified for its owner.
  if (object.Get_Owner_Empire() == player) return true;
  return object.Get_Empire_Value_B(player) && !object.Get_Empire_Value_C();
}

// The weaker of the two tests, since an identified vehicle passes it too. Visibility 3 alone opens
// the owner and the design name in Fill_Row, but not the cells of m_fill_identified.
bool TDC_Dlg_Ships::Is_Fully_Seen(TSpace_Object& object, std::uint16_t player) {
  return Is_Identified(object, player) || object.Get_Visibility(player) == 3;
}

// ==== Rows ====

void TDC_Dlg_Ships::Add_Rows(std::int32_t row_height) {
  // Stays empty when the object list or the player's options are absent, and the table then gets
  // no rows.
  TLongintList ids;
  const std::uint16_t player = std::uint16_t(Current_Empire_Number);
  // A stored filter outside 1 to 7, such as 0 or 8, falls back to mode 1.
  const std::int32_t mode = Filter() >= 1 && Filter() <= Mode_Count ? Filter() : 1;
  // The categories are numbered one above the modes, so modes 1 to 7 ask for categories 2 to 8.
  if (Space_Object_List && Options())
    Space_Object_List->Get_Vehicle_Category_IDs(player, mode + 1, ids);
  TDC_List_And_Header& list = List();
  list.Reserve_Rows(ids.Count());
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    // The list pointer needs no test here: without it no ids were collected and the loop does not
    // run.
    TSpace_Object* object = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n));
    if (!object) continue;
    list.New_Row();
    // Read from the list instead of using n, because an id without an object is skipped and the
    // two numbers then drift apart.
    const std::int32_t row = list.Get_Row_Count();
    list.Set_Row_Values(row, Ships_Object_Report, object->Id, object->Get_Owner_Empire(),
                        object->System, object->Sector);
    list.Set_Row_Height(row, row_height);
    Fill_Row(row, *object);
  }
}

// Expects a row that New_Row has already created. Cells are written in layers: those shown for a
// listed vehicle, then the owner and design name if it is fully seen, then the details if it is
// identified.
void TDC_Dlg_Ships::Fill_Row(std::int32_t row, TSpace_Object& object) {
  TDC_List_And_Header& list = List();
  const std::uint16_t player = std::uint16_t(Current_Empire_Number);
  // Shows a text but sorts by a number, so that 10 comes after 9 and not before it as it would in
  // text order.
  auto number = [&](std::int32_t column, const std::string& value, double sort) {
    list.Set_Cell_Text(row, column, Ships_Text_Cell, value);
    list.Set_Cell_Sort_Value(row, column, float(sort), std::string());
  };
  // Sorts by the text itself; the numeric sort value is 0 in these cells.
  auto text = [&](std::int32_t column, const std::string& value) {
    list.Set_Cell_Text(row, column, Ships_Text_Cell, value);
    list.Set_Cell_Sort_Value(row, column, 0, value);
  };
  const bool identified = Is_Identified(object, player);
  // The same rule as Is_Fully_Seen, written out to reuse the answer just found. Change both
  // together.
  const bool fully_seen = identified || object.Get_Visibility(player) == 3;
  number(1, Int_To_Text(object.Id), object.Id);
  number(System_Column, Int_To_Text(object.System), object.System);
  // The number alone does not select a picture: Draw_Cell also needs the ship set from column 41
  // of the same row.
  list.Set_Cell_Text(row, Picture_Column, Ships_Drawn_Cell,
                     Int_To_Text(object.Get_Picture_Number()));
  list.Set_Cell_Sort_Value(row, Picture_Column, float(object.Get_Picture_Number()), std::string());
  text(Name_Column, object.Get_Name());
  m_fill_owner(row, object, fully_seen);
  number(6, TGame_Settings::Get_Location_Text(object.Sector),
         TGame_Settings::Get_Location_Sort_Key(object.Sector));
  // An unknown design gives an empty text for display and sorting alike, while the size in column
  // 8 is shown regardless.
  text(7, fully_seen ? object.Get_Design_Name() : std::string());
  text(8, object.Get_Vehicle_Size_Name());
  // Gives the race cell an empty drawn content first. m_fill_identified overwrites it with a race
  // number; otherwise Draw_Cell meets the empty text and paints nothing.
  list.Set_Cell_Text(row, Race_Column, Ships_Drawn_Cell, std::string());
  if (identified) m_fill_identified(row, object, object.Get_Owner_Empire() == player);
  // Columns 25 to 27 take colours 1 to 3 and columns 28 to 32 take 1, 2, 3, 5, 4. Column 31 thus
  // gets colour 5, matching the swapped last two values of Output_Order in m_fill_values.
  for (std::int32_t c = 25; c <= 32; ++c)
    list.Set_Cell_Color(row, c, Value_Colour(c <= 27 ? c - 24 : std::array{1, 2, 3, 5, 4}[c - 28]));
  // Columns 40 and 41 lie beyond the last column offered for layouts, 39, so the owner's number
  // can be stored even when the owner cell was left blank.
  number(Owner_Number_Column, Int_To_Text(object.Get_Owner_Empire()), object.Get_Owner_Empire());
  // The drawn picture is the owner's ship set's.
  number(Shipset_Column, Int_To_Text(object.Get_Owner_Empire()), object.Get_Owner_Empire());
}

// Ends in one of three cells: empty when the owner is not known to the player, a name when
// pictures are switched off, or a signed number for Draw_Cell.
void TDC_Dlg_Ships::m_fill_owner(std::int32_t row, const TSpace_Object& object, bool fully_seen) {
  TDC_List_And_Header& list = List();
  const std::uint16_t owner = object.Get_Owner_Empire();
  if (!fully_seen) {
    list.Set_Cell_Text(row, Owner_Column, Ships_Drawn_Cell, std::string());
    list.Set_Cell_Sort_Value(row, Owner_Column, 0, std::string());
    return;
  }
  std::int32_t alliance = 0;
  // An alliance takes the place of the empire only if the display object reports one with a number
  // above 0.
  const bool allied =
      Display_Object &&
      Display_Object->Get_Foreign_Alliance(Current_Empire_Number, owner, alliance) && alliance > 0;
  // At picture size 3 Draw_Cell paints no owner emblem, so the cell has to carry a readable name.
  if (Picture_Size() == 3) {
    const TAlliance_Obj* shown =
        allied && Alliance_List ? Alliance_List->Get_Alliance(alliance) : nullptr;
    // Owner 0 means nobody, so no empire is looked up. The name falls back from alliance to empire
    // to an empty text.
    const TEmpire* empire = Empire_List && owner != 0 ? Empire_List->Get_Empire(owner) : nullptr;
    const std::string name = shown    ? shown->Get_Name()
                             : empire ? empire->Get_Empire_Full_Name()
                                      : std::string();
    list.Set_Cell_Text(row, Owner_Column, Ships_Text_Cell, name);
    list.Set_Cell_Sort_Value(row, Owner_Column, 0, name);
    return;
  }
  // The sign tells the two apart: alliance 4 is stored as -4 and empire 4 as 4. Draw_Cell relies
  // on this, while the sort value stays positive.
  const std::int32_t value = allied ? -alliance : owner;
  list.Set_Cell_Text(row, Owner_Column, Ships_Drawn_Cell, Int_To_Text(value));
  list.Set_Cell_Sort_Value(row, Owner_Column, float(allied ? alliance : owner), std::string());
}

// Must run only for identified vehicles, as it does not test that itself. With own false, columns
// 15, 17 and 38 (experience, orders and status icons) are left without details.
void TDC_Dlg_Ships::m_fill_identified(std::int32_t row, TSpace_Object& object, bool own) {
  TDC_List_And_Header& list = List();
  auto text = [&](std::int32_t column, const std::string& value) {
    list.Set_Cell_Text(row, column, Ships_Text_Cell, value);
    list.Set_Cell_Sort_Value(row, column, 0, value);
  };
  auto number = [&](std::int32_t column, const std::string& value, double sort) {
    list.Set_Cell_Text(row, column, Ships_Text_Cell, value);
    list.Set_Cell_Sort_Value(row, column, float(sort), std::string());
  };
  // Takes the filling method as a member pointer, so one helper serves the six line columns. If
  // the machine option is off, an empty list is still written.
  auto lines = [&](std::int32_t column, bool shown, void (TSpace_Object::*fill)(TText_List&)) {
    TText_List texts;
    if (shown) (object.*fill)(texts);
    list.Set_Cell_Lines(row, column, texts);
  };
  const TMachine_Options* machine = Machine_Options.get();
  text(9, object.Get_Design_Class_Text());
  text(10, object.Get_Movement_Text());
  text(11, object.Get_Structure_Text());
  // Units, facilities and population count together against the capacity asked for kind 0: 20 of
  // units and 5 of population give 25 used. Columns 19 and 20 deal with units alone.
  const double used = object.Get_Cargo_Used_By_Kind(Cargo_Kind::Unit) +
                      object.Get_Cargo_Used_By_Kind(Cargo_Kind::Facility) +
                      object.Get_Cargo_Used_By_Kind(Cargo_Kind::Population);
  text(12,
       Real_To_Short_Text(used) + "/" + Real_To_Short_Text(object.Get_Cargo_Capacity_By_Kind(0)));
  text(13, Real_To_Short_Text(object.Get_Ordnance()) + "/" +
               Real_To_Short_Text(object.Get_Ordnance_Capacity()));
  // The text comes ready made, but sorting goes by the current crew.
  number(14, object.Get_Crew_Text(), object.Get_Crew_Current());
  if (own) number(15, object.Get_Experience_Text(1), object.Get_Experience());
  list.Set_Cell_Text(row, Race_Column, Ships_Drawn_Cell, Int_To_Text(object.Get_Crew_Race()));
  list.Set_Cell_Sort_Value(row, Race_Column, float(object.Get_Crew_Race()), std::string());
  if (own) lines(17, machine && machine->Ships_Show_Orders(), &TSpace_Object::Fill_Order_Texts);
  lines(18, machine && machine->Ships_Show_Cargo(), &TSpace_Object::Fill_Cargo_Texts);
  const double units = object.Get_Cargo_Used_By_Kind(Cargo_Kind::Unit);
  const double unit_room = object.Get_Cargo_Capacity_By_Kind(Cargo_Kind::Unit);
  number(19, Real_To_Grouped_Text(units), units);
  number(20, Real_To_Grouped_Text(unit_room), unit_room);
  TEmpire* owner = Empire_List ? Empire_List->Get_Empire(object.Get_Owner_Empire()) : nullptr;
  // Fleet numbers are looked up among the owner's fleets. Testing that the fleet is in use first
  // leaves the location empty for a vehicle without one.
  const TFleet* fleet = owner && owner->Get_Fleets().Is_Fleet_In_Use(object.Get_Fleet())
                            ? owner->Get_Fleets().Get_Fleet(object.Get_Fleet())
                            : nullptr;
  text(21, object.Get_Fleet_Name());
  text(22, fleet ? fleet->Get_Location_Text() : std::string());
  text(23, object.Get_Fleet_Status_Text());
  text(24, object.Get_Fleet_Flag_Text());
  m_fill_values(row, object);
  const bool components = machine && machine->Ships_Show_Components();
  lines(35, components, &TSpace_Object::Fill_Component_Texts_A);
  lines(36, components, &TSpace_Object::Fill_Component_Texts_B);
  lines(37, components, &TSpace_Object::Fill_Component_Texts_C);
  if (own) {
    // The icons are kept by Store_Status_Icons; the cell holds just the number it returns, which
    // Draw_Cell passes back to Draw_Status_Icons_Cell.
    TStatus_Icons icons{};
    Get_Fleet_Status_Icons(&object, 0, 0, std::uint16_t(Current_Empire_Number), icons);
    list.Set_Cell_Text(row, Status_Column, Ships_Drawn_Cell,
                       Int_To_Text(Store_Status_Icons(icons)));
    list.Set_Cell_Sort_Value(row, Status_Column, 0, std::string());
  }
  lines(39, machine && machine->Ships_Show_Abilities(),
        &TSpace_Object::Fill_Modifier_And_Ability_Texts);
}

// Maintenance, outputs and the construction queue's first item.
void TDC_Dlg_Ships::m_fill_values(std::int32_t row, TSpace_Object& object) {
  TDC_List_And_Header& list = List();
  auto number = [&](std::int32_t column, const std::string& value, double sort) {
    list.Set_Cell_Text(row, column, Ships_Text_Cell, value);
    list.Set_Cell_Sort_Value(row, column, float(sort), std::string());
  };
  TResource_Amounts cost{};
  object.Get_Maintenance_Cost(cost);
  for (std::size_t r = 0; r < 3; ++r) number(25 + std::int32_t(r), Int_To_Text(cost[r]), cost[r]);
  TFive_Reals outputs{};
  object.Get_Five_Totals(true, outputs);
  static constexpr std::size_t Output_Order[] = {0, 1, 2, 4, 3};  // values 1, 2, 3, 5, 4
  // Column 31 (k = 3) reads outputs[4] and column 32 (k = 4) reads outputs[3]; Fill_Row colours
  // them in the same order.
  for (std::size_t k = 0; k < 5; ++k) {
    const double value = outputs[Output_Order[k]];
    number(28 + std::int32_t(k), Real_To_Abbreviated_Plain_Text(value), value);
  }
  // A vehicle without a queue leaves columns 33 and 34 unwritten.
  if (const TConstruction_Queue* queue = object.Get_Construction_Queue()) {
    const std::string first = queue->Get_First_Item_Text(), done = queue->Get_Completion_Text();
    list.Set_Cell_Text(row, 33, Ships_Text_Cell, first);
    list.Set_Cell_Sort_Value(row, 33, 0, first);
    list.Set_Cell_Text(row, 34, Ships_Text_Cell, done);
    list.Set_Cell_Sort_Value(row, 34, 0, done);
  }
}

// ==== Drawn cells ====

void TDC_Dlg_Ships::Draw_Cell(std::int32_t item, std::int32_t height, std::int32_t width,
                              std::int32_t top, std::int32_t left, const std::string& text,
                              std::int32_t column) {
  const std::int32_t size = Picture_Size();
  // Size 3 means no pictures, but status icons have no text substitute and are still drawn. An
  // empty cell draws nothing.
  if (!Display_Object || text.empty() || size == 3) {
    if (column == Status_Column && !text.empty())
      Draw_Status_Icons_Cell(std::atoi(text.c_str()), left, top, width, height);
    return;
  }
  const bool half = size == 2;
  const std::int32_t value = std::atoi(text.c_str());
  if (column == Picture_Column) {
    // The item is a position on display and the row is where the data lies. They can differ after
    // sorting, so the ship set must be fetched through Get_Item_Row.
    const std::string shipset = List().Get_Cell_Text(List().Get_Item_Row(item), Shipset_Column);
    if (!shipset.empty())
      Display_Object->Draw_Empire_Shipset_Picture(left + (half ? 10 : 0), top,
                                                  std::atoi(shipset.c_str()), value, true, half);
  } else if (column == Owner_Column && value != 0) {
    // Places the emblem around the middle of the cell: with top 100 and height 40, y is 103 at
    // full size and 109 at half size.
    const std::int32_t y = top + height / 2 - (half ? 11 : 17);
    // Undoes the sign set by m_fill_owner. Zero, an unowned vehicle, was already excluded above.
    if (value < 0)
      Display_Object->Draw_Alliance_Main_Bitmap(left, y, -value, half ? 3 : 2, false);
    else
      Display_Object->Draw_Empire_Main_Bitmap(left, y, value, half ? 3 : 2, false);
  } else if (column == Race_Column && value > 0) {
    Display_Object->Draw_Race_Smaller_Bitmap(left + (half ? 10 : 0), top, value, 1, half);
  } else if (column == Status_Column) {
    Draw_Status_Icons_Cell(value, left, top, width, height);
  }
}
