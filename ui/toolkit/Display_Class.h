// TDisplay_Class: the base of every drawn control of the interface. For now
// it holds its name, parent, kind and framework, and the text queue of a
// window: controls queue texts while they draw and the window draws them all
// at once in the order they came, switching fonts only when needed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "media/Display_Object.h"

class TXDirectX;
struct TXOwner_Form;

// One queued text.
struct TText_To_Draw_Rec {
  std::string Text;
  std::uint8_t Kind = 0;  // 1 at a point, 2 word-wrapped in a box
  std::int32_t X = 0, Y = 0;
  std::int32_t Width = 0, Height = 0, Line_Spacing = 0;  // kind 2 only
  std::string Font_Name;
  std::int32_t Font_Height = 0;
  std::uint32_t Color = 0;  // red in the low byte
  std::uint8_t Style = 0;   // bit 0 bold, bit 1 italic
};

class TDisplay_Class : public TDisplay_Text_Queue {
 public:
  static constexpr std::uint8_t Kind_Window = 1;
  static constexpr std::uint8_t Kind_Control = 2;
  static constexpr std::int32_t Text_Capacity_Step = 100;

  TDisplay_Class(TXDirectX* direct_x, TXOwner_Form* main_form, std::uint8_t control_kind);
  ~TDisplay_Class() override = default;
  TDisplay_Class(const TDisplay_Class&) = delete;
  TDisplay_Class& operator=(const TDisplay_Class&) = delete;

  // ---- Text queue: a control that is not a window passes these on to the
  // first window above it; with none above nothing happens ----
  // Main font n's face, height (negated), style and colour for the texts
  // that follow.
  void Set_Text_Font(int font_number) override;
  void Set_Text_Color(std::uint32_t colour) override;
  void Set_Text_Height(std::int32_t height) override;
  void Add_Text_To_Draw(std::int32_t x, std::int32_t y, const std::string& text) override;
  void Add_Text_To_Draw_In_Rect(std::int32_t x, std::int32_t y, std::int32_t width,
                                std::int32_t height, const std::string& text,
                                std::int32_t line_spacing);
  // The position of a new entry of the control's own queue, which grows by
  // a hundred entries when full.
  std::int32_t New_Text_To_Draw_Index();
  // Draws the window's own queue on the framework's render target in order,
  // then empties it (the capacity stays).
  void Draw_Queued_Texts();

  // ==== Fields ====
  std::string f_name;
  TDisplay_Class* f_parent = nullptr;
  std::uint8_t f_control_kind = Kind_Control;
  TXDirectX* f_direct_x = nullptr;
  TXOwner_Form* f_main_form = nullptr;
  std::string f_text_font_name;
  std::int32_t f_text_font_height = 0;
  std::uint8_t f_text_font_style = 0;
  std::uint32_t f_text_color = 0;
  std::int32_t f_text_capacity = 0, f_text_count = 0;
  std::vector<TText_To_Draw_Rec> f_texts;  // positions 1..f_text_count

 private:
  // This control when it is a window, else the first window above it.
  TDisplay_Class* Text_Window();
  void Queue_Text(std::uint8_t kind, std::int32_t x, std::int32_t y, std::int32_t width,
                  std::int32_t height, std::int32_t line_spacing, const std::string& text);
};
