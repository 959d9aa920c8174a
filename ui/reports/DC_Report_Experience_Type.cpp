// The experience type report: the gain-factor rows it draws itself, the
// crew levels with their abilities, and where its texts stand.
#include "ui/reports/DC_Report_Experience_Type.h"

#include "core/Global_Formats.h"
#include "core/Lists_ByteList.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_ShipExperienceLevels.h"
#include "media/Display_Object.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_List.h"

namespace {

// Each entry is a help entry number followed by left, top, width and height, relative to the
// panel. Entries 4 and 5 cover the header strips just above the two lists: the strip at 140 ends
// at 163 and the gain list starts at 167, the one at 305 ends at 328 and the crew level list
// starts at 332.
constexpr std::array<TReport_Help_Region, 4> Experience_Rows{
    {{2, 4, 4, 483, 23}, {3, 4, 28, 483, 108}, {4, 1, 140, 489, 23}, {5, 1, 305, 489, 23}}};
// Used both to wrap the description in Show_Item and to draw it in Draw_Contents, so the wrapped
// lines fit the box they are drawn in. It lies inside the region of help entry 3.
constexpr TReport_Place Experience_Description_Box{10, 31, 474, 102};
constexpr int Experience_Points_Text = 3, Experience_No_Abilities_Text = 4,
              Experience_Effect_First_Text = 8, Experience_Row_Font = 5,
              Experience_Value_Column = 404, Experience_Name_Column = 19;

std::string Experience_Text(int n) {
  return Main_Strings_Text(Sec::DC_Report_Experience_Type, n);
}

}  // namespace

// Event kinds count from 1 and their names stand in one run of texts from number 8, so kind 1
// reads text 8 and kind 13 reads text 20. A number outside the range gives an empty name instead
// of an unrelated text.
std::string Experience_Effect_Name(int n) {
  if (n < 1 || n > Experience_Event_Kind_Count) return std::string();
  return Main_Strings_Text(Sec::Datafile_ShipExperienceLevels,
                           Experience_Effect_First_Text - 1 + n);
}

TDC_Report_Experience_Type::TDC_Report_Experience_Type(TXDirectX* direct_x,
                                                       TDisplay_Class* owner_window,
                                                       THost_Form* main_form)
    : TDC_Report_Simple(direct_x, Panel_Class_Name, owner_window, main_form,
                        Experience_Help_Section, 5, 5),
      f_experience_list(std::make_unique<TDC_List>(direct_x, main_form)) {
  TDC_List& list = *f_experience_list;
  list.Set_Name_And_Bounds(std::string(Panel_Class_Name) + ".Experience List",
                           f_left + Experience_Place.Left, f_top + Experience_Place.Top,
                           Experience_Place.Width, Experience_Place.Height);
  // The rows are for reading only, so the background shows through and neither the mouse nor a
  // selection marks them.
  list.f_transparent = true;
  list.f_hover_highlight = false;
  list.f_show_selection = false;
  list.Set_Help_Info(Help_Region, Experience_Help_Section, 4, std::string(), 0);
  // The list hands over only the row number and place; the values are read from f_experience at
  // each draw. The callback holds this panel's pointer, which stays valid because the panel owns
  // the list.
  list.f_on_draw_item = [this](const std::string&, std::int32_t n, std::int32_t left,
                               std::int32_t top, std::int32_t, std::int32_t, bool,
                               const std::string&, const std::string&,
                               bool) { Draw_Experience_Row(n, left, top); };
  list.Set_Visible(true);
  Add_Child_Control(&list);
  // Only the crew levels' list is shown under the second header.
  Requirements_List().Set_Visible(false);
  // The inherited abilities list is reused for the crew levels, which is why it gets Steps_Place.
  Place_Lists(Steps_Place, Requirements_Place);
  Add_Help_Regions(Experience_Help_Section, Experience_Rows);
  // Loaded in this constructor's body because a virtual call made during the base constructor
  // would not reach this class's Get_Background_File.
  Load_Background_File();
}

TDC_Report_Experience_Type::~TDC_Report_Experience_Type() = default;

std::string TDC_Report_Experience_Type::Get_Background_File() {
  return Path_Settings ? Path_Settings->Get_Dlg_Report_ExperienceType_Bitmap() : std::string();
}

