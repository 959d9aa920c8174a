// The design editor's statistics, warnings and drawing: the two statistics
// pages, the portrait with the slots and their components on the current
// layer, the hovered component and the rows of the two lists.
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/MachineOptions.h"
#include "empire/VehicleDesign.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_Inventory_Layout.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/windows/management/DC_Dlg_Design_Create.h"

namespace {

constexpr int Stat_Label_Font = 30, Stat_First_Label_Font = 31, Stat_Value_Font = 32,
              Stat_Name_Font = 33, Hover_Font = 32, Legend_Font = 38;
// White has the same bytes in red-green-blue and in blue-green-red order, so the constant holds
// whichever order a colour call expects.
constexpr std::uint32_t Design_White = 0x00FFFFFF;
constexpr std::int32_t Stat_Label_X = 22, Stat_Value_Right = 261;

std::string Design_Draw_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Design_Create, entry);
}

std::string Design_Grouped(double value) {
  return Real_To_Grouped_Text(value);
}

// Draws on the framework's render target and gives its context back.
class TDesign_Pen {
 public:
  // Holding the device context of a DirectDraw surface blocks blits to that surface. The drawing
  // methods therefore paint their pictures and filled areas first and create the pen only for the
  // text that follows.
  explicit TDesign_Pen(TXDirectX& direct_x) : m_canvas(direct_x.RenderTarget()) {}
  // The release happens on every way out of the enclosing scope, including the early returns in
  // the row drawing. Copying is ruled out below because a second pen would release the same
  // context again.
  ~TDesign_Pen() { m_canvas.ReleaseHandle(); }
  TDesign_Pen(const TDesign_Pen&) = delete;
  TDesign_Pen& operator=(const TDesign_Pen&) = delete;

  // Sets face and colour together; a call without a colour goes back to white, so no colour
  // carries over from the text before.
  void Font(int font, std::uint32_t colour = Design_White) {
    Fonts_Set_Main_Font(&m_canvas, font);
    Fonts_Set_Color(&m_canvas, colour);
  }
  void Fit(const std::string& text, std::int32_t width) {
    Fonts_Fit_Text_Width(&m_canvas, text, width);
  }
  void Text(std::int32_t x, std::int32_t y, const std::string& text) {
    if (!text.empty()) Fonts_Draw_Text(&m_canvas, x, y, text);
  }
  // The width is measured in the font now selected, so Font must come first. With right 261 and a
  // text 40 wide, drawing starts at 221.
  void Right(std::int32_t right, std::int32_t y, const std::string& text) {
    Text(right - Fonts_Text_Width(&m_canvas, text), y, text);
  }
  std::string Truncate(std::int32_t width, const std::string& text) {
    return Fonts_Truncate_Text_To_Width(&m_canvas, width, text);
  }

 private:
  TXDirectDrawBasicSurface& m_canvas;
};

// Text 7 of the design report with its two placeholders replaced.
std::string Design_Two_Movements(std::int32_t first, std::int32_t second) {
  std::string text = Main_Strings_Text(Sec::DC_Report_Vehicle_Design, 7);
  text = Replace_Text(text, Main_Strings_Text(Sec::DC_Report_Vehicle_Design, 8), Int_To_Text(first),
                      Replace_All | Replace_Ignore_Case);
  return Replace_Text(text, Main_Strings_Text(Sec::DC_Report_Vehicle_Design, 9),
                      Int_To_Text(second), Replace_All | Replace_Ignore_Case);
}

// The size factor as the detail page writes it: times 100,000 with two
// decimals, no thousands separators.
std::string Design_Factor_Text(float factor) {
  // The factor is widened to double before it is multiplied. A factor of 0.00125 comes out as
  // 125.00, and trimming removes the blanks around the number.
  return Trim_Text(Format_Real_Text(20, 2, 0, double(factor) * 100000.0));
}

// The frame of a slot: style 1 for slot type 1, 3 for type 2, 2 for others.
std::int32_t Design_Slot_Frame_Style(std::uint8_t slot_type) {
  return slot_type == 1 ? 1 : slot_type == 2 ? 3 : 2;
}

}  // namespace

// ==== Statistics ====

void TDC_Dlg_Design_Create::Update_Stats() {
  // Recalculate comes first because the fillers below read the totals it brings up to date. The
  // statistics pages draw only the stored texts, so a change to the design shows there after this
  // call, while the slots are drawn from the design itself.
  f_design->Recalculate();
  f_stats.fill(std::string());
  m_fill_basic_stats();
  m_fill_detail_stats();
  m_fill_warnings();
}

