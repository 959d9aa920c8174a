// The fleet transfer dialog's rows: fleets with their insignia and
// formations, task forces with their marker, strategies and formations, and
// vehicles with their picture, bars, names and role.
#include <cmath>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Fleet_Transfer.h"

namespace {

// Paints a single row of either list in the dialog. m_draw_row looks the row up, fills the
// background where the row calls for it, then takes the vehicle, fleet or task force path.
// Vehicles are handed to m_draw_vehicle, which serves both lists and differs between them only in
// its left edge. Pictures, insignia, markers and bars are drawn through Display_Object first. A
// TTransfer_Pen is made after them for the texts, and its destructor releases the context on every
// way out.
constexpr std::uint32_t Transfer_White = 0x00FFFFFF, Transfer_Silver = 0x00C0C0C0;
constexpr int Transfer_Name_Font = 5, Transfer_Label_Font = 6;

const std::string& Transfer_Draw_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Fleet_Transfer, n);
}

// Writes texts on the framework's render target and gives its context back.
class TTransfer_Pen {
 public:
  explicit TTransfer_Pen(TXDirectX& direct_x) : m_canvas(direct_x.RenderTarget()) {}
  ~TTransfer_Pen() { m_canvas.ReleaseHandle(); }
  // Not copyable, because a copy would release the same surface's handle a second time.
  TTransfer_Pen(const TTransfer_Pen&) = delete;
  TTransfer_Pen& operator=(const TTransfer_Pen&) = delete;
  void Font(int font, std::uint32_t colour) {
    Fonts_Set_Main_Font(&m_canvas, font);
    Fonts_Set_Color(&m_canvas, colour);
  }
  void Text(std::int32_t x, std::int32_t y, const std::string& text) {
    if (!text.empty()) Fonts_Draw_Text(&m_canvas, x, y, text);
  }

 private:
  TXDirectDrawBasicSurface& m_canvas;
};

// Without loaded settings there is no colour 38 to read, so even a selected row keeps the white
// name.
std::uint32_t Transfer_Name_Colour(bool selected) {
  return selected && Game_Settings ? TDisplay_Object::Setting_Color(38) : Transfer_White;
}

// The whole bar, then the segments above the held share emptied.
void Transfer_Draw_Bar(std::int32_t x, std::int32_t y, std::int32_t style, double maximum,
                       double current) {
  // A maximum of zero or less returns with the bar left whole, which also keeps the division below
  // from dividing by zero.
  Display_Object->Draw_Bar_Piece(x, y, true, style);
  if (maximum <= 0) return;
  // Adding 0.999 rounds a started segment up. With a maximum of 100, holding 50 gives 12.999 and
  // so 12 segments, while holding 51 gives 13.239 and so 13. If more than the maximum is held, the
  // result passes 24 and the loop empties nothing.
  const std::int32_t filled = std::int32_t(std::trunc(float(24 / maximum) * current + 0.999));
  // Segments are two pixels apart. After 12 filled ones, number 13 is emptied at x + 24 and number
  // 24 at x + 46.
  for (std::int32_t i = filled + 1; i <= 24; ++i)
    Display_Object->Draw_Bar_Piece(x + 2 * (i - 1), y, false, 4);
}

}  // namespace

void TDC_Dlg_Fleet_Transfer::m_draw_vehicle(const TFleet_Transfer_Row& row, bool selected,
                                            std::int32_t x, std::int32_t y) {
  // A row without an object draws nothing here, so only the background filled by m_draw_row shows.
  if (row.Object <= 0) return;
  if (row.Object_Kind == 4)
    Display_Object->Draw_Planets_Picture(x, y, row.Picture, true, false);
  else
    Display_Object->Draw_Empire_Shipset_Picture(x, y, row.Shipset_Empire, row.Picture, true, false);
  // The three bars sit six pixels apart, and each uses its own piece style, 1 to 3. Style 4 is the
  // emptied segment in all of them.
  Transfer_Draw_Bar(x + 52, y + 32, 1, row.Maximum_Structure, row.Structure);
  Transfer_Draw_Bar(x + 52, y + 38, 2, row.Supply_Capacity, row.Supplies);
  Transfer_Draw_Bar(x + 52, y + 44, 3, row.Ordnance_Capacity, row.Ordnance);
  TTransfer_Pen pen(*f_direct_x);
  pen.Font(Transfer_Name_Font, Transfer_Name_Colour(selected));
  pen.Text(x + 48, y, row.Name);
  pen.Text(x + 248, y, row.Role_Text);
  pen.Font(Transfer_Label_Font, Transfer_Silver);
  pen.Text(x + 52, y + 14, row.Design_Name);
  pen.Text(x + 128, y + 32, row.Movement_Text);
}