void TDC_Report_Experience_Type::Position_Children() {
  TDC_Report_Simple::Position_Children();
  // The list's bounds are absolute, so they have to be worked out again from the panel's corner
  // whenever the panel moves.
  if (f_experience_list)
    f_experience_list->Set_Name_And_Bounds(
        f_experience_list->f_name, f_left + Experience_Place.Left, f_top + Experience_Place.Top,
        Experience_Place.Width, Experience_Place.Height);
}

void TDC_Report_Experience_Type::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  Show_Item(r.Viewing_Empire, r.Owning_Empire, r.Value_1, r.Value_2, r.Object_Id, r.Word_Value);
}

// Old texts and rows are cleared before the lookup, so an unknown id leaves an empty report rather
// than the previous one. f_experience is a borrowed pointer and may be null afterwards; the
// drawing methods test it.
void TDC_Report_Experience_Type::Show_Item(std::uint16_t viewer, std::uint16_t, std::int32_t,
                                           std::int32_t, std::int32_t experience_id,
                                           std::uint16_t level) {
  f_viewer = viewer;
  f_experience_id = experience_id;
  f_level = level;
  f_texts = {};
  Clear_Lists();
  f_experience_list->Clear_Items();
  f_experience = Ship_Experience ? Ship_Experience->Get_Level(experience_id) : nullptr;
  if (!f_experience) return;
  f_texts[0] = Prepare_Text(f_experience->Name);
  f_texts[1] = Prepare_Wrapped_Text(f_experience->Second_Text, Experience_Description_Box);
  // The item texts stay empty because Draw_Experience_Row supplies them. Thirteen rows of 16 need
  // 208 pixels and the list is 134 high, so about eight show at once.
  for (int n = 1; n <= Experience_Event_Kind_Count; ++n)
    f_experience_list->Add_Item(std::to_string(n), std::string(), Experience_Row_Height);
  Fill_Steps();
}

// Needs a non-null f_experience, which Show_Item has checked. Crew levels are indexed from 1, and
// an empty slot is passed over without a header.
void TDC_Report_Experience_Type::Fill_Steps() {
  TDC_Bullet_Header_List& list = Abilities_List();
  TGalaxy_Abilities* galaxy = Get_Galaxy_Ability_Query();
  for (int step = 1; step <= f_experience->Crew_Level_Count; ++step) {
    TCrew_Level* crew = f_experience->Crew_Levels[std::size_t(step)].get();
    if (!crew) continue;
    std::string header = crew->Name;
    if (crew->Threshold > 0)
      header += " (" + Real_To_Short_Text(crew->Threshold) + " " +
                Experience_Text(Experience_Points_Text);
    list.Add_Header(header, step);
    std::vector<std::string> texts;
    if (galaxy) {
      TbyteList scopes;
      // The ability query is shared, so its source is set to this crew level right before the
      // descriptions are read.
      galaxy->Set_Source(0, 0, 0, Ability_Owner::Experience_Level, &crew->Abilities);
      galaxy->Get_Ability_Descriptions(texts, scopes, true, f_level);
    }
    bool any = false;
    // An item keeps the number of its text even when empty ones are skipped: "A", "", "B" become
    // items 1 and 3.
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (texts[i].empty()) continue;
      list.Add_Bullet_Item(texts[i], std::int32_t(i + 1));
      any = true;
    }
    // Also reached when there is no ability query, so a header never stands without a line below
    // it.
    if (!any) list.Add_Bullet_Item(Experience_Text(Experience_No_Abilities_Text), 1);
  }
}

void TDC_Report_Experience_Type::Draw_Experience_Row(std::int32_t n, std::int32_t left,
                                                     std::int32_t top) {
  if (!f_experience || n < 1 || n > Experience_Event_Kind_Count) return;
  // The icon is drawn before the texts, and Done at the end gives back the drawing context so that
  // the next row's icon can be drawn.
  if (Display_Object) Display_Object->Draw_Bullet_Icon(left + 2, top, 1);
  Painter().Draw_Text(Experience_Row_Font, 0, TReport_Painter::Font_Colour,
                      left + Experience_Name_Column, top, Experience_Effect_Name(n));
  Painter().Draw_Text(Experience_Row_Font, 0, TReport_Painter::Font_Colour,
                      left + Experience_Value_Column, top,
                      Real_To_Text_2_Decimals(float(f_experience->Gain_Factors[std::size_t(n)])));
  Painter().Done();
}

void TDC_Report_Experience_Type::Draw_Contents() {
  if (!f_experience) return;
  Draw_Text_At(f_texts[0], 64, 7);
  Draw_Description(f_texts[1], Experience_Description_Box);
}
