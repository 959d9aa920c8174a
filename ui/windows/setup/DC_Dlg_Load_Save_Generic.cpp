// The file dialog: the kind table, the folder's files listed with their
// dates, the typed or picked name checked and given its extension, and the
// kind's load or save run on OK.
#include "ui/windows/setup/DC_Dlg_Load_Save_Generic.h"

#include "core/Date_Time_Format.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/Race.h"
#include "media/Display_Object.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameFiles.h"
#include "ui/windows/setup/Load_Save_Names.h"

namespace {

const std::string& Generic_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Load_Save_Generic, entry);
}

constexpr int Generic_Load_Button = 6, Generic_Save_Button = 8, Generic_Date_Pattern = 15;
constexpr int Generic_Refused_Title = 21, Generic_Refused_Text = 22;
constexpr std::int32_t Generic_Row_Height = 16;

std::string Join_Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace

TDC_Dlg_Load_Save_Generic::TDC_Dlg_Load_Save_Generic(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Load_Save_Generic_f_dds_Background",
                   true) {
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_LoadSave_Generic_Bitmap() : "");
  Set_Drag_Area(45, 0, 182, 26);
  Add_Help_Area_Region(1, Help_Section, 1, std::string(), 0, 45, 0, 182, 26);
  Add_Help_Area_Region(1, Help_Section, 2, std::string(), 0, 22, 43, 492, 23);
  Add_Help_Area_Region(1, Help_Section, 3, std::string(), 0, 25, 454, 168, 23);
  f_buttons[1] = Make_Caption_Button(Sec::DC_Dlg_Load_Save_Generic, 1, 0);
  f_buttons[1]->Set_Help_Info(1, Help_Section, 5, std::string(), 0);
  f_buttons[2] = Make_Caption_Button(Sec::DC_Dlg_Load_Save_Generic, 2, 0);
  f_buttons[2]->Set_Help_Info(1, Help_Section, 4, std::string(), 0);
  f_file_list = std::make_unique<TDC_List>(direct_x, main_form);
  f_file_list->Set_Name_And_Bounds(List_Name, f_left + 25, f_top + 70, 487, 380);
  f_file_list->Set_Help_Info(1, Help_Section, 2, std::string(), 0);
  f_file_list->f_transparent = true;
  f_file_list->f_text_offset_y = 2;
  f_file_list->f_on_select = [this](const std::string&, std::int32_t, const std::string& text,
                                    const std::string&) { f_edit_box->Set_Text(text); };
  f_file_list->f_on_draw_item = [this](const std::string&, std::int32_t index, std::int32_t x,
                                       std::int32_t y, std::int32_t, std::int32_t, bool,
                                       const std::string&, const std::string&, bool) {
    m_Draw_Row(index, x, y, index == f_file_list->Get_Selected_Index());
  };
  f_file_list->Set_Visible(true);
  Add_Child_Control(f_file_list.get());
  f_edit_box = std::make_unique<TDC_EditText>(direct_x, main_form);
  f_edit_box->Set_Name_And_Bounds(Edit_Name, f_left + 197, f_top + 456, 312, 19);
  f_edit_box->Set_Help_Info(1, Help_Section, 3, std::string(), 0);
  f_edit_box->Set_Text("");
  f_edit_box->Set_Visible(true);
  Add_Child_Control(f_edit_box.get());
  f_edit_box->Give_Focus();
}

TDC_Dlg_Load_Save_Generic::~TDC_Dlg_Load_Save_Generic() = default;

TLoad_Save_Kind TDC_Dlg_Load_Save_Generic::Kind_Of(std::int32_t kind) {
  if (!Path_Settings || kind < 1 || kind > 11) return {};
  const TPath_Settings& paths = *Path_Settings;
  // Kinds 2, 4, 6, 8 and 11 save under a typed name; the others load.
  const bool saving = kind == 2 || kind == 4 || kind == 6 || kind == 8 || kind == 11;
  const int button = saving ? Generic_Save_Button : Generic_Load_Button;
  static constexpr int titles[] = {0, 5, 7, 9, 10, 11, 12, 13, 14, 16, 19, 20};
  const int title = titles[kind];
  switch (kind) {
    case 1:
    case 2:
      return {title, button, paths.Get_Maps_Folder(), ".map", saving, ""};
    case 3:
    case 4:
      return {title, button, paths.Get_Saved_Empires_Folder(), ".emp", saving, ""};
    case 5:
    case 6:
      return {title, button, paths.Get_Saved_Empires_Folder(), ".txt", saving, ""};
    case 7:
    case 8:
      return {title, button, paths.Get_Game_Setups_Folder(), ".gsu", saving, ""};
    case 9:
      return {title, button, paths.Get_Scenarios_Folder(), ".txt", false, "_Settings.txt"};
    default:
      return {title, button, paths.Get_Saved_Empires_Folder(), ".stg", saving, ""};
  }
}

void TDC_Dlg_Load_Save_Generic::Setup(std::int32_t kind, const TEmpire* empire, const TRace* race,
                                      const std::vector<std::string>* names) {
  f_kind = kind;
  if (kind == 3 || kind == 4) {
    f_empire = std::make_unique<TEmpire>();
    f_race = std::make_unique<TRace>();
    if (kind == 4 && empire) f_empire->Assign(*empire);
    if (kind == 4 && race) f_race->Assign(*race, race->Id);
  }
  if (kind == 6 && names) f_names = *names;
  const TLoad_Save_Kind k = Kind_Of(kind);
  if (k.Title_Entry) Set_Dialog_Title(Generic_Text(k.Title_Entry));
  if (k.Button_Entry) f_buttons[2]->Set_Caption(Generic_Text(k.Button_Entry));
  f_edit_box->f_editable = k.Typing;
  Fill_File_List();
}

