// TDC_Dlg_Game_Setup: the full-screen window in which a new game is set up
// over five pages (the quadrant, the players, the game rules, the
// multiplayer arrangement and the victory conditions). It edits the game
// options and, on OK, rebuilds the lists of empires and races from its
// player entries; in lobby mode it only adds the user's own empire.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_ByteList.h"
#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TDC_EditText;
class TDC_List;
class TDC_Option_List;
class TDC_Option_Outline_List;
class TDC_Selection_List;
class TEmpire;
class TRace;

// One player entry of the set-up: its empire, its race and its logo.
struct TGame_Setup_Entry {
  std::unique_ptr<TEmpire> Empire;
  std::unique_ptr<TRace> Race;
  std::unique_ptr<TXDirectDrawSurface> Logo;
  std::string Logo_File;
};

class TDC_Dlg_Game_Setup : public TDC_Dlg_Base_Main {
 public:
  static constexpr const char* Window_Name = "Dlg Game Setup";
  static constexpr const char* Prefix = "TDC_Dlg_Game_Setup";
  static constexpr std::int32_t OK_Result = 2, Cancel_Result = 1;
  static constexpr int Page_Count = 5;
  // The groups of the multiplayer list.
  static constexpr std::int32_t Play_Kind_Group = 1, Machines_Group = 2, Role_Group = 3,
                                Provider_Group = 4;

  TDC_Dlg_Game_Setup(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Game_Setup() override;

  void Enter_Lobby_Mode(bool opened_by_host);
  void Show_Page(std::int32_t page);
  std::int32_t Get_Page() const { return f_page; }
  std::int32_t Get_Close_Result() const { return f_close_result; }

  // ==== Hooks of the frame ====
  void Draw_Contents() override;
  void Position_Contents() override;
  bool Validate_Input() override;
  bool Apply_Changes() override;
  void Apply_Help_Option(bool extra_controls) override;
  void Panel_Button_Clicked(std::int32_t number) override;
  void Load_Save_File_Chosen(const TLoad_Save_Result& result) override;
  void Enable_All_Controls(bool enable) override;

  // ==== Options ====
  void Fill_Option_Lists();
  void Multiplayer_Option_Changed();
  // Copies the controls into the game options: map-only stores the
  // quadrant and map options, players-only the players' settings, neither
  // flag everything and the player entries.
  void Store_Settings(bool map_only, bool players_only);

  // ==== Player entries ====
  // Takes copies of the empire and race as a new entry; answers its number.
  std::int32_t Add_Entry(const TEmpire& empire, const TRace& race);
  // Whether the empire and race fit the game's budgets: reason 1 none
  // given, 2 too many racial points spent, 3 too much technology.
  bool Check_Player_Fits_Game(TEmpire* empire, TRace* race, bool show_messages,
                              std::int32_t& reason);
  bool Check_All_Players_Fit();

  // ==== State ====
  std::int32_t f_page = 1;
  std::vector<TGame_Setup_Entry> f_entries;  // entry n at n - 1
  bool f_lobby_mode = false, f_lobby_entry = false, f_opened_by_host = false;
  bool f_computer_forbidden = false;
  TbyteList f_provider_kinds;
  std::vector<std::string> f_provider_names;
  std::string f_last_message;  // the text of the last refusal shown

  // ==== Controls ====
  std::unique_ptr<TDC_Selection_List> f_quadrant_type_list;
  std::unique_ptr<TDC_Option_List> f_map_options_list, f_player_settings_list, f_game_options_list,
      f_multiplayer_list;
  std::unique_ptr<TDC_List> f_empire_list;
  std::unique_ptr<TDC_Option_Outline_List> f_victory_list;
  std::unique_ptr<TDC_EditText> f_password_edit, f_save_name_edit, f_save_folder_edit;

 private:
  void m_Create_Controls();
  void m_Add_Child(TDisplay_Class& control, std::int32_t page);
  void m_Add_Page_Help(std::int32_t page);
  void m_Setup_Page_Buttons(std::int32_t page);
  void m_Fill_Map_Options();
  void m_Fill_Player_Settings();
  void m_Fill_Game_Options();
  void m_Fill_Multiplayer_Options();
  void m_Fill_Victory_Conditions();
  void m_Store_Map_Options();
  void m_Store_Player_Settings();
  void m_Store_Game_Options();
  void m_Store_Multiplayer_Options();
  void m_Store_Entries();
  bool m_Refuse(int text);
  std::int32_t m_Refusal() const;
  bool m_Any_Human() const;

  std::vector<std::pair<TDisplay_Class*, std::int32_t>> m_paged;  // control, page
};
