// The alliance report: the member blocks of its list, the rows it draws
// by their keys, and its title texts.
#include "ui/reports/DC_Report_Alliance.h"

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/reports/DC_Report_Empire.h"
#include "ui/toolkit/DC_List.h"

namespace {

constexpr std::array<TReport_Help_Region, 3> Alliance_Rows{
    {{2, 6, 6, 128, 128}, {3, 137, 4, 350, 23}, {4, 137, 28, 350, 23}}};
// Relative to the panel's corner; the constructor and Position_Children both add f_left and f_top
// to it. It ends at 488 across and 632 down, inside the 492 x 638 panel.
constexpr TReport_Place Alliance_Members_Place{4, 167, 484, 465};
constexpr std::int32_t Alliance_Fit_Width = 225, Alliance_Row = 14, Alliance_Heading = 18,
                       Alliance_Banner = 36, Alliance_History_Inset = 36;
constexpr int Alliance_Races_Text = 452, Alliance_Technologies_Text = 453,
              Alliance_History_Text = 454, Alliance_Row_Font = 32, Alliance_Heading_Font = 36;

}  // namespace

// The list is owned by f_members, while Add_Child_Control is handed just the raw pointer. The list
// starts empty and is filled by Show_Item.
TDC_Report_Alliance::TDC_Report_Alliance(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                         THost_Form* main_form)
    : TDC_Report_Simple(direct_x, Panel_Class_Name, owner_window, main_form, Alliance_Help_Section,
                        0, 0, false),
      f_members(std::make_unique<TDC_List>(direct_x, main_form)) {
  Report_Plain_List_Settings(*f_members, std::string(Panel_Class_Name) + ".Empire_List",
                             Alliance_Members_Place, f_left, f_top);
  f_members->f_show_selection = true;
  f_members->Set_Help_Info(Help_Region, Alliance_Help_Section, 5, std::string(), 0);
  // The list hands each row back to the panel for drawing. Place, text and key are passed on, and
  // the key tells Draw_Member_Row how to read the text.
  f_members->f_on_draw_item = [this](const std::string&, std::int32_t, std::int32_t left,
                                     std::int32_t top, std::int32_t, std::int32_t, bool,
                                     const std::string& text, const std::string& key,
                                     bool) { Draw_Member_Row(left, top, text, key); };
  f_members->Set_Visible(true);
  Add_Child_Control(f_members.get());
  Add_Help_Regions(Alliance_Help_Section, Alliance_Rows);
  Load_Background_File();
}

// Defined here because the header only forward-declares TDC_List, and the unique_ptr needs the
// complete type to delete it.
TDC_Report_Alliance::~TDC_Report_Alliance() = default;

std::string TDC_Report_Alliance::Get_Background_File() {
  return Path_Settings ? Path_Settings->Get_Dlg_Report_Alliance_Bitmap() : std::string();
}

// Puts the list back at its offset from the panel's corner, with its name and size unchanged: a
// panel at 100, 50 gives a list at 104, 217.
void TDC_Report_Alliance::Position_Children() {
  if (!f_members) return;
  f_members->Set_Name_And_Bounds(f_members->f_name, f_left + Alliance_Members_Place.Left,
                                 f_top + Alliance_Members_Place.Top, Alliance_Members_Place.Width,
                                 Alliance_Members_Place.Height);
}

void TDC_Report_Alliance::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  Show_Item(r.Viewing_Empire, r.Owning_Empire, r.Flag, r.Value_1, r.Value_2, r.Object_Id,
            r.Word_Value);
}

// The list and both technology arrays are emptied together, because technology rows hold positions
// in those arrays. This happens before the alliance is looked up, so an unknown id leaves an empty
// report. f_viewer has to be set before the member blocks are added, since they ask what that
// empire knows.
void TDC_Report_Alliance::Show_Item(std::uint16_t viewer, std::uint16_t, std::uint8_t show_all,
                                    std::int32_t, std::int32_t, std::int32_t alliance_id,
                                    std::uint16_t key) {
  f_viewer = viewer;
  f_show_all = show_all;
  f_alliance_id = alliance_id;
  f_key = key;
  f_texts = {};
  f_members->Clear_Items();
  f_tech_names.clear();
  f_tech_values.clear();
  const TAlliance_Obj* alliance =
      Alliance_List ? Alliance_List->Get_Alliance(alliance_id) : nullptr;
  if (!alliance) return;
  f_texts[0] = Prepare_Text(alliance->Get_Name(), Alliance_Fit_Width);
  f_texts[1] = Prepare_Text(Tenths_To_Text(alliance->Get_Founding_Date()), Alliance_Fit_Width);
  f_texts[2] = Prepare_Text(std::to_string(alliance->Get_Member_Count()), Alliance_Fit_Width);
  // Members are numbered from 1.
  for (int n = 1; n <= alliance->Get_Member_Count(); ++n)
    Add_Member_Block(alliance->Get_Member_Id(n));
}

