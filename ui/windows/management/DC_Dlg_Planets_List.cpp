// The planets window's table: the 21 data columns, the six views and the
// player's own layouts, the rows of a list mode and the cells it draws
// itself (pictures, owners, status icons).
#include <cstdlib>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/windows/management/DC_Dlg_Planets.h"

namespace {

const std::string& Planets_List_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Planets, n);
}
const std::string& Planets_Colonies_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Colonies, n);
}

// The data columns' headings (help in group 110; a negative caption is a
// text of the colonies window).
constexpr TList_Column_Code Planets_Headers[22] = {{},
                                                   {},
                                                   {},
                                                   {1, 28, 0, 0},
                                                   {2, 29, 17, 17},
                                                   {4, 32, 20, 20},
                                                   {3, 31, 19, 19},
                                                   {5, 33, 21, 21},
                                                   {6, 30, 18, 0},
                                                   {7, 38, 26, 26},
                                                   {8, 39, 26, 26},
                                                   {9, 40, 26, 26},
                                                   {10, 43, 27, 27},
                                                   {11, 44, 28, 28},
                                                   {12, 45, 29, 0},
                                                   {13, 34, 22, 22},
                                                   {14, 35, 23, 0},
                                                   {15, 36, 24, 0},
                                                   {16, 37, 25, 0},
                                                   {17, 41, -19, 0},
                                                   {19, 42, -21, -21},
                                                   {34, 192, -35, -35}};

// Columns of the six views, in the order shown. Columns 3, 4 and 8 are missing because List_Layout
// puts them in front of every view. The entries must match View_Count and the order of
// Planets_View_Texts.
const std::vector<std::int32_t> Planets_View_Columns[] = {{6, 5, 7}, {15, 16, 17, 18}, {9, 10, 11},
                                                          {19, 20},  {12, 13, 14},     {21}};
constexpr int Planets_View_Texts[] = {11, 12, 13, 35, 14, 19};
// One name for each list mode, in mode order, so its length must stay equal to Mode_Count.
constexpr int Planets_Mode_Texts[] = {10, 20, 21, 17, 22, 23, 24, 25, 26, 27, 28};
// The layout dialog's names of columns 3 to 21 (the last the colonies
// window's).
constexpr int Planets_Layout_Names[] = {30, 31, 34, 33, 35, 32, 40, 41, 42, 45,
                                        46, 47, 36, 37, 38, 39, 43, 44, -79};

// Widths by column number, with 0 unused. The columns of the first five views add up to nearly the
// same: 123 + 123 + 152 = 398 in the first, 111 + 107 + 97 + 84 = 399 in the second. Widening one
// column therefore calls for narrowing another of its view.
constexpr std::int32_t Planets_View_Widths[] = {0,   100, 100, 48,  200, 123, 123, 152,
                                                80,  143, 143, 112, 201, 115, 82,  111,
                                                107, 97,  84,  161, 236, 475};
// Widths by column number for the player's own layouts. They are mostly smaller than the views'
// widths, since a layout can put more columns side by side.
constexpr std::int32_t Planets_Layout_Widths[] = {0,  100, 100, 48, 160, 80, 80, 120, 60, 70,  70,
                                                  70, 150, 115, 60, 100, 70, 70, 70,  50, 120, 120};

// A text cell shows its string as it is. A drawn cell's string is a number that Draw_Cell reads
// back to choose what to paint.
constexpr std::uint8_t Planets_Text_Cell = 1, Planets_Drawn_Cell = 4;
constexpr std::uint8_t Planets_Object_Report = 19;
constexpr std::uint32_t Planets_Remembered_Grey = 0x808080;

// The sign picks the section: 30 is text 30 of this window, -79 is text 79 of the colonies window,
// and 0 gives an empty caption.
std::string Planets_Caption(std::int32_t caption) {
  if (caption == 0) return std::string();
  return caption > 0 ? Planets_List_Text(caption) : Planets_Colonies_Text(-caption);
}

}  // namespace

// Modes 6 and 9 share category 6, and Add_Rows then narrows mode 9 to the planets its ships are
// bound for. From there on the numbers are one apart: mode 10 asks for category 9. A mode out of
// range falls back to category 1.
int TDC_Dlg_Planets::Mode_Category(int mode) {
  static constexpr int Categories[] = {1, 2, 3, 4, 5, 6, 7, 8, 6, 9, 10};
  return mode >= 1 && mode <= Mode_Count ? Categories[mode - 1] : 1;
}

