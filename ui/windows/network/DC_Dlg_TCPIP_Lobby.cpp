// The network lobby windows' shared part: the chat controls, the top lines,
// the child dialogs that answer the lobby, and closing.
#include "ui/windows/network/DC_Dlg_TCPIP_Lobby.h"

#include "common_music/Sound_Main.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Dlg_List.h"
#include "ui/toolkit/DC_Dlg_Text_Edit.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/windows/setup/DC_Dlg_Game_Setup.h"

namespace {

// Carries requests from a lobby to dialogs and brings the answers back. A lobby asks through the
// screen methods; the question number, input number or selection kind is kept with the dialog and
// returns with the result, in Kill_Child_Control or the Message_..._Result methods, which hand it
// to the subclass's Lobby_... hooks. Selection, list edit and game setup exist at most once each,
// and a non-null pointer means that one is open. The chat controls and panel buttons are also kept
// here, filled by the subclass whenever its lobby changes.
constexpr int Lobby_Help_Kind = 1;
constexpr std::uint8_t Lobby_OK = 1, Lobby_Cancel = 2;
constexpr std::int32_t Lobby_Chat_Line_Height = 16;

}  // namespace

// Builds the controls both windows use. Panel buttons 1 to 7 are hidden because the lobbies work
// with numbers from 8 upwards. The subclass's lobby does not exist yet, so nothing here may call
// the Lobby_... hooks; the click handler only does so later.
TDC_Dlg_TCPIP_Lobby::TDC_Dlg_TCPIP_Lobby(TXDirectX* direct_x, THost_Form* main_form,
                                         int text_section, int help_section, int send_caption)
    : TDC_Dlg_Base_Main(direct_x, main_form, true),
      f_text_section(text_section),
      f_help_section(help_section) {
  Set_Title(Text(1));
  Set_Title_Bar_Help(Lobby_Help_Kind, help_section, 1, std::string(), 0);
  Setup_OK_Cancel_Buttons(std::string(), false, 0, std::string(), false, 0);
  Hide_Panel_Buttons_1_To_7();
  f_chat_list = std::make_unique<TDC_Bullet_Header_List>(direct_x, main_form);
  f_chat_list->Set_Help_Info(Lobby_Help_Kind, help_section, 6, std::string(), 0);
  f_chat_list->f_transparent = true;
  Add_Child_Control(f_chat_list.get());
  f_send_bar = std::make_unique<TDC_Header_Bar>(direct_x, main_form);
  f_send_bar->Add_Column(1, 0, Text(send_caption), Send_Width, true, true, Lobby_Help_Kind,
                         help_section, 8, std::string(), 0);
  f_send_bar->f_on_column_click = [this](const std::string&, std::int32_t, std::int32_t,
                                         std::uint8_t) { Send_Typed_Chat(); };
  Add_Child_Control(f_send_bar.get());
  f_chat_edit = std::make_unique<TDC_EditText>(direct_x, main_form);
  f_chat_edit->Set_Help_Info(Lobby_Help_Kind, help_section, 7, std::string(), 0);
  Add_Child_Control(f_chat_edit.get());
  // Inside this constructor the call reaches this class's version only. A subclass with controls
  // of its own must position them after creating them.
  Position_Contents();
}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs their full types.
TDC_Dlg_TCPIP_Lobby::~TDC_Dlg_TCPIP_Lobby() = default;

// Entries are looked up in the section the subclass passed in, so the same number can give a
// different text in the host's and the player's window.
const std::string& TDC_Dlg_TCPIP_Lobby::Text(int entry) const {
  return Main_Strings_Text(f_text_section, entry);
}

// The offsets are relative to the window's corner, so this has to run again whenever f_left or
// f_top changes.
void TDC_Dlg_TCPIP_Lobby::Position_Contents() {
  if (f_chat_list)
    f_chat_list->Set_Name_And_Bounds(Chat_List_Name, f_left + Chat_Left, f_top + Chat_Top,
                                     Chat_Width, Chat_Height);
  if (f_send_bar)
    f_send_bar->Set_Name_And_Bounds(Send_Bar_Name, f_left + Send_Left, f_top + Send_Top, Send_Width,
                                    Send_Height);
  if (f_chat_edit)
    f_chat_edit->Set_Name_And_Bounds(Chat_Edit_Name, f_left + Edit_Left, f_top + Edit_Top,
                                     Edit_Width, Edit_Height);
}

