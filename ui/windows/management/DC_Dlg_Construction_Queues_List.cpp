// The construction queues window's table: the rows of the filtered queues,
// the 29 data columns, the views and the player's own layouts, sorting, the
// picture size, and the check boxes and pictures the window draws itself.
#include <algorithm>
#include <cstdlib>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/windows/management/DC_Dlg_Construction_Queues.h"

namespace {

const std::string& Queues_List_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Construction_Queues, n);
}

// The data columns' headings.
constexpr TList_Column_Code Queues_Headers[30] = {{},
                                                  {},
                                                  {},
                                                  {},
                                                  {91, 140, 0, 0},
                                                  {1, 141, 0, 0},
                                                  {2, 142, 20, 20},
                                                  {6, 143, 21, 0},
                                                  {50, 144, 22, 22},
                                                  {51, 145, 22, 22},
                                                  {52, 146, 22, 22},
                                                  {32, 151, 23, 23},
                                                  {33, 152, 24, 63},
                                                  {111, 157, 25, 0},
                                                  {102, 158, 26, 0},
                                                  {89, 159, 27, 64},
                                                  {31, 160, 28, 65},
                                                  {34, 161, 29, 29},
                                                  {30, 153, 34, 0},
                                                  {31, 154, 35, 0},
                                                  {27, 155, 36, 0},
                                                  {28, 156, 37, 0},
                                                  {18, 147, 38, 38},
                                                  {100, 148, 39, 0},
                                                  {10, 149, 40, 0},
                                                  {118, 150, 41, 0},
                                                  {119, 236, 0, 0},
                                                  {120, 238, 0, 0},
                                                  {29, 237, 0, 0},
                                                  {26, 239, 0, 0}};

// The further columns of the views 1 to 6, after 4, 5 and 6, and the views'
// names in the pop-up menu.
const std::vector<std::int32_t> Queues_View_Columns[] = {
    {7, 8, 9, 10}, {22, 23, 24, 25}, {11, 12}, {18, 19, 20, 21}, {13, 14, 15, 16}, {17}};
// Entries of the column selection texts, in the order of Queues_View_Columns: index v names the
// view whose columns stand at index v there, so both tables must change together.
constexpr int Queues_View_Texts[] = {29, 38, 18, 37, 30, 19};
// Entries of the filter selection texts. The name of filter n stands at index n - 1, and Add_Rows
// passes that same n, 1 to 8, to the empire's queue search.
constexpr int Queues_Filter_Texts[] = {53, 54, 64, 55, 56, 57, 58, 59};

// Widths of the six views, indexed by column number, so index 0 is a filler. The columns of a view
// together stay within List_Width of 753: view 1 takes 32 + 42 + 200 for the lead columns and 80 +
// 135 + 135 + 103 for its own, 727 in all.
constexpr std::int32_t Queues_View_Widths[] = {0,   100, 100, 100, 32,  42,  200, 80,  135, 135,
                                               103, 282, 169, 90,  90,  171, 102, 450, 111, 111,
                                               116, 115, 141, 111, 116, 85,  60,  60,  60,  60};
// Widths for the player's own layouts, again by column number. Several are narrower than in the
// views because a layout can combine columns that no view shows together; the status column takes
// 120 here against 450 as the single further column of view 6.
constexpr std::int32_t Queues_Layout_Widths[] = {0,  100, 100, 100, 32, 42,  160, 60,  70, 70,
                                                 70, 160, 100, 70,  70, 120, 70,  120, 60, 60,
                                                 60, 60,  120, 50,  50, 50,  60,  60,  60, 60};

// A text cell shows its string. In a drawn cell the string is data for Draw_Cell: the tick as "0"
// or "1", the picture number, or the number of a stored icon set.
constexpr std::uint8_t Queues_Text_Cell = 1, Queues_Drawn_Cell = 4;
constexpr std::uint8_t Queues_Object_Report = 19;
// Cargo kinds for the used and capacity queries in Fill_Row, which keeps units and facilities in
// separate columns.
constexpr std::uint8_t Queues_Unit_Cargo = 3, Queues_Facility_Cargo = 2;

}  // namespace

// Drawing and hit testing both take the side from here, so the box that reacts is the box that is
// seen. Picture size 2 gives 21 pixels, 3 gives 14, and size 1 or an unexpected value gives 26.
std::int32_t TDC_Dlg_Construction_Queues::Check_Box_Size(std::int32_t picture_size) {
  return picture_size == 2 ? 21 : picture_size == 3 ? 14 : 26;
}

