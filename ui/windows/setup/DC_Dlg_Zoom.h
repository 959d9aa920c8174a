// TDC_Dlg_Zoom: the window that shows one picture enlarged, opened by a
// click on a zoomable picture anywhere in the interface; its button and Esc
// close it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/toolkit/DC_Dlg_Base.h"

class TXDirectDrawSurface;

class TDC_Dlg_Zoom : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Zoom";
  static constexpr std::int32_t Width = 528, Height = 566;
  static constexpr const char* Close_Name = "TDC_Dlg_Zoom.Button 1";
  static constexpr std::int32_t Picture_X = 8, Picture_Y = 8;

  TDC_Dlg_Zoom(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Zoom() override;

  // Keeps the file and makes the picture from it.
  void Set_Picture(const std::string& file);

  bool Load_Surfaces() override;
  void Draw_Control() override;
  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  std::unique_ptr<TDC_Text_Button> f_close_button;
  std::string f_picture_file;
  std::unique_ptr<TXDirectDrawSurface> f_picture;

 private:
  bool Load_Picture();
};
