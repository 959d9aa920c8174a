// The game set-up window: its controls and pages, the option lists filled
// from and stored into the game options, the multiplayer choices and what
// they allow, the refusals of OK, the players' fit with the game's budgets
// and the player entries handed over as the game's empires and races.
#include "ui/windows/setup/DC_Dlg_Game_Setup.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Research.h"
#include "empire/Race.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/Datafile_CreationTypesQuadrant.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VictoryConditions.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "turn/TCPIP_Functions.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/toolkit/DC_Selection_List.h"
#include "ui/windows/setup/DC_Dlg_Player_Setup.h"

namespace {

// Builds the pages of the set-up window, fills their lists from Game_Options and stores the
// choices back. Each control is registered with a page number, by which Show_Page shows or hides
// it. Tables pair list options with option fields through member pointers, so filling and storing
// walk the same rows. Validate_Input stores the player settings before it tests the players
// against them; Apply_Changes stores everything and copies the entries into the global empire and
// race lists. In lobby mode the options are left untouched, and storing only appends the first
// entry as one more player.
const std::string& Game_Setup_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Game_Setup, entry);
}

std::string Game_Setup_Background(std::int32_t page) {
  const std::string name = "Dlg_GameSetup_" + std::to_string(page) + ".bmp";
  return Path_Settings ? Path_Settings->Get_Game_File("pictures\\ui\\", name) : std::string();
}

std::string Game_Setup_Name(const char* name) {
  return std::string(TDC_Dlg_Game_Setup::Prefix) + "." + name;
}

// Text 113/t with each placeholder 113/132 (or the given one) replaced.
std::string Game_Setup_Filled(int text, const std::string& value, int placeholder = 132) {
  std::string result = Game_Setup_Text(text);
  const std::string& mark = Game_Setup_Text(placeholder);
  // An empty mark would be found at every position, and the loop below would never end.
  if (mark.empty()) return result;
  // The search goes on behind the inserted value, so a value that contains the mark itself is not
  // replaced again.
  for (std::size_t at = result.find(mark); at != std::string::npos;
       at = result.find(mark, at + value.size()))
    result.replace(at, mark.size(), value);
  return result;
}

// A check box of an option list and the option it sets.
struct TGame_Setup_Check {
  std::int32_t Group, Option, Text;
  // A member pointer, applied as o.*Field, lets one loop read or write a different option for each
  // row.
  bool TGame_Options::*Field;
};
// A one-choice group: its option texts (option n at n - 1) and its field.
struct TGame_Setup_Choice {
  std::int32_t Group, Header;
  // The field stores the option's place counted from 1, so the order of the texts fixes the
  // meaning of stored settings. With {51, 30, 20, 31}, text 51 is stored as 1 and text 31 as 4.
  std::vector<std::int32_t> Texts;
  std::uint8_t TGame_Options::*Field;
};

// Group and option are the keys the list is asked by when storing, so they must agree with the
// group headers that m_Fill_Map_Options adds.
const TGame_Setup_Check Game_Setup_Map_Checks[] = {
    {2, 1, 23, &TGame_Options::Connected_Warp_Network},
    {2, 2, 24, &TGame_Options::No_Warp_Points},
    {2, 3, 25, &TGame_Options::Warp_Points_Toward_Destination},
    {2, 4, 28, &TGame_Options::Finite_Resources},
};
// The rows span groups 5, 6 and 10. Filling picks out one group at a time to stand under its
// header, while storing takes the whole table in one pass.
const TGame_Setup_Check Game_Setup_Player_Checks[] = {
    {5, 1, 42, &TGame_Options::Strict_Homeworld_Size},
    {6, 1, 44, &TGame_Options::Players_Share_Systems},
    {6, 2, 45, &TGame_Options::Spread_Home_Systems},
    {10, 1, 54, &TGame_Options::f_add_computer_players},
    {10, 2, 55, &TGame_Options::f_add_minor_empires},
};
// The rule switches of Game Options groups 7 and 8: group, option, text, switch.
const std::int32_t Game_Setup_Rule_Checks[][4] = {
    {7, 1, 65, 1}, {7, 2, 66, 2}, {7, 3, 67, 3},  {7, 4, 68, 11}, {7, 5, 69, 14}, {8, 1, 71, 7},
    {8, 2, 72, 8}, {8, 3, 73, 9}, {8, 4, 74, 10}, {8, 5, 75, 6},  {8, 6, 76, 12}, {8, 7, 77, 13},
};

// m_Fill_Player_Settings relies on the positions here: entries 0, 1 and 2 are placed by hand
// between other groups, and those from 3 on follow at the end. Inserting a row earlier would shift
// them under the wrong places.
const std::vector<TGame_Setup_Choice>& Game_Setup_Player_Choices() {
  static const std::vector<TGame_Setup_Choice> choices = {
      {1, 29, {30, 20, 31}, &TGame_Options::f_research_cost_kind},
      {3, 36, {37, 38, 39}, &TGame_Options::Homeworld_Size_Choice},
      {7, 46, {47, 48, 49}, &TGame_Options::f_score_visibility},
      {11, 56, {30, 20, 31}, &TGame_Options::f_computer_player_count_level},
      {12, 57, {30, 20, 31}, &TGame_Options::f_computer_player_skill},
      {13, 58, {51, 30, 20, 31}, &TGame_Options::f_computer_bonus_level},
  };
  return choices;
}

std::int32_t Game_Setup_Resources_Of_Level(int level) {
  // Without game settings, or for a level outside 1 to 3, the amount is 0; level 2 gives
  // Start_Stores_2.
  if (!Game_Settings) return 0;
  const std::int32_t amounts[] = {Game_Settings->Start_Stores_1, Game_Settings->Start_Stores_2,
                                  Game_Settings->Start_Stores_3};
  return level >= 1 && level <= 3 ? amounts[level - 1] : 0;
}

