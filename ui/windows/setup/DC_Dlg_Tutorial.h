// TDC_Dlg_Tutorial: the small window that shows a running scenario's texts
// page by page beside play: the window's title, the page's title and
// portrait, its lines, "page n of m" within the page's group, and Previous,
// Next and Close. Each page places the window at one of eight places on the
// screen. It is not modal; its owner keeps the page it closed on and opens
// it there again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Display_Types.h"
#include "ui/toolkit/DC_Dlg_Base.h"
#include "ui/toolkit/DC_List.h"

class TXDirectDrawSurface;

class TDC_Dlg_Tutorial : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Tutorial";
  static constexpr std::int32_t Width = 522, Height = 292;
  static constexpr const char* Previous_Name = "Control Button Previous";
  static constexpr const char* Next_Name = "Control Button Next";
  static constexpr const char* Close_Name = "Control Button Close";
  static constexpr const char* List_Name = "Text List";
  static constexpr std::int32_t Closed = 3;
  static constexpr int Text_Font = 10, Line_Font = 1;
  static constexpr std::int32_t Line_Height = 12;
  static constexpr std::int32_t Portrait_X = 27, Portrait_Y = 68;
  static constexpr std::int32_t Page_Title_X = 91, Page_Title_Y = 47;
  static constexpr std::int32_t Counter_X = 115, Counter_Y = 204;

  TDC_Dlg_Tutorial(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Tutorial() override;

  // Shows scenario text n (1..count; any other number changes nothing).
  void Show_Text(std::int32_t n);
  std::int32_t Get_Current_Text() const { return f_current_text; }
  std::int32_t Get_Close_Result() const { return f_close_result; }
  // Where placement p (1..8) puts the window on a screen of that size; the
  // window's place for any other number.
  static bool Placement_Position(std::int32_t placement, std::int32_t screen_width,
                                 std::int32_t screen_height, std::int32_t& left, std::int32_t& top);
  // The page counter's text: the page within its group of that many pages.
  static std::string Counter_Text(std::int32_t page, std::int32_t count);

  bool Load_Surfaces() override;
  void Draw_Control() override;
  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  std::unique_ptr<TDC_Text_Button> f_buttons[4];  // 1 Previous, 2 Next, 3 Close
  std::unique_ptr<TDC_List> f_list;
  std::unique_ptr<TXDirectDrawSurface> f_portrait;
  std::string f_portrait_path;
  std::int32_t f_current_text = 0;
  std::string f_current_title;
  std::int32_t f_page_count = 0;
  std::int32_t f_close_result = 0;

 protected:
  void Draw_Texts(TXDirectDrawBasicSurface& canvas) override;

 private:
  void Update_Buttons();
  void Place_On_Screen(std::int32_t placement);
  void Free_Portrait();
  bool Load_Portrait();
};
