// The push buttons: press, click and auto-repeat, the four looks, the
// caption fitted and queued above the window's pictures, and the panel
// button's markers, slot and number field with its edit field.
#include "ui/toolkit/DC_Button.h"

#include "common_music/Sound_Main.h"
#include "core/GameStringUtilities.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"
#include "ui/toolkit/DC_EditText.h"

// ---- TDC_Button ----

TDC_Button::TDC_Button(TXDirectX* direct_x, THost_Form* main_form)
    : TDisplay_Class(direct_x, main_form, Kind_Control) {}

// Hands both size fields to Button_Cell_Size to be filled for the style, so a Set_Size meant to
// differ from the cell has to come afterwards.
void TDC_Button::Set_Style(std::uint32_t style) {
  f_style = style;
  TDisplay_Object::Button_Cell_Size(static_cast<std::int32_t>(style), f_button_width,
                                    f_button_height);
}

void TDC_Button::Set_Size(std::int32_t width, std::int32_t height) {
  f_button_width = width;
  f_button_height = height;
}

// Uses the size held at this moment, which is 0 by 0 until a style or size is set. A later change
// of size does not reach these bounds by itself.
void TDC_Button::Set_Name_And_Position(const std::string& name, std::int32_t left,
                                       std::int32_t top) {
  Set_Name_And_Bounds(name, left, top, f_button_width, f_button_height, false);
}

void TDC_Button::Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t x, std::int32_t y) {
  // A press that misses the button, or finds it disabled or hidden, leaves it disarmed, so the
  // release that follows cannot click.
  f_armed = false;
  if (Point_Is_Inside(x, y) && f_enabled && f_visible) {
    f_armed = true;
    // Each hold starts from zero with the long delay. Time or a short delay left over from the
    // last hold would bring the first repeat too early.
    f_held_time = 0;
    f_repeat_delay = First_Repeat_Delay;
  }
}

void TDC_Button::Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x,
                                 std::int32_t y, bool outside) {
  // The sound belongs to the handler call: without an f_on_click the button stays silent.
  if (!outside && Point_Is_Inside(x, y) && f_armed && f_enabled && f_visible && f_on_click) {
    Play_Sound_Effect(Click_Sound, 0);
    f_on_click(f_name, button, shift);
  }
  f_armed = false;
}

// With steps of 200, the held time reaches 600 on the third step, passes 500 and clicks. The delay
// then falls to 100, so each further step of 200 clicks once. However long a step is, it gives at
// most one click.
void TDC_Button::Timer_Step(double elapsed) {
  if (!f_visible || !f_enabled || !f_auto_repeat || !f_armed) return;
  f_held_time += elapsed;
  if (f_held_time <= f_repeat_delay) return;
  // A repeat is silent; the time held beyond the delay is dropped.
  if (f_on_click) f_on_click(f_name, 0, 0);
  f_held_time = 0;
  f_repeat_delay = Next_Repeat_Delay;
}

// The first match wins: disabled hides pressed, and pressed hides hovered, so at most one flag is
// set. A disabled button with f_plain_when_disabled gets three false flags, the normal look.
TDC_Button::TLook TDC_Button::Look() const {
  if (!f_enabled) return TLook{!f_plain_when_disabled, false, false};
  if (f_pressed) return TLook{false, true, false};
  return TLook{false, false, f_hovered};
}

void TDC_Button::Draw_Control() {
  if (!f_visible) return;
  const TLook look = Look();
  if (!f_no_picture && Display_Object)
    Display_Object->Draw_Button_Image(f_left, f_top, look.Disabled, look.Pressed, look.Hovered,
                                      static_cast<std::int32_t>(f_style),
                                      static_cast<std::int32_t>(f_image_index));
  // Runs even when f_no_picture leaves the picture out. It gets the raw states, not the look, so
  // pressed and disabled can both be true here.
  if (f_on_draw)
    f_on_draw(f_name, f_draw_value, f_direct_x, f_left, f_top, f_width, f_height, f_hovered,
              f_pressed, !f_enabled);
}

// ---- TDC_Text_Button ----