std::int32_t Game_Setup_Homeworlds_Of_Level(int level) {
  if (!Game_Settings) return 0;
  const std::int32_t counts[] = {Game_Settings->Start_Worlds_1, Game_Settings->Start_Worlds_2,
                                 Game_Settings->Start_Worlds_3, Game_Settings->Start_Worlds_4};
  return level >= 1 && level <= 4 ? counts[level - 1] : 0;
}

std::int32_t Game_Setup_Ship_Limit(bool per_empire, int k) {
  // The tables are indexed by k itself, from 1 to 8. Anything outside gives 0 and does not reach
  // the tables.
  if (!Game_Settings || k < 1 || k > 8) return 0;
  return per_empire ? Game_Settings->Game_Setup_Values_B[std::size_t(k)]
                    : Game_Settings->Game_Setup_Values_A[std::size_t(k)];
}

// The first checked option of a one-choice group; the value stays as it was
// when none is checked.
template <class T>
void Game_Setup_Take_Choice(const TDC_Option_List& list, std::int32_t group, T& value,
                            std::int32_t offset = 0) {
  // The offset turns an option number into the stored value. The two script levels pass -1, so
  // option 1 is stored as 0 and option 4 as 3.
  const std::int32_t checked = list.Get_Checked_Option(group);
  if (checked > 0) value = T(checked + offset);
}

// The help regions of each page: page, entry, left, top, width, height.
const std::int32_t Game_Setup_Help_Regions[][6] = {
    {1, 2, 290, 30, 483, 23},  {1, 2, 292, 56, 479, 353}, {1, 3, 21, 421, 368, 23},
    {1, 4, 405, 421, 368, 23}, {2, 2, 290, 30, 483, 23},  {2, 22, 290, 54, 65, 23},
    {2, 23, 356, 54, 147, 23}, {2, 24, 504, 54, 148, 23}, {2, 25, 653, 54, 120, 23},
    {2, 3, 290, 393, 483, 23}, {3, 2, 292, 30, 479, 23},  {4, 2, 296, 58, 206, 23},
    {4, 3, 296, 82, 206, 23},  {4, 4, 296, 106, 206, 23}, {4, 5, 292, 145, 479, 23},
    {5, 2, 302, 20, 473, 97},
};

// The labels on the pages' strips: page, text, left, top.
const std::int32_t Game_Setup_Labels[][4] = {
    {1, 4, 296, 34},   {1, 9, 27, 425},   {1, 10, 411, 425}, {2, 11, 296, 34},  {2, 139, 296, 58},
    {2, 140, 362, 58}, {2, 141, 510, 58}, {2, 142, 659, 58}, {2, 12, 296, 397}, {3, 13, 298, 34},
    {4, 16, 302, 62},  {4, 143, 302, 86}, {4, 17, 302, 110}, {4, 14, 298, 149},
};
constexpr int Game_Setup_Label_Font = 7;

}  // namespace

TDC_Dlg_Game_Setup::TDC_Dlg_Game_Setup(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, true) {
  // The shared system and design lists are emptied as soon as the window opens, not when OK is
  // pressed.
  if (System_List) System_List->Clear();
  if (Vehicle_Design_List) Vehicle_Design_List->Clear();
  Set_Title(Game_Setup_Text(1));
  Load_Background(Game_Setup_Background(1), Prefix);
  Setup_OK_Cancel_Buttons(Game_Setup_Text(2), true, OK_Result, Game_Setup_Text(3), true,
                          Cancel_Result);
  Set_Bottom_Button_Help(1, 1, 35, 21, std::string(), 0);
  Set_Bottom_Button_Help(2, 1, 35, 22, std::string(), 0);
  // Buttons 1 to Page_Count choose the pages. Page 2, for example, takes text 5 and help entry 11,
  // and only page 1 starts out selected.
  for (std::int32_t n = 1; n <= Page_Count; ++n) {
    Setup_Panel_Button(n, true, Game_Setup_Text(3 + n), 5, 1, n == 1);
    Set_Panel_Button_Help(n, 1, 35, 9 + n, std::string(), 0);
  }
  // The controls must exist before the lists are filled, because filling uses them without null
  // checks. Showing page 1 last hides the controls of the other pages.
  m_Create_Controls();
  Fill_Option_Lists();
  Show_Page(1);
}

TDC_Dlg_Game_Setup::~TDC_Dlg_Game_Setup() {
  // An entry may have no logo; one that is there is stopped before the entries are destroyed.
  for (TGame_Setup_Entry& entry : f_entries)
    if (entry.Logo) entry.Logo->Stop();
}

// ==== Controls ====

void TDC_Dlg_Game_Setup::m_Add_Child(TDisplay_Class& control, std::int32_t page) {
  // Only a plain pointer is kept beside the page number, while the unique_ptr members own the
  // controls. Replacing a control would leave a dangling pointer here.
  m_paged.emplace_back(&control, page);
  Add_Child_Control(&control);
}

