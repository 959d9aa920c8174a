// The login dialog: its list of players for each mode, the password box,
// the two buttons with what they do in each mode, the refused attempts and
// the host's password reset, whose code is shown once and queued only as
// its hash.
#include "ui/windows/setup/DC_Dlg_Login.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Password.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_Option_List.h"

namespace {

constexpr std::int32_t Login_Help_Kind = 1;
constexpr std::int32_t Login_Item_Height = 34;
constexpr std::uint32_t Login_Refusal_Color = 0x0000FF;  // red, as Windows writes it

const std::string& Login_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Login, entry);
}

TEmpire* Login_Empire(std::int32_t number) {
  return Empire_List && number >= 1 && number <= Number_Of_Players ? Empire_List->Get_Empire(number)
                                                                   : nullptr;
}

// Text 7 (the empire has a password) or 6 (none) with the emperor's name
// in place of text 5.
std::string Login_Password_Line(const TEmpire& empire) {
  return Replace_Text(Login_Text(empire.Has_Password() ? 7 : 6), Login_Text(5),
                      empire.Get_Emperor_Full_Name(), Replace_All);
}

}  // namespace

TDC_Dlg_Login::TDC_Dlg_Login(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Login_f_dds_Background", true) {
  Load_Background(Path_Settings ? Path_Settings->Get_Game_File("pictures\\ui\\", "Dlg_Login.bmp")
                                : std::string());
  Set_Drag_Area(23, 0, 189, 26);
  f_title_centre_x = 116;
  f_title_centre_y = 12;
  Set_Dialog_Title(Login_Text(1));
  f_button_1 = Make_Caption_Button(Sec::DC_Dlg_Login, 3, 0);
  f_button_2 = Make_Caption_Button(Sec::DC_Dlg_Login, 2, 0);
  f_list = std::make_unique<TDC_Option_List>(direct_x, main_form);
  f_list->f_transparent = true;
  f_list->f_option_font = Text_Font;
  f_list->f_on_draw_option = [this](const std::string&, std::int32_t, std::int32_t x,
                                    std::int32_t y, std::int32_t, std::int32_t, bool,
                                    const std::string& text, const std::string& key,
                                    bool) { m_Draw_Item(x, y, text, key); };
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
  f_password = std::make_unique<TDC_EditText>(direct_x, main_form);
  f_password->f_masked = true;
  f_password->Set_Text(std::string());
  f_password->Set_Visible(true);
  Add_Child_Control(f_password.get());
  Position_Children();
  f_password->Give_Focus();
  Set_Help_Info(Login_Help_Kind, 47, 1, std::string(), 0);
  Add_Help_Area_Region(Login_Help_Kind, 47, 3, std::string(), 0, 30, 425, 168, 23);
  f_button_1->Set_Help_Info(Login_Help_Kind, 47, 5, std::string(), 0);
  f_button_2->Set_Help_Info(Login_Help_Kind, 47, 4, std::string(), 0);
  f_list->Set_Help_Info(Login_Help_Kind, 47, 2, std::string(), 0);
  f_password->Set_Help_Info(Login_Help_Kind, 47, 3, std::string(), 0);
  m_Fill_List();
}

TDC_Dlg_Login::~TDC_Dlg_Login() {
  Forget_Password(f_password->f_text);
  Forget_Password(f_shown_code);
}

// ==== Modes ====

void TDC_Dlg_Login::Set_Player_Login(std::int32_t player) {
  f_mode = 1;
  f_player = player;
  const TEmpire* empire = Login_Empire(player);
  if (empire && !empire->Has_Password()) {
    f_password_needed = false;
    f_password->Set_Visible(false);
    f_button_2->Set_Visible(false);
    f_button_1->Set_Caption(Login_Text(4));
  }
  // Help group 110 holds the texts of a player's own login at 240 to 244.
  Set_Help_Info(Login_Help_Kind, 110, 240, std::string(), 0);
  Clear_Help_Area_Regions();
  Add_Help_Area_Region(Login_Help_Kind, 110, 242, std::string(), 0, 30, 425, 168, 23);
  f_button_1->Set_Help_Info(Login_Help_Kind, 110, 244, std::string(), 0);
  f_button_2->Set_Help_Info(Login_Help_Kind, 110, 243, std::string(), 0);
  f_list->Set_Help_Info(Login_Help_Kind, 110, 241, std::string(), 0);
  f_password->Set_Help_Info(Login_Help_Kind, 110, 242, std::string(), 0);
  m_Fill_List();
}

