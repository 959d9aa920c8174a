// TDC_Header_Bar: the strip of column headers above the list screens. Each
// column has a caption fitted to its width, an optional small icon and a
// sort direction; columns overlap by one pixel. A left press anywhere on
// the bar and a release on a clickable column flips that column's direction
// and reports it; a right release is reported with the mouse position.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/toolkit/Display_Class.h"

struct TColumn_Header_Rec {
  std::uint16_t id = 0;
  std::uint8_t sort_direction = 0;
  std::uint16_t icon = 0;
  std::string caption;
  std::int32_t fit_font_height = 0;
  std::int32_t caption_width = 0;
  std::int32_t caption_height = 0;
  std::uint16_t x_offset = 0;
  std::uint16_t width = 0;
  bool active = false;
  bool clickable = false;
  std::uint16_t icon_offset = 0;
  bool center_icon = false;
  bool center_caption = false;
  std::uint16_t caption_offset = 0;
  std::uint16_t alternate_icon = 0;
};

class TDC_Header_Bar : public TDisplay_Class {
 public:
  // (sender name, column number, column id, new sort direction)
  using TColumn_Click_Method =
      std::function<void(const std::string&, std::int32_t, std::int32_t, std::uint8_t)>;
  // (sender name, shift, x, y)
  using TRight_Click_Method =
      std::function<void(const std::string&, std::uint8_t, std::int32_t, std::int32_t)>;

  static constexpr int Caption_Font = 28;
  static constexpr int Click_Sound = 10;
  static constexpr std::int32_t Left_Button = 0, Right_Button = 1;

  TDC_Header_Bar(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Header_Bar() override;

  void Clear_Columns();
  void Set_Name_And_Bounds(const std::string& name, std::int32_t left, std::int32_t top,
                           std::int32_t width, std::int32_t height);
  std::int32_t Add_Column(std::uint16_t id, std::uint16_t icon, const std::string& caption,
                          std::int32_t width, bool active, bool clickable, std::int32_t help_kind,
                          std::int32_t help_section, std::int32_t help_index,
                          const std::string& help_text, std::int32_t help_extra);
  void Set_Column_Display_Values(std::int32_t column, std::uint16_t icon_offset,
                                 std::uint16_t caption_offset, bool center_icon,
                                 bool center_caption);
  void Set_Column_Icon(std::int32_t column, std::uint16_t icon);
  void Set_Column_Alternate_Icon(std::int32_t column, std::uint16_t icon);
  std::int32_t Get_Column_Icon(std::int32_t column) const;
  std::int32_t Get_Column_Id(std::int32_t column) const;
  std::int32_t Get_Column_Width(std::int32_t column) const;
  std::int32_t Get_Column_Left(std::int32_t column) const;
  std::int32_t Get_Column_Text_Left(std::int32_t column) const;
  std::int32_t Get_Column_Text_Right(std::int32_t column) const;
  std::int32_t Get_Column_Center(std::int32_t column) const;
  std::int32_t Get_Columns_Width() const;
  // The column under a point relative to the bar's top-left corner; 0 none.
  std::int32_t Get_Column_At(std::int32_t x, std::int32_t y) const;
  std::int32_t Get_Column_Count() const { return f_column_count; }
  const TColumn_Header_Rec& Column(std::int32_t column) const;

  void Kill_Child_Control(const std::string& child_name) override;
  void Handle_Mouse_Move(std::uint8_t shift, std::int32_t x, std::int32_t y) override;
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y,
                       bool outside) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Draw_Control() override;
  void Position_Children() override;

  std::int32_t f_column_count = 0;
  std::vector<TColumn_Header_Rec> f_columns{TColumn_Header_Rec{}};  // 1..f_column_count
  TColumn_Click_Method f_on_column_click;
  TRight_Click_Method f_on_right_click;
  bool f_left_pressed = false;

 private:
  bool Valid_Column(std::int32_t column) const { return column >= 1 && column <= f_column_count; }
  void Measure_Caption(TColumn_Header_Rec& column);
  void Left_Release(std::int32_t x, std::int32_t y);
};
