// The bottom panels' common part: their fixed size and place and the
// request values they were handed.
#include "ui/reports/DC_Report_Bottom_Panels.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "empire/CargoItem.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/reports/DC_Report_Base.h"

namespace {

constexpr std::int32_t Bottom_Help_Kind = 1;
constexpr std::int32_t Cargo_Cell = 42;
constexpr std::int32_t Bottom_Tab_Help_Width = 80, Bottom_Tab_Help_Height = 24;
constexpr std::array<std::int32_t, 7> Bottom_Tab_Help_Left{0, 3, 84, 165, 246, 327, 408};

}  // namespace

TDC_Report_Bottom_Base::TDC_Report_Bottom_Base(TXDirectX* direct_x, THost_Form* main_form,
                                               std::string class_name)
    : TDisplay_Class(direct_x, main_form, Kind_Control),
      f_class_name(std::move(class_name)),
      f_painter(Make_Report_Painter(direct_x)) {}

TDC_Report_Bottom_Base::~TDC_Report_Bottom_Base() {
  Forget_Cargo_Pictures();
}

void TDC_Report_Bottom_Base::Draw_Cargo_Picture(const TCargo_Item& item, std::int32_t x,
                                                std::int32_t y) {
  const std::string file = item.Get_Picture_File(2);
  if (!Display_Object || file.empty()) return;
  auto found = f_cargo_pictures.find(file);
  if (found == f_cargo_pictures.end()) {
    found = f_cargo_pictures.emplace(file, nullptr).first;
    Load_Picture(file, found->second, "_f_dds_Cargo_" + std::to_string(f_cargo_pictures.size()));
  }
  const TXDirectDrawSurface* picture = found->second.get();
  if (picture)
    Display_Object->Draw_Surface_Stretched({x, y, x + Cargo_Cell, y + Cargo_Cell}, picture->DDBS(),
                                           {0, 0, picture->Width, picture->Height});
}

void TDC_Report_Bottom_Base::Forget_Cargo_Pictures() {
  for (auto& [file, surface] : f_cargo_pictures) Free_Picture(surface);
  f_cargo_pictures.clear();
}

void TDC_Report_Bottom_Base::Set_Name_And_Position(const std::string& name, std::int32_t left,
                                                   std::int32_t top) {
  Set_Name_And_Bounds(name, left, top, Width, Height, false);
}

void TDC_Report_Bottom_Base::Show_Request(const TReport_Request& request) {
  f_shown = request;
  f_has_shown = true;
}

int TDC_Report_Bottom_Base::Tab_At(std::int32_t x, std::int32_t y) const {
  if (x < f_left || x >= f_left + Width || y < f_top || y >= f_top + Tab_Bar_Height) return 0;
  const int tab = (x - f_left) / Tab_Width + 1;
  return tab <= Tab_Count ? tab : 0;
}

std::string TDC_Report_Bottom_Base::UI_Picture(const std::string& name) {
  return Path_Settings ? Path_Settings->Get_Game_File("pictures\\ui\\", name) : name;
}

bool TDC_Report_Bottom_Base::Load_Picture(const std::string& file,
                                          std::unique_ptr<TXDirectDrawSurface>& surface,
                                          const std::string& suffix) {
  if (!Display_Object || file.empty() || !File_Exists(file)) return false;
  return Display_Object->Create_Surface(file, surface, f_class_name + suffix, 1);
}

void TDC_Report_Bottom_Base::Free_Picture(std::unique_ptr<TXDirectDrawSurface>& surface) {
  if (surface) surface->Stop();
  surface.reset();
}

bool TDC_Report_Bottom_Base::Reload_Picture(std::unique_ptr<TXDirectDrawSurface>& surface,
                                            const std::string& suffix) {
  if (!surface) return true;
  const std::string file = surface->Image;
  Free_Picture(surface);
  return Load_Picture(file, surface, suffix);
}

void TDC_Report_Bottom_Base::Add_Tab_Head_Regions(
    int section, const std::array<std::int32_t, Tab_Count + 1>& entries, int heads) {
  for (int head = 1; head <= std::min(heads, Tab_Count); ++head)
    Add_Help_Area_Region(Bottom_Help_Kind, section, entries[std::size_t(head)], std::string(), 0,
                         Bottom_Tab_Help_Left[std::size_t(head)], 0, Bottom_Tab_Help_Width,
                         Bottom_Tab_Help_Height);
}

void TDC_Report_Bottom_Base::Draw_Tab_Bar(const TXDirectDrawSurface* background, int tabs,
                                          int selected, int section, int first_caption) {
  if (background && Display_Object) Display_Object->Draw_Surface(f_left, f_top, background->DDBS());
  int hovered = Display_Object ? Tab_At(Display_Object->f_mouse_x, Display_Object->f_mouse_y) : 0;
  if (hovered > tabs) hovered = 0;
  if (hovered != 0 && hovered != selected && Display_Object)
    Display_Object->Draw_Tab_Button(f_left + (hovered - 1) * Tab_Width + 2, f_top, false, false);
  for (int tab = 1; tab <= tabs; ++tab) {
    const std::string& caption = Main_Strings_Text(section, first_caption + tab - 1);
    const int width = f_painter->Text_Width(Caption_Font, 0, caption);
    const TColor colour = tab == selected  ? Selected_Caption
                          : tab == hovered ? Hovered_Caption
                                           : Plain_Caption;
    f_painter->Draw_Text(Caption_Font, 0, colour, f_left + (tab - 1) * Tab_Width + 43 - width / 2,
                         f_top + 2, caption);
  }
}

int TDC_Report_Bottom_Base::Grid_Cell_At(const TGrid& grid, std::int32_t x, std::int32_t y) const {
  const std::int32_t dx = x - f_left - grid.Left, dy = y - f_top - grid.Top;
  if (dx < 0 || dy < 0) return 0;
  const std::int32_t step_x = grid.Cell_Width + grid.Gap_X, step_y = grid.Cell_Height + grid.Gap_Y;
  const int column = dx / step_x, row = dy / step_y;
  if (column >= grid.Columns || row >= grid.Rows) return 0;
  if (dx % step_x >= grid.Cell_Width || dy % step_y >= grid.Cell_Height) return 0;
  return row * grid.Columns + column + 1;
}

void TDC_Report_Bottom_Base::Open_Report(const TReport_Request& request) {
  if (auto* report = dynamic_cast<TDC_Report_Base*>(f_parent)) report->Open_Report_Frame(request);
}