// Describes the table to the list window base class as data. The numbers used here are the ones
// Fill_Row and Draw_Cell work with, so a new column needs a heading, a width in both tables, an
// offered name and a cell in Fill_Row.
TList_Window_Layout TDC_Dlg_Construction_Queues::List_Layout() {
  TList_Window_Layout layout;
  layout.Layout_Kind = Layout_Kind;
  layout.Column_Count = Column_Count;
  // The value is 3, which covers columns 1 to 3: they hold the object's id, kind and system, have
  // no heading text and are not offered for layouts.
  layout.Hidden_Columns = System_Column;
  layout.Picture_Column = Picture_Column;
  layout.Hover_Column = System_Column;
  layout.Name_Column = Name_Column;
  layout.Help_Group = Help_Group;
  layout.Column_Dialog_Kind = Column_Dialog_Kind;
  layout.Filter_Dialog_Kind = Filter_Dialog_Kind;
  layout.Key_Filter_Count = Filter_Count - 1;  // the last only through the menu
  layout.List_Left = List_Left;
  layout.List_Top = List_Top;
  layout.List_Width = List_Width;
  layout.List_Height = List_Height;
  layout.View_Widths.assign(std::begin(Queues_View_Widths), std::end(Queues_View_Widths));
  layout.Layout_Widths.assign(std::begin(Queues_Layout_Widths), std::end(Queues_Layout_Widths));
  Set_List_Headings(layout, Queues_Headers, Queues_List_Text);
  // Each view starts with check box, picture and name, and adds its own columns after them. A
  // player's layout is led by the check box alone, so picture and name are among the columns
  // offered below.
  layout.View_Lead = {Check_Column, Picture_Column, Name_Column};
  layout.Layout_Lead = {Check_Column};
  layout.Centred_Columns = {Check_Column, Picture_Column};
  for (int v = 0; v < View_Count; ++v)
    layout.Views.push_back(
        {Queues_View_Columns[v], false,
         Main_Strings_Text(Sec::DC_Dlg_List_Column_Select, Queues_View_Texts[v])});
  static constexpr int Late_Names[] = {67, 69, 68, 70};  // columns 26 to 29
  // Offers columns 5 to 29. Up to column 25 the name's entry is 37 plus the column, so 5 reads
  // entry 42 and 25 reads entry 62; columns 26 to 29 break this run and take theirs from
  // Late_Names. Layout_Offered and Layout_Names are filled in step and match by index.
  for (std::int32_t c = Picture_Column; c <= Column_Count; ++c) {
    layout.Layout_Offered.push_back(c);
    layout.Layout_Names.push_back(Queues_List_Text(c <= 25 ? 37 + c : Late_Names[c - 26]));
  }
  layout.View_Heading = Queues_List_Text(4);
  layout.Filter_Heading = Queues_List_Text(5);
  for (int f : Queues_Filter_Texts)
    layout.Filter_Names.push_back(Main_Strings_Text(Sec::DC_Dlg_List_Filter_Select, f));
  // These are pointers to members, not values, so the same layout serves whichever player's
  // options they are applied to. The option names say little: Queues_Setting_2 holds the picture
  // size and Queues_Transient_Value the top row.
  layout.Fields.View = &TEmpire_Options::Queues_Column_Set;
  layout.Fields.Filter = &TEmpire_Options::Queues_Filter;
  layout.Fields.Picture_Size = &TEmpire_Options::Queues_Setting_2;
  layout.Fields.Top_Row = &TEmpire_Options::Queues_Transient_Value;
  layout.Fields.Sort_Array = Layout_Kind;
  return layout;
}

// ==== Rows ====

void TDC_Dlg_Construction_Queues::Add_Rows(std::int32_t row_height) {
  // The id list stays empty without a current empire or its options, and the table then gets no
  // rows.
  TLongintList ids;
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  if (empire && Options()) {
    // A filter outside 1 to 8, such as 0 or 9, is treated as filter 1.
    const std::int32_t filter = Filter() >= 1 && Filter() <= Filter_Count ? Filter() : 1;
    empire->Get_Construction_Queues().Get_Queue_Object_Ids(ids, filter);
  }
  TDC_List_And_Header& list = List();
  list.Reserve_Rows(ids.Count());
  f_row_count = 0;
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    const TSpace_Object* object =
        Space_Object_List ? Space_Object_List->Get_Object_By_ID(ids.Get_Item(n)) : nullptr;
    // An id without an object is passed over, so there can be fewer rows than ids. This is why
    // f_row_count is read back from the list after each new row and not taken from n.
    if (!object) continue;
    list.New_Row();
    f_row_count = list.Get_Row_Count();
    list.Set_Row_Values(f_row_count, Queues_Object_Report, object->Id, object->Get_Owner_Empire(),
                        object->System, object->Sector);
    list.Set_Row_Height(f_row_count, row_height);
    // New rows start unticked, so filling the table again drops the earlier ticks.
    Fill_Row(f_row_count, *object, false);
  }
}

