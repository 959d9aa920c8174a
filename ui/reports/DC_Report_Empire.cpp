// The empire report: its races grid, technologies rows and history box,
// the knowledge it shows, and the names it fetches each frame.
#include "ui/reports/DC_Report_Empire.h"

#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_TechArea.h"
#include "media/Display_Object.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Image_List.h"
#include "ui/toolkit/DC_MultiLine_EditText.h"

namespace {

// Each row is a help number followed by left, top, width and height within the panel. Rows 7 to 9
// are heading bars, each ending a few pixels above its list: row 8 spans 302 to 325 and the
// technologies list starts at 329.
constexpr std::array<TReport_Help_Region, 8> Empire_Rows{{{2, 6, 6, 128, 128},
                                                          {3, 137, 4, 350, 23},
                                                          {4, 137, 28, 350, 23},
                                                          {5, 137, 52, 350, 23},
                                                          {6, 137, 76, 350, 23},
                                                          {7, 1, 146, 489, 23},
                                                          {8, 1, 302, 489, 23},
                                                          {9, 1, 464, 489, 23}}};
// The races list is 344 wide, which holds the nine cells of 36, 324 in all. A larger cell or more
// columns would need a wider place.
constexpr TReport_Place Empire_Races_Place{140, 103, 344, 36},
    Empire_Abilities_Place{4, 173, 484, 125}, Empire_Technologies_Place{4, 329, 484, 131},
    Empire_History_Place{4, 491, 484, 142};
// The cell size serves both the grid layout and the selection frame, so the frame follows when the
// cell changes. Empire_Frame is the thickness of that frame.
constexpr int Empire_Row_Font = 32, Empire_Race_Cell = 36, Empire_Frame = 2;
constexpr std::int32_t Empire_Row_Height = 14;

// Moves a list while keeping its name, which the call would otherwise overwrite.
void Place_Report_Child(TDC_List& list, const TReport_Place& place, std::int32_t left,
                        std::int32_t top) {
  list.Set_Name_And_Bounds(list.f_name, left + place.Left, top + place.Top, place.Width,
                           place.Height);
}

}  // namespace

// Turns a list into a plain display: no highlight under the mouse and no mark on the selected
// item. Selection can still be reported through a callback, as the races list does.
void Report_Plain_List_Settings(TDC_List& list, const std::string& name, const TReport_Place& place,
                                std::int32_t left, std::int32_t top) {
  list.Set_Name_And_Bounds(name, left + place.Left, top + place.Top, place.Width, place.Height);
  list.f_transparent = true;
  list.f_hover_highlight = false;
  list.f_show_selection = false;
  list.f_wrap_text = true;
}

void Report_Display_Only_Edit(TDC_MultiLine_EditText& edit) {
  edit.f_editable = false;
  edit.f_locked = true;
  edit.f_caret_shown = false;
}

// Gives the tech levels of one empire as far as the viewer knows them: exact levels for the
// viewer's own empire, estimates from the viewer's knowledge for another. With no such empire, or
// no knowledge entry for it, the result is empty. Names and values are filled in pairs and so have
// equal length.
TKnown_Tech_Levels Report_Known_Tech_Levels(std::uint16_t viewer, std::int32_t empire_id) {
  TKnown_Tech_Levels known;
  TEmpire* viewing = Empire_List ? Empire_List->Get_Empire(viewer) : nullptr;
  const TEmpire* subject = Empire_List ? Empire_List->Get_Empire(empire_id) : nullptr;
  if (!viewing || !subject) return known;
  std::vector<std::uint16_t> levels;
  if (viewing == subject) {
    // Areas count from 1 and are appended in order, so area n lands at index n - 1, which the loop
    // below relies on.
    for (int n = 1; n <= subject->Get_Research().Get_Area_Count(); ++n)
      levels.push_back(subject->Get_Research().Get_Tech_Level(n));
  } else if (const TKnown_Empire* entry = viewing->Get_Knowledge().Find_Entry(empire_id)) {
    levels = entry->Tech_Estimates;
  }
  // Unknown areas and levels of 0 are left out. Levels 3, 0, 5 give two rows, area 1 with "3" and
  // area 3 with "5", so a row's position does not tell its area number.
  for (std::size_t n = 0; n < levels.size(); ++n)
    if (const TTech_Area* area = Get_Tech_Area(int(n) + 1); area && levels[n] > 0) {
      known.Names.push_back(area->Name);
      known.Values.push_back(std::to_string(levels[n]));
    }
  return known;
}