void TDC_Dlg_TCPIP_Lobby::Show_Chat_Controls(bool shown) {
  for (TDisplay_Class* control : {static_cast<TDisplay_Class*>(f_chat_list.get()),
                                  static_cast<TDisplay_Class*>(f_send_bar.get()),
                                  static_cast<TDisplay_Class*>(f_chat_edit.get())})
    control->Set_Visible(shown);
}

void TDC_Dlg_TCPIP_Lobby::Show_Chat_Lines(const std::vector<std::string>& lines) {
  // Only the number of lines is compared, which suits a chat that grows by appending. With 12
  // lines shown and 12 given, the list and its scroll position stay untouched; with 13 it is
  // refilled and scrolled to the end.
  if (lines.size() == f_chat_lines_shown && f_chat_list->Get_Item_Count() > 0) return;
  f_chat_list->Clear_Items();
  for (const std::string& line : lines)
    f_chat_list->Add_Item(line, std::string(), Lobby_Chat_Line_Height);
  f_chat_lines_shown = lines.size();
  f_chat_list->Scroll_To_End();
}

void TDC_Dlg_TCPIP_Lobby::Set_Lobby_Buttons(const std::vector<std::pair<int, int>>& captions,
                                            const std::vector<std::pair<int, int>>& helps,
                                            const std::function<bool(int)>& enabled) {
  for (const auto& [button, caption] : captions) {
    // The full set-up happens only on the first call; later calls just update caption, state and
    // help. The flag covers all buttons together, so each call should pass the same button numbers
    // as the first.
    if (!f_buttons_set) Setup_Panel_Button(button, enabled(button), Text(caption), 1, 0, false);
    Set_Panel_Button_Caption(button, Text(caption));
    Enable_Panel_Button(button, enabled(button));
  }
  for (const auto& [button, help] : helps)
    Set_Panel_Button_Help(button, Lobby_Help_Kind, f_help_section, help, std::string(), 0);
  f_buttons_set = true;
}

void TDC_Dlg_TCPIP_Lobby::Draw_Line(std::int32_t top, const std::string& text) {
  Set_Text_Font(Line_Font);
  Add_Text_To_Draw(f_left + Line_Left, f_top + top, text);
}

// ---- The screen's requests ----

void TDC_Dlg_TCPIP_Lobby::Show_Message(const std::string& title, const std::string& text) {
  // The class name is required: an unqualified call would find this override again and recurse
  // without end.
  TDC_Dlg_Base_Main::Show_Message(title, text);
}

// The question number goes along as the message's value and comes back in Message_Question_Result,
// which is how the lobby knows what was answered.
void TDC_Dlg_TCPIP_Lobby::Ask_Question(int question, const std::string& title,
                                       const std::string& text) {
  Show_Question_Message(title, text, question, Lobby_OK);
}

void TDC_Dlg_TCPIP_Lobby::Ask_Input(int input, const std::string& title, const std::string& text,
                                    const std::string& line, const std::string& initial,
                                    bool masked) {
  Show_Input_Message(title, text, line, initial, input, masked, Lobby_OK);
}

// Any result other than Lobby_OK counts as no.
void TDC_Dlg_TCPIP_Lobby::Message_Question_Result(std::int32_t value, std::uint8_t result) {
  Lobby_Question(value, result == Lobby_OK);
}

void TDC_Dlg_TCPIP_Lobby::Message_Input_Result(std::int32_t value, std::uint8_t result,
                                               const std::string& text) {
  Lobby_Input(value, result == Lobby_OK, text);
}

// While a selection is open, a further request is dropped and gets no answer. The kind is stored
// because Kill_Child_Control needs it after the dialog is gone.
void TDC_Dlg_TCPIP_Lobby::Open_Selection(int kind, const std::string& title,
                                         const std::vector<std::string>& items) {
  if (f_selection) return;
  f_selection_kind = kind;
  f_selection = std::make_unique<TDC_Dlg_Selection_List>(f_direct_x, f_main_form);
  f_selection->Setup_Selection(title, items, kind);
  Open_Modal_Child(*f_selection, Selection_Name);
}

