// TDC_Dlg_Quick_Start: the window that starts a new game with one choice,
// the ready-made empire to play. It lists the quick-start empires of the
// game settings with their logos and shows the highlighted one's name,
// description, race portrait, ship style, home planet type and atmosphere;
// its enlarged pictures open in the zoom window. OK hands the empire's
// folder name to the main screen, which builds the game; Cancel goes back
// to the start menu.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/XDX_DrawSurface.h"
#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TDC_List;

// A picture of the window with the file it was made from, so that it can
// be made again when the display comes back.
struct TQuick_Start_Picture {
  std::string File, Name;
  std::unique_ptr<TXDirectDrawSurface> Surface;
  // Made from the file when it exists; false when an existing file failed.
  bool Load(const std::string& file, const std::string& name);
  bool Reload();
  void Free();
};

// One listed empire.
struct TQuick_Start_Empire {
  std::string Folder;  // its name in the game settings
  std::string List_Text, Description;
  std::int32_t Planet_Type = 0, Atmosphere = 0;
  TQuick_Start_Picture Logo;
};

class TDC_Dlg_Quick_Start : public TDC_Dlg_Base_Main {
 public:
  static constexpr const char* Window_Name = "Dlg Quick Start";
  static constexpr const char* List_Name = "TDC_Dlg_Quick_Start.Empire List";
  static constexpr const char* Prefix = "TDC_Dlg_Quick_Start";
  static constexpr int Help_Section = 65;
  static constexpr std::int32_t Item_Height = 34;
  static constexpr std::int32_t List_Left = 24, List_Top = 70, List_Width = 284, List_Height = 671;
  static constexpr std::int32_t Portrait_X = 325, Portrait_Y = 274, Portrait_Size = 128;
  static constexpr RECT Large_Logo{461, 332, 553, 400};
  static constexpr RECT Large_Logo_Source{1, 1, 93, 69};
  static constexpr RECT List_Logo_Source{94, 1, 140, 35};
  static constexpr RECT Ship_Box{703, 334, 767, 398};
  static constexpr std::int32_t Planet_Type_X = 561, Atmosphere_X = 632, Icon_Y = 334,
                                Icon_Size = 64;
  static constexpr std::int32_t Name_X = 469, Name_Y = 286;
  static constexpr RECT Description_Box{327, 410, 766, 738};
  static constexpr int Item_Font = 5, Name_Font = 21, Description_Font = 9;
  static constexpr std::int32_t Description_Line_Spacing = 14;
  static constexpr std::int32_t Accept_Result = 2, Cancel_Result = 1;

  TDC_Dlg_Quick_Start(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Quick_Start() override;

  bool Load_Surfaces() override;
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Draw_Contents() override;
  void Position_Contents() override;
  bool Validate_Input() override;
  bool Apply_Changes() override;
  void Enable_All_Controls(bool enable) override;

  // The list's highlight moved to item k (1-based).
  void Highlight_Changed(std::int32_t k);
  // 2 after OK, 1 after Cancel.
  std::int32_t Get_Close_Result() const { return f_close_result; }
  // The chosen empire's folder name, set by OK.
  const std::string& Get_Result() const { return f_result; }

  std::unique_ptr<TDC_List> f_empire_list;
  std::vector<TQuick_Start_Empire> f_empires;  // one per list item, in item order
  std::int32_t f_empire_count = 0;             // names in the game settings
  std::string f_chosen_folder, f_chosen_name, f_chosen_description;
  std::int32_t f_chosen_planet_type = 0, f_chosen_atmosphere = 0;
  TQuick_Start_Picture f_main_logo, f_ship_style, f_race_portrait;
  std::string f_result;

 private:
  void Fill_List();
  void Add_Fixed_Help();
  void Draw_Item(std::int32_t index, std::int32_t x, std::int32_t y, bool highlighted);
  // The planet type's (else the atmosphere's) icon with its name below.
  void Draw_Type_Icon(bool planet_type, std::int32_t x, std::int32_t number);
  std::string Empire_File(const std::string& folder, const std::string& ending) const;
};
