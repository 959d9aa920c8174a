// The bottom panels' common part: their fixed size and place and the
// request values they were handed.
#include "ui/reports/DC_Report_Bottom_Panels.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/CargoItem.h"
#include "empire/ConstructionQueue.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/reports/DC_Report_Base.h"

namespace {

constexpr std::int32_t Bottom_Help_Kind = 1;
// Cargo pictures are stretched to a square of this side, whatever their own size.
constexpr std::int32_t Cargo_Cell = 42;
constexpr std::int32_t Bottom_Tab_Help_Width = 80, Bottom_Tab_Help_Height = 24;
// Indexed by tab number, so element 0 is a filler. From tab 1 the lefts step by 81, leaving 1
// between areas 80 wide.
constexpr std::array<std::int32_t, 7> Bottom_Tab_Help_Left{0, 3, 84, 165, 246, 327, 408};

constexpr int Bottom_Queue_Name_Width = 400;
constexpr TColor Bottom_Silver = 0xC0C0C0;
constexpr int Bottom_Percent_Text = 25;

}  // namespace

// Turns the queue into ready-to-draw rows, in queue order. The section must hold three texts in a
// row from count_text: the count suffix, the status label and the quantity label.
std::vector<TReport_Queue_Row> Report_Queue_Rows(const TConstruction_Queue& queue,
                                                 std::uint16_t owner, int section, int count_text) {
  std::vector<TReport_Queue_Row> rows;
  for (int n = 1; n <= queue.Count(); ++n) {
    const TConstruction_Queue_Item& entry = *queue.Get_Item(n);
    TReport_Queue_Row row;
    row.Item_Kind = entry.Kind;
    row.Picture = entry.Get_Picture_Number();
    row.Name = entry.Get_Name();
    // A count of 3 appends the text, then " 3)"; only the closing bracket is added here. A count
    // of 0 leaves the name bare, though the quantity below still shows 0.
    if (entry.Count != 0)
      row.Name +=
          " " + Main_Strings_Text(section, count_text) + " " + std::to_string(entry.Count) + ")";
    std::string status;
    // The first entry takes the queue's own completion text; each later one is estimated from its
    // own cost for this owner.
    if (n == 1) {
      status = queue.Get_Completion_Text();
    } else {
      TResource_Amounts cost{};
      entry.Get_Cost(owner, cost);
      status = queue.Get_Turns_Text(queue.Get_Turns_To_Complete(cost));
    }
    row.Status = Main_Strings_Text(section, count_text + 1) + " " + status;
    row.Quantity = Main_Strings_Text(section, count_text + 2) + " " + std::to_string(entry.Count);
    row.Picture_Row = entry.Get_Picture_Number();
    rows.push_back(std::move(row));
  }
  return rows;
}

// Rounds down and does not stop at 100: 30 damage on a structure of 80 gives 37, and 90 on 60
// gives 150. Damage on an item without structure counts as 100, which also avoids dividing by
// zero. The product is taken in 64 bits because damage above 21,474,836 times 100 would overflow
// 32.
std::int32_t Report_Cargo_Damage_Percent(std::int32_t damage, std::int32_t structure) {
  if (damage <= 0) return 0;
  if (structure < 1) return 100;
  return std::int32_t(std::int64_t(damage) * 100 / structure);
}

TDC_Report_Bottom_Base::TDC_Report_Bottom_Base(TXDirectX* direct_x, THost_Form* main_form,
                                               std::string class_name)
    : TDisplay_Class(direct_x, main_form, Kind_Control),
      f_class_name(std::move(class_name)),
      f_painter(Make_Report_Painter(direct_x)) {}

TDC_Report_Bottom_Base::~TDC_Report_Bottom_Base() {
  Forget_Cargo_Pictures();
}

// Loads each picture file at its first draw and keeps the surface under the file's path for later
// draws.
void TDC_Report_Bottom_Base::Draw_Cargo_Picture(const TCargo_Item& item, std::int32_t x,
                                                std::int32_t y) {
  const std::string file = item.Get_Picture_File(2);
  if (!Display_Object || file.empty()) return;
  auto found = f_cargo_pictures.find(file);
  if (found == f_cargo_pictures.end()) {
    // The entry is made before loading and stays null if loading fails, so a missing file is not
    // tried again at every draw. As the size already counts the new entry, the first surface is
    // numbered 1, and numbers stay distinct as long as entries are dropped all at once.
    found = f_cargo_pictures.emplace(file, nullptr).first;
    Load_Picture(file, found->second, "_f_dds_Cargo_" + std::to_string(f_cargo_pictures.size()));
  }
  const TXDirectDrawSurface* picture = found->second.get();
  if (picture)
    Display_Object->Draw_Surface_Stretched({x, y, x + Cargo_Cell, y + Cargo_Cell}, picture->DDBS(),
                                           {0, 0, picture->Width, picture->Height});
}

// Stops each surface before the map lets go of it. The next draw loads from file again, including
// files that failed before.
void TDC_Report_Bottom_Base::Forget_Cargo_Pictures() {
  for (auto& [file, surface] : f_cargo_pictures) Free_Picture(surface);
  f_cargo_pictures.clear();
}

