// TDC_Dlg_Progress: the window that shows how far long work has come: one
// text and a main bar with two thinner sub-bars, drawn column by column.
// It is not modal, has no buttons, plays no sounds and never closes
// itself. Because the work holds the main loop, it asks the main form to
// draw a frame at once after every change, or after every ten points
// gained, as its owner chose.
#pragma once

#include <chrono>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_Dlg_Progress : public TDC_Dlg_Base {
 public:
  static constexpr std::int32_t Width = 704, Height = 70;
  static constexpr std::int32_t Bar_Columns = 654;
  static constexpr std::int32_t Bar_Left = 25;
  static constexpr std::int32_t Text_Fit_Width = 163;
  static constexpr std::int32_t Hidden = -1;

  TDC_Dlg_Progress(TXDirectX* direct_x, THost_Form* main_form);

  void Set_Progress_Text(const std::string& text);
  void Set_Redraw_Every_Step() { f_redraw_every_step = true; }
  void Set_Redraw_Every_10_Points() { f_redraw_every_10_points = true; }
  // The frames the window asks for come at most this often (milliseconds
  // of the clock on the wall; 0, the default, for no limit): for work that
  // runs many steps within a frame, whose frame loop draws the window anyway.
  void Set_Least_Redraw_Interval(double milliseconds) { f_least_redraw_ms = milliseconds; }
  // Clamped to 0..100.
  void Set_Percent(std::int32_t value);
  // Below 0 counts as 0; 100 or more hides the sub-bar.
  void Set_Upper_Sub_Percent(std::int32_t value);
  void Set_Lower_Sub_Percent(std::int32_t value);

  // The last column drawn of a bar at a percentage, and the colours of a
  // column of the main bar and of the sub-bars (red 0xRR0000 and green
  // 0x00GG00 as 0x00RRGGBB).
  static std::int32_t Last_Column(std::int32_t percent);
  static std::uint32_t Main_Bar_Colour(std::int32_t column);
  static std::uint8_t Sub_Bar_Level(std::int32_t column);

  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override {}

  std::string f_text;
  std::int32_t f_percent = 0;
  std::int32_t f_lower_sub = Hidden, f_upper_sub = Hidden;
  std::int32_t f_gain = 0;
  bool f_redraw_every_step = false;
  bool f_redraw_every_10_points = false;
  double f_least_redraw_ms = 0;
  std::int32_t f_text_font_height = 0, f_text_width = 0, f_text_height = 0;

 protected:
  void Draw_Texts(TXDirectDrawBasicSurface& canvas) override;

 private:
  void Set_Sub_Percent(std::int32_t& sub, std::int32_t value);
  void Apply_Redraw_Rule();
  void Draw_Frame_Now();
  void Draw_Bar(std::int32_t percent, std::int32_t top, std::int32_t bottom, int channel);

  std::chrono::steady_clock::time_point m_last_forced_frame{};
  bool m_forced_a_frame = false;
};