// Writes the cells of one row in place, each with a text to show and a value to sort by. With
// keep_check the player's tick survives the rewrite; without it the box is cleared. An object that
// has no queue leaves the row's cells as they were.
void TDC_Dlg_Construction_Queues::Fill_Row(std::int32_t row, const TSpace_Object& object,
                                           bool keep_check) {
  TDC_List_And_Header& list = List();
  // Sorts by the string itself, with the same number 0 for each row.
  auto text = [&](std::int32_t column, const std::string& value) {
    list.Set_Cell_Text(row, column, Queues_Text_Cell, value);
    list.Set_Cell_Sort_Value(row, column, 0, value);
  };
  // Sorts by the number, since the grouped text would compare wrongly as a string: "1,000" comes
  // before "200" by its characters.
  auto number = [&](std::int32_t column, const std::string& value, double sort) {
    list.Set_Cell_Text(row, column, Queues_Text_Cell, value);
    list.Set_Cell_Sort_Value(row, column, float(sort), std::string());
  };
  const TConstruction_Queue* queue = object.Get_Construction_Queue();
  if (!queue) return;
  const std::uint16_t player = std::uint16_t(Current_Empire_Number);
  number(1, Int_To_Text(object.Id), object.Id);
  number(2, Int_To_Text(object.Get_Kind()), object.Get_Kind());
  number(3, Int_To_Text(object.System), object.System);
  // The tick is held in the cell's text, which is left alone here; just the sort value is written
  // again to agree with it.
  if (keep_check) {
    const bool ticked = Is_Checked(row);
    list.Set_Cell_Sort_Value(row, Check_Column, ticked ? 1 : 0, std::string());
  } else {
    list.Set_Cell_Text(row, Check_Column, Queues_Drawn_Cell, "0");
    list.Set_Cell_Sort_Value(row, Check_Column, 0, std::string());
  }
  list.Set_Cell_Text(row, Picture_Column, Queues_Drawn_Cell,
                     Int_To_Text(object.Get_Picture_Number()));
  list.Set_Cell_Sort_Value(row, Picture_Column, float(object.Get_Picture_Number()), std::string());
  text(Name_Column, object.Get_Name());
  // The shown location and its sorting use two different values, so rows follow the sort key and
  // not the spelling of the location.
  number(7, TGame_Settings::Get_Location_Text(object.Sector),
         TGame_Settings::Get_Location_Sort_Key(object.Sector));
  TResource_Amounts rates{};
  queue->Get_Base_Rate(rates);
  // Rate r goes to column 8 + r in the colour of resource r + 1, as rates count from 0 and
  // resources from 1: r = 1 fills column 9 in the colour of resource 2.
  for (std::int32_t r = 0; r < 3; ++r) {
    number(8 + r, Integer_To_Grouped_Text(rates[std::size_t(r)]), rates[std::size_t(r)]);
    list.Set_Cell_Color(row, 8 + r, Resource_Colour(r + 1));
  }
  text(11, queue->Get_First_Item_Text());
  text(12, queue->Get_Completion_Text());
  text(13, queue->On_Hold ? Queues_List_Text(19) : std::string());
  text(14, queue->Repeat ? Queues_List_Text(19) : std::string());
  text(15, queue->Get_Rally_Point_Name(player));
  text(16, queue->Get_Boost_Text());
  TStatus_Icons icons{};
  Get_Fleet_Status_Icons(
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(object.Id) : nullptr, 0, 0, player,
      icons);
  // The cell can hold just a string, so the icon set is stored elsewhere and its number written
  // here; Draw_Cell turns the text back into that number. All rows get the same sort value, so
  // this column gives no order.
  list.Set_Cell_Text(row, Status_Column, Queues_Drawn_Cell, Int_To_Text(Store_Status_Icons(icons)));
  list.Set_Cell_Sort_Value(row, Status_Column, 0, std::string());
  const double units = object.Get_Cargo_Used_By_Kind(Queues_Unit_Cargo);
  const double unit_room = object.Get_Cargo_Capacity_By_Kind(Queues_Unit_Cargo);
  const double facilities = object.Get_Cargo_Used_By_Kind(Queues_Facility_Cargo);
  const double facility_room = object.Get_Cargo_Capacity_By_Kind(Queues_Facility_Cargo);
  const double units_queued = queue->Get_Queued_Unit_Space();
  const double facilities_queued = queue->Get_Queued_Facility_Space();
  number(18, Real_To_Grouped_Text(units), units);
  number(19, Real_To_Grouped_Text(unit_room), unit_room);
  number(20, Real_To_Grouped_Text(facilities), facilities);
  number(21, Real_To_Grouped_Text(facility_room), facility_room);
  // Objects other than planets have no colony here, and their colony type stays blank.
  const TPlanet_Owner* colony =
      object.Get_Kind() == Space_Object_Kind::Planet ? object.Get_Planet_Owner() : nullptr;
  text(22, colony ? colony->Colony_Type : std::string());
  text(23, Boolean_To_Yes_No_Text(queue->Can_Build_Facilities()));
  text(24, Boolean_To_Yes_No_Text(queue->Can_Build_Vehicles()));
  text(25, Boolean_To_Yes_No_Text(queue->Can_Build_Units()));
  number(26, Real_To_Grouped_Text(units_queued), units_queued);
  number(27, Real_To_Grouped_Text(facilities_queued), facilities_queued);
  // Room left once the whole queue is built: capacity less what is aboard less what is queued. It
  // is not held at zero: a capacity of 500 with 200 aboard and 350 queued gives -50, which shows
  // that the queue orders more than fits.
  const double unit_left = unit_room - units - units_queued;
  const double facility_left = facility_room - facilities - facilities_queued;
  number(28, Real_To_Grouped_Text(unit_left), unit_left);
  number(29, Real_To_Grouped_Text(facility_left), facility_left);
}