void TDC_Dlg_Login::Set_Computer_Players() {
  f_mode = 3;
  Set_Dialog_Title(Main_Strings_Text(Sec::DC_Main, 75));
  f_password->Set_Visible(false);
  f_button_2->Set_Caption(Login_Text(12));
  m_Set_Host_Help(1, 4, 3, 2);
  m_Fill_List();
}

void TDC_Dlg_Login::Set_Password_Reset() {
  Set_Computer_Players();
  f_mode = 4;
  m_Set_Host_Help(5, 4, 7, 6);
  m_Fill_List();
}

void TDC_Dlg_Login::m_Set_Host_Help(std::int32_t title, std::int32_t button_1,
                                    std::int32_t button_2, std::int32_t list) {
  Set_Help_Info(Login_Help_Kind, 56, title, std::string(), 0);
  Clear_Help_Area_Regions();
  f_button_1->Set_Help_Info(Login_Help_Kind, 56, button_1, std::string(), 0);
  f_button_2->Set_Help_Info(Login_Help_Kind, 56, button_2, std::string(), 0);
  f_list->Set_Help_Info(Login_Help_Kind, 56, list, std::string(), 0);
  f_password->Set_Help_Info(0, 0, 0, std::string(), 0);
}

// One option per player of the mode (the number as its value and key),
// then in mode 2 the game master.
void TDC_Dlg_Login::m_Fill_List() {
  f_list->Clear_Items();
  auto add = [this](std::int32_t number, const std::string& text, bool state, std::int32_t kind) {
    f_list->Add_Option_Entry(text, std::string(), number, state, 1, kind, std::to_string(number),
                             Login_Item_Height);
  };
  auto name = [](std::int32_t number) {
    const TEmpire* empire = Login_Empire(number);
    return empire ? empire->Get_Empire_Full_Name() : std::to_string(number);
  };
  if (f_mode == 1) {
    add(f_player, name(f_player), true, 2);
    return;
  }
  for (std::int32_t n = 1; n <= Number_Of_Players; ++n) {
    const TEmpire* empire = Login_Empire(n);
    if (f_mode == 3 && empire) add(n, name(n), empire->Is_Computer_Controlled(), 1);
    if (f_mode != 3) add(n, name(n), false, 2);
  }
  if (f_mode == 2) add(Game_Master, Login_Text(11), false, 2);
}

std::int32_t TDC_Dlg_Login::m_Chosen() const {
  return f_list->Get_Checked_Option(1);
}

// An empire's logo beside its name; the game master's emblem beside its entry.
void TDC_Dlg_Login::m_Draw_Item(std::int32_t x, std::int32_t y, const std::string& text,
                                const std::string& key) {
  const std::int32_t number = Try_Text_To_Int(key).value_or(0);
  if (number == Game_Master && Display_Object) Display_Object->Draw_Game_Master_Emblem(x + 4, y);
  if (number != Game_Master && Login_Empire(number) && Display_Object)
    Display_Object->Draw_Empire_Main_Bitmap(x + 4, y, number, 2, false);
  f_list->Set_Text_Font(Text_Font);
  f_list->Set_Text_Color(TDC_Option_List::White);
  f_list->Add_Text_To_Draw(x + 56, y + 8, text);
}

// ==== Buttons and keys ====

void TDC_Dlg_Login::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Button_1_Name) == 0) m_Button_1();
  if (Compare_Text_No_Case(name, Button_2_Name) == 0) m_Button_2();
}

bool TDC_Dlg_Login::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key == 27) {
    m_Button_1();
    return true;
  }
  if (key != 13) return false;
  if (f_button_2->f_visible)
    m_Button_2();
  else
    m_Button_1();
  return true;
}

void TDC_Dlg_Login::m_Log_In(std::int32_t number) {
  f_success = true;
  f_empire_number = number;
}

// Closes: logs in only one who needs no password.
void TDC_Dlg_Login::m_Button_1() {
  f_success = false;
  const std::int32_t chosen = m_Chosen();
  const TEmpire* empire = Login_Empire(f_mode == 1 ? f_player : chosen);
  if (f_mode == 1 && empire && !empire->Has_Password()) m_Log_In(f_player);
  if (f_mode == 2 && chosen == Game_Master && Game_Options && !Game_Options->Has_Host_Password())
    m_Log_In(0);
  if (f_mode == 2 && chosen != Game_Master && empire && !empire->Has_Password()) m_Log_In(chosen);
  Set_Kill_Object(true);
}

