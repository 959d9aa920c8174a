// The alliance rules pick-list: the logo grid over the listed logo files,
// the rows of the 27 rules, the logo and name checks and the choices stored
// into the copy.
#include "ui/windows/diplomacy/DC_Dlg_Select_Rules.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Image_List.h"
#include "ui/toolkit/DC_Option_List.h"

namespace {

// Edits a copy of an alliance's rules inside the shared terms frame. Setup copies the rules, fills
// in the name, selects the matching logo and builds the rule rows. On accept the frame calls
// Check_Input and, if nothing is refused, Apply_Choices, which writes name, logo and choices back
// into f_rules. Logo numbers start at 1 and serve as grid values, while the file and picture
// vectors are read at the number less one and have to stay the same length.
const std::string Rules_Logo_Surface_Stem = "TDC_Dlg_Select_Rules_f_arr_srf_alliance_main_bitmap_";
// The logo's cell in an alliance logo sheet.
constexpr RECT Rules_Logo_Cell{94, 1, 140, 35};

}  // namespace

TDC_Dlg_Select_Rules::TDC_Dlg_Select_Rules(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Select_Terms(direct_x, main_form, "TDC_Dlg_Select_Rules",
                           "TDC_Dlg_Select_Rules_f_dds_Background", Sec::DC_Dlg_Select_Rules,
                           Help_Group, Alliance_Names_Kind) {
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Select_Elements_Alliance_Bitmap() : "");
  Set_Dialog_Title(Main_Strings_Text(Sec::DC_Dlg_Select_Rules, 11));
  // The frame's Draw_Texts looks up the name label by this entry, which is 0 until set here.
  f_name_label = 12;
  Add_Help_Area_Region(1, Help_Group, 3, std::string(), 0, 34, 95, 148, 23);
  f_logos = std::make_unique<TDC_Image_List>(f_direct_x, f_main_form);
  // Cells of 48 x 52 in one row of ten.
  f_logos->Set_Grid_Layout(48, 52, 1, 9, 3, 3, 10, 1);
  f_logos->Set_Scrollbar_Visible(false);
  f_logos->Show_Scroll_Buttons(false);
  f_logos->f_transparent = true;
  f_logos->Set_Help_Info(1, Help_Group, 3, std::string(), 0);
  f_logos->f_on_draw_cell = [this](const std::string&, std::int32_t, std::int32_t, std::int32_t x,
                                   std::int32_t y, std::int32_t, std::int32_t, std::int32_t value,
                                   bool selected,
                                   bool hovered) { m_draw_logo(value, x, y, selected, hovered); };
  f_logos->Set_Visible(true);
  Add_Child_Control(f_logos.get());
  // The files are listed before the grid and the pictures are filled, since both take their count
  // from this vector.
  if (Path_Settings) Path_Settings->List_Alliance_Flag_Set_Pictures(f_logo_files);
  for (std::size_t n = 1; n <= f_logo_files.size(); ++n) f_logos->Add_Image(std::int32_t(n));
  m_load_logo_pictures();
  // Placing the controls ends in Position_Own_Controls, which is pure virtual in the frame. It can
  // therefore only be called from this constructor, not from the base one.
  Position_Children();
}

// Defined here because the header only declares the image list and surface types, and unique_ptr
// needs them complete to delete them.
TDC_Dlg_Select_Rules::~TDC_Dlg_Select_Rules() = default;

void TDC_Dlg_Select_Rules::m_load_logo_pictures() {
  f_pictures.clear();
  // The slots start out null and match the file count even without a display. The drawing code
  // skips a null picture.
  f_pictures.resize(f_logo_files.size());
  if (!Display_Object) return;
  for (std::size_t n = 0; n < f_logo_files.size(); ++n)
    Display_Object->Create_Surface(f_logo_files[n], f_pictures[n],
                                   Rules_Logo_Surface_Stem + std::to_string(n + 1), 1);
}

bool TDC_Dlg_Select_Rules::Load_Surfaces() {
  const bool loaded = TDC_Dlg_Select_Terms::Load_Surfaces();
  // The logo surfaces are made again along with the frame's own, but the returned value speaks
  // only for the frame's.
  m_load_logo_pictures();
  return loaded;
}

void TDC_Dlg_Select_Rules::Position_Own_Controls() {
  // The logo row ends at 95 + 52 = 147, so the list starts just below it at 154.
  Place_List(154, 543);
  if (f_logos)
    f_logos->Set_Name_And_Bounds("TDC_Dlg_Select_Rules.Alliance Logo List", f_left + 242,
                                 f_top + 95, 545, 52);
}