void TDC_Dlg_Game_Setup::m_Create_Controls() {
  // Each item carries the type's number as its value, and m_Store_Map_Options writes that number
  // to Quadrant_Type. Numbers start at 1, so m_Refusal can read 0 as nothing selected.
  f_quadrant_type_list = std::make_unique<TDC_Selection_List>(f_direct_x, f_main_form);
  f_quadrant_type_list->Set_Help_Info(1, 35, 3, std::string(), 0);
  // The list keeps the types' names and descriptions only.
  if (Load_Quadrant_Types())
    for (int n = 1; n <= Get_Quadrant_Type_Count(); ++n)
      if (const TQuadrant_Type* type = Get_Quadrant_Type(n))
        f_quadrant_type_list->Add_Item_With_Description(type->Name, type->Description, n, false);
  Free_Quadrant_Types();
  m_Add_Child(*f_quadrant_type_list, 1);
  auto option_list = [this](std::unique_ptr<TDC_Option_List>& list, std::int32_t page,
                            std::int32_t section, std::int32_t help) {
    list = std::make_unique<TDC_Option_List>(f_direct_x, f_main_form);
    list->f_transparent = true;
    list->Set_Help_Info(1, section, help, std::string(), 0);
    m_Add_Child(*list, page);
  };
  option_list(f_map_options_list, 1, 35, 4);
  f_empire_list = std::make_unique<TDC_List>(f_direct_x, f_main_form);
  f_empire_list->Set_Help_Info(1, 36, 2, std::string(), 0);
  // The list leaves the drawing of its rows to the window; only the index, the position and the
  // selection are passed on.
  f_empire_list->f_on_draw_item = [this](const std::string&, std::int32_t i, std::int32_t x,
                                         std::int32_t y, std::int32_t, std::int32_t, bool selected,
                                         const std::string&, const std::string&,
                                         bool) { Draw_Empire_Row(i, x, y, selected); };
  m_Add_Child(*f_empire_list, 2);
  option_list(f_player_settings_list, 2, 36, 3);
  option_list(f_game_options_list, 3, 37, 2);
  f_game_options_list->f_measure_options = true;
  auto edit = [this](std::unique_ptr<TDC_EditText>& control, std::int32_t help) {
    control = std::make_unique<TDC_EditText>(f_direct_x, f_main_form);
    control->Set_Help_Info(1, 38, help, std::string(), 0);
    m_Add_Child(*control, 4);
  };
  edit(f_password_edit, 2);
  f_password_edit->f_masked = true;
  edit(f_save_name_edit, 3);
  edit(f_save_folder_edit, 4);
  option_list(f_multiplayer_list, 4, 38, 5);
  f_multiplayer_list->f_on_option_changed = [this](const std::string&, std::int32_t, std::int32_t,
                                                   std::int32_t) { Multiplayer_Option_Changed(); };
  f_victory_list = std::make_unique<TDC_Option_Outline_List>(f_direct_x, f_main_form);
  f_victory_list->f_transparent = true;
  f_victory_list->Set_Help_Info(1, 39, 2, std::string(), 0);
  m_Add_Child(*f_victory_list, 5);
  // Placed last, because Position_Contents does nothing until the victory list exists.
  Position_Contents();
}

void TDC_Dlg_Game_Setup::Position_Contents() {
  // The victory list is created after all the other controls, so its presence shows that they
  // exist too. A control created after it would break this test.
  if (!f_victory_list) return;
  const std::int32_t x = f_left, y = f_top;
  f_quadrant_type_list->Set_Name_And_Bounds(Game_Setup_Name("Quadrant Type List"), x + 24, y + 448,
                                            363, 294);
  f_map_options_list->Set_Name_And_Bounds(Game_Setup_Name("Map Options List"), x + 408, y + 448,
                                          363, 294);
  f_empire_list->Set_Name_And_Bounds(Game_Setup_Name("Empire List"), x + 293, y + 81,
                                     Empire_List_Width, 298);
  f_player_settings_list->Set_Name_And_Bounds(Game_Setup_Name("Settings For Players List"), x + 293,
                                              y + 420, 478, 322);
  f_game_options_list->Set_Name_And_Bounds(Game_Setup_Name("Game Options List"), x + 295, y + 57,
                                           474, 680);
  f_password_edit->Set_Name_And_Bounds(Game_Setup_Name("Master Password Edit"), x + 506, y + 60,
                                       259, 19);
  f_save_name_edit->Set_Name_And_Bounds(Game_Setup_Name("Multiplayer Savegame Filename Edit"),
                                        x + 506, y + 84, 259, 19);
  f_save_folder_edit->Set_Name_And_Bounds(Game_Setup_Name("Savegame Dir Path Edit"), x + 506,
                                          y + 108, 259, 19);
  f_multiplayer_list->Set_Name_And_Bounds(Game_Setup_Name("Multiplayer Options List"), x + 295,
                                          y + 172, 474, 565);
  f_victory_list->Set_Name_And_Bounds(Game_Setup_Name("Victory Conditions List"), x + 305, y + 120,
                                      468, 624);
}

void TDC_Dlg_Game_Setup::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main::Enable_All_Controls(enable);
  for (auto [control, page] : m_paged) control->Set_Enabled(enable);
}

// ==== Pages ====

void TDC_Dlg_Game_Setup::Show_Page(std::int32_t page) {
  if (page < 1 || page > Page_Count) return;
  f_page = page;
  // Visibility follows the page number given to m_Add_Child, so a control registered there needs
  // no code of its own to change pages.
  for (auto [control, control_page] : m_paged) control->Set_Visible(control_page == page);
  m_Setup_Page_Buttons(page);
  m_Add_Page_Help(page);
  // This must follow m_Setup_Page_Buttons, which may set up buttons 19 and 20 again. In lobby mode
  // only the button of page 2 stays enabled among the page buttons.
  if (!f_lobby_mode) return;
  for (std::int32_t n : {1, 3, 4, 5, 19, 20}) Enable_Panel_Button(n, false);
  Enable_Panel_Button(2, true);
}

