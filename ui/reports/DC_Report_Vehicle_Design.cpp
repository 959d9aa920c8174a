// The vehicle design report: its fill (texts, the value grid, the
// component grid), what the owner, a full view and any other empire see,
// and where every text stands.
#include "ui/reports/DC_Report_Vehicle_Design.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "empire/VehicleDesign_Component.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Component_List.h"

namespace {

using R = TReport_Help_Region;

// Show_Item does the slow work once per design: it clears what the last design left behind, looks
// the new one up, and turns its values into prepared texts and a component grid. Draw_Contents
// then only places those texts, with f_owner_views and f_show_all deciding how far down the panel
// it goes. A new value therefore needs a slot in the text array, a line in a Prepare method and a
// line in Draw_Contents on the right side of those checks. The selected component is the
// exception, as its two lines are measured during drawing when the selection moves.
constexpr std::array<R, 21> Design_Rows{
    {{2, 6, 6, 128, 128},     {3, 137, 4, 350, 23},    {4, 137, 28, 243, 23},
     {5, 381, 28, 106, 23},   {6, 137, 52, 243, 23},   {7, 381, 52, 106, 23},
     {8, 137, 89, 350, 23},   {9, 137, 113, 350, 23},  {10, 4, 143, 160, 23},
     {12, 4, 167, 160, 23},   {14, 4, 191, 160, 23},   {16, 4, 215, 160, 23},
     {11, 165, 143, 160, 23}, {13, 165, 167, 160, 23}, {15, 165, 191, 160, 23},
     {17, 165, 215, 160, 23}, {20, 326, 143, 161, 23}, {21, 326, 167, 161, 23},
     {22, 326, 191, 161, 23}, {23, 326, 215, 161, 23}, {18, 4, 239, 483, 23}}};
constexpr std::array<std::int32_t, 3> Design_Columns{335, 409, 483};
// Right edges of the three value columns; together with the four row tops they place the twelve
// grid texts. Text 5 is column 1, row 1, so it ends at 321 and stands at 170.
constexpr std::array<std::int32_t, 3> Design_Grid_Rights{160, 321, 483};
constexpr std::array<std::int32_t, 4> Design_Grid_Rows{146, 170, 194, 218};
constexpr int Design_Components_Help = 19, Design_Selected_Font = 32, Design_Level_Text = 28;
constexpr int Design_Size_Close_Text = 2, Design_Current_Text = 3, Design_Obsolete_Text = 4,
              Design_Ratings_First = 5, Design_Ratings_Second = 6, Design_Ratings_Both = 7,
              Design_First_Mark = 8, Design_Second_Mark = 9, Design_Percent_Text = 412;

std::string Design_Report_Text(int n) {
  return Main_Strings_Text(Sec::DC_Report_Vehicle_Design, n);
}

// The rate is scaled by 100000 before formatting, so 0.0005 is shown as the number 50. The product
// is taken in double to keep the float's digits.
std::string Design_Report_Rate(float rate) {
  return Trim_Text(Format_Real_Text(20, 2, 0, double(rate) * 100000.0));
}

}  // namespace

// Picks one of three patterns by which ratings are nonzero. With 0 and 30 only the second pattern
// is used; with 0 and 0 the last line falls back to the first pattern with a plain "0", so the
// cell is not left blank.
std::string Design_Report_Ratings_Text(float first, float second) {
  const std::string r1 = Real_To_Short_Text(first), r2 = Real_To_Short_Text(second);
  const std::string mark_1 = Design_Report_Text(Design_First_Mark),
                    mark_2 = Design_Report_Text(Design_Second_Mark);
  if (first != 0 && second != 0)
    return Replace_Placeholder(
        Replace_Placeholder(Design_Report_Text(Design_Ratings_Both), mark_1, r1), mark_2, r2);
  if (second != 0)
    return Replace_Placeholder(Design_Report_Text(Design_Ratings_Second), mark_2, r2);
  return Replace_Placeholder(Design_Report_Text(Design_Ratings_First), mark_1,
                             first != 0 ? r1 : std::string("0"));
}

// The report owns the list through f_components, while Add_Child_Control gets a plain pointer to
// the same object.
TDC_Report_Vehicle_Design::TDC_Report_Vehicle_Design(TXDirectX* direct_x,
                                                     TDisplay_Class* owner_window,
                                                     THost_Form* main_form)
    : TDC_Report_Simple(direct_x, Panel_Class_Name, owner_window, main_form, Design_Help_Section, 0,
                        0, false),
      f_components(std::make_unique<TDC_Component_List>(direct_x, main_form, this,
                                                        TDC_Component_List::Owner_Report_Panel)) {
  // The list takes absolute coordinates, so the panel's own corner is added to the fixed offset.
  // Position_Children repeats this sum and must stay in step with it.
  f_components->Set_Name_And_Bounds(Components_Name, f_left + Components_Place.Left,
                                    f_top + Components_Place.Top, Components_Place.Width,
                                    Components_Place.Height);
  f_components->Set_Help_Info(Help_Region, Design_Help_Section, Design_Components_Help,
                              std::string(), 0);
  // Capturing this is sound only because the list belongs to the report and is destroyed in its
  // destructor.
  f_components->f_on_report_request = [this](const TReport_Request& request) {
    Open_Report_Frame(request);
  };
  f_components->Set_Visible(true);
  Add_Child_Control(f_components.get());
  // This runs in this class's constructor body, where a virtual call already reaches the
  // Get_Background_File below; from a base constructor it would not.
  Load_Background_File();
}