void TDC_Report_Bottom_Base::Set_Name_And_Position(const std::string& name, std::int32_t left,
                                                   std::int32_t top) {
  Set_Name_And_Bounds(name, left, top, Width, Height, false);
}

// Keeps a copy, so the caller's request need not live on; f_has_shown tells a received request
// from the initial value.
void TDC_Report_Bottom_Base::Show_Request(const TReport_Request& request) {
  f_shown = request;
  f_has_shown = true;
}

// Returns the tab number from 1, or 0 outside the bar and in any space right of the last tab. The
// bounds are tested before dividing because integer division rounds toward zero, and a point just
// left of the panel would otherwise count as tab 1.
int TDC_Report_Bottom_Base::Tab_At(std::int32_t x, std::int32_t y) const {
  if (x < f_left || x >= f_left + Width || y < f_top || y >= f_top + Tab_Bar_Height) return 0;
  const int tab = (x - f_left) / Tab_Width + 1;
  return tab <= Tab_Count ? tab : 0;
}

std::string TDC_Report_Bottom_Base::UI_Picture(const std::string& name) {
  return Path_Settings ? Path_Settings->Get_Game_File("pictures\\ui\\", name) : name;
}

// On a missing file or without a display object the surface is left as it was and the result is
// false.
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

// The path has to be copied before Free_Picture destroys the surface that holds it. A picture that
// was never loaded is no failure.
bool TDC_Report_Bottom_Base::Reload_Picture(std::unique_ptr<TXDirectDrawSurface>& surface,
                                            const std::string& suffix) {
  if (!surface) return true;
  const std::string file = surface->Image;
  Free_Picture(surface);
  return Load_Picture(file, surface, suffix);
}

void TDC_Report_Bottom_Base::Add_Tab_Head_Regions(
    int section, const std::array<std::int32_t, Tab_Count + 1>& entries, int heads) {
  // The number of heads is capped at Tab_Count, the last index that both arrays have.
  for (int head = 1; head <= std::min(heads, Tab_Count); ++head)
    Add_Help_Area_Region(Bottom_Help_Kind, section, entries[std::size_t(head)], std::string(), 0,
                         Bottom_Tab_Help_Left[std::size_t(head)], 0, Bottom_Tab_Help_Width,
                         Bottom_Tab_Help_Height);
}

// Draws in layers: background, then the button under the mouse, then the captions on top. Captions
// are consecutive texts starting at first_caption.
void TDC_Report_Bottom_Base::Draw_Tab_Bar(const TXDirectDrawSurface* background, int tabs,
                                          int selected, int section, int first_caption) {
  if (background && Display_Object) Display_Object->Draw_Surface(f_left, f_top, background->DDBS());
  int hovered = Display_Object ? Tab_At(Display_Object->f_mouse_x, Display_Object->f_mouse_y) : 0;
  // Tab_At knows all Tab_Count places, but a panel may show fewer tabs, so a hover beyond its last
  // one is dropped.
  if (hovered > tabs) hovered = 0;
  if (hovered != 0 && hovered != selected && Display_Object)
    Display_Object->Draw_Tab_Button(f_left + (hovered - 1) * Tab_Width + 2, f_top, false, false);
  for (int tab = 1; tab <= tabs; ++tab) {
    const std::string& caption = Main_Strings_Text(section, first_caption + tab - 1);
    const int width = f_painter->Text_Width(Caption_Font, 0, caption);
    // Selection wins over hovering, just as the selected tab gets no hover button above.
    const TColor colour = tab == selected  ? Selected_Caption
                          : tab == hovered ? Hovered_Caption
                                           : Plain_Caption;
    // Centres the caption on a point 43 into its tab: a width of 30 on tab 1 starts at f_left +
    // 28.
    f_painter->Draw_Text(Caption_Font, 0, colour, f_left + (tab - 1) * Tab_Width + 43 - width / 2,
                         f_top + 2, caption);
  }
}

// Cells are numbered from 1, row by row; a point in a gap or outside the grid gives 0. With 10
// columns, cells of 42 and gaps of 2, a point 100 right and 50 down falls in column 2, row 1 (both
// from 0), which is cell 13. Cell plus gap must be above zero in both directions, as both are
// divisors.
int TDC_Report_Bottom_Base::Grid_Cell_At(const TGrid& grid, std::int32_t x, std::int32_t y) const {
  const std::int32_t dx = x - f_left - grid.Left, dy = y - f_top - grid.Top;
  if (dx < 0 || dy < 0) return 0;
  const std::int32_t step_x = grid.Cell_Width + grid.Gap_X, step_y = grid.Cell_Height + grid.Gap_Y;
  const int column = dx / step_x, row = dy / step_y;
  if (column >= grid.Columns || row >= grid.Rows) return 0;
  if (dx % step_x >= grid.Cell_Width || dy % step_y >= grid.Cell_Height) return 0;
  return row * grid.Columns + column + 1;
}