// Creates the three controls this report adds to the base class, then sets them up in turn. The
// callbacks capture this, which holds because the panel owns the lists that keep them.
TDC_Report_Empire::TDC_Report_Empire(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                     THost_Form* main_form)
    : TDC_Report_Simple(direct_x, Panel_Class_Name, owner_window, main_form, Empire_Help_Section, 7,
                        8),
      f_races(std::make_unique<TDC_Image_List>(direct_x, main_form)),
      f_technologies(std::make_unique<TDC_List>(direct_x, main_form)),
      f_history(std::make_unique<TDC_MultiLine_EditText>(direct_x, main_form)) {
  const std::string name = Panel_Class_Name;
  Report_Plain_List_Settings(*f_races, name + ".Races List", Empire_Races_Place, f_left, f_top);
  // One row of nine race pictures.
  f_races->Set_Grid_Layout(Empire_Race_Cell, Empire_Race_Cell, 0, 0, 0, 0, 9, 1);
  f_races->Show_Scroll_Buttons(false);
  f_races->Set_Help_Info(Help_Region, Empire_Help_Section, 6, std::string(), 0);
  // Passes on the cell's corner, its value and whether it is selected. The value is the race id
  // that Show_Item put into the list.
  f_races->f_on_draw_cell = [this](const std::string&, std::int32_t, std::int32_t,
                                   std::int32_t left, std::int32_t top, std::int32_t, std::int32_t,
                                   std::int32_t value, bool selected,
                                   bool) { Draw_Race_Cell(left, top, value, selected); };
  f_races->f_on_cell_selected = [this](const std::string&, std::int32_t value, std::int32_t,
                                       std::int32_t, std::int32_t) { Race_Cell_Selected(value); };
  Report_Plain_List_Settings(*f_technologies, name + ".Technologies List",
                             Empire_Technologies_Place, f_left, f_top);
  f_technologies->Set_Help_Info(Help_Region, Empire_Help_Section, 8, std::string(), 0);
  // Here text is the area's name and key its level, the pair that Show_Item adds as one item.
  f_technologies->f_on_draw_item = [this](const std::string&, std::int32_t, std::int32_t left,
                                          std::int32_t top, std::int32_t width, std::int32_t, bool,
                                          const std::string& text, const std::string& key, bool) {
    Draw_Technology_Row(left, top, width, text, key);
  };
  f_history->Set_Name_And_Bounds(name + ".History Edit", f_left + Empire_History_Place.Left,
                                 f_top + Empire_History_Place.Top, Empire_History_Place.Width,
                                 Empire_History_Place.Height);
  Report_Display_Only_Edit(*f_history);
  f_history->Set_Help_Info(Help_Region, Empire_Help_Section, 9, std::string(), 0);
  // The casts give all three the common type TDC_List*, without which the braced list has no
  // single element type to loop over.
  for (TDC_List* list : {static_cast<TDC_List*>(f_races.get()), f_technologies.get(),
                         static_cast<TDC_List*>(f_history.get())}) {
    list->Set_Visible(true);
    Add_Child_Control(list);
  }
  // The technologies list stands where the requirements would.
  Requirements_List().Set_Visible(false);
  // The hidden requirements list keeps its standard place, as the call takes places for both
  // lists.
  Place_Lists(Empire_Abilities_Place, Requirements_Place);
  Add_Help_Regions(Empire_Help_Section, Empire_Rows);
  Load_Background_File();
}

// The owned lists are deleted here, where the includes above make their types complete, as
// unique_ptr requires.
TDC_Report_Empire::~TDC_Report_Empire() = default;

std::string TDC_Report_Empire::Get_Background_File() {
  return Path_Settings ? Path_Settings->Get_Dlg_Report_Empire_Bitmap() : std::string();
}

void TDC_Report_Empire::Position_Children() {
  TDC_Report_Simple::Position_Children();
  // One test stands for all three controls, since they are created together before the
  // constructor's body runs.
  if (!f_races) return;
  Place_Report_Child(*f_races, Empire_Races_Place, f_left, f_top);
  Place_Report_Child(*f_technologies, Empire_Technologies_Place, f_left, f_top);
  Place_Report_Child(*f_history, Empire_History_Place, f_left, f_top);
}

// The empire shown is the one in Object_Id. Owning_Empire is passed along too, but Show_Item does
// not use it.
void TDC_Report_Empire::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  Show_Item(r.Viewing_Empire, r.Owning_Empire, r.Flag, r.Value_1, r.Value_2, r.Object_Id,
            r.Word_Value);
}

