// TReport_List_Item: one small report of a report list, a block of lines
// each holding parts at x positions: texts in several fonts, flags, bands
// of a picture, spacers and push buttons. Built by the owner, by lines or
// by pixel position, before the list takes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TXDirectX;
class TDC_Report_List;

struct TReport_List_Item_Row_Rec {
  std::uint8_t kind = 0;
  std::int32_t x = 0;
  std::string text;
  std::int32_t text_width = 0, text_height = 0;
  std::uint32_t color = 0;
  std::uint16_t picture_kind = 0;
  std::string picture_text;
  std::uint16_t picture_extra = 0;
  std::string picture_file;
  std::int32_t source_top = 0, source_bottom = 0;
  std::int32_t dest_width = 0, dest_height = 0;
  std::int32_t button_style = 0;
  std::int32_t button_value = 0;
  bool use_selected_color = false;
  std::int32_t font_height = 0;
};

// The part kinds of a line.
namespace Report_Part {
constexpr std::uint8_t Picture = 1, Title = 2, Large_Text = 3, Spacer = 4, Body_Text = 5, Text = 6,
                       Button = 7, Empire_Flag = 8, Alliance_Flag = 9;
}

class TReport_List_Item {
 public:
  static constexpr std::int32_t Line_Growth = 20;
  static constexpr std::int32_t Position_Line_Height = 12;
  static constexpr std::int32_t Title_Line_Height = 18;
  static constexpr std::int32_t Button_Line_Height = 30;
  static constexpr int Title_Font = 29, Large_Font = 36, Body_Font = 32, Text_Font = 30,
                       Button_Font = 3;

  TReport_List_Item();
  void Clear();
  void Set_Id(std::int32_t id) { f_id = id; }
  void Set_No_Background(bool on) { f_no_background = on; }
  void Set_Parts_Per_Line(std::int32_t n);

  // ---- Lines and part slots ----
  std::int32_t Add_Lines(std::int32_t n, std::int32_t parts_per_line, std::int32_t height);
  void Ensure_Parts_Per_Line(std::int32_t n);
  void Add_Part_Slot();
  std::int32_t Get_Line_Height(std::int32_t line) const;
  void Set_Line_Height(std::int32_t line, std::int32_t height);
  // The next part number of the line; 0 when the line is missing or full.
  std::int32_t New_Part(std::int32_t line);
  // Changes nothing outside the lines and their part slots.
  void Set_Part(std::int32_t line, std::int32_t part, const TReport_List_Item_Row_Rec& values);
  const TReport_List_Item_Row_Rec& Part(std::int32_t line, std::int32_t part) const;
  std::int32_t Get_Line_Count() const { return f_line_count; }
  std::int32_t Get_Part_Count(std::int32_t line) const;

  // ---- Building by lines ----
  void Add_Spacer_Line(std::int32_t x, std::int32_t height);
  std::int32_t Add_Wrapped_Text(const std::string& text, std::int32_t x, std::int32_t line_height,
                                std::int32_t width);
  void Add_Button_Line(std::int32_t value, const std::string& caption, std::int32_t x);
  void Add_Two_Buttons_Line(std::int32_t value_1, std::int32_t value_2,
                            const std::string& caption_1, const std::string& caption_2,
                            std::int32_t x_1, std::int32_t x_2);
  void Add_Text_Line(const std::vector<std::string>& texts, const std::vector<std::int32_t>& xs,
                     std::int32_t height);
  void Add_Kind_Line(const std::vector<std::uint8_t>& kinds, const std::vector<bool>& marks,
                     const std::vector<std::string>& texts, const std::vector<std::int32_t>& xs,
                     std::int32_t height);
  void Add_Flag_Line(std::int32_t empire, std::int32_t alliance, std::int32_t flag_x,
                     const std::vector<std::string>& texts, const std::vector<std::int32_t>& xs,
                     const std::vector<std::uint32_t>& colours, std::int32_t height);

  // ---- Building by position (y in pixels from the item's top) ----
  void Put_Title_At(const std::string& text, std::int32_t x, std::int32_t y, bool marked);
  void Put_Text_At(const std::string& text, std::int32_t x, std::int32_t y);
  void Put_Body_Text_At(const std::string& text, std::int32_t x, std::int32_t y);
  void Put_Fitted_Text_At(const std::string& text, std::int32_t x, std::int32_t y,
                          std::int32_t width);
  void Put_Spacer_At(std::int32_t x, std::int32_t y);
  void Put_Button_At(std::int32_t value, const std::string& caption, std::int32_t x,
                     std::int32_t y);

  // A picture cut into bands over the lines that cover it.
  void Add_Picture_Part(std::uint16_t picture_kind, const std::string& picture_text,
                        std::uint16_t picture_extra, const std::string& picture_file,
                        std::int32_t x, std::int32_t top, std::int32_t source_height,
                        std::int32_t dest_width, std::int32_t dest_height);
  void Measure_Parts();

  TXDirectX* f_direct_x = nullptr;
  TDC_Report_List* f_owner_list = nullptr;
  std::int32_t f_id = 0;
  std::int32_t f_line_count = 0;
  std::int32_t f_line_capacity = 0;
  std::int32_t f_parts_per_line = 0;
  std::vector<std::int32_t> f_line_heights{0};                      // 1..capacity
  std::vector<std::int32_t> f_line_part_counts{0};                  // 1..capacity
  std::vector<std::vector<TReport_List_Item_Row_Rec>> f_parts{{}};  // [line][1..parts per line]
  std::int32_t f_default_parts = 0;
  std::uint32_t f_selected_color = 0;
  bool f_no_background = false;

 private:
  std::int32_t Append_Line(std::int32_t height);
  void Append_Part(std::int32_t line, std::uint8_t kind, std::int32_t x, const std::string& text,
                   std::uint32_t colour = 0, bool marked = false);
  // The line of a y, appending missing lines of that height first.
  std::int32_t Line_At(std::int32_t y, std::int32_t missing_height);
};