void TDC_Dlg_Game_Setup::m_Setup_Page_Buttons(std::int32_t page) {
  // Buttons 8 to 12 change with the page, so they are cleared first; otherwise those of page 2
  // would still stand on page 3.
  for (std::int32_t n = 8; n <= 12; ++n) {
    Setup_Panel_Button(n, false, std::string(), 2, 0, false);
    Set_Panel_Button_Help(n, 0, 0, 0, std::string(), 0);
  }
  // This mode adds buttons 19 and 20 on every page, 8 to 11 on page 1, and 11 and 12 on page 2.
  // Missing machine options count as the mode being off.
  const bool extra = Machine_Options && Machine_Options->Is_Mode_Option_2();
  auto button = [this](std::int32_t n, std::int32_t text, std::int32_t section, std::int32_t help) {
    Setup_Panel_Button(n, true, Game_Setup_Text(text), 1, 0, false);
    Set_Panel_Button_Help(n, 1, section, help, std::string(), 0);
  };
  if (extra) {
    button(19, 97, 35, 19);
    button(20, 98, 35, 20);
  }
  if (page == 1 && extra)
    for (std::int32_t n = 0; n < 4; ++n) button(8 + n, 99 + n, 35, 15 + n);
  if (page == 2) {
    for (std::int32_t n = 0; n < 3; ++n) button(8 + n, 103 + n, 36, 17 + n);
    if (extra)
      for (std::int32_t n = 0; n < 2; ++n) button(11 + n, 106 + n, 36, 20 + n);
  }
}

void TDC_Dlg_Game_Setup::m_Add_Page_Help(std::int32_t page) {
  // The old regions go first, or those of the previous page would still answer. The help section
  // is 34 plus the page, so page 2 uses section 36, as its controls do.
  Clear_Help_Area_Regions();
  Set_Title_Bar_Help(1, 34 + page, 1, std::string(), 0);
  for (const auto& r : Game_Setup_Help_Regions)
    if (r[0] == page)
      Add_Help_Area_Region(1, 34 + page, r[1], std::string(), 0, r[2], r[3], r[4], r[5]);
}

void TDC_Dlg_Game_Setup::Panel_Button_Clicked(std::int32_t number) {
  if (number >= 1 && number <= Page_Count) {
    // The background is loaded here because Show_Page does not change it.
    Load_Background(Game_Setup_Background(number), Prefix);
    Show_Page(number);
  } else if (number >= 8 && number <= 12) {
    if (f_page == 1) m_Page_1_Button(number);
    if (f_page == 2) m_Page_2_Button(number);
  } else if (number == 19) {
    // The outcome comes back through Load_Save_File_Chosen, which refills the lists if kind 7 was
    // accepted.
    Open_Load_Save_Dlg(7, nullptr, nullptr);
  } else if (number == 20) {
    // Everything is stored before the dialog opens, so that Game_Options and the empire lists
    // match what the window shows.
    Store_Settings(false, false);
    Open_Load_Save_Dlg(8, nullptr, nullptr);
  }
}

void TDC_Dlg_Game_Setup::Load_Save_File_Chosen(const TLoad_Save_Result& result) {
  // Kind 7 has replaced the options, so the lists are filled again from them. Kind 1 drops the
  // hovered system, and kind 3 brings in an empire as a new entry.
  if (result.Kind == 7 && result.Accepted) Fill_Option_Lists();
  if (result.Kind == 1 && result.Accepted) f_hover_system = 0;
  if (result.Kind == 3 && result.Accepted) m_Add_Loaded_Empire(result);
}

void TDC_Dlg_Game_Setup::Apply_Help_Option(bool) {
  // Showing the same page again sets up its buttons and help regions anew; the flag passed in is
  // not used.
  Show_Page(f_page);
}

void TDC_Dlg_Game_Setup::Draw_Contents() {
  if (!f_direct_x) return;
  if (f_page == 1) m_Draw_Quadrant_Page();
  TXDirectDrawBasicSurface& labels = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&labels, Game_Setup_Label_Font);
  for (const auto& l : Game_Setup_Labels)
    if (l[0] == f_page)
      Fonts_Draw_Text(&labels, f_left + l[2], f_top + l[3], Game_Setup_Text(l[1]));
  // The handle is released once the labels are drawn, before page 5 takes the render target again
  // for its wrapped text.
  labels.ReleaseHandle();
  if (f_page != 5) return;
  const std::string text = Game_Setup_Text(88) + "\n\n" + Game_Setup_Text(89);
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, 9);
  Fonts_Draw_Wrapped_Text(&canvas, f_left + 309, f_top + 47, 459, 69, text, 0, false);
  canvas.ReleaseHandle();
}

// ==== Lobby mode ====

void TDC_Dlg_Game_Setup::Enter_Lobby_Mode(bool opened_by_host) {
  // The mode must be set before Show_Page runs, since that is where the other page buttons are
  // disabled.
  f_lobby_mode = f_lobby_entry = true;
  f_opened_by_host = opened_by_host;
  // Computer players are ruled out for whoever did not open the lobby as host.
  f_computer_forbidden = !opened_by_host;
  Setup_Panel_Button(2, true, Game_Setup_Text(5), 5, 1, true);
  Load_Background(Game_Setup_Background(2), Prefix);
  Show_Page(2);
  f_player_settings_list->Set_Enabled(false);
}

// ==== Filling the lists ====

void TDC_Dlg_Game_Setup::Fill_Option_Lists() {
  if (!Game_Options) return;
  f_quadrant_type_list->Set_Selected_Value(Game_Options->Quadrant_Type);
  m_Fill_Map_Options();
  m_Fill_Player_Settings();
  m_Fill_Game_Options();
  m_Fill_Multiplayer_Options();
  // The three edits are not read from the options, so loading settings empties them too.
  f_password_edit->Set_Text(std::string());
  f_save_name_edit->Set_Text(std::string());
  f_save_folder_edit->Set_Text(std::string());
  m_Fill_Victory_Conditions();
}

