// The load and save game window: the saved games listed with their dates,
// the selected game's header and flags, deleting a game with its companion
// files, and the save or load itself with the progress window.
#include "ui/windows/setup/DC_Dlg_Load_Save_Game.h"

#include "common_music/Sound_Music.h"
#include "core/Date_Time_Format.h"
#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/setup/Load_Save_Names.h"

namespace {

// Lists the saved games of the save folder and loads, saves or deletes the one named in the edit
// box. After construction the caller must choose Setup_Save_Mode or Setup_Load_Mode, which sets
// the captions and fills the file list. Selecting a row copies its name to the edit box and reads
// that game's header, which feeds the label rows and the empire list. The edit box is the shared
// source of the name: OK and Delete both read it, not the list's selection. Names, dates, logos
// and name heights sit in parallel vectors that the draw callbacks index by row.
const std::string& Game_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Load_Save_Game, entry);
}

// Entry numbers in this window's section of the main strings. Game_Delete_Placeholder is the entry
// holding the marker that is replaced by the file name in the question text.
constexpr int Game_Delete_Caption = 1, Game_Cancel_Caption = 7, Game_Date_Pattern = 10;
constexpr int Game_Empty_Title = 13, Game_Delete_Title = 19, Game_Delete_Text = 20,
              Game_Delete_Placeholder = 21, Game_Refused_Title = 23, Game_Refused_Text = 24;
// The header labels in their rows: game type, date, players, version, kind,
// machines.
constexpr int Game_Header_Labels[6] = {22, 11, 12, 16, 17, 18};
// The part of a flag bitmap to show, 46 wide (140 - 94) and 34 high (35 - 1). m_Draw_Empire_Row
// draws into a rectangle of the same size, so the picture is not scaled.
constexpr RECT Game_Logo_Source{94, 1, 140, 35};

// Callers append the file name directly, so the folder has to end in a separator.
std::string Save_Folder() {
  return Path_Settings ? Path_Settings->Get_Savegame_Folder() : std::string();
}

// Pads with zeros to four digits: 7 gives "0007" and 24 gives "0024". Longer numbers are kept
// whole, and the size test keeps the subtraction from wrapping below zero.
std::string Four_Digits(int n) {
  std::string text = std::to_string(n);
  return std::string(text.size() < 4 ? 4 - text.size() : 0, '0') + text;
}

// The files beside a saved game of that base name, in the save folder.
std::vector<std::string> Companion_Files(const std::string& base) {
  // For base "Alpha" and player 3 this yields both "Alpha_plr_0003.plr" and "Alpha_plr_3.plr",
  // because either spelling may be on disk; the .trn log is listed in the plain form alone. With
  // 24 players that makes 2 + 24 * 9 = 218 candidates, so the caller tests which of them exist.
  std::vector<std::string> names = {base + "_current_replay_combat.cmb", base + "_log.mvl"};
  for (int i = 1; i <= 24; ++i) {
    const std::string padded = base + "_plr_" + Four_Digits(i),
                      plain = base + "_plr_" + std::to_string(i);
    for (const char* ending : {".plr", "_log.hlg", "_stats.txt", "_events.txt"}) {
      names.push_back(padded + ending);
      names.push_back(plain + ending);
    }
    names.push_back(plain + "_log.trn");
  }
  return names;
}

}  // namespace