void TDC_Dlg_TCPIP_Lobby::Open_List_Edit(int input, const std::string& title,
                                         const std::string& text, const std::string& line,
                                         const std::vector<std::string>& items,
                                         const std::string& initial) {
  if (f_list_edit) return;
  f_list_edit = std::make_unique<TDC_Dlg_List_Edit>(f_direct_x, f_main_form);
  f_list_edit->Setup_List_Edit(title, line, initial, text, Lobby_OK, Lobby_Cancel, input, items);
  Open_Modal_Child(*f_list_edit, List_Edit_Name);
}

// Returns false when a setup window is already open, so the lobby can tell that its request opened
// nothing.
bool TDC_Dlg_TCPIP_Lobby::Open_Game_Setup(bool opened_by_host) {
  if (f_game_setup) return false;
  f_game_setup = std::make_unique<TDC_Dlg_Game_Setup>(f_direct_x, f_main_form);
  f_game_setup->Enter_Lobby_Mode(opened_by_host);
  Open_Modal_Child(*f_game_setup, Game_Setup_Name);
  return true;
}

void TDC_Dlg_TCPIP_Lobby::Play_Sound(int effect) {
  ::Play_Sound_Effect(effect, 0);
}

// The result is stored before the window is marked, so Get_Close_Result is already right for
// whoever acts on the mark.
void TDC_Dlg_TCPIP_Lobby::Close_Window(int result) {
  f_close_result = result;
  Set_Kill_Object(true);
}

// Ends a child dialog, recognised by the name it was opened under. The steps are the same each
// time: hide it, copy its result to locals, destroy it, restore the controls, and only then answer
// the lobby. The answer comes last because the lobby may ask for the next dialog from within it;
// with the old pointer still set, Open_Selection, Open_List_Edit or Open_Game_Setup would refuse.
void TDC_Dlg_TCPIP_Lobby::Kill_Child_Control(const std::string& name) {
  if (name == Selection_Name && f_selection) {
    f_selection->Set_Visible(false);
    bool ok = false;
    std::string text;
    f_selection->Get_Selection(ok, text);
    f_selection.reset();
    Restore_Controls_After_Child();
    return Lobby_Selection(f_selection_kind, ok, text);
  }
  if (name == List_Edit_Name && f_list_edit) {
    f_list_edit->Set_Visible(false);
    std::int32_t value = 0;
    std::uint8_t result = 0;
    std::string text;
    f_list_edit->Get_Result(value, result, text);
    f_list_edit.reset();
    Restore_Controls_After_Child();
    return Lobby_Input(value, result == Lobby_OK, text);
  }
  if (name == Game_Setup_Name && f_game_setup) {
    f_game_setup->Set_Visible(false);
    // The setup window reports acceptance as 2, not as the Lobby_OK value 1 that the list edit
    // uses.
    const bool ok = f_game_setup->Get_Close_Result() == 2;
    f_game_setup.reset();
    Restore_Controls_After_Child();
    return Lobby_Setup_Closed(ok);
  }
  TDC_Dlg_Base_Main::Kill_Child_Control(name);
}

void TDC_Dlg_TCPIP_Lobby::Panel_Button_Clicked(std::int32_t number) {
  Lobby_Button(number);
}

// Shared by the Enter key and the send bar. An empty line is not sent.
void TDC_Dlg_TCPIP_Lobby::Send_Typed_Chat() {
  if (!f_chat_edit || f_chat_edit->f_text.empty()) return;
  // Copied first, since clearing the box empties f_text. The box is already blank when the lobby
  // handles the message.
  const std::string text = f_chat_edit->f_text;
  f_chat_edit->Set_Text(std::string());
  Lobby_Chat(text);
}

bool TDC_Dlg_TCPIP_Lobby::Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) {
  // In chat view Enter is used up even if the box is empty: key becomes 0 and the base class does
  // not see it. In the host's player view Chat_Shown is false and Enter goes to the base.
  if (key == Enter_Key && Chat_Shown()) {
    Send_Typed_Chat();
    key = 0;
    return true;
  }
  return TDC_Dlg_Base_Main::Handle_Key_Down(key, shift);
}

void TDC_Dlg_TCPIP_Lobby::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main::Enable_All_Controls(enable);
  for (TDisplay_Class* control : {static_cast<TDisplay_Class*>(f_chat_list.get()),
                                  static_cast<TDisplay_Class*>(f_send_bar.get()),
                                  static_cast<TDisplay_Class*>(f_chat_edit.get())})
    if (control && control->f_enabled != enable) control->Set_Enabled(enable);
}