void TDC_Dlg_Login::m_Button_2() {
  const std::int32_t chosen = m_Chosen();
  if (f_mode == 3) {
    for (std::int32_t n = 1; n <= Number_Of_Players; ++n)
      if (TEmpire* empire = Login_Empire(n))
        empire->Set_Computer_Controlled(f_list->Option_Is_Checked(1, n));
    Set_Kill_Object(true);
    return;
  }
  if (f_mode == 4) {
    m_Reset_Password();
    return;
  }
  if (f_mode == 2 && chosen == 0) return;
  const std::string& typed = f_password->f_text;
  bool accepted = false;
  std::int32_t number = 0;
  if (f_mode == 2 && chosen == Game_Master) {
    accepted =
        Game_Options && Game_Options->Has_Host_Password() && Game_Options->Is_Host_Password(typed);
  } else if (const TEmpire* empire = Login_Empire(f_mode == 1 ? f_player : chosen)) {
    number = f_mode == 1 ? f_player : chosen;
    accepted = empire->Password_Matches(typed);
  }
  if (!accepted) {
    m_Refuse();
    return;
  }
  m_Log_In(number);
  Set_Kill_Object(true);
}

void TDC_Dlg_Login::m_Refuse() {
  ++f_failed_attempts;
  Forget_Password(f_password->f_text);
  f_password->Set_Text(std::string());
  if (f_failed_attempts <= Attempts_Allowed) return;
  f_success = false;
  Set_Kill_Object(true);
}

// The new password is a code from the system's secure source, shown once
// to the host; the queue for the host's next processing keeps its hash.
void TDC_Dlg_Login::m_Reset_Password() {
  const std::int32_t chosen = m_Chosen();
  TEmpire* empire = Login_Empire(chosen);
  if (!empire || !Game_Settings) return;
  Forget_Password(f_shown_code);
  f_shown_code = Generate_Reset_Code();
  Game_Settings->Pending_Reset_Players.push_back(std::uint16_t(chosen));
  Game_Settings->Pending_Reset_Hashes.push_back(Hash_Password(f_shown_code));
  std::string text = Main_Strings_Text(Sec::DC_Main, 113);
  text = Replace_Text(text, Main_Strings_Text(Sec::Empire, 14), empire->Get_Empire_Full_Name(),
                      Replace_All);
  text = Replace_Text(text, Main_Strings_Text(Sec::SymbolReplacement, 2), std::to_string(chosen),
                      Replace_All);
  text =
      Replace_Text(text, Main_Strings_Text(Sec::SymbolReplacement, 24), f_shown_code, Replace_All);
  Host().Show_Message(Main_Strings_Text(Sec::DC_Main, 112), text);
  Forget_Password(text);
  Set_Kill_Object(true);
}

// ==== Layout and drawing ====

void TDC_Dlg_Login::Position_Children() {
  if (f_list) f_list->Set_Name_And_Bounds(List_Name, f_left + 30, f_top + 40, 403, 381);
  if (f_password)
    f_password->Set_Name_And_Bounds(Password_Name, f_left + 202, f_top + 427, 228, 19);
  if (f_button_1) f_button_1->Set_Name_And_Position(Button_1_Name, f_left + 448 - 102, f_top + 528);
  if (f_button_2) f_button_2->Set_Name_And_Position(Button_2_Name, f_left + 448 - 204, f_top + 528);
}

std::string TDC_Dlg_Login::m_Status_Text() const {
  if (f_mode == 1) {
    const TEmpire* empire = Login_Empire(f_player);
    return empire ? Login_Password_Line(*empire) : std::string();
  }
  const std::int32_t chosen = m_Chosen();
  if (chosen == Game_Master)
    return Login_Text(Game_Options && Game_Options->Has_Host_Password() ? 9 : 10);
  const TEmpire* empire = Login_Empire(chosen);
  return empire ? Login_Password_Line(*empire) : std::string();
}

void TDC_Dlg_Login::Draw_Texts(TXDirectDrawBasicSurface& canvas) {
  const bool host_mode = f_mode == 3 || f_mode == 4;
  if (Display_Object && (host_mode || (f_mode == 1 && !f_password_needed)))
    Display_Object->Fill_Rect_RGB(
        RECT{f_left + 29, f_top + 424, f_left + 29 + 404, f_top + 424 + 25}, 0, 0, 0);
  Fonts_Set_Main_Font(&canvas, Text_Font);
  if (host_mode) {
    Fonts_Draw_Wrapped_Text(&canvas, f_left + 32, f_top + 426, 400, 85,
                            Main_Strings_Text(Sec::DC_Main, f_mode == 3 ? 76 : 111), 0, false);
    return;
  }
  Fonts_Draw_Text(&canvas, f_left + 33, f_top + 454, m_Status_Text());
  if (f_failed_attempts == 0) return;
  Fonts_Set_Color(&canvas, Login_Refusal_Color);
  Fonts_Draw_Text(&canvas, f_left + 340, f_top + 454, Login_Text(8));
}
