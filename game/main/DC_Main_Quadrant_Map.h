// TDC_Main_Quadrant_Map: the quadrant mini-map at the main screen's lower
// left corner. Outside combat it paints the quadrant map, picks the shown
// system with a left click and carries eight buttons (selection cycling,
// name labels, the big map); in the sector views and displayed combats it
// shows the combat's overview over the tactical grid, a click there moves
// the combat camera, and five buttons switch the combat view's overlays.
#pragma once

#include <array>
#include <memory>

#include "game/main/DC_Main_Panel.h"

class TDC_Button;
class TDC_Main;

class TDC_Main_Quadrant_Map : public TDC_Main_Panel {
 public:
  static constexpr std::int32_t Width = 302, Height = 242;
  static constexpr int Button_Count = 8;
  static constexpr std::int32_t Button_Top = 6;
  // The combat overview area and its backdrop, from the panel's corner.
  static constexpr std::int32_t Overview_Left = 7, Overview_Top = 34;
  static constexpr std::int32_t Overview_Width = 273, Overview_Height = 201;
  static constexpr std::int32_t Backdrop_Left = 6, Backdrop_Top = 33;
  static constexpr std::int32_t Backdrop_Width = 276, Backdrop_Height = 204;

  TDC_Main_Quadrant_Map(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Main_Quadrant_Map() override;

  bool Load_Surfaces() override;
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Draw_Control() override;
  void Position_Children() override;
  void Enabled_Changed() override;
  // The mode, its picture, the buttons and the tactical grid.
  void Set_Display_Mode(std::int32_t mode) override;

  // Button 1..8; false for another number.
  bool Is_Button_Enabled(int n) const;
  // The button's click as if it had been clicked.
  void Press_Button(int n);
  // Picture, visibility, help and enabled state of the eight buttons.
  void Set_Control_Buttons();
  void Button_Clicked(const std::string& name);
  void Combat_Button_Clicked(int n);
  static std::string Button_Name(int n);

  // The map cell of a screen point inside the map area (0 for a cell size of
  // 0), and the explored system nearest to it (the replay's copies in mode 14).
  static std::int32_t Map_Cell(std::int32_t offset, std::int32_t cell_size);
  std::int32_t Nearest_Explored_System(std::int32_t x, std::int32_t y) const;
  // The map area on the screen.
  RECT Map_Area() const;
  bool In_Map_Area(std::int32_t x, std::int32_t y) const;

  std::array<std::unique_ptr<TDC_Button>, Button_Count + 1> f_buttons;  // 1..8
  std::int32_t f_hover_system = 0;
  std::unique_ptr<TXDirectDrawSurface> f_dds_Tactical_Grid;
  bool f_ground_backdrop_ready = false;
  std::uint32_t f_ground_colour = 0, f_ground_map_colour = 0;  // 0x00RRGGBB
  RECT f_ground_map_rect{};

 protected:
  std::string Background_File(std::int32_t mode) const override;

 private:
  TDC_Main* Owner() const;
  void Load_Tactical_Grid(bool black_key);
  void Free_Tactical_Grid();
  void Draw_Ground_Backdrop();
  void Draw_Combat_Overview(bool space);
  void Draw_Map();
  void Place_Combat_Camera(std::int32_t x, std::int32_t y);
  void Toggle_Name_Labels();
};
