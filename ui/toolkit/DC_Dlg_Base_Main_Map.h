// TDC_Dlg_Base_Main_Map: the full-screen window with a small quadrant map at
// its top right that highlights the system under the mouse (the nearest one
// the player has explored) or else the window's own system, and a button
// below it (or key command 153) that opens the big quadrant map.
#pragma once

#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TDC_Dlg_Big_Quadrant_Map;

class TDC_Dlg_Base_Main_Map : public TDC_Dlg_Base_Main {
 public:
  static constexpr std::int32_t Map_Left = 743, Map_Top = 6;
  static constexpr std::int32_t Map_Button_Left = 751, Map_Button_Top = 212;
  static constexpr int Big_Map_Command = 153;
  static constexpr const char* Map_Button_Name = "TDC_Dlg_Base_Main_Map.Panel Button 1";
  static constexpr const char* Big_Map_Name = "Dlg Big Quadrant Map";

  TDC_Dlg_Base_Main_Map(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Base_Main_Map() override;

  void Kill_Child_Control(const std::string& name) override;
  void Position_Children() override;
  void Draw_Contents() override;
  bool Execute_Key_Command(int command) override;

  void Set_Map_Current_System(std::int32_t system) { f_current_system = system; }
  void Set_Map_Help(std::int32_t kind, std::int32_t section, std::int32_t index,
                    const std::string& text, std::int32_t extra);
  void Set_Map_Button_Help(std::int32_t kind, std::int32_t section, std::int32_t index,
                           const std::string& text, std::int32_t extra);
  void Open_Big_Map();
  void Map_Button_Clicked(const std::string& name);
  // The highlighted system for the recorded mouse point.
  void Update_Hover_System();

  std::int32_t f_hover_system = 0;
  std::int32_t f_current_system = 0;
  std::unique_ptr<TDC_Button> f_map_button;
  std::unique_ptr<TDC_Dlg_Big_Quadrant_Map> f_big_map;
};