// Only a report panel as parent can open the report; under any other parent the request is
// dropped. Open_Report_Frame then chooses between the outer frame and a nested one.
void TDC_Report_Bottom_Base::Open_Report(const TReport_Request& request) {
  if (auto* report = dynamic_cast<TDC_Report_Base*>(f_parent)) report->Open_Report_Frame(request);
}

void TDC_Report_Bottom_Base::Draw_Queue_Row(const TReport_Queue_Row& row, std::uint16_t owner,
                                            std::int32_t x, std::int32_t y, bool selected) {
  if (Display_Object) {
    // Item kind 2 is pictured from the owner's ship set; every other kind uses the facilities
    // pictures.
    if (row.Item_Kind == 2)
      Display_Object->Draw_Empire_Shipset_Picture(x, y, owner, row.Picture_Row, false, false);
    else
      Display_Object->Draw_Facilities_Picture(x, y, row.Picture, false);
  }
  TReport_Painter& painter = *f_painter;
  painter.Draw_Text(
      32, painter.Fit_Text_Width(32, row.Name, Bottom_Queue_Name_Width),
      selected ? TColor(TDisplay_Object::Setting_Color_38()) : TReport_Painter::Font_Colour, x + 46,
      y - 2, row.Name);
  painter.Draw_Text(32, 0, Bottom_Silver, x + 50, y + 14, row.Quantity);
  painter.Draw_Text(32, 0, Bottom_Silver, x + 196, y + 14, row.Status);
}

// Fills a strip measured up from the panel's bottom edge. The description is fitted to 300 from
// 48, so it ends by 348, clear of the damage percentage at 380.
void TDC_Report_Bottom_Base::Draw_Cargo_Detail(const TCargo_Item& item) {
  const std::int32_t bottom = f_top + Height;
  Draw_Cargo_Picture(item, f_left + 4, bottom - 48);
  TReport_Painter& painter = *f_painter;
  const std::string description = item.Get_Description();
  painter.Draw_Text(32, painter.Fit_Text_Width(32, description, 300), TReport_Painter::Font_Colour,
                    f_left + 48, bottom - 46, description);
  const std::int32_t percent =
      Report_Cargo_Damage_Percent(item.Get_Damage(), item.Get_Max_Structure());
  painter.Draw_Text(
      32, 0, TDisplay_Object::Damage_Percent_Color(percent), f_left + 380, bottom - 46,
      std::to_string(percent) + Main_Strings_Text(Sec::DC_Report_Ship_Bottom, Bottom_Percent_Text));
}

// Common fields are filled first, then each cargo kind sets the report number and its own fields.
// The viewer is the current empire, while owner is the holder's owner and is used for facilities
// only: population and units name their own.
void TDC_Report_Bottom_Base::Open_Cargo_Report(const TCargo_Item& item, std::int32_t holder,
                                               std::uint16_t owner, bool show_all,
                                               std::int32_t system, std::int32_t sector) {
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Flag = show_all;
  request.Value_1 = system;
  request.Value_2 = sector;
  switch (item.Get_Kind()) {
    case Cargo_Kind::Population:
      request.Report_Kind = 22;
      request.Owning_Empire = item.Get_Owner_Id();
      request.Object_Id = item.Get_Type_Object_Id();
      request.Value_3 = item.Get_Owner_Id();
      break;
    // All four details come from one call, but only the id and the level go into the request; the
    // holder travels in Value_3.
    case Cargo_Kind::Facility: {
      std::int32_t facility_id = 0, level = 0, damage = 0, structure = 0;
      item.Get_Facility_Details(facility_id, level, damage, structure);
      request.Report_Kind = 3;
      request.Owning_Empire = owner;
      request.Object_Id = facility_id;
      request.Word_Value = std::uint16_t(level);
      request.Value_3 = holder;
      break;
    }
    case Cargo_Kind::Unit:
      // Here the object is the holder, and the unit within it is named by its id, cut to 16 bits.
      request.Report_Kind = 34;
      request.Owning_Empire = item.Get_Owner_Id();
      request.Object_Id = holder;
      request.Word_Value = std::uint16_t(item.Id);
      break;
    default:
      // Other cargo kinds have no report, so nothing opens.
      return;
  }
  Open_Report(request);
}

// Opens the report of whatever the n-th entry builds. The entry supplies the report number, object
// id and level itself, so no switch is needed. A null queue, a missing entry or a kind or id not
// above zero opens nothing.
void TDC_Report_Bottom_Base::Open_Queue_Report(const TConstruction_Queue* queue, std::int32_t n,
                                               std::uint16_t owner, bool show_all,
                                               std::int32_t system, std::int32_t sector) {
  const TConstruction_Queue_Item* entry = queue ? queue->Get_Item(n) : nullptr;
  if (!entry) return;
  std::int32_t kind = 0, id = 0, level = 0;
  entry->Get_Requirement_Object(kind, id, level);
  if (kind <= 0 || id <= 0) return;
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Owning_Empire = owner;
  request.Flag = show_all;
  request.Value_1 = system;
  request.Value_2 = sector;
  request.Report_Kind = std::uint8_t(kind);
  request.Object_Id = id;
  request.Word_Value = std::uint16_t(level);
  Open_Report(request);
}
