// The header bar: its columns and their one-pixel overlap, the caption
// measuring, the hit test of a point, the mouse rules and the drawing.
#include "ui/toolkit/DC_Header_Bar.h"

#include "common_music/Sound_Main.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"

namespace {
// Pixels taken from the column width to get the caption's room: a column 100 wide has 94 without
// an icon and, by the next constant, 63 with one.
constexpr std::int32_t Header_Caption_Margin = 6;
constexpr std::int32_t Header_Icon_Margin = 37;
}  // namespace

TDC_Header_Bar::TDC_Header_Bar(TXDirectX* direct_x, THost_Form* main_form)
    : TDisplay_Class(direct_x, main_form, Kind_Control) {}

TDC_Header_Bar::~TDC_Header_Bar() = default;

// One default record stays at index 0, so that real columns count from 1 and Column() has
// something to return for a bad number. The help regions go too, because Add_Column makes one per
// column.
void TDC_Header_Bar::Clear_Columns() {
  f_column_count = 0;
  f_columns.assign(1, TColumn_Header_Rec{});
  Clear_Help_Area_Regions();
}

// Columns already added keep their offsets and widths, and their help regions keep the old height.
// The bounds therefore belong before Add_Column, which also uses f_width for a column of width 0.
void TDC_Header_Bar::Set_Name_And_Bounds(const std::string& name, std::int32_t left,
                                         std::int32_t top, std::int32_t width,
                                         std::int32_t height) {
  TDisplay_Class::Set_Name_And_Bounds(name, left, top, width, height, false);
}

// Fills in the fitted font height and the caption's size. When there is no DirectX object, or
// measuring throws, the fitted height stays or becomes 0, which makes Draw_Control try again at
// the next draw.
void TDC_Header_Bar::Measure_Caption(TColumn_Header_Rec& column) {
  if (!f_direct_x) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  try {
    Fonts_Set_Main_Font(&canvas, Caption_Font);
    const std::int32_t room =
        column.width - (column.icon > 0 ? Header_Icon_Margin : Header_Caption_Margin);
    column.fit_font_height = Fonts_Fit_Text_Width(&canvas, column.caption, room);
    column.caption_width = Fonts_Text_Width(&canvas, column.caption);
    column.caption_height = Fonts_Text_Height(&canvas, column.caption);
  } catch (...) {
    column.fit_font_height = column.caption_width = column.caption_height = 0;
  }
  // Reached after success and after an exception alike, since the handler above swallows
  // everything; the handle is thus released on both paths.
  canvas.ReleaseHandle();
}

// Appends a column at the right end and returns its number, counted from 1.
std::int32_t TDC_Header_Bar::Add_Column(std::uint16_t id, std::uint16_t icon,
                                        const std::string& caption, std::int32_t width, bool active,
                                        bool clickable, std::int32_t help_kind,
                                        std::int32_t help_section, std::int32_t help_index,
                                        const std::string& help_text, std::int32_t help_extra) {
  std::int32_t offset = 0;
  // Each column starts on the last pixel of the one before it. After columns of 100 and 80 the
  // next offset is 99 + 79 = 178.
  for (std::int32_t n = 1; n <= f_column_count; ++n) offset += f_columns[n].width - 1;
  // Width 0 means the rest of the bar: with a bar of 300 and an offset of 178 the column gets 122
  // and ends exactly at 300.
  if (width == 0) width = f_width - offset;
  TColumn_Header_Rec column;
  column.id = id;
  // Columns start with direction 1, so the first reported click carries 0.
  column.sort_direction = 1;
  column.icon = icon;
  column.caption = caption;
  column.x_offset = static_cast<std::uint16_t>(offset);
  column.width = static_cast<std::uint16_t>(width);
  column.active = active;
  column.clickable = clickable;
  // Measuring needs the icon, caption and width, so it comes after they are set.
  Measure_Caption(column);
  f_columns.push_back(std::move(column));
  ++f_column_count;
  // The region is given relative to the bar, with the column's offset as its left and 0 as its
  // top.
  Add_Help_Area_Region(help_kind, help_section, help_index, help_text, help_extra, offset, 0, width,
                       f_height);
  return f_column_count;
}

void TDC_Header_Bar::Set_Column_Display_Values(std::int32_t column, std::uint16_t icon_offset,
                                               std::uint16_t caption_offset, bool center_icon,
                                               bool center_caption) {
  if (!Valid_Column(column)) return;
  TColumn_Header_Rec& c = f_columns[column];
  c.icon_offset = icon_offset;
  c.caption_offset = caption_offset;
  c.center_icon = center_icon;
  c.center_caption = center_caption;
}

void TDC_Header_Bar::Set_Column_Icon(std::int32_t column, std::uint16_t icon) {
  if (Valid_Column(column)) f_columns[column].icon = icon;
}

// The alternate icon changes places with the normal one at each left release on the column; 0
// leaves the icon fixed.
void TDC_Header_Bar::Set_Column_Alternate_Icon(std::int32_t column, std::uint16_t icon) {
  if (Valid_Column(column)) f_columns[column].alternate_icon = icon;
}

std::int32_t TDC_Header_Bar::Get_Column_Icon(std::int32_t column) const {
  return Valid_Column(column) ? f_columns[column].icon : 0;
}

std::int32_t TDC_Header_Bar::Get_Column_Id(std::int32_t column) const {
  return Valid_Column(column) ? f_columns[column].id : 0;
}

std::int32_t TDC_Header_Bar::Get_Column_Width(std::int32_t column) const {
  return Valid_Column(column) ? f_columns[column].width : 0;
}

