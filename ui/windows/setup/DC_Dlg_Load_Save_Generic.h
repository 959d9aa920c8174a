// TDC_Dlg_Load_Save_Generic: the small window that loads or saves one file
// other than a saved game (a map, an empire, a list of names, a game set-up,
// an empire's stratagems) or picks a scenario. Its kind (1..11) fixes the
// folder, the extension, whether a name may be typed and what OK does with
// the file; it closes on a successful OK, on Cancel or on Esc, and its owner
// reads the result before freeing it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Dlg_Base.h"
#include "ui/toolkit/DC_Dlg_Base_Main.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List.h"

class TEmpire;
class TRace;

// What a kind of file is: its texts, folder, extension and typing rule.
struct TLoad_Save_Kind {
  int Title_Entry = 0, Button_Entry = 0;
  std::string Folder, Extension;
  bool Typing = false;
  // Kind 9 lists only names holding this text, shown up to it.
  std::string Filter;
};

class TDC_Dlg_Load_Save_Generic : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Load Save Generic";
  static constexpr std::int32_t Width = 536, Height = 546;
  static constexpr const char* Cancel_Button_Name =
      "TDC_Dlg_Load_Save_Generic.Load Save Generic Button 1";
  static constexpr const char* Accept_Button_Name =
      "TDC_Dlg_Load_Save_Generic.Load Save Generic Button 2";
  static constexpr const char* List_Name = "TDC_Dlg_Load_Save_Generic.Files List";
  static constexpr const char* Edit_Name = "TDC_Dlg_Load_Save_Generic.Filename Edit";
  static constexpr int Help_Section = 45;
  static constexpr int Row_Font = 5;
  static constexpr std::int32_t Date_Column = 280;
  // The dates are fitted between their column and the list's scroll column.
  static constexpr std::int32_t Date_Width = 487 - 26 - Date_Column - 4;

  TDC_Dlg_Load_Save_Generic(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Load_Save_Generic() override;

  // The kind's texts, folder and extension; a kind outside 1..11 has none.
  static TLoad_Save_Kind Kind_Of(std::int32_t kind);
  // Kind 4 saves copies of the empire and race taken now, kind 6 a copy of
  // the names.
  void Setup(std::int32_t kind, const TEmpire* empire, const TRace* race,
             const std::vector<std::string>* names = nullptr);
  // Kinds 3 and 4 answer the empire and the race, kinds 5 and 6 the list of
  // names, the others neither.
  TLoad_Save_Result Get_Result() const;
  // OK: the name taken from the edit box and the kind's action run on it.
  bool Perform();
  void Fill_File_List();

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  std::unique_ptr<TDC_Text_Button> f_buttons[3];
  std::unique_ptr<TDC_List> f_file_list;
  std::unique_ptr<TDC_EditText> f_edit_box;
  std::int32_t f_kind = 0;
  bool f_chosen = false;
  // The file's full path after OK; kind 9 the scenario's name.
  std::string f_path;
  std::unique_ptr<TEmpire> f_empire;
  std::unique_ptr<TRace> f_race;
  std::vector<std::string> f_names;
  std::int32_t f_date_height = 0;

 private:
  bool m_Run_Action(const std::string& path);
  void m_Draw_Row(std::int32_t index, std::int32_t x, std::int32_t y, bool selected);
};