void TDC_Dlg_Game_Setup::m_Fill_Map_Options() {
  TDC_Option_List& list = *f_map_options_list;
  list.Clear_Items();
  list.Add_Group_Header(Game_Setup_Text(18), 1, 2);
  // A size outside 1 to 3 leaves the group unchecked, and storing then keeps the old value.
  for (std::int32_t k = 1; k <= 3; ++k)
    list.Add_Option(Game_Setup_Text(18 + k), std::string(), k, Game_Options->Quadrant_Size == k);
  list.Add_Group_Header(Game_Setup_Text(22), 2, 1);
  for (const TGame_Setup_Check& c : Game_Setup_Map_Checks)
    list.Add_Option(Game_Setup_Text(c.Text), std::string(), c.Option, (*Game_Options).*c.Field);
}

void TDC_Dlg_Game_Setup::m_Fill_Player_Settings() {
  TDC_Option_List& list = *f_player_settings_list;
  const TGame_Options& o = *Game_Options;
  list.Clear_Items();
  auto choice = [&](const TGame_Setup_Choice& c) {
    list.Add_Group_Header(Game_Setup_Text(c.Header), c.Group, 2);
    for (std::size_t k = 1; k <= c.Texts.size(); ++k)
      list.Add_Option(Game_Setup_Text(c.Texts[k - 1]), std::string(), std::int32_t(k),
                      o.*c.Field == k);
  };
  // Used where the option texts hold numbers from the game settings and so must be built by
  // text_of for each k.
  auto numbered = [&](std::int32_t group, std::int32_t header, std::int32_t count,
                      std::uint8_t current, auto text_of) {
    list.Add_Group_Header(Game_Setup_Text(header), group, 2);
    for (std::int32_t k = 1; k <= count; ++k)
      list.Add_Option(text_of(k), std::string(), k, current == k);
  };
  auto checks = [&](std::int32_t group, std::int32_t header) {
    list.Add_Group_Header(Game_Setup_Text(header), group, 1);
    for (const TGame_Setup_Check& c : Game_Setup_Player_Checks)
      if (c.Group == group)
        list.Add_Option(Game_Setup_Text(c.Text), std::string(), c.Option, o.*c.Field);
  };
  const auto& choices = Game_Setup_Player_Choices();
  choice(choices[0]);
  // Levels 1 to 3 use texts 128 to 130, each with its amount put in place of the placeholder.
  numbered(2, 32, 3, o.f_starting_resources_level, [](std::int32_t k) {
    return Game_Setup_Filled(127 + k, std::to_string(Game_Setup_Resources_Of_Level(k)));
  });
  choice(choices[1]);
  numbered(4, 40, 4, o.f_starting_planets_level,
           [](std::int32_t k) { return std::to_string(Game_Setup_Homeworlds_Of_Level(k)); });
  checks(5, 41);
  checks(6, 43);
  choice(choices[2]);
  // Levels 1 and 5 have fixed texts, 127 and 131. Those between have their points filled in, so
  // level 3 uses text 129.
  numbered(8, 50, 5, o.f_tech_level, [](std::int32_t k) {
    if (k == 1 || k == 5) return Game_Setup_Text(k == 1 ? 127 : 131);
    return Game_Setup_Filled(126 + k, std::to_string(TGame_Options::Get_Tech_Points_For_Level(k)));
  });
  numbered(9, 52, 4, o.f_racial_points_level, [](std::int32_t k) {
    if (k == 1) return Game_Setup_Text(127);
    return Game_Setup_Filled(126 + k,
                             std::to_string(TGame_Options::Get_Racial_Points_For_Level(k)));
  });
  checks(10, 53);
  for (std::size_t n = 3; n < choices.size(); ++n) choice(choices[n]);
}

void TDC_Dlg_Game_Setup::m_Fill_Game_Options() {
  TDC_Option_List& list = *f_game_options_list;
  const TGame_Options& o = *Game_Options;
  list.Clear_Items();
  list.Add_Group_Header(Game_Setup_Text(112), 1, 1);
  list.Add_Option(Game_Setup_Text(26), std::string(), 1, o.Quadrant_Explored_At_Start);
  list.Add_Group_Header(Game_Setup_Text(113), 2, 2);
  for (std::int32_t k = 1; k <= 4; ++k)
    list.Add_Option(Game_Setup_Text(113 + k), std::string(), k, o.Map_Knowledge == k);
  // Options count from 1 but the script levels from 0, hence the k - 1 below. In the second list,
  // text 30 is option 1 and level 0.
  const std::int32_t script_1[] = {51, 30, 20, 31}, script_2[] = {30, 20, 31, 61};
  list.Add_Group_Header(Game_Setup_Text(59), 3, 2);
  for (std::int32_t k = 1; k <= 4; ++k)
    list.Add_Option(Game_Setup_Text(script_1[k - 1]), std::string(), k,
                    o.f_script_level_1 == k - 1);
  list.Add_Group_Header(Game_Setup_Text(60), 4, 2);
  for (std::int32_t k = 1; k <= 4; ++k)
    list.Add_Option(Game_Setup_Text(script_2[k - 1]), std::string(), k,
                    o.f_script_level_2 == k - 1);
  // The first pass fills group 5 from f_unit_limit, the second group 6 from
  // f_ship_limit_per_empire. The options hold the limit itself, not its place, so values are
  // compared. A limit found in neither place of its table leaves the group unchecked and is kept
  // on storing.
  for (const bool per_empire : {false, true}) {
    const std::int32_t current = per_empire ? o.f_ship_limit_per_empire : o.f_unit_limit;
    list.Add_Group_Header(Game_Setup_Text(per_empire ? 63 : 62), per_empire ? 6 : 5, 2);
    for (std::int32_t k = 1; k <= 8; ++k) {
      const std::int32_t value = Game_Setup_Ship_Limit(per_empire, k);
      list.Add_Option(std::to_string(value), std::string(), k, value == current);
    }
  }
  // The switch number in the last column differs from the option number: option 1 of group 8
  // stands for switch 7.
  for (const std::int32_t group : {7, 8}) {
    list.Add_Group_Header(Game_Setup_Text(group == 7 ? 64 : 70), group, 1);
    for (const auto& c : Game_Setup_Rule_Checks)
      if (c[0] == group)
        list.Add_Option(Game_Setup_Text(c[2]), std::string(), c[1], o.Rule_Switch(c[3]));
  }
}

