// The formation report: the record by report kind, and the grid of
// position labels it draws.
#include "ui/reports/DC_Report_Formation.h"

#include <array>

#include "core/Path_Settings.h"
#include "gamedata/Datafile_Formations.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/reports/DC_Report_Container.h"

namespace {

// Shows one formation as a name, a description and a grid of labelled cells. Show_Item picks the
// formation by report kind and prepares its two texts once. Draw_Contents then reads the cells
// from the formation itself on each draw and passes them to Draw_Cell_Label, which turns grid
// places into pixels. The formation is held by plain pointer and not copied, so it must outlive
// its display here.
constexpr std::array<TReport_Help_Region, 3> Formation_Rows{
    {{2, 4, 4, 483, 23}, {3, 4, 28, 483, 108}, {4, 4, 143, 483, 466}}};
constexpr TReport_Place Formation_Description_Box{10, 31, 474, 102};
constexpr int Formation_Grid_Font = 9, Formation_Leader_Text = 1;
// The left value is the centre of column 1, 29 pixels in, while the top value, 170, is the upper
// edge of the text in row 1.
constexpr std::int32_t Formation_Cell_Width = 36, Formation_Cell_Height = 19,
                       Formation_Grid_Left = 12 + 17, Formation_Grid_Top = 167 + 3;
// Grey, red, blue and green for member kinds 0 to 3 (0x00BBGGRR).
constexpr std::array<TColor, 4> Formation_Kind_Colours{0x808080, 0x0000FF, 0xFF0000, 0x008000};
constexpr TColor Formation_Leader_Colour = 0xFFFFFF;

}  // namespace

TDC_Report_Formation::TDC_Report_Formation(TXDirectX* direct_x, TDisplay_Class* owner_window,
                                           THost_Form* main_form)
    : TDC_Report_Simple(direct_x, Panel_Class_Name, owner_window, main_form, Formation_Help_Section,
                        0, 0, false) {
  Add_Help_Regions(Formation_Help_Section, Formation_Rows);
  Load_Background_File();
}

std::string TDC_Report_Formation::Get_Background_File() {
  return Path_Settings ? Path_Settings->Get_Dlg_Report_Formation_Bitmap() : std::string();
}

void TDC_Report_Formation::Show_Route(const TReport_Route& route) {
  const TReport_Request& r = route.Request;
  Show_Item(r.Viewing_Empire, r.Owning_Empire, r.Flag, r.Value_1, r.Value_2, r.Report_Kind,
            r.Object_Id);
}

void TDC_Report_Formation::Show_Item(std::uint16_t viewer, std::uint16_t subject,
                                     std::uint8_t show_all, std::int32_t, std::int32_t,
                                     std::uint8_t report_kind, std::int32_t formation_id) {
  f_viewer = viewer;
  f_subject = subject;
  f_show_all = show_all;
  f_report_kind = report_kind;
  f_formation_id = formation_id;
  // The same id can mean a fleet or a task force formation, so the report kind decides which
  // lookup is used; other kinds show nothing.
  f_formation = report_kind == Fleet_Kind        ? Get_Fleet_Formation(formation_id)
                : report_kind == Task_Force_Kind ? Get_Task_Force_Formation(formation_id)
                                                 : nullptr;
  // Emptied before the null test, so a failed lookup doesn't keep the previous formation's texts.
  f_name = {};
  f_description = {};
  if (!f_formation) return;
  f_name = Prepare_Text(f_formation->Name);
  f_description = Prepare_Wrapped_Text(f_formation->Description, Formation_Description_Box);
}

// Columns and rows count from 1. A label 20 pixels wide in column 3, row 2 has its centre at 29 +
// 72 = 101, so it starts at 91, with its top at 170 + 19 = 189, both from the panel's corner.
void TDC_Report_Formation::Draw_Cell_Label(std::int32_t column, std::int32_t row,
                                           const std::string& text, TColor colour) {
  if (text.empty()) return;
  TReport_Painter& painter = Painter();
  const std::int32_t centre = Formation_Grid_Left + (column - 1) * Formation_Cell_Width;
  const std::int32_t half = painter.Text_Width(Formation_Grid_Font, 0, text) / 2;
  painter.Draw_Text(Formation_Grid_Font, 0, colour, f_left + centre - half,
                    f_top + Formation_Grid_Top + (row - 1) * Formation_Cell_Height, text);
}

void TDC_Report_Formation::Draw_Contents() {
  if (!f_formation) return;
  Draw_Text_At(f_name, 64, 7);
  Draw_Description(f_description, Formation_Description_Box);
  // Drawn before the positions, so a position sharing the leader's cell is painted over it.
  Draw_Cell_Label(f_formation->Origin_X, f_formation->Origin_Y,
                  Main_Strings_Text(Sec::DC_Report_Formation, Formation_Leader_Text),
                  Formation_Leader_Colour);
  for (std::int32_t i = 1; i <= f_formation->Position_Count; ++i) {
    TFormation_Position p;
    if (!f_formation->Get_Position(i, p)) continue;
    // Kinds above 3 are treated as kind 0, which keeps the index inside the four colours.
    const int kind = p.Kind <= 3 ? p.Kind : 0;
    // Text 1 is the leader's, so kinds 1 to 3 use texts 2 to 4 and kind 0 gets no prefix. Kind 2
    // with number 4 gives text 3 followed by "4", in blue.
    const std::string label =
        kind == 0 ? std::string() : Main_Strings_Text(Sec::DC_Report_Formation, 1 + kind);
    Draw_Cell_Label(p.X, p.Y, label + std::to_string(p.Number),
                    Formation_Kind_Colours[std::size_t(kind)]);
  }
}