TDC_Dlg_Load_Save_Game::TDC_Dlg_Load_Save_Game(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, true) {
  Set_Title_Bar_Help(1, Help_Section, 1, std::string(), 0);
  Add_Help_Area_Region(1, Help_Section, 2, std::string(), 0, 23, 180, 419, 23);
  Add_Help_Area_Region(1, Help_Section, 3, std::string(), 0, 23, 696, 419, 23);
  Add_Help_Area_Region(1, Help_Section, 4, std::string(), 0, 458, 180, 313, 133);
  Add_Help_Area_Region(1, Help_Section, 5, std::string(), 0, 458, 325, 313, 23);
  // The delete button starts disabled; Show_Header enables it once a header has been read.
  Setup_Panel_Button(1, false, Game_Text(Game_Delete_Caption), 0, 0, false);
  Set_Panel_Button_Help(1, 1, Help_Section, 6, std::string(), 0);
  f_file_list = std::make_unique<TDC_List>(direct_x, main_form);
  f_file_list->f_transparent = true;
  f_file_list->Set_Help_Info(1, Help_Section, 2, std::string(), 0);
  // The full file name goes into the edit box first, since that is where OK and Delete look for
  // it.
  f_file_list->f_on_select = [this](const std::string&, std::int32_t, const std::string& text,
                                    const std::string&) {
    f_edit_box->Set_Text(text);
    Show_Header(text);
  };
  // Presses the OK button instead of loading or saving here, so both ways of confirming share one
  // path.
  f_file_list->f_on_double_click = [this](const std::string&, std::int32_t, const std::string&,
                                          const std::string&) { Press_Bottom_Button(OK_Name); };
  f_file_list->f_on_draw_item = [this](const std::string&, std::int32_t index, std::int32_t x,
                                       std::int32_t y, std::int32_t, std::int32_t, bool,
                                       const std::string&, const std::string&, bool) {
    // The highlight is taken from the list's current selection, not from the flag passed in.
    m_Draw_File_Row(index, x, y, index == f_file_list->Get_Selected_Index());
  };
  f_empire_list = std::make_unique<TDC_List>(direct_x, main_form);
  f_empire_list->f_transparent = true;
  // The empire list is for display, so it marks no row as selected.
  f_empire_list->f_show_selection = false;
  f_empire_list->Set_Help_Info(1, Help_Section, 5, std::string(), 0);
  f_empire_list->f_on_draw_item = [this](const std::string&, std::int32_t index, std::int32_t x,
                                         std::int32_t y, std::int32_t, std::int32_t, bool,
                                         const std::string&, const std::string&,
                                         bool) { m_Draw_Empire_Row(index, x, y); };
  f_edit_box = std::make_unique<TDC_EditText>(direct_x, main_form);
  f_edit_box->Set_Help_Info(1, Help_Section, 3, std::string(), 0);
  f_edit_box->Set_Text("");
  for (TDisplay_Class* child : {static_cast<TDisplay_Class*>(f_file_list.get()),
                                static_cast<TDisplay_Class*>(f_empire_list.get()),
                                static_cast<TDisplay_Class*>(f_edit_box.get())}) {
    child->Set_Visible(true);
    Add_Child_Control(child);
  }
  // Needs the children made above. It also calls Measure_Header, which just clears its results
  // while no header is valid.
  Position_Contents();
  f_edit_box->Give_Focus();
}

TDC_Dlg_Load_Save_Game::~TDC_Dlg_Load_Save_Game() {
  // The lists go before the logos, since the empire list's draw callback reads f_logos.
  f_file_list.reset();
  f_empire_list.reset();
  f_edit_box.reset();
  m_Free_Logos();
}

// ==== Modes ====

void TDC_Dlg_Load_Save_Game::m_Setup_Mode(int title, int ok_caption) {
  Set_Title(Game_Text(title));
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_SaveGame_Bitmap() : std::string(), Prefix);
  Setup_OK_Cancel_Buttons(Game_Text(ok_caption), true, Accept_Result,
                          Game_Text(Game_Cancel_Caption), true, Cancel_Result);
  Set_Bottom_Button_Help(1, 1, Help_Section, 7, std::string(), 0);
  Set_Bottom_Button_Help(2, 1, Help_Section, 8, std::string(), 0);
  Fill_File_List();
}

void TDC_Dlg_Load_Save_Game::Setup_Save_Mode() {
  // Apply_Changes tests this flag alone to choose between saving and loading.
  f_save_mode = true;
  m_Setup_Mode(5, 6);
}

void TDC_Dlg_Load_Save_Game::Setup_Load_Mode() {
  f_load_mode = true;
  m_Setup_Mode(8, 9);
  // In load mode the player cannot type a name; the box is filled by selecting a row.
  f_edit_box->f_editable = false;
}

