// TDC_Dlg_Big_Quadrant_Map: the modal window that shows the whole quadrant
// map large over the screen it was opened from, in a top-right or a
// bottom-left layout. A click on the map makes the nearest explored system
// current; its buttons open a list of the explored systems' names, choose
// one of eight overlays, switch all systems' names on and off, and close it.
// The overlay and the name switch belong to the current player's options.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/Display_Class.h"

class TDC_Dlg_Selection_List;
class TEmpire_Options;
class TXDirectDrawSurface;

class TDC_Dlg_Big_Quadrant_Map : public TDisplay_Class {
 public:
  static constexpr std::int32_t Window_Width = 852, Window_Height = 654;
  static constexpr std::int32_t Cell_Size = 12, Columns = 68, Rows = 50;
  static constexpr std::int32_t Map_Width = 816, Map_Height = 600;
  static constexpr int Button_Count = 11, List_Button = 1, Names_Button = 10, Close_Button = 11;
  static constexpr int Help_Group = 64;
  static constexpr int Close_Command = 153, Command_Group = 2;
  static constexpr int Open_Sound = 15, Close_Sound = 16;
  static constexpr const char* Prefix = "TDC_Dlg_Big_Quadrant_Map";
  static constexpr const char* List_Name = "Dlg Selection List 2";
  static constexpr const char* Button_Stem = "Main Control Panel Button ";

  TDC_Dlg_Big_Quadrant_Map(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Big_Quadrant_Map() override;

  // Chooses the layout, loads its background, creates the buttons and the
  // map's help region.
  void Setup_Top_Right();
  void Setup_Bottom_Left();

  // ==== Overridden operations ====
  std::int32_t Get_Width() override { return Window_Width; }
  std::int32_t Get_Height() override { return Window_Height; }
  bool Load_Surfaces() override;
  void Kill_Child_Control(const std::string& name) override;
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Draw_Control() override;
  void Position_Children() override;

  void Button_Clicked(const std::string& name);

  // ==== Readers ====
  bool Is_Top_Right() const { return f_top_right; }
  bool Is_Bottom_Left() const { return f_bottom_left; }
  // The top-left of map cell (0, 0) on the screen.
  std::int32_t Origin_X() const;
  std::int32_t Origin_Y() const;
  // The map cell of a point (column, row); false outside the clickable
  // area, whose edges belong to it.
  bool Cell_At(std::int32_t x, std::int32_t y, std::int32_t& column, std::int32_t& row) const;
  // The nearest explored system to a cell; 0 when the player has explored
  // none.
  static std::int32_t System_At_Cell(std::int32_t column, std::int32_t row);
  // The names of the systems the current player has explored, sorted
  // without regard to case, each once.
  static std::vector<std::string> Explored_System_Names();
  TDC_Dlg_Selection_List* System_List_Dialog() const { return f_system_list.get(); }
  TDC_Button* Button(int n) const;
  // The current player's options; nullptr without one.
  static TEmpire_Options* Options();

  std::int32_t f_hover_system = 0;

 private:
  void m_setup(bool top_right);
  bool m_load_background();
  void m_open_system_list();
  void m_system_chosen(const std::string& name);

  std::unique_ptr<TXDirectDrawSurface> f_background;
  std::array<std::unique_ptr<TDC_Button>, Button_Count + 1> f_buttons;  // 1..11
  bool f_top_right = false, f_bottom_left = false;
  std::unique_ptr<TDC_Dlg_Selection_List> f_system_list;
};