void TDC_Dlg_Design_Create::m_fill_basic_stats() {
  TVehicle_Design& d = *f_design;
  f_stats[1] = d.Name;
  // The shortened name needs a surface to measure on; without DirectX the full name stays. The
  // font must be the one m_draw_stats uses for the name, or the 192 units measured here would not
  // match what is drawn. Right-aligned at 261, the name then begins no further left than 69.
  if (f_direct_x) {
    TDesign_Pen pen(*f_direct_x);
    pen.Font(Stat_Name_Font);
    f_stats[1] = pen.Truncate(200 - 8, d.Name);
  }
  f_stats[2] = d.Get_Vehicle_Type_Name();
  f_stats[3] = d.Get_Size_Text();
  f_stats[4] = d.Design_Class_Name;
  f_stats[5] = d.Get_Stratagem_Name();
  f_stats[6] = Design_Grouped(d.Get_Space_Used()) + " / " + Design_Grouped(d.Total_Tonnage_Space);
  // The three costs take entries 7 to 9, which m_draw_stats reads with the same offset.
  for (std::size_t r = 0; r < 3; ++r) f_stats[7 + r] = Design_Grouped(d.Cost[r]);
}

void TDC_Dlg_Design_Create::m_fill_detail_stats() {
  TVehicle_Design& d = *f_design;
  f_stats[10] = Design_Grouped(d.Total_Tonnage_Structure);
  f_stats[11] = Design_Grouped(d.Get_Ability_167_Value());
  const std::int32_t first = d.Space_Movement, second = d.Ground_Movement;
  // Label and value are chosen together. Movements 5 and 3 give the combined text, 5 and 0 the
  // first label with 5, 0 and 3 the second label with 3. When both are 0, capability 2 decides:
  // with it the first label shows 0, without it the second one does.
  if (first != 0 && second != 0) {
    f_movement_label = Design_Draw_Text(32);
    f_stats[12] = Design_Two_Movements(first, second);
  } else if (first != 0 || (second == 0 && d.Has_Capability(2))) {
    f_movement_label = Design_Draw_Text(51);
    f_stats[12] = Design_Grouped(first);
  } else {
    f_movement_label = Design_Draw_Text(52);
    f_stats[12] = Design_Grouped(second);
  }
  f_stats[13] = Design_Grouped(d.Ability_145_Total);
  f_stats[14] = Design_Grouped(d.Ability_46_Total);
  f_stats[15] = Design_Grouped(d.Ability_174_Total);
  f_stats[16] = Design_Grouped(d.Ability_81_Total);
  f_stats[17] = Int_To_Text(d.Get_Ability_15_Value()) + Main_Strings_Text(Sec::Global, 412);
  f_stats[18] = Int_To_Text(d.Get_Ability_14_Value()) + Main_Strings_Text(Sec::Global, 412);
  f_stats[19] = Design_Factor_Text(d.Get_Size_Scaled_Value_1());
  f_stats[20] = Design_Factor_Text(d.Get_Size_Scaled_Value_2());
}

void TDC_Dlg_Design_Create::m_fill_warnings() {
  f_design->Get_Problems(f_warnings, !f_keep_history);
  // The texts are gathered before this test, so Warnings() can answer even when the list control
  // does not exist.
  if (!f_warnings_list) return;
  // Without clearing, each update would add its warnings below those of the one before.
  f_warnings_list->Clear_Items();
  for (const std::string& warning : f_warnings) f_warnings_list->Add_Item(warning, "", 0);
}

// ==== Drawing ====

void TDC_Dlg_Design_Create::Draw_Contents() {
  TDC_Dlg_Base_Main::Draw_Contents();
  // The two methods below use Display_Object and f_direct_x without testing them and rely on this
  // line.
  if (!f_visible || !Display_Object || !f_direct_x) return;
  m_draw_layout();
  m_draw_stats();
}