void TDC_Dlg_Select_Rules::Setup(const TAlliance_Rules& rules) {
  f_rules.Assign(rules);
  Set_Typed_Name(f_rules.Name);
  // Folder and letter case are ignored in the comparison. If several files match, the last one
  // stays selected; if none does, the selection is left as it was.
  for (std::size_t n = 1; n <= f_logo_files.size(); ++n)
    if (Lower_Case_Text(Extract_File_Name(f_logo_files[n - 1])) ==
        Lower_Case_Text(f_rules.Flag_Picture))
      f_logos->Set_Selected_Index(std::int32_t(n), false);
  Load_Rules_List();
}

void TDC_Dlg_Select_Rules::Load_Rules_List() {
  Terms_List().Clear_Items();
  for (int rule = 1; rule <= Alliance_Rule_Count; ++rule) {
    std::vector<std::string> choices;
    // Choices count from 1, so the first text stands for value 1, as Add_Term expects when it
    // selects the current one.
    for (int c = 1; c <= Alliance_Rule_Value_Count(rule); ++c)
      choices.push_back(Alliance_Rule_Value_Text(rule, c));
    Add_Term(Alliance_Rule_Name(rule), rule, f_rules.Get_Rule(rule) != 0, choices,
             f_rules.Get_Rule_Value(rule));
  }
}

TDC_Dlg_Select_Terms::TRefusal TDC_Dlg_Select_Rules::Check_Input() const {
  const std::int32_t logo = f_logos->Get_Selected_Value();
  // The logo is checked before the name, so with both wanting only the logo message appears. The
  // pairs are title and text entries of this dialog's strings.
  if (logo < 1 || logo > std::int32_t(f_logo_files.size())) return {15, 16};
  // A name made only of blanks counts as empty.
  if (Trim_Text(Typed_Name()).empty()) return {15, 17};
  return {};
}

void TDC_Dlg_Select_Rules::Apply_Choices() {
  f_rules.Set_Name(Typed_Name());
  const std::int32_t logo = f_logos->Get_Selected_Value();
  // This relies on Check_Input having accepted the logo number, as 0 would index outside the
  // vector. The bare file name is stored in lower case, without its folder.
  f_rules.Set_Flag_Picture(Lower_Case_Text(Extract_File_Name(f_logo_files[std::size_t(logo - 1)])));
  // A rule with no selected choice gives 0 and keeps both the switch and the value that Setup
  // copied in.
  for (int rule = 1; rule <= Alliance_Rule_Count; ++rule)
    if (const std::int32_t value = Chosen_Value(rule); value != 0)
      f_rules.Set_Rule(rule, Term_Is_On(rule), std::uint8_t(value));
}

void TDC_Dlg_Select_Rules::m_draw_logo(std::int32_t index, std::int32_t x, std::int32_t y,
                                       bool selected, bool hovered) {
  if (!Display_Object || index < 1 || index > std::int32_t(f_pictures.size())) return;
  // The sheet's cell is 46 by 34 pixels, so drawn at x + 1 it leaves one pixel free on either side
  // of the 48 wide grid cell.
  if (const TXDirectDrawSurface* picture = f_pictures[std::size_t(index - 1)].get())
    Display_Object->Draw_Surface_Rect(x + 1, y + 9, Rules_Logo_Cell, picture->DDBS());
  // The bar fills the bottom two rows of the 52 high cell. White for selected wins over grey for
  // hovered.
  if (selected || hovered)
    Display_Object->Fill_Rect_RGB(RECT{x, y + 50, x + 48, y + 52}, selected ? 255 : 120,
                                  selected ? 255 : 120, selected ? 255 : 120);
}

void TDC_Dlg_Select_Rules::Draw_Control() {
  // The frame is drawn first so that the chosen logo lands on top of it.
  TDC_Dlg_Select_Terms::Draw_Control();
  const std::int32_t logo = f_logos->Get_Selected_Value();
  if (!Display_Object || logo < 1 || logo > std::int32_t(f_pictures.size())) return;
  // The target is also 46 by 34, so the logo keeps its size here.
  if (const TXDirectDrawSurface* picture = f_pictures[std::size_t(logo - 1)].get())
    Display_Object->Draw_Surface_Stretched(
        RECT{f_left + 187, f_top + 104, f_left + 233, f_top + 138}, picture->DDBS(),
        Rules_Logo_Cell);
}