void TDC_Dlg_Load_Save_Generic::Fill_File_List() {
  f_file_list->Clear_Items();
  const TLoad_Save_Kind k = Kind_Of(f_kind);
  if (k.Folder.empty()) return;
  const std::string filter = Lower_Case_Text(k.Filter);
  for (const TListed_File& file : List_Folder_Files(k.Folder, k.Extension)) {
    std::string text = file.Name;
    if (!filter.empty()) {
      const std::size_t at = Lower_Case_Text(file.Name).find(filter);
      if (at == std::string::npos) continue;
      text = file.Name.substr(0, at);
    }
    f_file_list->Add_Item(text, Format_Date_Time(Generic_Text(Generic_Date_Pattern), file.Modified),
                          Generic_Row_Height);
  }
  std::vector<std::string> dates;
  for (std::int32_t i = 1; i <= f_file_list->Get_Item_Count(); ++i)
    dates.push_back(f_file_list->Get_Item_Key(i));
  f_date_height = Fitted_Font_Height(f_direct_x, Row_Font, dates, Date_Width);
  if (f_file_list->Get_Item_Count() > 0) f_file_list->Sort_Items();
  f_file_list->Clear_Selection();
}

TLoad_Save_Result TDC_Dlg_Load_Save_Generic::Get_Result() const {
  TLoad_Save_Result result;
  result.Kind = f_kind;
  result.Accepted = f_chosen;
  result.File_Name = f_path;
  if (f_kind == 3 || f_kind == 4) {
    result.Empire = f_empire.get();
    result.Race = f_race.get();
  } else if (f_kind == 5 || f_kind == 6) {
    result.Names = &f_names;
  }
  return result;
}

bool TDC_Dlg_Load_Save_Generic::Perform() {
  const std::string name = Trim_Text(f_edit_box->f_text);
  if (name.empty()) return false;
  if (!Is_Bare_File_Name(name)) {
    Host().Show_Message(Generic_Text(Generic_Refused_Title), Generic_Text(Generic_Refused_Text));
    return false;
  }
  if (f_kind == 9) {
    f_path = name;
    return true;
  }
  const TLoad_Save_Kind k = Kind_Of(f_kind);
  if (k.Folder.empty()) return false;
  f_path = With_Extension(k.Folder + name, k.Extension);
  return m_Run_Action(f_path);
}

bool TDC_Dlg_Load_Save_Generic::m_Run_Action(const std::string& path) {
  switch (f_kind) {
    case 1:
      return Load_Map(path, false);
    case 2:
      return Save_Map_File(path, false);
    case 3:
      return f_empire && f_race && Load_Empire_File(*f_empire, *f_race, path, 0, false, false);
    case 4:
      return f_empire && f_race && Save_Empire_File(*f_empire, *f_race, path, false, false);
    case 5:
      return Game_Files::File_Exists(path) && Read_Text_Lines(path, f_names);
    case 6:
      return Game_Files::Write_File_Replacing(path, Join_Lines(f_names));
    case 7:
      return Load_Game_Setup(path, false);
    case 8:
      return Save_Game_Setup(path, false);
    case 10:
      return Load_Stratagems(Current_Empire_Number, path, false);
    case 11:
      return Save_Stratagems(Current_Empire_Number, path, false);
    default:
      return false;
  }
}

void TDC_Dlg_Load_Save_Generic::Button_Clicked(const std::string& name) {
  if (name == Cancel_Button_Name) {
    f_chosen = false;
    Set_Kill_Object(true);
  } else if (name == Accept_Button_Name) {
    f_chosen = false;
    if (Perform()) {
      f_chosen = true;
      Set_Kill_Object(true);
    }
  }
}

bool TDC_Dlg_Load_Save_Generic::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != 27) return false;
  Button_Clicked(Cancel_Button_Name);
  return true;
}

void TDC_Dlg_Load_Save_Generic::Position_Children() {
  const char* names[] = {"", Cancel_Button_Name, Accept_Button_Name};
  for (int i = 1; i <= 2; ++i)
    if (f_buttons[i])
      f_buttons[i]->Set_Name_And_Position(names[i], f_left + 512 - 102 * i, f_top + 485);
  if (f_file_list) f_file_list->Set_Name_And_Bounds(List_Name, f_left + 25, f_top + 70, 487, 380);
  if (f_edit_box) f_edit_box->Set_Name_And_Bounds(Edit_Name, f_left + 197, f_top + 456, 312, 19);
}

void TDC_Dlg_Load_Save_Generic::m_Draw_Row(std::int32_t index, std::int32_t x, std::int32_t y,
                                           bool selected) {
  if (index < 1 || index > f_file_list->Get_Item_Count()) return;
  Set_Text_Font(Row_Font);
  if (selected) Set_Text_Color(TDisplay_Object::Setting_Color_38());
  Add_Text_To_Draw(x + 5, y, f_file_list->Get_Item_Text(index));
  if (f_date_height != 0) Set_Text_Height(f_date_height);
  Add_Text_To_Draw(x + Date_Column, y, f_file_list->Get_Item_Key(index));
}
