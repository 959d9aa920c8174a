// The weapons grid's drawing: the range labels of the band and each weapon
// row in its view: bars or numbers by range, figures, or descriptions.
#include "core/GameStringUtilities.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Weapons_Grid.h"

namespace {

// Draws the weapons grid in one of three views: values by range as bars or numbers, figures in
// columns, or descriptions. Draw_Contents gives view 1 its heading and range labels, while
// Draw_Weapon_Row draws one weapon's picture and name and hands the rest of the row to the helper
// for the current view. Both read the choices afresh on each call and take the first range from
// Band_First_Range, so labels and cells cover the same ten ranges. Cells are spaced by Cell_Step,
// and the row's texts and values are read by fixed index.
constexpr int Grid_Name_Font = 32, Grid_Cell_Font = 38;
constexpr std::uint32_t Grid_White = 0x00FFFFFF;
constexpr std::uint8_t Grid_Damage_Bar[] = {255, 102, 102};
constexpr std::uint8_t Grid_Modifier_Bar[] = {102, 102, 255};

// The width of a text in a main font, 0 without a framework.
std::int32_t Grid_Text_Width(TXDirectX* direct_x, int font, const std::string& text) {
  if (!direct_x || text.empty()) return 0;
  TXDirectDrawBasicSurface& canvas = direct_x->RenderTarget();
  // The font must be set before measuring: a width taken in another font would put centred text
  // off its middle. The handle goes back as soon as the width is known.
  Fonts_Set_Main_Font(&canvas, font);
  const std::int32_t width = Fonts_Text_Width(&canvas, text);
  canvas.ReleaseHandle();
  return width;
}

// The text shortened to what fits the width in the font.
std::string Grid_Cut_Text(TXDirectX* direct_x, int font, std::int32_t width,
                          const std::string& text) {
  if (!direct_x) return text;
  TXDirectDrawBasicSurface& canvas = direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, font);
  std::string cut = Fonts_Truncate_Text_To_Width(&canvas, width, text);
  canvas.ReleaseHandle();
  return cut;
}

}  // namespace

void TDC_Dlg_Weapons_Grid::Draw_Contents() {
  if (Choice(TChoice::View) != 1) return;
  Set_Text_Font(Grid_Name_Font);
  Set_Text_Color(Grid_White);
  Add_Text_To_Draw(f_left + 311, f_top + 21, Main_Strings_Text(Sec::DC_Dlg_Weapons_Grid, 18));
  const int first = Band_First_Range(Choice(TChoice::Range_Band));
  // Without a first range only the heading is drawn; going on with 0 would make first - 1
  // negative, and the cast would turn it into a huge index.
  if (first == 0) return;
  Set_Text_Font(Grid_Cell_Font);
  for (int i = 0; i < 10; ++i) {
    // The labels are stored from index 0 for range 1: with first at 11, the ten cells show
    // f_range_labels[10] to f_range_labels[19].
    const std::string& label = f_range_labels[std::size_t(first - 1 + i)];
    // Half the label's width is taken off the cell's middle, so a label 12 pixels wide in cell 0
    // starts at f_left + 303.
    Add_Text_To_Draw(
        f_left + 309 + Cell_Step * i - Grid_Text_Width(f_direct_x, Grid_Cell_Font, label) / 2,
        f_top + 44, label);
  }
}

void TDC_Dlg_Weapons_Grid::Draw_Weapon_Row(const TWeapons_Grid_Row& row, std::int32_t x,
                                           std::int32_t y) {
  // Text 1 holds the picture's number. Text that is no number counts as 0, which draws no picture.
  const int picture = Try_Text_To_Int(row.Texts[1]).value_or(0);
  if (Display_Object && picture > 0) Display_Object->Draw_Components_Picture(x, y, picture, true);
  const int view = Choice(TChoice::View);
  const int first = Band_First_Range(Choice(TChoice::Range_Band));
  const bool bars = Choice(TChoice::Value_Display) == 2;
  // The grid picture has to go down before the bars, or it would cover them.
  if (view == 1 && Display_Object && f_grid_picture)
    Display_Object->Draw_Surface(x + 233, y, f_grid_picture->DDBS());
  if (view == 1 && bars && first > 0) m_draw_bars(row, x, y, first);
  Set_Text_Font(Grid_Name_Font);
  Set_Text_Color(Grid_White);
  Add_Text_To_Draw(f_header_bar->Get_Column_Text_Left(2), y + 4,
                   Grid_Cut_Text(f_direct_x, Grid_Name_Font, 170, row.Texts[2]));
  if (view == 1 && !bars && first > 0) m_draw_numbers(row, x, y, first);
  if (view == 2) m_draw_figures(row, y);
  if (view == 3) m_draw_descriptions(row, y);
}

