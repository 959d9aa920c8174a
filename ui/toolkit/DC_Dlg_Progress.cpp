// The progress window: the values and the gain since the last forced frame,
// the redraw rules, and the bars drawn column by column.
#include "ui/toolkit/DC_Dlg_Progress.h"

#include <algorithm>

#include "core/Path_Settings.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"
#include "ui/toolkit/Host_Form.h"

namespace {
// Keeps the state of long work and turns changes into frames. The setters store a percentage, add
// any rise to the shared f_gain and let Apply_Redraw_Rule decide whether to ask the main form for
// a frame. Draw_Texts later paints from the stored values alone, using text measurements that
// Set_Progress_Text took beforehand.
constexpr int Progress_Main_Channel = 0, Progress_Red_Channel = 1, Progress_Green_Channel = 2;
}

TDC_Dlg_Progress::TDC_Dlg_Progress(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Progress_f_dds_Background", false) {
  f_title_centre_x = 108;
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_ProgressBar_Bitmap() : "");
  Set_Drag_Area(20, 0, 183, 26);
}

void TDC_Dlg_Progress::Set_Progress_Text(const std::string& text) {
  f_text = text;
  // Without a device only the text is stored, and the measurements keep their former values. A new
  // text asks for no frame itself; it shows with the next one drawn.
  if (!f_direct_x) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, Title_Font);
  f_text_font_height = Fonts_Fit_Text_Width(&canvas, f_text, Text_Fit_Width);
  f_text_width = Fonts_Text_Width(&canvas, f_text);
  f_text_height = Fonts_Text_Height(&canvas, f_text);
  canvas.ReleaseHandle();
}

void TDC_Dlg_Progress::Set_Percent(std::int32_t value) {
  const std::int32_t clamped = std::clamp(value, 0, 100);
  // Only rises count: going from 40 to 47 adds 7, while a fall adds and subtracts nothing.
  if (clamped > f_percent) f_gain += clamped - f_percent;
  f_percent = clamped;
  Apply_Redraw_Rule();
}

void TDC_Dlg_Progress::Set_Sub_Percent(std::int32_t& sub, std::int32_t value) {
  // Hidden is -1, so a sub-bar appearing at 30 adds 31 to the gain.
  const std::int32_t next = value < 0 ? 0 : value >= 100 ? Hidden : value;
  if (next > sub) f_gain += next - sub;
  sub = next;
  Apply_Redraw_Rule();
}

void TDC_Dlg_Progress::Set_Upper_Sub_Percent(std::int32_t value) {
  Set_Sub_Percent(f_upper_sub, value);
}

void TDC_Dlg_Progress::Set_Lower_Sub_Percent(std::int32_t value) {
  Set_Sub_Percent(f_lower_sub, value);
}

void TDC_Dlg_Progress::Apply_Redraw_Rule() {
  if (f_redraw_every_step) {
    Draw_Frame_Now();
  } else if (f_redraw_every_10_points && f_gain >= 10) {
    Draw_Frame_Now();
    // The whole gain is dropped, not just ten points: after 13 the count restarts at 0.
    f_gain = 0;
  }
}

void TDC_Dlg_Progress::Draw_Frame_Now() {
  if (!f_main_form) return;
  if (f_least_redraw_ms > 0) {
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<double, std::milli> since = now - m_last_forced_frame;
    // A request that comes too early is dropped, not postponed. The flag lets the first one
    // through, when there is no earlier time to compare with.
    if (m_forced_a_frame && since.count() < f_least_redraw_ms) return;
    m_forced_a_frame = true;
    m_last_forced_frame = now;
  }
  f_main_form->Simple_Main_Drawing_Sequence();
}

bool TDC_Dlg_Progress::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  // Reports Escape as handled without acting on it, so the key does not close the window.
  return key == 27;
}

// 50 percent gives column 327. 0 gives column 0, so one column still shows, and 100 gives 654, one
// past the end, which Draw_Bar caps at 653.
std::int32_t TDC_Dlg_Progress::Last_Column(std::int32_t percent) {
  return static_cast<std::int32_t>(static_cast<double>(percent) / 100.0 * Bar_Columns);
}

std::uint32_t TDC_Dlg_Progress::Main_Bar_Colour(std::int32_t column) {
  return static_cast<std::uint32_t>(column * 255 / Bar_Columns);
}

// Starts at 100 and reaches 255 at column 398. The cap comes before the cast, as a larger value
// would not fit in eight bits.
std::uint8_t TDC_Dlg_Progress::Sub_Bar_Level(std::int32_t column) {
  return static_cast<std::uint8_t>(
      std::min(100.0 + static_cast<double>(column) * 255.0 / Bar_Columns, 255.0));
}

void TDC_Dlg_Progress::Draw_Bar(std::int32_t percent, std::int32_t top, std::int32_t bottom,
                                int channel) {
  const std::int32_t last = std::min(Last_Column(percent), Bar_Columns - 1);
  for (std::int32_t i = 0; i <= last; ++i) {
    std::uint8_t red = 0, green = 0, blue = 0;
    if (channel == Progress_Main_Channel)
      blue = static_cast<std::uint8_t>(Main_Bar_Colour(i));
    else if (channel == Progress_Red_Channel)
      red = Sub_Bar_Level(i);
    else
      green = Sub_Bar_Level(i);
    const RECT column{f_left + Bar_Left + i, top, f_left + Bar_Left + i + 1, bottom};
    Display_Object->Fill_Rect(column, Display_Object->RGB_To_Surface_Color(red, green, blue));
  }
}

void TDC_Dlg_Progress::Draw_Texts(TXDirectDrawBasicSurface& canvas) {
  Fonts_Set_Main_Font(&canvas, Title_Font);
  Fonts_Set_Height(&canvas, f_text_font_height);
  Fonts_Draw_Text(&canvas, f_left + 108 - f_text_width / 2, f_top + 12 - f_text_height / 2, f_text);
  canvas.ReleaseHandle();
  if (!Display_Object) return;
  // The main bar goes first because the sub-bars are painted over its lower ten rows, 47 to 52 and
  // 52 to 57.
  Draw_Bar(f_percent, f_top + 35, f_top + 57, Progress_Main_Channel);
  if (f_upper_sub != Hidden) Draw_Bar(f_upper_sub, f_top + 47, f_top + 52, Progress_Red_Channel);
  if (f_lower_sub != Hidden) Draw_Bar(f_lower_sub, f_top + 52, f_top + 57, Progress_Green_Channel);
}