// ==== The file list ====

void TDC_Dlg_Load_Save_Game::Fill_File_List() {
  f_file_list->Clear_Items();
  // Both vectors are emptied along with the rows, because row keys are positions in them.
  f_shown_names.clear();
  f_dates.clear();
  TCanvas* canvas = nullptr;
  if (f_direct_x) {
    canvas = &f_direct_x->RenderTarget();
    Fonts_Set_Main_Font(canvas, Row_Font);
  }
  for (const TListed_File& file : List_Folder_Files(Save_Folder(), Extension)) {
    // Just the drawn copy is cut to the column width. The row itself keeps the full file name,
    // which is what selecting it puts into the edit box.
    f_shown_names.push_back(canvas ? Fonts_Truncate_Text_To_Width(canvas, Name_Width, file.Name)
                                   : file.Name);
    f_dates.push_back(Format_Date_Time(Game_Text(Game_Date_Pattern), file.Modified));
    // The size after the push serves as a running number from 1. The third file found gets key "3"
    // and keeps it when sorting moves its row, so its name and date are still found at index 2.
    f_file_list->Add_Item(file.Name, std::to_string(f_shown_names.size()), File_Row_Height);
  }
  if (canvas) f_direct_x->RenderTarget().ReleaseHandle();
  // One height for all the dates, so the column looks even.
  f_date_height = Fitted_Font_Height(f_direct_x, Row_Font, f_dates, Date_Width);
  if (f_file_list->Get_Item_Count() > 0) f_file_list->Sort_Items();
  // With nothing selected there is nothing to delete, so the button is switched off as well.
  f_file_list->Clear_Selection();
  Enable_Panel_Button(1, false);
}

void TDC_Dlg_Load_Save_Game::m_Draw_File_Row(std::int32_t index, std::int32_t x, std::int32_t y,
                                             bool selected) {
  // Goes by the key, not the row index, because the rows are sorted and the vectors are not. A key
  // that is no number becomes 0 and the row is left blank.
  const int n = Text_To_Int_Default(f_file_list->Get_Item_Key(index), 0);
  if (n <= 0 || n > int(f_shown_names.size())) return;
  Set_Text_Font(Row_Font);
  if (selected) Set_Text_Color(TDisplay_Object::Setting_Color_38());
  Add_Text_To_Draw(x + 5, y, f_shown_names[std::size_t(n - 1)]);
  // A height of 0 means no adjustment: the date keeps the height of Row_Font.
  if (f_date_height != 0) Set_Text_Height(f_date_height);
  Add_Text_To_Draw(x + Date_Column, y, f_dates[std::size_t(n - 1)]);
}

// ==== The header ====

std::string TDC_Dlg_Load_Save_Game::Saved_Game_Path(const std::string& name) {
  // An empty path marks a name that is not a bare file name; Show_Header takes it as having no
  // header to show.
  if (!Is_Bare_File_Name(name)) return {};
  return With_Extension(Save_Folder() + name, Extension);
}

void TDC_Dlg_Load_Save_Game::Show_Header(const std::string& name) {
  f_header_valid = false;
  const std::string path = Saved_Game_Path(name);
  // Reads into a local copy, so a failed read leaves f_header untouched. f_header_valid then stays
  // false and Draw_Contents draws no header.
  TSaved_Game_Header header;
  if (path.empty() || !Read_Saved_Game_Header(path, header)) return;
  f_header = std::move(header);
  f_header_valid = true;
  // Both calls return early unless f_header_valid is set, so they have to follow it.
  // Measure_Header also works out the name heights that the empire rows use.
  Measure_Header();
  Fill_Empire_List();
  Enable_Panel_Button(1, true);
}

// The order must follow Game_Header_Labels from its second entry on, as Draw_Contents puts
// values[row - 1] beside label row.
std::vector<std::string> TDC_Dlg_Load_Save_Game::Header_Values() const {
  return {f_header.Game_Date, std::to_string(f_header.Player_Count), f_header.Version,
          f_header.Kind_Label, f_header.Machines_Label};
}