TDC_Report_Vehicle_Design::~TDC_Report_Vehicle_Design() {
  // Frees the list while the other members still exist. Left to the default order, f_texts and the
  // selection texts, declared after f_components, would go first.
  f_components.reset();
}

std::string TDC_Report_Vehicle_Design::Get_Background_File() {
  return Path_Settings ? Path_Settings->Get_Dlg_Report_Design_Bitmap() : std::string();
}

void TDC_Report_Vehicle_Design::Position_Children() {
  f_components->Set_Name_And_Bounds(Components_Name, f_left + Components_Place.Left,
                                    f_top + Components_Place.Top, Components_Place.Width,
                                    Components_Place.Height);
}

// The request names its fields in general terms: Flag becomes show_all, Value_1 and Value_2 become
// extra_a and extra_b, and Object_Id is the design id.
void TDC_Report_Vehicle_Design::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  Show_Item(r.Viewing_Empire, r.Owning_Empire, r.Flag, r.Value_1, r.Value_2, r.Object_Id);
}

void TDC_Report_Vehicle_Design::Show_Item(std::uint16_t viewer, std::uint16_t subject,
                                          std::uint8_t show_all, std::int32_t extra_a,
                                          std::int32_t extra_b, std::int32_t design_id) {
  // Regions are added one by one, so the old ones, with the last design's zoom region, have to go
  // first.
  Clear_Help_Area_Regions();
  Add_Help_Regions(Design_Help_Section, Design_Rows);
  f_viewer = viewer;
  f_subject = subject;
  f_show_all = show_all;
  f_design_id = design_id;
  f_texts = {};
  // Marks that nothing has been measured. Without this reset, the same cell chosen in the next
  // design would keep the previous component's name and level.
  f_selected_cell = {0, 0};
  Free_Portrait();
  // Emptying the grid forgets its layout too.
  f_components->Clear_Items();
  f_components->Set_Layout(0, 0, 4, 4, 9, 7);
  // An unknown id leaves f_design null with the texts and the grid already emptied, and
  // Draw_Contents stops on that null.
  f_design = Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(design_id) : nullptr;
  if (!f_design) return;
  // The design's empire id is narrowed to the viewer's 16 bits so that the two compare alike.
  f_owner_views = std::uint16_t(f_design->Empire_Id) == viewer;
  Load_Portrait(f_design->Get_Picture_File(2));
  const std::string zoom = f_design->Get_Portrait_File(2);
  // The zoom region is added only when the file exists, so a click cannot ask for a missing
  // picture.
  if (!zoom.empty() && File_Exists(zoom)) Add_Zoom_Region(zoom, design_id);
  Prepare_Texts();
  Prepare_Grid();
  f_components->Show_Components(f_design->Get_Components(), subject, extra_a, extra_b, show_all);
}

void TDC_Report_Vehicle_Design::Prepare_Texts() {
  TVehicle_Design& d = *f_design;
  auto& t = f_texts;
  const TVehicle_Size* size = d.Get_Vehicle_Size();
  t[Name] = Prepare_Text(d.Name, 289);
  // A design without a size record still shows its tonnage, after an empty label. The bracket
  // opened here is closed by the table text that follows the number.
  t[Size] = Prepare_Text((size ? size->Label : std::string()) + " (" +
                             Real_To_Short_Text(d.Total_Tonnage_Space) +
                             Design_Report_Text(Design_Size_Close_Text),
                         183);
  t[Second] = Prepare_Text(d.Design_Class_Name, 183);
  // A viewer number past the end of Seen_Turns counts as 0 instead of reading outside the list.
  const std::int32_t seen = f_viewer < d.Seen_Turns.size() ? d.Seen_Turns[f_viewer] : 0;
  t[Date] = Prepare_Text(f_owner_views ? d.Get_Date_Created_Text() : Tenths_To_Text(seen));
  t[Status] =
      Prepare_Text(Design_Report_Text(d.Obsolete ? Design_Obsolete_Text : Design_Current_Text));
  const TResource_Amounts upkeep = d.Get_Maintenance_Cost();
  // Costs fill slots 5 to 7 and maintenance slots 8 to 10. Drawing passes each group on as a span
  // of three neighbours, so the slots must stay adjacent.
  for (std::size_t i = 0; i < 3; ++i) {
    t[Cost_1 + i] = Prepare_Text(Integer_To_Grouped_Text(d.Cost[i]));
    t[Upkeep_1 + i] = Prepare_Text(Integer_To_Grouped_Text(upkeep[i]));
  }
  t[Strategy] = Prepare_Text(d.Get_Stratagem_Name(), 360);
}

