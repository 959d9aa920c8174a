// TDC_Dlg_Load_Save_Game: the full-screen window in which the player saves
// the running game or loads a saved one. It lists the saved games with their
// dates, shows the selected game's header (game type, date, players,
// version, kind of game, machines) with each player's flag and empire name,
// deletes a saved game with every file beside it, and saves or loads before
// it closes with result 2 (Cancel gives 1).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/XDX_DrawSurface.h"
#include "turn/GameSaveLoad.h"
#include "ui/toolkit/DC_Dlg_Base_Main.h"

class TDC_List;
class TDC_EditText;

class TDC_Dlg_Load_Save_Game : public TDC_Dlg_Base_Main {
 public:
  static constexpr const char* Load_Window_Name = "Dlg Load Game";
  static constexpr const char* Save_Window_Name = "Dlg Save Game";
  static constexpr const char* Prefix = "TDC_Dlg_Load_Save_Game";
  static constexpr const char* File_List_Name = "TDC_Dlg_Load_Save_Game.File List";
  static constexpr const char* Empire_List_Name = "TDC_Dlg_Load_Save_Game.Empire List";
  static constexpr const char* Edit_Name = "TDC_Dlg_Load_Save_Game.Filename Edit";
  static constexpr const char* Extension = ".gam";
  static constexpr int Help_Section = 44;
  static constexpr int Row_Font = 5, Label_Font = 9, Value_Font = 5;
  static constexpr std::int32_t Accept_Result = 2, Cancel_Result = 1;
  static constexpr std::int32_t Delete_Question = 1;
  static constexpr std::int32_t Name_Width = 232, Date_Column = 243, Empire_Name_Width = 226;
  // The dates are fitted between their column and the list's scroll column.
  static constexpr std::int32_t Date_Width = 414 - 26 - Date_Column - 4;
  static constexpr std::int32_t Labels_X = 464, Values_X = 640, Values_Right = 768;
  static constexpr std::int32_t Header_Rows[6] = {208, 222, 236, 250, 264, 278};
  static constexpr std::int32_t File_Row_Height = 16, Empire_Row_Height = 34;

  TDC_Dlg_Load_Save_Game(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Load_Save_Game() override;

  void Setup_Save_Mode();
  void Setup_Load_Mode();
  void Fill_File_List();
  // The header of the named file (".gam" added) into the header area.
  void Show_Header(const std::string& name);
  void Measure_Header();
  // The header's date, players, version, kind of game and machines as drawn.
  std::vector<std::string> Header_Values() const;
  void Fill_Empire_List();
  // Deletes the saved game of that name (as typed) and every file that goes
  // with it; false when the game itself was not deleted.
  bool Delete_Saved_Game(const std::string& name);
  // The path in the save folder of a typed name, ".gam" added; empty for a
  // name that is not a bare file name.
  static std::string Saved_Game_Path(const std::string& name);
  // The flag picture of a header's flag path, found in the empire folders
  // only; empty when the path leads anywhere else.
  static std::string Header_Flag_File(const std::string& stored);

  bool Load_Surfaces() override;
  void Panel_Button_Clicked(std::int32_t number) override;
  void Draw_Contents() override;
  void Position_Contents() override;
  bool Validate_Input() override;
  bool Apply_Changes() override;
  void Message_Question_Result(std::int32_t value, std::uint8_t result) override;
  void Enable_All_Controls(bool enable) override;

  std::int32_t Get_Close_Result() const { return f_close_result; }
  const TLoad_Result& Get_Load_Result() const { return f_load_result; }

  bool f_load_mode = false, f_save_mode = false;
  std::unique_ptr<TDC_List> f_file_list, f_empire_list;
  std::unique_ptr<TDC_EditText> f_edit_box;
  bool f_header_valid = false;
  TSaved_Game_Header f_header;
  std::vector<std::int32_t> f_name_heights;  // player i at i - 1
  std::vector<std::unique_ptr<TXDirectDrawSurface>> f_logos;
  std::vector<std::string> f_logo_files;
  std::vector<std::string> f_shown_names, f_dates;  // file n at n - 1
  std::int32_t f_date_height = 0;
  bool f_busy = false;
  TLoad_Result f_load_result;
  std::int32_t f_value_x = 0;
  std::string f_value_text;
  // The height the other five values are drawn at, fitted to their column.
  std::int32_t f_values_height = 0;

 private:
  void m_Setup_Mode(int title, int ok_caption);
  void m_Draw_File_Row(std::int32_t index, std::int32_t x, std::int32_t y, bool selected);
  void m_Draw_Empire_Row(std::int32_t index, std::int32_t x, std::int32_t y);
  void m_Free_Logos();
  bool m_Load_Logo(std::size_t i);
};