void TDC_Dlg_Load_Save_Game::Measure_Header() {
  // Results of an earlier header are cleared first, so an invalid header leaves no old text or
  // heights behind.
  f_value_x = 0;
  f_value_text.clear();
  f_name_heights.clear();
  if (!f_header_valid) return;
  f_value_x = f_left + Values_X;
  f_value_text = f_header.Game_Type_Name;
  f_values_height =
      Fitted_Font_Height(f_direct_x, Value_Font, Header_Values(), Values_Right - Values_X);
  if (!f_direct_x) return;
  TCanvas* canvas = &f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(canvas, Label_Font);
  const int a = Fonts_Text_Width(canvas, Game_Text(Game_Header_Labels[0]));
  Fonts_Set_Main_Font(canvas, Value_Font);
  const int b = Fonts_Text_Width(canvas, f_value_text);
  // Places the game type name, which may be too wide for the value column. If it fits there, it
  // stays at Values_X. If it fits between the label and the right edge, it is moved left to end at
  // Values_Right. Otherwise it starts 8 after the label and is cut: with a label 70 wide, 226 (296
  // - 70) remain for the name.
  if (Values_X + b > Values_Right) {
    if (Labels_X + 8 + a + b > Values_Right) {
      f_value_text = Fonts_Truncate_Text_To_Width(canvas, 296 - a, f_value_text);
      f_value_x = f_left + Labels_X + a + 8;
    } else {
      f_value_x = f_left + Values_Right - b;
    }
  }
  // Slots count from 1 and the heights from 0, so slot 1 has its height at index 0. The font is
  // set again for each name so that one fitting does not affect the next.
  for (int i = 1; i <= f_header.Player_Count && i <= Saved_Game_Header_Slots; ++i) {
    Fonts_Set_Main_Font(canvas, Value_Font);
    f_name_heights.push_back(Fonts_Fit_Text_Width(
        canvas, f_header.Slots[std::size_t(i)].Empire_Name, Empire_Name_Width));
  }
  f_direct_x->RenderTarget().ReleaseHandle();
}

// Turns the flag path stored in the save into one in this installation's empire folders.
// "C:/Games/Empires/Terran/Flag.bmp" is cut after the last "empires" folder to "Terran\Flag.bmp",
// and then looked up as folder "Terran" and file "Flag.bmp". Paths of another shape give an empty
// string.
std::string TDC_Dlg_Load_Save_Game::Header_Flag_File(const std::string& stored) {
  if (!Path_Settings) return {};
  std::string path = stored;
  for (char& c : path)
    if (c == '/') c = '\\';
  // The lowered copy is for searching alone; the parts are cut from path, which keeps its letter
  // case. The offsets fit both because the two have the same length.
  const std::string lower = Lower_Case_Text(path);
  const std::size_t at = lower.rfind("\\empires\\");
  // 9 is the length of "\empires\" and 8 that of "empires\", the form a relative path begins with.
  const std::size_t start =
      at != std::string::npos ? at + 9 : (lower.rfind("empires\\", 0) == 0 ? 8 : std::string::npos);
  if (start == std::string::npos) return {};
  const std::string rest = path.substr(start);
  const std::size_t slash = rest.find('\\');
  // Exactly one separator must remain, which means one folder and one file; deeper paths are
  // refused.
  if (slash == std::string::npos || rest.find('\\', slash + 1) != std::string::npos) return {};
  return Path_Settings->Get_Empire_Subfolder_File(rest.substr(0, slash), rest.substr(slash + 1));
}

void TDC_Dlg_Load_Save_Game::m_Free_Logos() {
  for (auto& logo : f_logos)
    if (logo) logo->Stop();
  f_logos.clear();
  f_logo_files.clear();
}