void TDC_Dlg_Weapons_Grid::m_draw_bars(const TWeapons_Grid_Row& row, std::int32_t x, std::int32_t y,
                                       int first) {
  if (!Display_Object) return;
  // Every target choice but 2 reads the values of kind 1. m_draw_numbers chooses the same way, so
  // bars and numbers show the same target's values.
  const int kind = Choice(TChoice::Target) == 2 ? 2 : 1;
  for (int i = 0; i < 10; ++i) {
    const std::int32_t left = x + 267 + Cell_Step * i;
    const std::int32_t damage =
        Damage_Bar_Width(row.Values[std::size_t(TWeapons_Grid_Row::Damage_Index(kind, first + i))]);
    // The damage bar spans y + 4 to y + 21 and the modifier bar y + 25 to y + 42, which keeps them
    // 4 pixels apart; a width of 0 or less draws nothing.
    if (damage > 0)
      Display_Object->Fill_Rect_RGB(RECT{left, y + 4, left + damage, y + 21}, Grid_Damage_Bar[0],
                                    Grid_Damage_Bar[1], Grid_Damage_Bar[2]);
    const std::int32_t modifier = Modifier_Bar_Width(
        row.Values[std::size_t(TWeapons_Grid_Row::Modifier_Index(kind, first + i))]);
    if (modifier > 0)
      Display_Object->Fill_Rect_RGB(RECT{left, y + 25, left + modifier, y + 42},
                                    Grid_Modifier_Bar[0], Grid_Modifier_Bar[1],
                                    Grid_Modifier_Bar[2]);
  }
}

void TDC_Dlg_Weapons_Grid::m_draw_numbers(const TWeapons_Grid_Row& row, std::int32_t x,
                                          std::int32_t y, int first) {
  const int kind = Choice(TChoice::Target) == 2 ? 2 : 1;
  Set_Text_Font(Grid_Cell_Font);
  Set_Text_Color(Grid_White);
  for (int i = 0; i < 10; ++i) {
    // The middle lies 21 pixels right of the bars' left edge at x + 267, and the two tops below
    // are those of the bars, damage over modifier.
    const std::int32_t centre = x + 288 + Cell_Step * i;
    for (const auto& [index, top] :
         {std::pair{TWeapons_Grid_Row::Damage_Index(kind, first + i), y + 4},
          std::pair{TWeapons_Grid_Row::Modifier_Index(kind, first + i), y + 25}}) {
      const std::string& text = row.Texts[std::size_t(index)];
      Add_Text_To_Draw(centre - Grid_Text_Width(f_direct_x, Grid_Cell_Font, text) / 2, top, text);
    }
  }
}

void TDC_Dlg_Weapons_Grid::m_draw_figures(const TWeapons_Grid_Row& row, std::int32_t y) {
  // For 3 to 10 the header's column and the row's text share one number, so n serves for both.
  for (int n = 3; n <= 10; ++n) {
    // Columns 8, 9 and 10 take setting colours 27, 28 and 29; the ones before them stay white.
    const std::uint32_t colour = n >= 8 ? TDisplay_Object::Setting_Color(27 + (n - 8)) : Grid_White;
    Set_Text_Color(colour);
    Add_Text_To_Draw_Right(Grid_Name_Font, f_header_bar->Get_Column_Text_Right(n), y + 4,
                           row.Texts[std::size_t(n)]);
  }
}

void TDC_Dlg_Weapons_Grid::m_draw_descriptions(const TWeapons_Grid_Row& row, std::int32_t y) {
  Set_Text_Font(Grid_Name_Font);
  Set_Text_Color(Grid_White);
  // Here columns and texts run 8 apart: header columns 3 to 6 show texts 11 to 14.
  Add_Text_To_Draw(f_header_bar->Get_Column_Text_Left(3), y + 4, row.Texts[11]);
  Add_Text_To_Draw(f_header_bar->Get_Column_Text_Left(4), y + 4, row.Texts[12]);
  // The damage type and the targets each keep to one line in their box.
  const std::int32_t damage_width = f_header_bar->Get_Column_Width(5);
  Add_Text_To_Draw(f_header_bar->Get_Column_Text_Left(5), y + 4,
                   Grid_Cut_Text(f_direct_x, Grid_Name_Font, damage_width, row.Texts[13]));
  Add_Text_To_Draw(f_header_bar->Get_Column_Text_Left(6), y + 4,
                   Grid_Cut_Text(f_direct_x, Grid_Name_Font, 192, row.Texts[14]));
}