void TDC_Dlg_Game_Setup::m_Fill_Multiplayer_Options() {
  TDC_Option_List& list = *f_multiplayer_list;
  list.Clear_Items();
  // These groups start on their first option each time they are filled; the current options are
  // not consulted.
  auto group = [&](std::int32_t number, std::int32_t header, std::int32_t first,
                   std::int32_t count) {
    list.Add_Group_Header(Game_Setup_Text(header), number, 2);
    for (std::int32_t k = 1; k <= count; ++k)
      list.Add_Option(Game_Setup_Text(first + k - 1), std::string(), k, k == 1);
  };
  group(Play_Kind_Group, 81, 82, 2);
  group(Machines_Group, 78, 79, 2);
  group(Role_Group, 84, 85, 3);
  list.Add_Group_Header(Game_Setup_Text(122), Provider_Group, 2);
  f_provider_kinds.Clear();
  f_provider_names.clear();
  TCPIP_Funcs_Get_Service_Providers(f_provider_kinds, f_provider_names);
  for (std::size_t k = 1; k <= f_provider_names.size(); ++k)
    list.Add_Option(f_provider_names[k - 1], std::string(), std::int32_t(k), k == 1);
  if (f_provider_names.empty()) list.Add_Option(Game_Setup_Text(123), std::string(), 0, true);
  // Called directly so that the enabled state fits the options just added.
  Multiplayer_Option_Changed();
}

void TDC_Dlg_Game_Setup::m_Fill_Victory_Conditions() {
  TDC_Option_Outline_List& list = *f_victory_list;
  list.Clear_Items();
  for (int i = 1; i <= Victory_Condition_Count; ++i) {
    const TVictory_Condition* condition = Get_Victory_Condition(i);
    // A missing condition is skipped without renumbering the rest, so an option's key remains its
    // condition number.
    if (!condition) continue;
    list.Add_Option(condition->Name, i, Game_Options->f_victory_conditions.Index_Of(i) > 0);
    std::vector<std::string> lines;
    condition->Requirements.Get_Descriptions(lines);
    for (const std::string& line : lines) list.Add_Description(line);
    list.Add_Description(std::string());
  }
}

// ==== The multiplayer choices ====

void TDC_Dlg_Game_Setup::Multiplayer_Option_Changed() {
  TDC_Option_List& list = *f_multiplayer_list;
  // Counting starts at 0 to take in the line shown when there are no providers.
  auto enable = [&](std::int32_t group, std::int32_t last, bool on) {
    for (std::int32_t k = 0; k <= last; ++k) list.Set_Option_Enabled(group, k, on);
  };
  // Role and provider are switched off first, and the branches below only switch back on what the
  // current choices allow.
  enable(Role_Group, 3, false);
  enable(Provider_Group, 4, false);
  const bool one_machine = list.Option_Is_Checked(Machines_Group, 1);
  const bool different = list.Option_Is_Checked(Machines_Group, 2);
  // Turn-based play at different machines offers role 1 alone, and it is checked here so that an
  // earlier role 2 or 3 does not remain the choice.
  if (list.Option_Is_Checked(Play_Kind_Group, 1)) {
    if (different && !one_machine) {
      enable(Role_Group, 1, true);
      list.Set_Option_Checked(Role_Group, 1, true);
    }
    return;
  }
  if (!list.Option_Is_Checked(Play_Kind_Group, 2) || one_machine || !different) return;
  enable(Role_Group, 3, true);
  // A provider matters only to roles 2 and 3, so role 1 leaves that group disabled.
  if (!list.Option_Is_Checked(Role_Group, 1) &&
      (list.Option_Is_Checked(Role_Group, 2) || list.Option_Is_Checked(Role_Group, 3)))
    enable(Provider_Group, 4, true);
}

// ==== Storing ====

void TDC_Dlg_Game_Setup::Store_Settings(bool map_only, bool players_only) {
  if (!Game_Options) return;
  // Each lobby store appends a player. Validate_Input passes players_only, which keeps it from
  // adding the same player before Apply_Changes does.
  if (f_lobby_mode) {
    if (!players_only) m_Store_Entries();
    return;
  }
  // With both flags false everything is stored. One flag limits the store to the map options or to
  // the player settings, and neither of these touches the empire lists.
  if (map_only || !players_only) m_Store_Map_Options();
  if (!map_only) m_Store_Player_Settings();
  if (map_only || players_only) return;
  m_Store_Game_Options();
  m_Store_Multiplayer_Options();
  m_Store_Entries();
}

void TDC_Dlg_Game_Setup::m_Store_Map_Options() {
  TGame_Options& o = *Game_Options;
  o.Quadrant_Type = f_quadrant_type_list->Get_Selected_Value();
  Game_Setup_Take_Choice(*f_map_options_list, 1, o.Quadrant_Size);
  for (const TGame_Setup_Check& c : Game_Setup_Map_Checks)
    o.*c.Field = f_map_options_list->Option_Is_Checked(c.Group, c.Option);
}