void TDC_Dlg_Design_Create::m_draw_layout() {
  const std::int32_t x0 = f_left + Layout_Left, y0 = f_top + Layout_Top;
  // Without a portrait no slots are drawn either, yet the statistics still follow. With a portrait
  // but no layout, the portrait stands alone.
  if (!f_portrait) return;
  Display_Object->Draw_Surface(x0, y0, f_portrait->DDBS());
  if (!f_layout) return;
  const std::uint8_t layer = Current_Layer();
  const TVehicle_Comp_Rec* hovered = nullptr;
  for (int n = 1; n <= f_layout->Slot_Count; ++n) {
    const TInventory_Slot slot = f_layout->Get_Slot(n);
    if (slot.Slot_Type == 0) continue;
    // Slot positions count from the portrait's corner. With the window at 100 and a slot at X 44,
    // the frame starts at 100 + 282 + 44 = 426 and the picture one further in, at 427.
    const std::int32_t x = x0 + slot.X, y = y0 + slot.Y;
    Display_Object->Draw_Large_Slot_Frame(x, y, true, Design_Slot_Frame_Style(slot.Slot_Type));
    std::int32_t index = 0;
    const TVehicle_Comp_Rec* record = f_design->Find_Component(n, layer, index);
    const TShip_Component* component = record ? record->Get_Definition() : nullptr;
    if (!component) continue;
    Display_Object->Draw_Components_Picture(x + 1, y + 1, component->Picture_Number, true);
    // Reached only for a slot with a known component on the current layer, so pointing at an empty
    // slot shows no description. Slots count from 1, so a hover slot of 0 matches none.
    if (n == f_hover_slot) hovered = record;
  }
  // A second pass, so that no frame or picture of a later slot can cover the annotations of an
  // earlier one.
  for (int n = 1; n <= f_layout->Slot_Count; ++n) {
    const TInventory_Slot slot = f_layout->Get_Slot(n);
    std::int32_t index = 0;
    const TVehicle_Comp_Rec* record =
        slot.Slot_Type ? f_design->Find_Component(n, layer, index) : nullptr;
    if (record)
      Display_Object->Draw_Component_Annotations(this, x0 + slot.X + 1, y0 + slot.Y + 1,
                                                 slot.Slot_Type, 1, record->Damage,
                                                 record->Structure, record->Enhancement_Id, false);
  }
  const TShip_Component* component = hovered ? hovered->Get_Definition() : nullptr;
  if (!component) return;
  Display_Object->Draw_Components_Picture(f_left + 284, f_top + 696, component->Picture_Number,
                                          true);
  TDesign_Pen pen(*f_direct_x);
  pen.Font(Hover_Font);
  pen.Fit(component->Name, 300);
  pen.Text(f_left + 330, f_top + 696, component->Name);
  std::string line =
      Main_Strings_Text(Sec::DC_Report_Planet_Bottom, 28) + " " + Int_To_Text(hovered->Level);
  if (const TComponent_Enhancement* mount = Get_Component_Enhancement(hovered->Enhancement_Id))
    line += " (" + mount->Name + ")";
  // The font is set again so that the fitting done for a long name does not carry over to the
  // level line.
  pen.Font(Hover_Font);
  pen.Text(f_left + 330, f_top + 710, line);
}