// The position getters add f_left to the stored offset, whereas Get_Column_At expects a point
// relative to the bar. An invalid column gives 0.
std::int32_t TDC_Header_Bar::Get_Column_Left(std::int32_t column) const {
  return Valid_Column(column) ? f_left + f_columns[column].x_offset : 0;
}

std::int32_t TDC_Header_Bar::Get_Column_Text_Left(std::int32_t column) const {
  return Valid_Column(column) ? f_left + f_columns[column].x_offset + 6 : 0;
}

// With the bar at 10, an offset of 99 and a width of 80, the text runs from 115 to 183 and the
// centre is 149.
std::int32_t TDC_Header_Bar::Get_Column_Text_Right(std::int32_t column) const {
  return Valid_Column(column) ? f_left + f_columns[column].x_offset + f_columns[column].width - 6
                              : 0;
}

std::int32_t TDC_Header_Bar::Get_Column_Center(std::int32_t column) const {
  return Valid_Column(column) ? f_left + f_columns[column].x_offset + f_columns[column].width / 2
                              : 0;
}

std::int32_t TDC_Header_Bar::Get_Columns_Width() const {
  if (f_column_count == 0) return 0;
  const TColumn_Header_Rec& last = f_columns[f_column_count];
  // The overlaps are already in the last offset: columns of 100 and 80 span 99 + 80 = 179, not
  // 180.
  return last.x_offset + last.width;
}

std::int32_t TDC_Header_Bar::Get_Column_At(std::int32_t x, std::int32_t y) const {
  if (y < 1 || y > f_height - 1) return 0;
  for (std::int32_t n = 1; n <= f_column_count; ++n) {
    const TColumn_Header_Rec& c = f_columns[n];
    // The shared border pixel belongs to neither neighbour's left edge twice: widths 100 and 80
    // give column 1 the points 1 to 99 and column 2 the points 100 to 178.
    if (x >= c.x_offset + 1 && x <= c.x_offset + c.width - 1) return n;
  }
  return 0;
}

// A bad number yields the record at index 0 instead of failing. The reference points into the
// vector, so it must not be kept across Add_Column or Clear_Columns.
const TColumn_Header_Rec& TDC_Header_Bar::Column(std::int32_t column) const {
  return f_columns[Valid_Column(column) ? static_cast<std::size_t>(column) : 0];
}

void TDC_Header_Bar::Kill_Child_Control(const std::string&) {}

// Nothing to track here: Draw_Control finds the hovered column from f_hover_x and f_hover_y each
// time.
void TDC_Header_Bar::Handle_Mouse_Move(std::uint8_t, std::int32_t, std::int32_t) {}

void TDC_Header_Bar::Handle_Mouse_Down(std::int32_t button, std::uint8_t, std::int32_t x,
                                       std::int32_t y) {
  // Pressing any other button clears the flag as well, so a right press during a left one cancels
  // the pending click.
  f_left_pressed = Point_Is_Inside(x, y) && button == Left_Button;
}

void TDC_Header_Bar::Left_Release(std::int32_t x, std::int32_t y) {
  const std::int32_t n = Get_Column_At(x - f_left, y - f_top);
  if (n == 0) return;
  TColumn_Header_Rec& c = f_columns[n];
  if (c.clickable) Play_Sound_Effect_Once(Click_Sound, 0);
  // The icons swap even on a column that is not clickable; the sound and the report need a
  // clickable one.
  if (c.alternate_icon > 0) std::swap(c.icon, c.alternate_icon);
  if (c.clickable && f_on_column_click) {
    // The direction flips only when a handler is set. The call comes last and passes number, id
    // and direction by value, so the record is not read again after a handler that rebuilds the
    // columns.
    c.sort_direction = c.sort_direction == 1 ? 0 : 1;
    f_on_column_click(f_name, n, c.id, c.sort_direction);
  }
}

void TDC_Header_Bar::Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x,
                                     std::int32_t y, bool outside) {
  // A release outside the bar or on a disabled bar drops the pending press and reports nothing.
  if (outside || !f_enabled) {
    f_left_pressed = false;
    return;
  }
  if (button == Right_Button) {
    // Unlike the left button, the right one needs no earlier press on the bar.
    if (f_on_right_click) f_on_right_click(f_name, shift, x, y);
  } else if (button == Left_Button && f_left_pressed) {
    Left_Release(x, y);
  }
  f_left_pressed = false;
}

bool TDC_Header_Bar::Handle_Key_Down(std::uint16_t&, std::uint8_t) {
  return false;
}

void TDC_Header_Bar::Draw_Control() {
  if (!f_visible) return;
  const std::int32_t h = f_hovered ? Get_Column_At(f_hover_x - f_left, f_hover_y - f_top) : 0;
  for (std::int32_t n = 1; n <= f_column_count; ++n) {
    TColumn_Header_Rec& c = f_columns[n];
    // Catches up on captions that could not be measured when the column was added.
    if (c.fit_font_height == 0) Measure_Caption(c);
    if (!Display_Object) continue;
    // Only the clickable, active column under the mouse is highlighted. The pressed look follows
    // the mouse to another column while the button is held, matching Left_Release, which acts on
    // the column under the release.
    const bool live = c.clickable && c.active && f_enabled && n == h;
    const bool hover = live && f_hovered;
    const bool pressed = live && f_left_pressed;
    Display_Object->Draw_Header_Column(f_left + c.x_offset, f_top, this, !c.active, pressed, hover,
                                       c.caption_offset, c.center_caption, c.caption_height,
                                       c.caption_width, c.fit_font_height, c.caption, c.center_icon,
                                       c.icon_offset, c.icon, c.width);
  }
}

void TDC_Header_Bar::Position_Children() {}