// Also called again by Load_Surfaces, so an existing surface is stopped and dropped first. The
// index must exist in both f_logos and f_logo_files.
bool TDC_Dlg_Load_Save_Game::m_Load_Logo(std::size_t i) {
  if (f_logos[i]) f_logos[i]->Stop();
  f_logos[i].reset();
  const std::string& file = f_logo_files[i];
  // Having no flag file counts as success: the empire's row is then drawn without a picture.
  if (file.empty() || !Game_Files::File_Exists(file) || !Display_Object) return true;
  return Display_Object->Create_Surface(
      file, f_logos[i],
      std::string(Prefix) + "_f_arr_srf_empire_logo_bitmap_" + std::to_string(i + 1), 1);
}

void TDC_Dlg_Load_Save_Game::Fill_Empire_List() {
  f_empire_list->Clear_Items();
  m_Free_Logos();
  if (!f_header_valid) return;
  // Limits the count to the slots the header holds, whatever player count the file states.
  const int count = std::min<int>(f_header.Player_Count, Saved_Game_Header_Slots);
  for (int i = 1; i <= count; ++i) {
    f_logo_files.push_back(Header_Flag_File(f_header.Slots[std::size_t(i)].Flag_File));
    // Both vectors must have grown before the load, which indexes them. Slot i has its logo at
    // index i - 1.
    f_logos.emplace_back();
    m_Load_Logo(std::size_t(i - 1));
    f_empire_list->Add_Item("", std::to_string(i), Empire_Row_Height);
  }
}

void TDC_Dlg_Load_Save_Game::m_Draw_Empire_Row(std::int32_t index, std::int32_t x, std::int32_t y) {
  // This list is not sorted, so the row number is the slot number: row 1 uses f_logos[0] and
  // Slots[1].
  if (index < 1 || index > std::int32_t(f_logos.size())) return;
  const std::size_t i = std::size_t(index - 1);
  if (f_logos[i] && Display_Object)
    Display_Object->Draw_Surface_Stretched(RECT{x, y, x + 46, y + 34}, f_logos[i]->DDBS(),
                                           Game_Logo_Source);
  Set_Text_Font(Value_Font);
  if (i < f_name_heights.size()) Set_Text_Height(f_name_heights[i]);
  Add_Text_To_Draw(x + 53, y + 4, f_header.Slots[std::size_t(index)].Empire_Name);
}

void TDC_Dlg_Load_Save_Game::Draw_Contents() {
  if (!f_header_valid) return;
  Set_Text_Font(Label_Font);
  for (int row = 0; row < 6; ++row)
    Add_Text_To_Draw(f_left + Labels_X, f_top + Header_Rows[row],
                     Game_Text(Game_Header_Labels[row]));
  Set_Text_Font(Value_Font);
  // The first row is drawn apart because Measure_Header chose its position and may have cut its
  // text.
  Add_Text_To_Draw(f_value_x, f_top + Header_Rows[0], f_value_text);
  if (f_values_height != 0) Set_Text_Height(f_values_height);
  const std::vector<std::string> values = Header_Values();
  for (int row = 1; row < 6; ++row)
    Add_Text_To_Draw(f_left + Values_X, f_top + Header_Rows[row], values[std::size_t(row - 1)]);
}

void TDC_Dlg_Load_Save_Game::Position_Contents() {
  if (f_file_list)
    f_file_list->Set_Name_And_Bounds(File_List_Name, f_left + 26, f_top + 207, 414, 485);
  if (f_empire_list)
    f_empire_list->Set_Name_And_Bounds(Empire_List_Name, f_left + 461, f_top + 352, 308, 388);
  if (f_edit_box) f_edit_box->Set_Name_And_Bounds(Edit_Name, f_left + 48, f_top + 722, 392, 19);
  // f_value_x includes f_left, so it has to be worked out again whenever the window moves.
  Measure_Header();
}

// ==== Deleting ====

void TDC_Dlg_Load_Save_Game::Panel_Button_Clicked(std::int32_t number) {
  if (number != 1) return;
  const std::string name = Trim_Text(f_edit_box->f_text);
  if (name.empty()) return;
  // This just asks. The deletion happens in Message_Question_Result, which recognises the answer
  // by Delete_Question.
  Show_Question_Message(
      Game_Text(Game_Delete_Title),
      Replace_Placeholder(Game_Text(Game_Delete_Text), Game_Text(Game_Delete_Placeholder), name),
      Delete_Question, 1);
}