void TDC_Dlg_Design_Create::m_draw_stats() {
  const std::int32_t x = f_left, y = f_top;
  // Page 1 paints this strip over the place where page 0 writes its costs, then writes its last
  // row across it. It has to come before the pen.
  if (f_stats_page == 1)
    Display_Object->Fill_Rect_RGB(RECT{x + 81, y + 192, x + 262, y + 212}, 63, 63, 63);
  TDesign_Pen pen(*f_direct_x);
  struct TRow {
    int Label;
    std::int32_t Y;
    std::size_t Value;
  };
  // Each row holds a text entry, a height and an index into f_stats. Index 0 marks a heading
  // without a value, here the one above the three costs.
  if (f_stats_page == 0) {
    static constexpr TRow Rows[] = {{27, 64, 1},  {40, 88, 2},  {41, 100, 3}, {28, 112, 4},
                                    {42, 124, 5}, {29, 148, 6}, {36, 180, 0}};
    for (const TRow& row : Rows) {
      // Entry 27 is the name row, which has fonts of its own for label and value.
      pen.Font(row.Label == 27 ? Stat_First_Label_Font : Stat_Label_Font);
      pen.Text(x + Stat_Label_X, y + row.Y, Design_Draw_Text(row.Label));
      if (row.Value == 0) continue;
      pen.Font(row.Label == 27 ? Stat_Name_Font : Stat_Value_Font);
      pen.Right(x + Stat_Value_Right, y + row.Y, f_stats[row.Value]);
    }
    static constexpr std::int32_t Cost_Ends[] = {81, 158, 239};
    for (std::size_t r = 0; r < 3; ++r) {
      // The costs take setting colours 27, 28 and 29, or white while no game settings are loaded.
      pen.Font(Stat_Value_Font,
               Game_Settings ? TDisplay_Object::Setting_Color(27 + int(r)) : Design_White);
      pen.Right(x + Cost_Ends[r], y + 194, f_stats[7 + r]);
    }
  } else {
    // Label 0 stands for the movement row, whose label m_fill_detail_stats picks along with its
    // value.
    static constexpr TRow Rows[] = {{30, 64, 10},  {31, 76, 11},  {0, 92, 12},   {33, 104, 13},
                                    {43, 116, 14}, {34, 128, 15}, {35, 140, 16}, {56, 156, 17},
                                    {57, 168, 18}, {58, 180, 19}, {59, 192, 20}};
    for (const TRow& row : Rows) {
      pen.Font(Stat_Label_Font);
      pen.Text(x + Stat_Label_X, y + row.Y,
               row.Label ? Design_Draw_Text(row.Label) : f_movement_label);
      pen.Font(Stat_Value_Font);
      pen.Right(x + Stat_Value_Right, y + row.Y, f_stats[row.Value]);
    }
  }
  // The legend over the layout belongs to both pages but appears only at help level 2. Its lines
  // sit at 30, 41 and 52, pairing entries 45 to 47 with 48 to 50.
  if (!Machine_Options || Machine_Options->Help_Level != 2) return;
  pen.Font(Legend_Font);
  for (int n = 0; n < 3; ++n) {
    pen.Text(x + 282, y + 30 + 11 * n, Design_Draw_Text(45 + n));
    pen.Text(x + 300, y + 30 + 11 * n, Design_Draw_Text(48 + n));
  }
}

void TDC_Dlg_Design_Create::m_draw_mount_row(std::int32_t row, std::int32_t x, std::int32_t y,
                                             std::int32_t width, bool selected) {
  const TMount_For_Use* mount = Mount_Row(row);
  if (!mount || !f_direct_x || !Display_Object) return;
  if (mount->Picture > 0) Display_Object->Draw_Mounts_Picture(x, y, mount->Picture, true);
  TDesign_Pen pen(*f_direct_x);
  pen.Font(Stat_Label_Font, selected ? TDisplay_Object::Setting_Color_38() : Design_White);
  // The no-mount row has neither level nor short text, so one fixed text is all it writes.
  if (mount->Mount_Id == 0) {
    pen.Text(x + 46, y, Design_Draw_Text(37));
    return;
  }
  pen.Fit(mount->Name, 168);
  pen.Text(x + 46, y, mount->Name);
  // Setting the font again undoes the fitting of the name for the second line and must repeat the
  // selection colour, since the default is white.
  pen.Font(Stat_Label_Font, selected ? TDisplay_Object::Setting_Color_38() : Design_White);
  pen.Text(x + 46, y + 12, mount->Level_Text);
  pen.Right(x + width - 4, y + 12, mount->Short_Text);
}

void TDC_Dlg_Design_Create::m_draw_component_row(std::int32_t row, std::int32_t x, std::int32_t y,
                                                 std::int32_t width, bool selected) {
  const TComponent_For_Use* item = Component_Row(row);
  if (!item || !f_direct_x || !Display_Object) return;
  if (item->Picture > 0) Display_Object->Draw_Components_Picture(x, y, item->Picture, true);
  TDesign_Pen pen(*f_direct_x);
  const std::uint32_t colour = selected ? TDisplay_Object::Setting_Color_38() : Design_White;
  pen.Font(Stat_Label_Font, colour);
  pen.Fit(item->Name, 168);
  pen.Text(x + 46, y, item->Name);
  pen.Font(Stat_Label_Font, colour);
  pen.Text(x + 46, y + 12, item->Level_Text);
  // The row has three text lines, at 0, 12 and 24. The lower two carry a second text that ends 4
  // short of the row's right edge: at width 240 it ends at x + 236.
  pen.Right(x + width - 4, y + 12, item->Slot_Text);
  pen.Text(x + 46, y + 24, item->Space_Text);
  pen.Right(x + width - 4, y + 24, item->Mount_Text);
}