TDC_Text_Button::TDC_Text_Button(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Button(direct_x, main_form) {
  Layout_Caption();
}

void TDC_Text_Button::Set_Caption(const std::string& text) {
  if (Compare_Text_No_Case(text, f_caption) == 0) return;
  f_caption = text;
  Layout_Caption();
}

// Stores the caption's font height and position, worked out from the bounds, style, picture,
// margin and alignment. Those are plain fields, so code that sets one directly must call this
// again before the change shows.
void TDC_Text_Button::Layout_Caption() {
  if (!f_direct_x) return;
  std::int32_t inset = TDisplay_Object::Button_Text_Margin(
      static_cast<std::int32_t>(f_style), static_cast<std::int32_t>(f_image_index));
  // A caption margin above the style's own inset takes over, plus half that inset: inset 10 with
  // margin 20 gives 25, while margin 10 or less leaves 10.
  if (inset < f_caption_margin) inset = f_caption_margin + inset / 2;
  int fit_height = 0, w = 0, h = 0;
  Fonts_Measure_Text(*f_direct_x, Caption_Font, f_caption, f_width - inset, fit_height, w, h);
  f_caption_font_height = fit_height;
  // Half the text height centres it: top 100, height 30, text height 16 and no offset give y = 100
  // + 15 - 8 = 107.
  h /= 2;
  // Left wins if both flags are set. In the centred case the margin does not inset the text but
  // moves it to the right.
  if (f_caption_left)
    f_caption_x = f_left + f_caption_margin;
  else if (f_caption_right)
    f_caption_x = f_left + f_width - f_caption_margin - w;
  else
    f_caption_x = f_left + f_width / 2 + f_caption_margin - w / 2 + 1;
  f_caption_y = f_top + f_height / 2 + f_caption_offset_y - h;
}

void TDC_Text_Button::Draw_Caption() {
  Set_Text_Font(Caption_Font);
  if (!f_enabled && !f_plain_when_disabled) Set_Text_Color(Disabled_Caption_Color);
  Set_Text_Height(f_caption_font_height);
  // The shifts below work on copies, so they do not add up in the stored position from one drawing
  // to the next.
  std::int32_t x = f_caption_x, y = f_caption_y;
  if (f_pressed && f_caption_shift_pressed) {
    ++x;
    ++y;
  }
  const bool offset_style = f_style == 1 || f_style == 5 || f_style == 10 || f_style == 11;
  if (offset_style && f_image_index == 0) x -= 4;
  Add_Text_To_Draw(x, y, f_caption);
}

bool TDC_Text_Button::Load_Surfaces() {
  const bool ok = TDC_Button::Load_Surfaces();
  // The layout is redone even if the base failed to load; the result returned is the base's alone.
  Layout_Caption();
  return ok;
}

void TDC_Text_Button::Draw_Control() {
  TDC_Button::Draw_Control();
  if (f_visible) Draw_Caption();
}

void TDC_Text_Button::Position_Children() {
  TDC_Button::Position_Children();
  // The caption position is absolute, so without this the text would stay behind when the button
  // moves.
  Layout_Caption();
}

// ---- TDC_Panel_Button ----

TDC_Panel_Button::TDC_Panel_Button(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Text_Button(direct_x, main_form) {
  Set_Size(Panel_Width, Panel_Height);
  f_caption_shift_pressed = false;
  // Set directly because Set_Style would also replace the panel size set above with the size of
  // the style's cell.
  f_style = Panel_Sheet;
}

// Defined here because the header only declares TDC_EditText, and the unique_ptr needs the
// complete type to delete it.
TDC_Panel_Button::~TDC_Panel_Button() = default;

void TDC_Panel_Button::Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                                         std::int32_t y) {
  TDC_Button::Handle_Mouse_Down(button, shift, x, y);
  if (f_image_index != Picture_Number || !Point_Is_Inside(x, y) || !f_enabled || !f_visible) return;
  // The middle zone runs from 36 to 160. At the panel width of 196 the arrows cover 0 to 30 and
  // 166 to 196, so a strip on each side belongs to neither.
  if (x >= f_left + 36 && x <= f_left + 160 && y >= f_top && y <= f_top + Arrow_Size) {
    Play_Sound_Effect(Click_Sound, 0);
    Open_Value_Edit();
  }
}

void TDC_Panel_Button::Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x,
                                       std::int32_t y, bool outside) {
  // The base goes first, so f_on_click, if set, is called before the value handler.
  TDC_Button::Handle_Mouse_Up(button, shift, x, y, outside);
  if (f_image_index == Picture_Number && !outside && Point_Is_Inside(x, y) && f_enabled &&
      f_visible && f_on_value_changed) {
    const bool in_rows = y >= f_top && y <= f_top + Arrow_Size;
    if (in_rows && x >= f_left && x <= f_left + Arrow_Size) {
      Play_Sound_Effect(Click_Sound, 0);
      // An arrow reports only its direction, with 0 as the value; working out the new number is
      // left to the handler.
      f_on_value_changed(f_name, button, shift, false, true, 0);
    } else if (in_rows && x >= f_left + f_width - Arrow_Size && x <= f_left + f_width) {
      Play_Sound_Effect(Click_Sound, 0);
      f_on_value_changed(f_name, button, shift, true, false, 0);
    }
  }
  // Releasing outside the button accepts the typed number, as Tab and Enter do.
  if (f_value_edit && !Point_Is_Inside(x, y)) Close_Value_Edit();
}