void TDC_Report_Empire::Show_Item(std::uint16_t viewer, std::uint16_t, std::uint8_t show_all,
                                  std::int32_t, std::int32_t, std::int32_t empire_id,
                                  std::uint16_t key) {
  f_viewer = viewer;
  f_show_all = show_all;
  f_empire_id = empire_id;
  f_key = key;
  // All lists and the history are emptied before the lookup, so an unknown empire leaves nothing
  // of the previous one behind.
  f_races->Clear_Items();
  f_technologies->Clear_Items();
  f_history->Set_Text(std::string());
  Clear_Lists();
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(empire_id) : nullptr;
  if (!empire) return;
  TLongintList race_ids;
  empire->Add_Race_Id_To(race_ids);
  // The id list counts from 1. Each id becomes the value of its cell, and comes back in the draw
  // and selection callbacks.
  for (std::int32_t n = 1; n <= race_ids.Count(); ++n) f_races->Add_Image(race_ids.Get_Item(n));
  Fill_Abilities(empire, Ability_Owner::Empire, 0, 0);
  const TKnown_Tech_Levels known = Report_Known_Tech_Levels(viewer, empire_id);
  // The list stays empty when the viewer knows nothing of this empire's technologies.
  for (std::size_t n = 0; n < known.Names.size(); ++n)
    f_technologies->Add_Item(known.Names[n], known.Values[n], Empire_Row_Height);
  f_history->Set_Text(empire->Description);
}

// Opens the race's own report in a further frame. Values of 0 or less name no race and are
// ignored. The report is requested for the current player, and the flag to show every detail is
// carried over from this one.
void TDC_Report_Empire::Race_Cell_Selected(std::int32_t race_id) {
  if (race_id <= 0) return;
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Flag = f_show_all;
  request.Report_Kind = Race_Report_Kind;
  request.Object_Id = race_id;
  Open_Report_Frame(request);
}

void TDC_Report_Empire::Draw_Race_Cell(std::int32_t left, std::int32_t top, std::int32_t race_id,
                                       bool selected) {
  if (race_id < 1 || !Display_Object) return;
  // The picture goes first, so that the selection frame below is painted over its edges and stays
  // visible.
  Display_Object->Draw_Race_Smaller_Bitmap(left, top, race_id, 1, false);
  if (!selected) return;
  // The frame is four strips inside the cell: top, bottom, left and right. The far strips start at
  // 36 - 2 = 34, so a cell at left 100 gets its right strip from 134 to 136. The strips overlap in
  // the corners, which does not show as they have one colour.
  const std::int32_t far = Empire_Race_Cell - Empire_Frame;
  for (const RECT& r : {RECT{left, top, left + Empire_Race_Cell, top + Empire_Frame},
                        RECT{left, top + far, left + Empire_Race_Cell, top + Empire_Race_Cell},
                        RECT{left, top, left + Empire_Frame, top + Empire_Race_Cell},
                        RECT{left + far, top, left + Empire_Race_Cell, top + Empire_Race_Cell}})
    Display_Object->Fill_Rect_RGB(r, 0, 255, 0);
}

void TDC_Report_Empire::Draw_Technology_Row(std::int32_t left, std::int32_t top, std::int32_t width,
                                            const std::string& text, const std::string& key) {
  TReport_Painter& painter = Painter();
  painter.Draw_Text(Empire_Row_Font, 0, TReport_Painter::Font_Colour, left + 4, top, text);
  // The level is measured in the font it is drawn in, so that it ends 4 pixels inside the row's
  // right edge. In a row at left 4 and 484 wide, a level 10 wide starts at 4 + 484 - 4 - 10 = 474
  // and ends at 484.
  const std::int32_t value_width = painter.Text_Width(Empire_Row_Font, 0, key);
  painter.Draw_Text(Empire_Row_Font, 0, TReport_Painter::Font_Colour,
                    left + width - 4 - value_width, top, key);
  painter.Done();
}

void TDC_Report_Empire::Draw_Contents() {
  // The empire is looked up by id at each drawing and no pointer is kept from Show_Item. Changed
  // names therefore appear at once, and an empire no longer in the list draws nothing.
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(f_empire_id) : nullptr;
  if (!empire) return;
  if (Display_Object)
    Display_Object->Draw_Empire_Main_Bitmap(f_left + 22, f_top + 22, f_empire_id, 1, false);
  // The three lines end at 483, 4 pixels inside the right edge of help rows 3 to 5 (137 + 350 =
  // 487), and each starts 3 pixels below the top of its row: 7, 31 and 55 against 4, 28 and 52.
  Draw_Text_Right(Prepare_Text(empire->Get_Empire_Full_Name()), 483, 7);
  Draw_Text_Right(Prepare_Text(empire->Get_Emperor_Full_Name()), 483, 31);
  Draw_Text_Right(Prepare_Text(empire->Get_Government_Name()), 483, 55);
}