bool TDC_Dlg_Load_Save_Game::Delete_Saved_Game(const std::string& name) {
  // No extension is added here, unlike in Saved_Game_Path, so the name has to be the full file
  // name as listed.
  if (!Is_Bare_File_Name(name)) return false;
  const std::string folder = Save_Folder();
  if (!Game_Files::File_Exists(folder + name) || !Game_Files::Delete_File(folder + name))
    return false;
  // Reached only once the saved game itself is gone, so a failed delete keeps its companions. A
  // companion that cannot be deleted does not change the result.
  for (const std::string& companion : Companion_Files(Without_Extension(name)))
    if (Game_Files::File_Exists(folder + companion)) Game_Files::Delete_File(folder + companion);
  return true;
}

void TDC_Dlg_Load_Save_Game::Message_Question_Result(std::int32_t value, std::uint8_t result) {
  // Answers to other questions, and any result but 1, change nothing.
  if (value != Delete_Question || result != 1) return;
  const std::string name = Trim_Text(f_edit_box->f_text);
  if (name.empty()) return;
  if (!Is_Bare_File_Name(name)) {
    Show_Message(Game_Text(Game_Refused_Title), Game_Text(Game_Refused_Text));
    return;
  }
  if (!Delete_Saved_Game(name)) return;
  Fill_File_List();
  f_edit_box->Set_Text("");
  f_file_list->Clear_Selection();
  // An empty name makes the header invalid, but Show_Header then returns before it reaches the
  // empire list, so that list is emptied by the separate call below.
  Show_Header("");
  Fill_Empire_List();
}

// ==== OK ====

bool TDC_Dlg_Load_Save_Game::Validate_Input() {
  if (!f_edit_box->f_text.empty()) return true;
  // Text 14 is shown when saving and 15 when loading.
  Show_Message(Game_Text(Game_Empty_Title), Game_Text(f_save_mode ? 14 : 15));
  return false;
}

bool TDC_Dlg_Load_Save_Game::Apply_Changes() {
  Sound_Stop_Music();
  // Refuses a second call while one is still running. The running call starts the music again when
  // it ends.
  if (f_busy) return false;
  bool result = false;
  f_busy = true;
  const std::string name = Trim_Text(f_edit_box->f_text);
  if (!name.empty() && !Is_Bare_File_Name(name)) {
    Show_Message(Game_Text(Game_Refused_Title), Game_Text(Game_Refused_Text));
  } else if (!name.empty()) {
    std::string path = Saved_Game_Path(name);
    // The result may be null; the save and load calls are told whether there is a progress window
    // to report to.
    TDC_Dlg_Progress* progress = Begin_Progress(true, false);
    if (f_save_mode) {
      result = Save_Game(false, false, path, true, false, progress != nullptr);
    } else {
      Load_Game(path, false, false, true, "", "", false, progress != nullptr, f_load_result);
      // Load_Game reports through f_load_result, which stays in the window after this call.
      result = f_load_result.Loaded;
    }
    End_Progress();
  }
  f_busy = false;
  // Reached after success, failure and a refused name alike, so the music stopped at the top comes
  // back in each case.
  if (Game_Settings) Sound_Start_Music(Game_Settings->Get_Random_Game_Music());
  return result;
}

void TDC_Dlg_Load_Save_Game::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main::Enable_All_Controls(enable);
  for (TDC_List* list : {f_file_list.get(), f_empire_list.get()})
    if (list && list->f_enabled != enable) list->Set_Enabled(enable);
  if (f_edit_box && f_edit_box->f_enabled != enable) f_edit_box->Set_Enabled(enable);
}

bool TDC_Dlg_Load_Save_Game::Load_Surfaces() {
  bool ok = TDC_Dlg_Base_Main::Load_Surfaces();
  // The load stands before "&& ok" on purpose: the other way round, one failure would skip the
  // remaining logos.
  for (std::size_t i = 0; i < f_logos.size(); ++i) ok = m_Load_Logo(i) && ok;
  return ok;
}