TList_Window_Layout TDC_Dlg_Planets::List_Layout() {
  TList_Window_Layout layout;
  layout.Layout_Kind = Layout_Kind;
  layout.Column_Count = Column_Count;
  // The hidden ones are columns 1 and 2, which m_fill_row fills with the planet's id and system.
  layout.Hidden_Columns = 2;
  layout.Picture_Column = Picture_Column;
  layout.Hover_Column = 2;
  layout.Name_Column = Name_Column;
  layout.Help_Group = Help_Group;
  layout.Column_Dialog_Kind = Column_Dialog_Kind;
  layout.Filter_Dialog_Kind = Filter_Dialog_Kind;
  layout.Key_Filter_Count = Mode_Count;
  layout.View_Widths.assign(std::begin(Planets_View_Widths), std::end(Planets_View_Widths));
  layout.Layout_Widths.assign(std::begin(Planets_Layout_Widths), std::end(Planets_Layout_Widths));
  Set_List_Headings(layout, Planets_Headers, Planets_Caption);
  // These columns open each view, so they must not be repeated in Planets_View_Columns.
  layout.View_Lead = {Picture_Column, Name_Column, 8};
  layout.Centred_Columns = {Picture_Column, 14, Owner_Column};
  for (int v = 0; v < View_Count; ++v)
    layout.Views.push_back(
        {Planets_View_Columns[v], false,
         Main_Strings_Text(Sec::DC_Dlg_List_Column_Select, Planets_View_Texts[v])});
  // The names start at column 3, so column c has name c - 3, and column 21 the last, at index 18.
  // A new column needs an entry there too.
  for (std::int32_t c = Picture_Column; c <= Column_Count; ++c) {
    layout.Layout_Offered.push_back(c);
    layout.Layout_Names.push_back(Planets_Caption(Planets_Layout_Names[c - Picture_Column]));
  }
  layout.View_Heading = Planets_List_Text(4);
  layout.Filter_Heading = Planets_List_Text(5);
  for (int f : Planets_Mode_Texts)
    layout.Filter_Names.push_back(Main_Strings_Text(Sec::DC_Dlg_List_Filter_Select, f));
  // These are pointers to members, not values: they say which option fields hold this window's
  // view, filter and picture size.
  layout.Fields.View = &TEmpire_Options::Planets_Column_Set;
  layout.Fields.Filter = &TEmpire_Options::Planets_Filter;
  layout.Fields.Picture_Size = &TEmpire_Options::Planets_Setting;
  layout.Fields.Sort_Array = 2;
  return layout;
}

// ==== Rows ====

void TDC_Dlg_Planets::Add_Rows(std::int32_t row_height) {
  TLongintList ids;
  const int mode = Filter();
  // Without an object list or options the id list stays empty and no rows are added.
  if (Space_Object_List && Options())
    Space_Object_List->Get_Player_Planet_Category_IDs(std::uint16_t(Current_Empire_Number),
                                                      Mode_Category(mode), ids);
  TDC_List_And_Header& list = List();
  // An upper limit, as the loop can pass over ids.
  list.Reserve_Rows(ids.Count());
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    // Category 6 alone is too wide for this mode, so only planets with an entry in f_targets stay.
    // That list must be loaded before the rows are.
    if (mode == Targeted_Mode && !m_target_of(ids.Get_Item(n))) continue;
    TSpace_Object* planet =
        Space_Object_List ? Space_Object_List->Get_Object_By_ID(ids.Get_Item(n)) : nullptr;
    if (!planet) continue;
    list.New_Row();
    // The new row is the last one, so the count taken after New_Row is its number.
    const std::int32_t row = list.Get_Row_Count();
    list.Set_Row_Values(row, Planets_Object_Report, planet->Id, planet->Get_Owner_Empire(),
                        planet->System, planet->Sector);
    list.Set_Row_Height(row, row_height);
    m_fill_row(row, *planet);
  }
}