// Walks the list's items and not its rows, because items follow the order on screen while a row
// number stays with its cells; Get_Item_Row leads from one to the other.
std::vector<std::int32_t> TDC_Dlg_Construction_Queues::Shown_Ids() const {
  std::vector<std::int32_t> ids;
  for (std::int32_t item = 1; item <= List().f_list->Get_Item_Count(); ++item)
    ids.push_back(List().Get_Item_Id(item));
  return ids;
}

// ==== Check boxes ====

bool TDC_Dlg_Construction_Queues::Is_Checked(std::int32_t row) const {
  // The cell's text is the sole record of the tick, so any text other than "1" reads as unticked.
  return Compare_Text_No_Case(List().Get_Cell_Text(row, Check_Column), "1") == 0;
}

// Text and sort value are written together so that sorting by the check column agrees with the
// boxes shown.
void TDC_Dlg_Construction_Queues::Set_Check(std::int32_t row, bool ticked) {
  List().Set_Cell_Text(row, Check_Column, Queues_Drawn_Cell, ticked ? "1" : "0");
  List().Set_Cell_Sort_Value(row, Check_Column, ticked ? 1 : 0, std::string());
}

void TDC_Dlg_Construction_Queues::Clear_Checks() {
  for (std::int32_t row = 1; row <= f_row_count; ++row) Set_Check(row, false);
}

// Finds the header position of the check column, then the item under the point, and last tests the
// point against the box itself, which is smaller than the cell can be. The box's geometry must
// stay equal to that in Draw_Cell.
std::int32_t TDC_Dlg_Construction_Queues::Check_Box_Row_At(std::int32_t x, std::int32_t y) {
  TDC_Header_Bar& header = *List().f_header;
  std::int32_t column = 0;
  for (std::int32_t h = 1; h <= header.Get_Column_Count(); ++h)
    if (header.Get_Column_Id(h) == Check_Column) column = h;
  if (column == 0) return 0;
  const std::int32_t item = List().Get_Item_At(x, y);
  const std::int32_t row = List().Get_Item_Row(item);
  // Also turns away points that lie on no row, before the bounds are asked for.
  if (row < 1 || row > f_row_count) return 0;
  std::int32_t top = 0, bottom = 0, line_height = 0;
  List().Get_Item_Bounds(item, top, bottom, line_height);
  const std::int32_t size = Check_Box_Size(Picture_Size());
  // At picture size 1 the box sits 8 pixels below the top of the item: with top at 300 it covers y
  // from 308 to 333, as the far edge at 334 is excluded.
  const std::int32_t box_top = top + (Picture_Size() == 1 ? 8 : 0);
  const std::int32_t left = std::max(header.Get_Column_Left(column), List().f_list->f_left);
  return x >= left && x < left + size && y >= box_top && y < box_top + size ? row : 0;
}