bool TDC_Panel_Button::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  // Keys 9 and 13 are Tab and Enter. Without an open field they are reported as not handled.
  if (!f_value_edit || !f_enabled || !f_visible || (key != 9 && key != 13)) return false;
  Close_Value_Edit();
  return true;
}

void TDC_Panel_Button::Open_Value_Edit() {
  // A field that is already open is dropped without reporting its text, unlike in
  // Close_Value_Edit.
  f_value_edit.reset();
  f_value_edit = std::make_unique<TDC_EditText>(f_direct_x, f_main_form);
  TDC_EditText& edit = *f_value_edit;
  edit.Set_Name_And_Bounds(Value_Edit_Name, f_left + 40, f_top + 4, 116, 22);
  edit.Give_Focus();
  edit.f_digits_only = true;
  edit.f_max_length = Value_Edit_Length;
  if (f_on_value_query) edit.Set_Text(Int_To_Text(f_on_value_query(f_name)));
  edit.Set_Visible(true);
  Add_Child_Control(&edit);
}

void TDC_Panel_Button::Close_Value_Edit() {
  if (!f_value_edit) return;
  // An empty field counts as 1, and so does one that holds no number.
  const std::string text = f_value_edit->f_text;
  const std::int32_t value = text.empty() ? 1 : Try_Text_To_Int(text).value_or(1);
  // Both arrow flags false mark a typed value: "250" arrives as 250, an empty field as 1.
  if (f_on_value_changed) f_on_value_changed(f_name, 0, 0, false, false, value);
  f_value_edit.reset();
}

bool TDC_Panel_Button::Hover_Point_In_Square(std::int32_t square_left) const {
  return Point_In_Control_Rect(f_hover_x, f_hover_y, square_left, f_top, Arrow_Size, Arrow_Size);
}

// The button has one look but two arrows, so pressed and hovered are masked by the square under
// the pointer, while disabled applies to both. The caller must have checked Display_Object.
void TDC_Panel_Button::Draw_Number_Field(const TLook& look) {
  Display_Object->Draw_Sidebar_Frame(f_left, f_top, 2);
  const std::int32_t right = f_left + f_width - Arrow_Size;
  const bool in_left = Hover_Point_In_Square(f_left), in_right = Hover_Point_In_Square(right);
  Display_Object->Draw_Button_Image(f_left, f_top, look.Disabled, look.Pressed && in_left,
                                    look.Hovered && in_left, Jewel_Sheet, 7);
  Display_Object->Draw_Button_Image(right, f_top, look.Disabled, look.Pressed && in_right,
                                    look.Hovered && in_right, Jewel_Sheet, 6);
}

// Does not call the base drawing, so f_on_draw and f_no_picture have no effect on a panel button.
void TDC_Panel_Button::Draw_Control() {
  if (!f_visible) return;
  const TLook look = Look();
  if (Display_Object) {
    switch (f_image_index) {
      case Picture_Plain:
        Display_Object->Draw_Button_Image(f_left, f_top, look.Disabled, look.Pressed, look.Hovered,
                                          Panel_Sheet, 0);
        break;
      case Picture_Slot:
        Display_Object->Draw_Sidebar_Frame(f_left, f_top, 0);
        break;
      case Picture_Number:
        Draw_Number_Field(look);
        break;
      // Picture 3 is the slot and has no jewel cell, so the markers after it subtract 2: marker 2
      // is cell 1, marker 4 is cell 2.
      case 1:
      case 2:
      case 4:
      case 5:
      case 6:
      case 7: {
        // The markers 1, 2, 4, 5, 6 and 7 are the jewel cells 0 to 5.
        const std::int32_t cell =
            static_cast<std::int32_t>(f_image_index) - (f_image_index < Picture_Slot ? 1 : 2);
        Display_Object->Draw_Sidebar_Frame(f_left, f_top, 1);
        Display_Object->Draw_Button_Image(f_left, f_top, look.Disabled, look.Pressed, look.Hovered,
                                          Jewel_Sheet, cell);
        break;
      }
      default:
        break;
    }
  }
  // The caption is left out while the edit field is open in the middle of the button.
  if (!f_value_edit) Draw_Caption();
}
