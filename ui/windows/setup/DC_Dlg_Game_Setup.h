// TDC_Dlg_Game_Setup: the full-screen window in which a new game is set up
// over five pages (the quadrant, the players, the game rules, the
// multiplayer arrangement and the victory conditions). It edits the game
// options and, on OK, rebuilds the lists of empires and races from its
// player entries; in lobby mode it only adds the user's own empire. The
// quadrant page shows the map with its start systems; the players page
// lists the entries, each edited in the player set-up window.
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
class TDC_Dlg_Player_Setup;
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
  void Handle_Mouse_Move(std::uint8_t shift, std::int32_t x, std::int32_t y) override;
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Kill_Child_Control(const std::string& name) override;
  void Message_Input_Result(std::int32_t value, std::uint8_t result,
                            const std::string& text) override;

  // ==== The quadrant page ====
  // The map's rectangle on the window (left, top, right, bottom; the right
  // and bottom edges still inside).
  static constexpr std::int32_t Map_Left = 293, Map_Top = 57, Map_Width = 477, Map_Height = 351;
  static constexpr std::int32_t Map_Cell = 7;
  static constexpr int Refused_Mark_Sound = 20;
  // The mouse buttons as the event router numbers them.
  static constexpr std::int32_t Left_Button = 0, Right_Button = 1;
  RECT Get_Map_Rect() const;
  // The system nearest the point's cell (screen coordinates); 0 outside
  // the map or when there is no system.
  std::int32_t System_At(std::int32_t x, std::int32_t y) const;
  // Whether a click may mark or unmark the system: none at all, or one of
  // system type 1 where players may start.
  static bool Is_Markable(std::int32_t system);
  void Generate_Quadrant();
  void Quadrant_Generated(bool success);
  // While a quadrant is generated, its progress dialog follows the steps.
  void Timer_Step(double elapsed) override;
  bool Has_Systems() const;
  std::int32_t Get_Hover_System() const { return f_hover_system; }
  bool Is_Marking() const { return f_marking; }
  bool Is_Generating() const { return f_generating; }

  // ==== The players page ====
  void Refresh_Empire_List();
  void Draw_Empire_Row(std::int32_t entry, std::int32_t x, std::int32_t y, bool selected);
  // The empire list's width and the scroll bar at its right.
  static constexpr std::int32_t Empire_List_Width = 478, Empire_List_Bar_Width = 26;
  void Load_Player_Logo(std::int32_t entry);
  void Open_Player_Setup(bool editing, std::int32_t row);
  // Opens the selected row's entry, behind its empire's password.
  void Edit_Selected_Player();
  void Edit_Player(std::int32_t row);
  void Remove_Player(std::int32_t entry);
  TDC_Dlg_Player_Setup* Player_Setup() const { return f_player_setup.get(); }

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
  std::int32_t f_hover_system = 0;
  bool f_marking = false, f_generating = false;
  std::int32_t f_editing_entry = 0, f_password_row = 0;
  bool f_adding = false;
  std::unique_ptr<TDC_Dlg_Player_Setup> f_player_setup;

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

  void m_Page_1_Button(std::int32_t number);
  void m_Page_2_Button(std::int32_t number);
  void m_Draw_Quadrant_Page();
  void m_Add_Loaded_Empire(const TLoad_Save_Result& result);

  std::vector<std::pair<TDisplay_Class*, std::int32_t>> m_paged;  // control, page
  // Lets a generation's end find out whether the window is still there.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