// Adds one member's rows in display order: banner, races, technologies, history. What a row's text
// means depends on its key: an empire number for the banner, an array position for a technology,
// and the words themselves for the rest. A member without an empire record gets no rows.
void TDC_Report_Alliance::Add_Member_Block(std::uint16_t member_id) {
  TEmpire* member = Empire_List ? Empire_List->Get_Empire(member_id) : nullptr;
  if (!member) return;
  TDC_List& list = *f_members;
  // Puts an empty row above the heading, so each section start takes 14 + 18 = 32 in height.
  const auto heading = [&](int text) {
    list.Add_Item(std::string(), Plain_Row, Alliance_Row);
    list.Add_Item(Main_Strings_Text(Sec::Global, text), Heading_Row, Alliance_Heading);
  };
  // Only the number is stored; Draw_Member_Row looks up the banner and the full name each time it
  // draws.
  list.Add_Item(std::to_string(member_id), Banner_Row, Alliance_Banner);
  heading(Alliance_Races_Text);
  TLongintList race_ids;
  member->Add_Race_Id_To(race_ids);
  // Race ids without a race record are skipped.
  for (std::int32_t n = 1; n <= race_ids.Count(); ++n)
    if (const TRace* race = Race_List ? Race_List->Get_Race(race_ids.Get_Item(n)) : nullptr)
      list.Add_Item(race->Name, Plain_Row, Alliance_Row);
  heading(Alliance_Technologies_Text);
  const TKnown_Tech_Levels known = Report_Known_Tech_Levels(f_viewer, member_id);
  for (std::size_t n = 0; n < known.Names.size(); ++n) {
    // The position is taken before the push, so it is the index the name is about to get.
    // Positions run on across members: if the first has 3 technologies and the second 2, their
    // rows hold 0 to 2 and 3 to 4. Names and values must stay in step.
    list.Add_Item(std::to_string(f_tech_names.size()), Technology_Row, Alliance_Row);
    f_tech_names.push_back(known.Names[n]);
    f_tech_values.push_back(known.Values[n]);
  }
  heading(Alliance_History_Text);
  // Wraps the history 36 short of the list's width, which is 448 for a list 484 wide.
  list.Add_Wrapped_Item(member->Description, Plain_Row, Alliance_Row,
                        list.f_width - Alliance_History_Inset);
  // Two empty rows set this member apart from the next.
  list.Add_Item(std::string(), Plain_Row, Alliance_Row);
  list.Add_Item(std::string(), Plain_Row, Alliance_Row);
}

void TDC_Report_Alliance::Draw_Member_Row(std::int32_t left, std::int32_t top,
                                          const std::string& text, const std::string& key) {
  TReport_Painter& painter = Painter();
  const auto draw = [&](int font, std::int32_t x, std::int32_t y, const std::string& t) {
    if (!t.empty()) painter.Draw_Text(font, 0, TReport_Painter::Font_Colour, x, y, t);
  };
  // The key is a std::string, so these comparisons are by content and not by pointer. A row with
  // any other key draws nothing.
  if (key == Plain_Row) {
    draw(Alliance_Row_Font, left + 6, top, text);
  } else if (key == Heading_Row) {
    draw(Alliance_Heading_Font, left + 2, top, text);
  } else if (key == Banner_Row) {
    // Turns the stored text back into the empire number. The banner is drawn by number alone,
    // while the name beside it needs the empire record.
    const std::int32_t id = std::atoi(text.c_str());
    if (Display_Object) Display_Object->Draw_Empire_Main_Bitmap(left, top, id, 2, false);
    const TEmpire* member = Empire_List ? Empire_List->Get_Empire(id) : nullptr;
    if (member) draw(Alliance_Row_Font, left + 50, top + 4, member->Get_Empire_Full_Name());
  } else if (key == Technology_Row) {
    const std::size_t j = std::size_t(std::atoi(text.c_str()));
    // A position outside the arrays draws nothing; the name stands at 6 and its value in a column
    // at 380.
    if (j < f_tech_names.size()) {
      draw(Alliance_Row_Font, left + 6, top, f_tech_names[j]);
      draw(Alliance_Row_Font, left + 380, top, f_tech_values[j]);
    }
  }
  painter.Done();
}

// The alliance is looked up again at each draw, so if it has left the list since Show_Item,
// neither its banner nor the stored texts are drawn.
void TDC_Report_Alliance::Draw_Contents() {
  if (!Alliance_List || !Alliance_List->Get_Alliance(f_alliance_id)) return;
  if (Display_Object)
    Display_Object->Draw_Alliance_Main_Bitmap(f_left + 22, f_top + 22, f_alliance_id, 1, false);
  // The three title texts end at the same right edge and stand 24 apart.
  Draw_Text_Right(f_texts[0], 483, 7);
  Draw_Text_Right(f_texts[1], 483, 31);
  Draw_Text_Right(f_texts[2], 483, 55);
}