// Each cell gets a text to show and a separate sort value. The text helper sorts by the string
// itself; the number helper sorts by a number and leaves the sort string empty, so that 10 comes
// after 9.
void TDC_Dlg_Planets::m_fill_row(std::int32_t row, TSpace_Object& planet) {
  TDC_List_And_Header& list = List();
  auto text = [&](std::int32_t column, const std::string& value) {
    list.Set_Cell_Text(row, column, Planets_Text_Cell, value);
    list.Set_Cell_Sort_Value(row, column, 0, value);
  };
  auto number = [&](std::int32_t column, std::uint8_t kind, const std::string& value, double sort) {
    list.Set_Cell_Text(row, column, kind, value);
    list.Set_Cell_Sort_Value(row, column, float(sort), std::string());
  };
  const std::uint16_t player = std::uint16_t(Current_Empire_Number);
  number(1, Planets_Text_Cell, Int_To_Text(planet.Id), planet.Id);
  number(2, Planets_Text_Cell, Int_To_Text(planet.System), planet.System);
  number(3, Planets_Drawn_Cell, Int_To_Text(planet.Get_Picture_Number()),
         planet.Get_Picture_Number());
  text(4, planet.Get_Name());
  text(5, planet.Get_Planet_Size_Name());
  text(6, planet.Get_Planet_Physical_Type_Name());
  text(7, planet.Get_Atmosphere_Name());
  // Shows the sector's text but sorts by a key made from the sector, so the order doesn't depend
  // on how the text is written.
  number(8, Planets_Text_Cell, TGame_Settings::Get_Location_Text(planet.Sector),
         TGame_Settings::Get_Location_Sort_Key(planet.Sector));
  // Resources 1 to 3 go to columns 9 to 11, in the colours of settings 27 to 29.
  for (int r = 1; r <= 3; ++r) {
    number(8 + r, Planets_Text_Cell, planet.Get_Resource_Value_Text(r),
           planet.Get_Resource_Value(r));
    if (Game_Settings) list.Set_Cell_Color(row, 8 + r, TDisplay_Object::Setting_Color(26 + r));
  }
  const TColonisation_Target* target = m_target_of(planet.Id);
  text(12, target ? target->Ship_Name : std::string());
  text(13, target ? target->Ship_Location : std::string());
  // Sorts by turns and not by the arrival text. Planets without a ship on the way have an empty
  // text and sort as 0, together with those reached this turn.
  number(14, Planets_Text_Cell, target ? target->Arrival : std::string(),
         target ? target->Turns : 0);
  text(15, planet.Get_Conditions_Text(false));
  number(16, Planets_Text_Cell, planet.Get_Physical_Value_1_Text(), planet.Get_Physical_Value_1());
  number(17, Planets_Text_Cell, planet.Get_Physical_Value_2_Text(), planet.Get_Physical_Value_2());
  number(18, Planets_Text_Cell, planet.Get_Physical_Value_3_Text(), planet.Get_Physical_Value_3());
  m_fill_owner(row, planet);
  // The population is known only for a colonised planet in full sight. Otherwise both the text and
  // the sort value are empty, so that sorting doesn't give away what the cell hides.
  const bool population = planet.Get_Visibility(player) >= 3 && planet.Is_Colonized();
  number(20, Planets_Text_Cell,
         population ? planet.Get_Population_Text() + " / " + planet.Get_Population_Capacity_Text()
                    : std::string(),
         population ? planet.Get_Population() : 0);
  // The icon set is stored, and the cell holds its number as text for Draw_Cell to read. The sort
  // value is 0 for every planet, so this column gives no order.
  TStatus_Icons icons{};
  Get_Fleet_Status_Icons(&planet, 0, 0, player, icons);
  number(Status_Column, Planets_Drawn_Cell, Int_To_Text(Store_Status_Icons(icons)), 0);
}