// Runs when the mouse button goes down, in spite of its name. It gives the box its pressed look
// and leaves the tick alone, which changes on release in Check_Cell_Clicked.
void TDC_Dlg_Construction_Queues::Check_Cell_Hover(std::int32_t button, std::int32_t x,
                                                   std::int32_t y) {
  if (button != TDC_Header_Bar::Left_Button) return;
  if (const std::int32_t row = Check_Box_Row_At(x, y)) {
    f_hover_state = 1;
    f_hover_row = row;
    f_hover_look = 2;
  }
}

void TDC_Dlg_Construction_Queues::Check_Cell_Clicked(std::int32_t button, std::int32_t x,
                                                     std::int32_t y) {
  if (button != TDC_Header_Bar::Left_Button) return;
  // Cleared before the hit test, so that a release outside every box also ends the pressed look.
  f_hover_state = f_hover_row = f_hover_look = 0;
  const std::int32_t row = Check_Box_Row_At(x, y);
  if (row == 0) return;
  f_hover_state = 1;
  f_hover_row = row;
  f_hover_look = 1;
  // In single mode the clicked row becomes the one ticked row, and clicking it again leaves it
  // ticked. In multiple mode the click toggles this row and leaves the others alone.
  if (Panel_Button_Is_Checked(Single_Button)) {
    for (std::int32_t r = 1; r <= f_row_count; ++r) Set_Check(r, r == row);
  } else {
    Set_Check(row, !Is_Checked(row));
  }
}

// ==== Drawn cells ====

void TDC_Dlg_Construction_Queues::m_draw_picture(std::int32_t item, std::int32_t left,
                                                 std::int32_t top) {
  const std::int32_t size = Picture_Size();
  // Picture size 3 shows no pictures at all.
  if (size == 3 || !Display_Object || !Space_Object_List) return;
  const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(List().Get_Item_Id(item));
  if (!object) return;
  const bool half = size == 2;
  // The half-size picture is moved 10 pixels to the right within its cell.
  const std::int32_t x = left + (half ? 10 : 0);
  if (object->Get_Kind() == Space_Object_Kind::Planet)
    Display_Object->Draw_Planets_Picture(x, top, object->Get_Picture_Number(), true, half);
  else if (object->Get_Kind() == Space_Object_Kind::Ship ||
           object->Get_Kind() == Space_Object_Kind::Unit_Group)
    Display_Object->Draw_Empire_Shipset_Picture(x, top, Current_Empire_Number,
                                                object->Get_Picture_Number(), true, half);
}

// Draws the three columns whose cells are marked as drawn; other columns return without drawing.
// For a check box it also brings the hover state up to date, so this method changes state as well
// as painting.
void TDC_Dlg_Construction_Queues::Draw_Cell(std::int32_t item, std::int32_t height,
                                            std::int32_t width, std::int32_t top, std::int32_t left,
                                            const std::string& text, std::int32_t column) {
  if (column == Picture_Column) {
    m_draw_picture(item, left, top);
    return;
  }
  if (column == Status_Column) {
    Draw_Status_Icons_Cell(std::atoi(text.c_str()), left, top, width, height);
    return;
  }
  if (column != Check_Column) return;
  const std::int32_t row = List().Get_Item_Row(item);
  const std::int32_t size = Check_Box_Size(Picture_Size());
  const std::int32_t box_top = top + (Picture_Size() == 1 ? 8 : 0);
  const TDC_List& list = *List().f_list;
  if (list.f_hovered && list.f_hover_x >= left && list.f_hover_x < left + size &&
      list.f_hover_y >= box_top && list.f_hover_y < box_top + size) {
    f_hover_state = 1;
    // A box pressed on this row keeps look 2, while a newly entered box gets look 1. The test
    // needs the old f_hover_row, so it must come before the assignment below: after a press on row
    // 4, moving to row 5 gives row 5 the highlighted look.
    if (f_hover_row != row || f_hover_look != 2) f_hover_look = 1;
    f_hover_row = row;
    f_hover_seen = true;
  }
  const bool ticked = Compare_Text_No_Case(text, "1") == 0;
  const bool single = Panel_Button_Is_Checked(Single_Button);
  // Picks the image by mode and tick: 8 or 9 in single mode, 6 or 7 in multiple mode, the lower
  // number being the ticked one.
  const std::int32_t cell = single ? (ticked ? 8 : 9) : (ticked ? 6 : 7);
  const bool on_row = f_hover_state == 1 && f_hover_row == row;
  // Tested this late so that the hover state is kept even when there is nothing to draw with.
  if (!Display_Object) return;
  Display_Object->Draw_Button_Image_Stretched(left, box_top, size, size, false,
                                              on_row && f_hover_look == 2,
                                              on_row && f_hover_look == 1, 5, cell);
}
