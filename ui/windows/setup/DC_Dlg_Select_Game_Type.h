// TDC_Dlg_Select_Game_Type: the small window in which the player picks the
// game type before a new game, a quick start or the utility menu. It lists
// the game type folders with a valid definition by their display names,
// shows the chosen type's portrait and description, and on OK makes that
// type the active one in the path settings before it closes with result 2
// (Cancel, Esc: 1, nothing changed).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "media/XDX_DrawSurface.h"
#include "ui/toolkit/DC_Dlg_Base.h"
#include "ui/toolkit/DC_List.h"

class TDC_Dlg_Select_Game_Type : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "TDC_Dlg_StartMenu.Dlg Select Game Type";
  static constexpr std::int32_t Width = 536, Height = 546;
  static constexpr const char* Cancel_Button_Name = "Button Cancel";
  static constexpr const char* OK_Button_Name = "Button OK";
  static constexpr const char* List_Name = "Game Type List";
  static constexpr int Help_Section = 98;
  static constexpr std::int32_t Portrait_X = 25, Portrait_Y = 285;
  static constexpr std::int32_t Description_X = 222, Description_Y = 286, Description_Width = 286,
                                Description_Height = 188;
  static constexpr int Description_Font = 5;
  static constexpr std::int32_t Description_Line_Height = 18;
  static constexpr std::int32_t Row_Height = 20;
  static constexpr std::int32_t Cancelled = 1, Chosen = 2;

  TDC_Dlg_Select_Game_Type(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Select_Game_Type() override;

  void Fill_List();
  // The selected item's definition and portrait into the window.
  void Show_Selected_Type();
  // A double click: OK when a type is shown.
  void Choose_Selected_Type();
  std::int32_t Get_Result() const { return f_result; }

  bool Load_Surfaces() override;
  void Draw_Control() override;
  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  std::unique_ptr<TDC_Text_Button> f_buttons[3];
  std::unique_ptr<TDC_List> f_list;
  std::unique_ptr<TXDirectDrawSurface> f_portrait;
  std::string f_portrait_path;
  std::int32_t f_result = 0;
  std::string f_folder_name, f_display_name, f_description, f_portrait_file;
  bool f_list_base_empires = true, f_own_inventory_layouts = false;

 protected:
  void Draw_Texts(TXDirectDrawBasicSurface& canvas) override;

 private:
  void m_Free_Portrait();
  bool m_Load_Portrait();
};