void TDC_Dlg_Game_Setup::m_Store_Player_Settings() {
  TGame_Options& o = *Game_Options;
  const TDC_Option_List& list = *f_player_settings_list;
  // A group with nothing checked keeps its old value, whereas the check boxes below are written
  // both ways, so a cleared box clears its option.
  for (const TGame_Setup_Choice& c : Game_Setup_Player_Choices())
    Game_Setup_Take_Choice(list, c.Group, o.*c.Field);
  Game_Setup_Take_Choice(list, 2, o.f_starting_resources_level);
  Game_Setup_Take_Choice(list, 4, o.f_starting_planets_level);
  Game_Setup_Take_Choice(list, 8, o.f_tech_level);
  Game_Setup_Take_Choice(list, 9, o.f_racial_points_level);
  for (const TGame_Setup_Check& c : Game_Setup_Player_Checks)
    o.*c.Field = list.Option_Is_Checked(c.Group, c.Option);
}

void TDC_Dlg_Game_Setup::m_Store_Game_Options() {
  TGame_Options& o = *Game_Options;
  const TDC_Option_List& list = *f_game_options_list;
  o.Quadrant_Explored_At_Start = list.Option_Is_Checked(1, 1);
  Game_Setup_Take_Choice(list, 2, o.Map_Knowledge);
  Game_Setup_Take_Choice(list, 3, o.f_script_level_1, -1);
  Game_Setup_Take_Choice(list, 4, o.f_script_level_2, -1);
  // The option number is turned back into a limit through the same table that filled the list; the
  // option field never holds the number itself.
  if (const std::int32_t k = list.Get_Checked_Option(5); k > 0)
    o.f_unit_limit = Game_Setup_Ship_Limit(false, k);
  if (const std::int32_t k = list.Get_Checked_Option(6); k > 0)
    o.f_ship_limit_per_empire = Game_Setup_Ship_Limit(true, k);
  for (const auto& c : Game_Setup_Rule_Checks)
    o.Set_Rule_Switch(c[3], list.Option_Is_Checked(c[0], c[1]));
}

// The role and the provider (the checked one, whatever its place) count
// only for simultaneous play at different machines; the master password is
// kept as its hash alone.
void TDC_Dlg_Game_Setup::m_Store_Multiplayer_Options() {
  TGame_Options& o = *Game_Options;
  const TDC_Option_List& list = *f_multiplayer_list;
  // An empty edit leaves any host password set earlier in place.
  if (!f_password_edit->f_text.empty()) o.Set_Host_Password(f_password_edit->f_text);
  o.f_save_name = f_save_name_edit->f_text;
  o.f_save_folder = f_save_folder_edit->f_text;
  o.f_machines = list.Option_Is_Checked(Machines_Group, 2) ? 2 : 1;
  o.f_turn_based = list.Option_Is_Checked(Play_Kind_Group, 1);
  o.f_simultaneous = list.Option_Is_Checked(Play_Kind_Group, 2);
  // The connection, session and role are reset before the early returns, so nothing from an
  // earlier network choice survives them.
  o.f_network_connection = 0;
  o.f_network_session.clear();
  o.f_network_role = 1;
  if (!o.f_simultaneous || o.f_machines != 2) return;
  if (list.Option_Is_Checked(Role_Group, 2)) o.f_network_role = 2;
  if (list.Option_Is_Checked(Role_Group, 3)) o.f_network_role = 3;
  if (o.f_network_role == 1) return;
  const std::int32_t k = list.Get_Checked_Option(Provider_Group);
  if (k < 1 || std::size_t(k) > f_provider_names.size()) return;
  // The kinds are asked with k and the names with k - 1: for provider 2 that is Get_Item(2) and
  // the name at index 1.
  o.f_network_connection = f_provider_kinds.Get_Item(k);
  o.f_network_session = f_provider_names[std::size_t(k - 1)];
}

void TDC_Dlg_Game_Setup::m_Store_Entries() {
  if (!Empire_List || !Race_List) return;
  auto add = [](int id, const TGame_Setup_Entry& entry) {
    TEmpire* empire = Empire_List->Create_Empire(id);
    empire->Assign(*entry.Empire);
    // The ids are set after Assign, so the new numbers hold whatever the copy brought along. The
    // race id is the one its new place in Race_List gives.
    empire->Set_Id(std::uint16_t(id));
    empire->Set_Race_Id(std::uint16_t(Race_List->Add_Race_Copy(*entry.Race)));
  };
  if (f_lobby_mode) {
    if (f_entries.empty()) return;
    // The count is raised first because it is also the new empire's id: with 3 players the entry
    // becomes empire 4. The empires already there stay.
    ++Number_Of_Players;
    add(Number_Of_Players, f_entries.front());
    return;
  }
  TLongintList& victory = Game_Options->f_victory_conditions;
  victory.Clear();
  for (int i = 1; i <= Victory_Condition_Count; ++i)
    if (f_victory_list->Option_Is_Checked(i)) victory.Add(i);
  // Both lists are rebuilt from nothing, so storing again does not double the players. Ids start
  // at 1, so the entry at index 0 becomes empire 1.
  Empire_List->Clear();
  Race_List->Clear();
  Number_Of_Players = std::uint16_t(f_entries.size());
  for (std::size_t n = 0; n < f_entries.size(); ++n) add(int(n + 1), f_entries[n]);
}