void TDC_Report_Vehicle_Design::Prepare_Grid() {
  TVehicle_Design& d = *f_design;
  const std::string percent = Main_Strings_Text(Sec::Global, Design_Percent_Text);
  // The order here is the layout: entry i lands in column i / 4, row i % 4. Entry 6, the section 1
  // structure, is column 1, row 2. Entry 0 leaves that part out, so the two add up to the total
  // structure.
  const std::array<std::string, 12> grid{
      Integer_To_Grouped_Text(d.Total_Tonnage_Structure - d.Section_1_Structure),
      Design_Report_Ratings_Text(d.Ability_174_Total, d.Ability_81_Total),
      Real_To_Short_Text(d.Space_Movement),
      Real_To_Short_Text(d.Ground_Movement),
      Real_Thousands_To_Text(d.Get_Ability_167_Value()),
      Real_To_Short_Text(d.Get_Space_Used()),
      Integer_To_Grouped_Text(d.Section_1_Structure),
      Real_To_Short_Text(d.Ability_145_Total),
      std::to_string(d.Get_Ability_15_Value()) + percent,
      std::to_string(d.Get_Ability_14_Value()) + percent,
      Design_Report_Rate(d.Get_Size_Scaled_Value_1()),
      Design_Report_Rate(d.Get_Size_Scaled_Value_2())};
  for (std::size_t i = 0; i < grid.size(); ++i) f_texts[Grid_1 + i] = Prepare_Text(grid[i]);
}

const TShip_Component* TDC_Report_Vehicle_Design::Selected_Component() {
  const std::int32_t column = f_components->f_selected_column, row = f_components->f_selected_row;
  const TVehicle_Comp_Rec* record = f_components->Get_Cell_Component(column, row);
  const TShip_Component* component = record ? record->Get_Definition() : nullptr;
  // Leaves early for an empty cell too, without touching f_selected_cell, so going back to the
  // last measured cell finds its texts still valid.
  if (!component || f_selected_cell == std::pair{column, row}) return component;
  // Measured once for each cell chosen, not every frame.
  f_selected_cell = {column, row};
  std::string level = Main_Strings_Text(Sec::DC_Report_Planet_Bottom, Design_Level_Text) + " " +
                      std::to_string(record->Level);
  // The bracketed name is added only when the component's enhancement id is found.
  if (const TComponent_Enhancement* mount = Get_Component_Enhancement(record->Enhancement_Id))
    level += " (" + mount->Name + ")";
  f_selected_name = Prepare_Text(component->Name, 300, Design_Selected_Font);
  f_selected_level = Prepare_Text(level, 0, Design_Selected_Font);
  return component;
}

// Display_Object is given screen positions, hence f_left and f_top, while the text helpers are
// given offsets within the panel.
void TDC_Report_Vehicle_Design::Draw_Contents() {
  const TShip_Component* selected = Selected_Component();
  if (selected && Display_Object)
    Display_Object->Draw_Components_Picture(f_left + 4, f_top + f_height - 48,
                                            selected->Picture_Number, false);
  if (!f_design) return;
  const auto& t = f_texts;
  Draw_Text_At(t[Name], 197, 7);
  Draw_Text_Right(t[Size], 376, 31);
  Draw_Text_Right(t[Date], 483, 31);
  // Other empires without a full view stop here. Their hidden texts were prepared all the same, so
  // this line is what withholds them.
  if (!f_owner_views && !f_show_all) return;
  Draw_Text_Right(t[Second], 376, 55);
  if (f_owner_views) Draw_Text_Right(t[Status], 483, 55);
  Draw_Resource_Row(std::span<const TReport_Text, 3>(&t[Cost_1], 3), Design_Columns, 92);
  if (f_owner_views)
    Draw_Resource_Row(std::span<const TReport_Text, 3>(&t[Upkeep_1], 3), Design_Columns, 116);
  for (std::size_t column = 0; column < 3; ++column)
    for (std::size_t row = 0; row < 4; ++row)
      Draw_Text_Right(t[Grid_1 + column * 4 + row], Design_Grid_Rights[column],
                      Design_Grid_Rows[row]);
  if (f_owner_views) Draw_Text_Right(t[Strategy], 483, 242);
  if (!selected) return;
  // Both lines count from the bottom edge, like the component picture at height less 48, so the
  // three move together if the panel's height changes.
  Draw_Text_At(f_selected_name, 48, f_height - 46);
  Draw_Text_At(f_selected_level, 48, f_height - 32);
}