void TDC_Dlg_Fleet_Transfer::m_draw_row(bool to_list, std::int32_t item, std::int32_t left,
                                        std::int32_t top, std::int32_t width, std::int32_t height,
                                        bool selected) {
  const TFleet_Transfer_Row* row = Row_Of(to_list, item);
  if (!row || !Display_Object || !f_direct_x) return;
  const RECT rect{left, top, left + width, top + height};
  // The hover index belongs to the list being drawn, so the same item number in the other list
  // does not count as hovered.
  const bool hovered = (to_list ? f_to : f_from)->f_hover_index == item;
  // A mark takes precedence over the fleet colour and stays while the mouse is over the row. The
  // fleet colour gives way to hovering.
  if (row->Marked && Game_Settings)
    Display_Object->Fill_Rect(rect, TDisplay_Object::Setting_Color(70));
  else if (row->Kind == Fleet_Row && !hovered && Game_Settings)
    Display_Object->Fill_Rect(rect, TDisplay_Object::Setting_Color(73));
  // Rows of the from list are drawn as vehicles whatever their kind. In the to list a vehicle
  // starts 81 pixels in, level with the task force names.
  if (!to_list || row->Kind == Vehicle_Row) {
    m_draw_vehicle(*row, selected, to_list ? left + 81 : left, top);
    return;
  }
  // The fleet may be missing: a fleet row then adds nothing to its background, and a task force
  // row falls back to a numbered name.
  const TFleet* fleet = m_fleet(row->Fleet);
  if (row->Kind == Fleet_Row && fleet) {
    Display_Object->Draw_Empire_Insignia(left, top, f_empire, 2);
    TTransfer_Pen pen(*f_direct_x);
    pen.Font(Transfer_Name_Font, Transfer_Name_Colour(selected));
    pen.Text(left + 48, top, fleet->Name);
    pen.Font(Transfer_Label_Font, Transfer_Silver);
    pen.Text(left + 54, top + 16, Transfer_Draw_Text(48) + " ");
    pen.Text(left + 134, top + 16, Transfer_Draw_Text(49));
    pen.Text(left + 134, top + 30, Transfer_Draw_Text(50));
    pen.Font(Transfer_Label_Font, Transfer_White);
    pen.Text(left + 214, top + 16, fleet->Get_Primary_Formation_Name());
    pen.Text(left + 214, top + 30, fleet->Get_Secondary_Formation_Name());
  } else if (row->Kind == Group_Row) {
    Display_Object->Draw_Formation_Marker(left + 48, top + 4, row->Group);
    TTransfer_Pen pen(*f_direct_x);
    pen.Font(Transfer_Name_Font, Transfer_Name_Colour(selected));
    pen.Text(left + 81, top,
             fleet ? fleet->Get_Group_Name(row->Group)
                   : Transfer_Draw_Text(51) + " " + std::to_string(row->Group));
    // The strategy and formation names come from the fleet, so without one the row ends after its
    // marker and name.
    if (!fleet) return;
    pen.Font(Transfer_Label_Font, Transfer_Silver);
    pen.Text(left + 87, top + 16, Transfer_Draw_Text(52) + " ");
    pen.Text(left + 87, top + 44, Transfer_Draw_Text(48) + " ");
    // Mode 1 puts its strategy at top + 16 and its formation at top + 44, and mode 2 puts them at
    // top + 30 and top + 58. Texts 49 and 50 label the modes in both blocks, as they do on fleet
    // rows. Each pass ends in white, so silver is set again at its start.
    for (std::int32_t mode = 1; mode <= 2; ++mode) {
      pen.Font(Transfer_Label_Font, Transfer_Silver);
      pen.Text(left + 167, top + 2 + 14 * mode, Transfer_Draw_Text(48 + mode));
      pen.Text(left + 167, top + 30 + 14 * mode, Transfer_Draw_Text(48 + mode));
      pen.Font(Transfer_Label_Font, Transfer_White);
      pen.Text(left + 247, top + 2 + 14 * mode, fleet->Get_Group_Strategy_Name(row->Group, mode));
      pen.Text(left + 247, top + 30 + 14 * mode, fleet->Get_Group_Formation_Name(row->Group, mode));
    }
  }
}