// The owner the player knows: the real one of a fully seen planet, the
// remembered one of a partly seen planet.
void TDC_Dlg_Planets::m_fill_owner(std::int32_t row, TSpace_Object& planet) {
  TDC_List_And_Header& list = List();
  const std::uint16_t player = std::uint16_t(Current_Empire_Number);
  // A sight of 3 or more gives the real owner and 2 the remembered one. Below 2 the owner stays 0
  // and the cell is left blank.
  const std::uint8_t sight = planet.Get_Visibility(player);
  std::int32_t owner = 0;
  bool remembered = false;
  if (sight >= 3) {
    owner = planet.Get_Owner_Empire();
  } else if (const auto* known = dynamic_cast<const TPlanet*>(&planet); known && sight >= 2) {
    owner = known->Get_Remembered_Owner(player);
    remembered = true;
  }
  std::int32_t alliance = 0;
  // An alliance found for the owner takes the empire's place in the cell; if none is found, the
  // number is set back to 0.
  if (owner > 0 && Display_Object && !Display_Object->Get_Foreign_Alliance(player, owner, alliance))
    alliance = 0;
  const TEmpire* empire = owner > 0 && Empire_List ? Empire_List->Get_Empire(owner) : nullptr;
  // After this return there is an alliance number or an empire. The name below relies on it, since
  // it uses empire without a test when there is no alliance.
  if (owner <= 0 || (!empire && alliance <= 0)) {
    list.Set_Cell_Text(row, Owner_Column, Planets_Drawn_Cell, std::string());
    list.Set_Cell_Sort_Value(row, Owner_Column, 0, std::string());
    return;
  }
  // Picture size 3 has no pictures, so the owner is written as a name and a remembered one is told
  // apart by its grey colour.
  if (Picture_Size() == 3) {
    const TAlliance_Obj* shown =
        alliance > 0 && Alliance_List ? Alliance_List->Get_Alliance(alliance) : nullptr;
    const std::string name =
        alliance > 0 ? (shown ? shown->Get_Name() : std::string()) : empire->Get_Empire_Full_Name();
    list.Set_Cell_Text(row, Owner_Column, Planets_Text_Cell, name);
    list.Set_Cell_Sort_Value(row, Owner_Column, 0, name);
    if (remembered) list.Set_Cell_Color(row, Owner_Column, Planets_Remembered_Grey);
    return;
  }
  const std::int32_t raise = remembered ? Remembered_Owner_Offset : 0;
  // One number carries kind, owner and memory. Empire 7 is stored as 7, or 107 if remembered;
  // alliance 3 as -3, or -103. This works only while owner numbers stay at or below the offset.
  // m_draw_owner takes the number apart again.
  const std::int32_t shown = alliance > 0 ? -(alliance + raise) : owner + raise;
  list.Set_Cell_Text(row, Owner_Column, Planets_Drawn_Cell, Int_To_Text(shown));
  // Sorts without the minus sign, so alliances stand among the empires by number, and remembered
  // owners come after the known ones.
  list.Set_Cell_Sort_Value(row, Owner_Column, float((alliance > 0 ? alliance : owner) + raise),
                           std::string());
}

// Reads the ids from the list's items, numbered from 1, so they come in the order of those items.
std::vector<std::int32_t> TDC_Dlg_Planets::Shown_Ids() const {
  std::vector<std::int32_t> ids;
  for (std::int32_t item = 1; item <= List().f_list->Get_Item_Count(); ++item)
    ids.push_back(List().Get_Item_Id(item));
  return ids;
}

// ==== Drawn cells ====

void TDC_Dlg_Planets::Draw_Cell(std::int32_t, std::int32_t height, std::int32_t width,
                                std::int32_t top, std::int32_t left, const std::string& text,
                                std::int32_t column) {
  if (!Display_Object) return;
  const std::int32_t size = Picture_Size();
  // An empty text reads as 0, which is how a blank owner cell ends up drawing nothing.
  const std::int32_t value = std::atoi(text.c_str());
  // With size 3 neither planet nor owner pictures are drawn, but the status icons still are. At
  // size 2 the planet's picture is set 10 further to the right.
  if (column == Picture_Column && value > 0 && size != 3)
    Display_Object->Draw_Planets_Picture(size == 1 ? left : left + 10, top, value, true, size == 2);
  else if (column == Owner_Column && value != 0 && size != 3)
    m_draw_owner(text, left, top, height);
  else if (column == Status_Column)
    Draw_Status_Icons_Cell(value, left, top, width, height);
}

// A negative number is an alliance, a positive one an empire; past the
// offset the owner is a remembered one, drawn framed.
void TDC_Dlg_Planets::m_draw_owner(const std::string& text, std::int32_t left, std::int32_t top,
                                   std::int32_t height) {
  // Undoes the packing of m_fill_owner: sign first, then offset. For -103 it finds an alliance,
  // 103 is above 100, so framed, and 3 is left. Display_Object isn't tested here, because
  // Draw_Cell has already done so.
  std::int32_t value = std::atoi(text.c_str());
  const bool alliance = value < 0;
  if (alliance) value = -value;
  const bool framed = value > Remembered_Owner_Offset;
  if (framed) value -= Remembered_Owner_Offset;
  const bool large = Picture_Size() == 1;
  // Places the picture about the middle of the row. With top 200 and height 40, a large one starts
  // at 200 + 20 - 17 = 203 and a small one at 209.
  const std::int32_t y = top + height / 2 - (large ? 17 : 11);
  if (alliance)
    Display_Object->Draw_Alliance_Main_Bitmap(left, y, value, large ? 2 : 3, framed);
  else
    Display_Object->Draw_Empire_Main_Bitmap(left, y, value, large ? 2 : 3, framed);
}
