// TDisplay_Class: the text queue of a window, filled by its controls while
// they draw and drawn by the window in queue order, between its layer-0 and
// layer-1 children.
#include "ui/toolkit/Display_Class.h"

#include "gamedata/Datafile_MainFonts.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"

// Controls hand their texts up to the nearest window, which queues them and later draws them in
// one pass. The window holds a current font, height, style and colour; the setters change these,
// and each queued text takes a copy. A font must therefore be set before a colour or height, since
// setting it replaces both. Drawing empties the queue, so texts have to be queued again for each
// pass.
TDisplay_Class* TDisplay_Class::Text_Window() {
  TDisplay_Class* control = this;
  while (control && control->f_control_kind != Kind_Window) control = control->f_parent;
  return control;
}

void TDisplay_Class::Set_Text_Font(int font_number) {
  TDisplay_Class* window = Text_Window();
  if (!window) return;
  // Without the font table a default record is used.
  const TMain_Font_Rec font = Main_Fonts ? Main_Fonts->Get_Font(font_number) : TMain_Font_Rec{};
  window->f_text_font_name = font.Face_Name;
  // The size is stored negated, 12 as -12, whereas Set_Text_Height stores its argument unchanged.
  window->f_text_font_height = -font.Size;
  window->f_text_font_style =
      static_cast<std::uint8_t>((font.Bold ? 1 : 0) | (font.Italic ? 2 : 0));
  window->f_text_color = font.Colour;
}

void TDisplay_Class::Set_Text_Color(std::uint32_t colour) {
  if (TDisplay_Class* window = Text_Window()) window->f_text_color = colour;
}

void TDisplay_Class::Set_Text_Height(std::int32_t height) {
  if (TDisplay_Class* window = Text_Window()) window->f_text_font_height = height;
}

void TDisplay_Class::Add_Text_To_Draw(std::int32_t x, std::int32_t y, const std::string& text) {
  if (TDisplay_Class* window = Text_Window()) window->Queue_Text(1, x, y, 0, 0, 0, text);
}

void TDisplay_Class::Add_Text_To_Draw_In_Rect(std::int32_t x, std::int32_t y, std::int32_t width,
                                              std::int32_t height, const std::string& text,
                                              std::int32_t line_spacing) {
  if (TDisplay_Class* window = Text_Window())
    window->Queue_Text(2, x, y, width, height, line_spacing, text);
}

std::int32_t TDisplay_Class::New_Text_To_Draw_Index() {
  // Counting up first makes 1 the first position. The first call grows the capacity from 0 to 100
  // and the vector to 101 slots, as slot 0 stays unused; the 101st text grows them again.
  ++f_text_count;
  if (f_text_capacity < f_text_count) {
    f_text_capacity += Text_Capacity_Step;
    f_texts.resize(static_cast<std::size_t>(f_text_capacity) + 1);
  }
  return f_text_count;
}

void TDisplay_Class::Queue_Text(std::uint8_t kind, std::int32_t x, std::int32_t y,
                                std::int32_t width, std::int32_t height, std::int32_t line_spacing,
                                const std::string& text) {
  // The index is computed before the subscript is applied, so the reference is taken after any
  // growth of the vector.
  TText_To_Draw_Rec& entry = f_texts[static_cast<std::size_t>(New_Text_To_Draw_Index())];
  entry = TText_To_Draw_Rec{text,
                            kind,
                            x,
                            y,
                            width,
                            height,
                            line_spacing,
                            f_text_font_name,
                            f_text_font_height,
                            f_text_color,
                            f_text_font_style};
}

void TDisplay_Class::Draw_Queued_Texts() {
  if (f_text_count < 1) return;
  if (f_direct_x) {
    TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
    // Queued texts lie over the controls drawn before them: no background box.
    canvas.Brush.Set_Style(TBrushStyle::bsClear);
    try {
      for (std::int32_t i = 1; i <= f_text_count; ++i) {
        const TText_To_Draw_Rec& entry = f_texts[static_cast<std::size_t>(i)];
        if (entry.Text.empty()) continue;
        TCanvas_Font& font = canvas.Font;
        // Font properties are set only where they differ from the canvas's current ones.
        if (font.Name() != entry.Font_Name) font.Set_Name(entry.Font_Name);
        if (font.Height() != entry.Font_Height) font.Set_Height(entry.Font_Height);
        if (font.Style() != entry.Style) font.Set_Style(entry.Style);
        if (font.Color() != entry.Color) font.Set_Color(entry.Color);
        if (entry.Kind == 1) Fonts_Draw_Text(&canvas, entry.X, entry.Y, entry.Text);
        if (entry.Kind == 2) {
          // Measured with this entry's font, which is why the font is set up first.
          const std::int32_t spacing =
              entry.Line_Spacing != 0 ? entry.Line_Spacing : Fonts_Text_Height(&canvas, entry.Text);
          Fonts_Draw_Wrapped_Text(&canvas, entry.X, entry.Y, entry.Width, entry.Height, entry.Text,
                                  spacing, false);
        }
      }
    } catch (...) {
      // The queue is emptied on failure too, so the same texts are not tried again in the next
      // pass.
      canvas.ReleaseHandle();
      f_text_count = 0;
      throw;
    }
    canvas.ReleaseHandle();
  }
  // Reached without a framework as well: the texts are then dropped undrawn. The slots stay
  // allocated and are overwritten later.
  f_text_count = 0;
}
