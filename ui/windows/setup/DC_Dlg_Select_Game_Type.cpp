// The game type window: the game type folders listed by their definitions'
// names, the shown type's portrait and description, and OK making it the
// active type.
#include "ui/windows/setup/DC_Dlg_Select_Game_Type.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_ModDefinition.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Fills the list from the game type folders and carries the selected type's data to the path
// settings when OK is pressed. Definitions are read through the global Mod_Definition, which
// Fill_List and Show_Selected_Type free after use. Show_Selected_Type therefore keeps the values
// in the window's own fields, from which the drawing and Button_Clicked work. The portrait's path
// is kept too, so that Load_Surfaces can make the picture again.
constexpr int Game_Type_Listing_Limit = 1000;

std::string Game_Type_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Select_Game_Type, entry);
}

std::string Game_Types_Folder() {
  return Path_Settings ? Path_Settings->Get_Game_Types_Folder() : std::string();
}

std::string Definition_Path(const std::string& folder) {
  // No separator is put after the game types folder, so its path has to end with one already.
  return Game_Types_Folder() + folder + "\\" + TPath_Settings::Get_Mod_Definition_File_Name();
}

}  // namespace

TDC_Dlg_Select_Game_Type::TDC_Dlg_Select_Game_Type(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Select_Game_Type_f_dds_Background",
                   true) {
  f_title_centre_x = 134;
  Set_Dialog_Title(Game_Type_Text(5));
  Set_Drag_Area(45, 0, 182, 26);
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Select_GameType_Bitmap() : "");
  Add_Help_Area_Region(1, Help_Section, 1, std::string(), 0, 45, 0, 182, 26);
  Add_Help_Area_Region(1, Help_Section, 3, std::string(), 0, Portrait_X, Portrait_Y, 192, 192);
  Add_Help_Area_Region(1, Help_Section, 4, std::string(), 0, 221, 285, 290, 192);
  f_buttons[1] = Make_Caption_Button(Sec::DC_Dlg_Select_Game_Type, 1, 0);
  f_buttons[1]->Set_Help_Info(1, Help_Section, 6, std::string(), 0);
  f_buttons[2] = Make_Caption_Button(Sec::DC_Dlg_Select_Game_Type, 2, 0);
  f_buttons[2]->Set_Help_Info(1, Help_Section, 5, std::string(), 0);
  f_list = std::make_unique<TDC_List>(direct_x, main_form);
  // Position_Children repeats these bounds when the window moves; the two have to be changed
  // together.
  f_list->Set_Name_And_Bounds(List_Name, f_left + 24, f_top + 45, 488, 237);
  f_list->Set_Help_Info(1, Help_Section, 2, std::string(), 0);
  f_list->f_transparent = true;
  f_list->f_text_offset_y = 2;
  f_list->f_on_select = [this](const std::string&, std::int32_t, const std::string&,
                               const std::string&) { Show_Selected_Type(); };
  f_list->f_on_double_click = [this](const std::string&, std::int32_t, const std::string&,
                                     const std::string&) { Choose_Selected_Type(); };
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
  Fill_List();
  // Called directly, so the first type's texts and portrait are there even if setting the
  // selection in Fill_List does not run f_on_select.
  Show_Selected_Type();
}

TDC_Dlg_Select_Game_Type::~TDC_Dlg_Select_Game_Type() {
  m_Free_Portrait();
}

void TDC_Dlg_Select_Game_Type::Fill_List() {
  f_list->Clear_Items();
  const std::string root = Game_Types_Folder();
  if (root.empty()) return;
  for (const std::string& folder : Game_Files::List_Folder(
           root, "*.*", Game_Files::Entry_Kind::Folders, Game_Type_Listing_Limit)) {
    // The lower-case folder name is the item's key, from which Show_Selected_Type builds the paths
    // again.
    const std::string key = Lower_Case_Text(folder);
    // A folder without a loadable definition is passed over. The global is freed on either
    // outcome, before the next folder is read.
    if (Load_Mod_Definition(Definition_Path(key)) && Mod_Definition)
      f_list->Add_Item(Mod_Definition->Game_Type_Name, key, Row_Height);
    Free_Mod_Definition();
  }
  if (f_list->Get_Item_Count() == 0) return;
  f_list->Sort_Items();
  // Selected after sorting, so that item 1 is the first in the list's order and not the first
  // folder found.
  f_list->Set_Selected_Index(1);
}

void TDC_Dlg_Select_Game_Type::m_Free_Portrait() {
  if (f_portrait) f_portrait->Stop();
  f_portrait.reset();
}

