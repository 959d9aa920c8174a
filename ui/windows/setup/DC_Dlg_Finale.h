// TDC_Dlg_Finale: the window that announces an empire's end of the game: a
// picture drawn from the finale kind's list, a title and a text by the kind
// (1 to 5) naming the empire and its ruler, finale music, a Close button and
// a button for the empires' comparison.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/toolkit/DC_Dlg_Base.h"

class TDC_Dlg_Comparisons;
class TXDirectDrawSurface;

class TDC_Dlg_Finale : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Finale";
  static constexpr std::int32_t Width = 800, Height = 600;
  static constexpr const char* Close_Name = "TDC_Dlg_Finale.Button 1";
  static constexpr const char* Comparisons_Name = "TDC_Dlg_Finale.Button 2";
  static constexpr int Text_Font = 4;
  static constexpr std::int32_t Picture_X = 31, Picture_Y = 41;
  static constexpr std::int32_t Body_X = 25, Body_Y = 475, Body_Width = 750, Body_Height = 76;
  static constexpr std::int32_t Body_Line_Height = 16;

  TDC_Dlg_Finale(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Finale() override;

  // Empire e's finale of kind k (1..5): its music, texts and picture; the
  // game options mark it shown.
  void Setup_Finale(std::int32_t empire, std::int32_t kind);
  // The title and body entries of a kind, and its picture list (1..3).
  struct TKind_Texts {
    int Title, Body_1, Body_2, Picture_List;
  };
  static TKind_Texts Kind_Texts(std::int32_t kind);

  bool Load_Surfaces() override;
  void Draw_Control() override;
  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;
  void Kill_Child_Control(const std::string& name) override;

  // The comparisons window the button opened, nullptr when none is open.
  TDC_Dlg_Comparisons* Comparisons_Window() const { return f_comparisons.get(); }

  std::unique_ptr<TDC_Text_Button> f_buttons[3];
  std::unique_ptr<TXDirectDrawSurface> f_picture;
  std::string f_picture_path;
  std::int32_t f_kind = 0;
  std::string f_finale_title, f_body;

 protected:
  void Draw_Texts(TXDirectDrawBasicSurface& canvas) override;

 private:
  bool Load_Picture();
  void Open_Comparisons();

  std::unique_ptr<TDC_Dlg_Comparisons> f_comparisons;
};