std::int32_t TDC_Dlg_Game_Setup::Add_Entry(const TEmpire& empire, const TRace& race) {
  // The entry holds its own copies, so later changes to the caller's empire or race do not reach
  // it. The result is the new entry's place counted from 1.
  TGame_Setup_Entry entry;
  entry.Empire = std::make_unique<TEmpire>();
  entry.Empire->Assign(empire);
  entry.Race = std::make_unique<TRace>();
  entry.Race->Assign(race, race.Id);
  f_entries.push_back(std::move(entry));
  Refresh_Empire_List();
  return std::int32_t(f_entries.size());
}

bool TDC_Dlg_Game_Setup::Apply_Changes() {
  Store_Settings(false, false);
  return true;
}

// ==== Refusals of OK ====

bool TDC_Dlg_Game_Setup::m_Any_Human() const {
  for (const TGame_Setup_Entry& entry : f_entries)
    if (!entry.Empire->Is_Computer_Controlled()) return true;
  return false;
}

// Gives the text number of the first refusal that applies, or 0. The order of the tests decides
// which message the player sees when several apply.
std::int32_t TDC_Dlg_Game_Setup::m_Refusal() const {
  const TDC_Option_List& list = *f_multiplayer_list;
  // Either choice alone, different machines or simultaneous play, brings in the network rules.
  const bool networked =
      list.Option_Is_Checked(Machines_Group, 2) || list.Option_Is_Checked(Play_Kind_Group, 2);
  const bool hosting = list.Option_Is_Checked(Role_Group, 2);
  const bool joining = list.Option_Is_Checked(Role_Group, 3);
  const std::string& folder = f_save_folder_edit->f_text;
  // The folder is looked up only for a networked game, and an empty one is accepted.
  const bool folder_ok = !networked || folder.empty() || Game_Files::Folder_Exists(folder);
  const bool human = m_Any_Human(), entries = !f_entries.empty();
  const bool lobby = f_lobby_mode;
  if (f_quadrant_type_list->Get_Selected_Value() == 0) return 93;
  if (!lobby && !human && !networked) return 94;
  if (lobby && !human) return 124;
  if (lobby && f_lobby_entry && f_entries.size() > 1) return f_opened_by_host ? 126 : 125;
  // Both network roles, hosting and joining, refuse entries already made in this window, each with
  // its own text.
  if (!lobby && joining && entries) return 137;
  if (!lobby && hosting && entries) return 138;
  // A joining player is asked for neither the master password nor the save name.
  if (!lobby && networked && !joining && f_password_edit->f_text.empty()) return 119;
  if (!lobby && networked && !joining && f_save_name_edit->f_text.empty()) return 120;
  if (!lobby && !folder_ok) return 121;
  return 0;
}

// The result is false in every case, so a caller can show the message and return the refusal in
// one statement.
bool TDC_Dlg_Game_Setup::m_Refuse(int text) {
  f_last_message = Game_Setup_Text(text);
  Show_Message(Game_Setup_Text(92), f_last_message);
  return false;
}

bool TDC_Dlg_Game_Setup::Validate_Input() {
  // The point levels must be in Game_Options before the fit is checked against them. In lobby mode
  // this call stores nothing.
  Store_Settings(false, true);
  if (const std::int32_t refusal = m_Refusal(); refusal != 0) return m_Refuse(refusal);
  const bool network = f_multiplayer_list->Option_Is_Checked(Role_Group, 2) ||
                       f_multiplayer_list->Option_Is_Checked(Role_Group, 3);
  // The fit is checked first on purpose of order: its message appears even where the lobby or a
  // network role lets the window pass. Swapping the operands would skip the check there.
  return Check_All_Players_Fit() || f_lobby_mode || network;
}

// ==== The players' fit ====

bool TDC_Dlg_Game_Setup::Check_Player_Fits_Game(TEmpire* empire, TRace* race, bool show_messages,
                                                std::int32_t& reason) {
  // Reason 1 stands for a missing empire, race or options, 2 for traits, 3 for techs and 0 for a
  // fit. Check_All_Players_Fit picks its text by this number.
  reason = 1;
  if (!empire || !race || !Game_Options) return false;
  auto refuse = [&](std::int32_t why, int text) {
    reason = why;
    if (show_messages) m_Refuse(text);
    return false;
  };
  // Spending exactly the budget is allowed: 10 points against a cost of 10 leave 0 and fit, while
  // a cost of 11 is refused.
  if (Game_Options->Get_Racial_Points() - race->Get_Traits_Cost() < 0) return refuse(2, 110);
  TEmpire_Research& research = empire->Get_Research();
  // The race's starting techs are credited against the current cost. With 100 points, a starting
  // cost of 20 and a current cost of 110, 10 are left.
  double left = Game_Options->Get_Starting_Tech_Points() + research.Get_Starting_Tech_Cost(race) -
                research.Get_Current_Tech_Cost();
  // When all techs are given, the tech budget no longer counts. This check then also changes the
  // empire, by granting the techs to its research.
  if (Game_Options->Gives_All_Techs()) {
    left = 0;
    research.Grant_All_Techs(race);
  }
  if (left < 0) return refuse(3, 111);
  reason = 0;
  return true;
}

bool TDC_Dlg_Game_Setup::Check_All_Players_Fit() {
  for (TGame_Setup_Entry& entry : f_entries) {
    std::int32_t reason = 0;
    if (Check_Player_Fits_Game(entry.Empire.get(), entry.Race.get(), false, reason)) continue;
    // The call above stays silent so that only this message, with the empire's name, appears.
    // Reason 3 gives text 135, and text 136 is the placeholder replaced. The first player who does
    // not fit ends the check.
    f_last_message = Game_Setup_Filled(132 + reason, entry.Empire->Get_Empire_Full_Name(), 136);
    Show_Message(Game_Setup_Text(92), f_last_message);
    return false;
  }
  return true;
}