bool TDC_Dlg_Select_Game_Type::m_Load_Portrait() {
  m_Free_Portrait();
  // Having no portrait to show is not a failure, so Load_Surfaces does not report one for it.
  if (f_portrait_path.empty() || !Display_Object) return true;
  return Display_Object->Create_Surface(f_portrait_path, f_portrait,
                                        "TDC_Dlg_Select_Game_Type_f_dds_Portrait", 1);
}

void TDC_Dlg_Select_Game_Type::Show_Selected_Type() {
  // The old portrait and its path go before anything can fail, so an error below does not leave
  // another type's picture on screen.
  m_Free_Portrait();
  f_portrait_path.clear();
  const std::string key = f_list->Get_Selected_Key();
  const std::string definition = Definition_Path(key);
  if (!Game_Files::File_Exists(definition)) {
    Show_Error_Text(definition);
    return;
  }
  if (Load_Mod_Definition(definition) && Mod_Definition) {
    // Set only once a definition has loaded. Until then the folder name is empty, which is what
    // Choose_Selected_Type tests.
    f_folder_name = key;
    f_display_name = Mod_Definition->Game_Type_Name;
    f_description = Mod_Definition->Game_Type_Description;
    f_portrait_file = Mod_Definition->Game_Type_Picture;
    f_list_base_empires = Mod_Definition->List_Base_Empires;
    f_own_inventory_layouts = Mod_Definition->Own_Inventory_Layouts;
    // The portrait stays inside its game type's folder.
    const std::string portrait = Game_Files::Is_Safe_Relative_Path(f_portrait_file)
                                     ? Game_Types_Folder() + key + "\\" + f_portrait_file
                                     : std::string();
    if (!portrait.empty() && Game_Files::File_Exists(portrait)) {
      f_portrait_path = portrait;
      if (!m_Load_Portrait()) Show_Error_Text(portrait);
    } else {
      // A path refused as unsafe leaves portrait empty, so the message names the file as the
      // definition gives it. A path that is merely missing is shown in full. The texts stay usable
      // either way.
      Show_Error_Text(portrait.empty() ? f_portrait_file : portrait);
    }
  }
  Free_Mod_Definition();
}

void TDC_Dlg_Select_Game_Type::Choose_Selected_Type() {
  // A double click takes the same way as the OK button, but only when a type has been loaded.
  if (!f_folder_name.empty()) Button_Clicked(OK_Button_Name);
}

void TDC_Dlg_Select_Game_Type::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Cancel_Button_Name) == 0) {
    // Cancel closes the window without touching the path settings; only the OK branch changes the
    // active game type.
    f_result = Cancelled;
    Set_Kill_Object(true);
  } else if (Compare_Text_No_Case(name, OK_Button_Name) == 0) {
    f_result = Chosen;
    if (Path_Settings)
      Path_Settings->Set_Game_Type(f_folder_name, f_display_name, f_list_base_empires,
                                   f_own_inventory_layouts);
    Set_Kill_Object(true);
  }
}

bool TDC_Dlg_Select_Game_Type::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  // 27 is the Escape key, which acts as Cancel. Other keys are reported as not handled.
  if (key != 27) return false;
  Button_Clicked(Cancel_Button_Name);
  return true;
}

void TDC_Dlg_Select_Game_Type::Position_Children() {
  const char* names[] = {"", Cancel_Button_Name, OK_Button_Name};
  // The buttons are laid out from the right: Cancel, i = 1, at 512 - 102 = 410 and OK, i = 2, at
  // 308.
  for (int i = 1; i <= 2; ++i)
    if (f_buttons[i])
      f_buttons[i]->Set_Name_And_Position(names[i], f_left + 512 - 102 * i, f_top + 485);
  if (f_list) f_list->Set_Name_And_Bounds(List_Name, f_left + 24, f_top + 45, 488, 237);
}

bool TDC_Dlg_Select_Game_Type::Load_Surfaces() {
  const bool ok = TDC_Dlg_Base::Load_Surfaces();
  // The portrait is loaded before ok is looked at, so a failure in the base class does not leave
  // it out.
  return m_Load_Portrait() && ok;
}

void TDC_Dlg_Select_Game_Type::Draw_Control() {
  // The base class draws first, so that the portrait lies on top of the background.
  TDC_Dlg_Base::Draw_Control();
  if (f_portrait && Display_Object)
    Display_Object->Draw_Surface(f_left + Portrait_X, f_top + Portrait_Y, f_portrait->DDBS());
}

void TDC_Dlg_Select_Game_Type::Draw_Texts(TXDirectDrawBasicSurface& canvas) {
  Fonts_Set_Main_Font(&canvas, Description_Font);
  Fonts_Draw_Wrapped_Text(&canvas, f_left + Description_X, f_top + Description_Y, Description_Width,
                          Description_Height, f_description, Description_Line_Height, false);
}
