// The communication window's frame and set-up: its controls, the
// recipients, the offered message types, the answered entry, the types'
// parameters and the pick-lists that edit them.
#include "ui/windows/diplomacy/DC_Dlg_Communicate.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Lists_WordList.h"
#include "core/Path_Settings.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Politics.h"
#include "empire/Politics_Parties.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_Alliance_Rules_List.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_Log_Entry_List.h"
#include "ui/toolkit/DC_MultiLine_EditText.h"
#include "ui/toolkit/DC_Selection_List.h"
#include "ui/windows/diplomacy/DC_Dlg_Select_Elements.h"
#include "ui/windows/diplomacy/DC_Dlg_Select_Package.h"
#include "ui/windows/diplomacy/DC_Dlg_Select_Rules.h"

namespace {

const std::string& Communicate_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Communicate, n);
}

// Row heights for the parameter list. At its height of 158 it shows three tall rows (126) or four
// party rows (136) in full.
constexpr std::int32_t Communicate_Tall_Row = 42, Communicate_Party_Row = 34;

// Appends the types that can answer the received one. A counter-proposal leads back to the same
// set: 6 offers 8, 10 and 12, and an incoming 12 offers 8, 10 and 12 again, so an exchange can go
// on for any number of rounds.
void Communicate_Add_Replies(const TMessage_Offer_Situation& s, std::vector<TOffered_Line>& lines) {
  const auto add = [&](std::initializer_list<int> types) {
    for (int type : types) lines.push_back({0, type});
  };
  switch (s.Replied_Type) {
    case 1:
      return add({2});
    case 6:
    case 12:
      return add({8, 10, 12});
    case 7:
    case 13:
      return add({9, 11, 13});
    case 15:
    case 18:
      return add({16, 17, 18});
    case 19:
      // With gifts turned off in the game options, a received 19 gets no reply types.
      if (s.Allow_Gifts) add({20, 21});
      return;
    case 22:
    case 25:
      // These replies need a sender that is an empire and belongs to no alliance. The test is made
      // again at reply time because membership may have changed since the message was sent.
      if (s.Sender_Empire_Outside_Alliance) add({23, 24, 25});
      return;
    default:
      return;
  }
}

}  // namespace

// Builds the type list from top to bottom as a mix of headers and types. In each line exactly one
// of the two numbers is nonzero: {16, 0} is a header with text 16, {0, 3} is message type 3. It
// works from the situation alone and touches no control, so the order of the pushes is the order
// on screen.
std::vector<TOffered_Line> Offered_Message_Lines(const TMessage_Offer_Situation& s) {
  std::vector<TOffered_Line> lines;
  // This recipient kind gets one header and type 1 and nothing else, even when a message is being
  // answered.
  if (s.Recipient_Kind == 3) return {{14, 0}, {0, 1}};
  // Replies come first so that the likely choices stand at the top. Replied type 0 means that
  // nothing is being answered.
  if (s.Replied_Type != 0) {
    lines.push_back({15, 0});
    Communicate_Add_Replies(s, lines);
  }
  lines.push_back({16, 0});
  lines.push_back({0, 1});
  // Types 3, 4, 6, 7, 14, 15, 19 and 22 need an existing sender. Without one the list goes
  // straight from type 1 to type 5.
  if (s.Sender_Exists) {
    if (!s.At_War) lines.push_back({0, 3});
    if (s.Allow_Surrender) lines.push_back({0, 4});
    // A treaty in force swaps the choices: 7 and 14 work on the existing treaty, while 6 starts
    // from an empty one. Type 6 is therefore never offered beside 7.
    if (s.Treaty_In_Force) {
      lines.push_back({0, 7});
      lines.push_back({0, 14});
    } else {
      lines.push_back({0, 6});
    }
    lines.push_back({0, 15});
    if (s.Allow_Gifts) lines.push_back({0, 19});
    if (s.Sender_Empire_Outside_Alliance && s.Recipient_Kind != 2) lines.push_back({0, 22});
  }
  lines.push_back({0, 5});
  lines.push_back({17, 0});
  // Types 31 and 32 answer the range 33 to 58, which is also the range listed below them.
  // Answering type 40 adds both, answering type 15 adds neither.
  if (s.Replied_Type >= 33 && s.Replied_Type <= 58) {
    lines.push_back({0, 31});
    lines.push_back({0, 32});
  }
  lines.push_back({0, 33});
  if (s.Allow_Surrender) lines.push_back({0, 34});
  for (int type = 35; type <= 58; ++type) lines.push_back({0, type});
  return lines;
}

// Says which types take an empire or alliance as their parameter. m_setup_type uses it to choose
// the pick-list, so a new type of this sort must be added here or it gets no list.
bool Message_Names_Party(std::int32_t type) {
  for (std::int32_t t : {35, 36, 37, 38, 43, 45, 48, 53, 56})
    if (t == type) return true;
  return false;
}

// The same test for types that take a system. No type may be in both sets, because m_setup_type
// asks about parties first and would never reach the systems.
bool Message_Names_System(std::int32_t type) {
  return type == 46 || type == 49 || type == 57 || type == 58;
}

// The same lines with the headers dropped. For recipient kind 3 the lines {14, 0} and {0, 1} give
// just {1}.
std::vector<int> Offered_Message_Types(const TMessage_Offer_Situation& situation) {
  std::vector<int> types;
  for (const TOffered_Line& line : Offered_Message_Lines(situation))
    if (line.Type != 0) types.push_back(line.Type);
  return types;
}

// The order matters: m_reset_params works on the lists and the header, so m_make_lists must have
// run, and Position_Contents comes last, when there is something to place. No message types are
// loaded yet, as they depend on the recipient, which a Set_Target_ call supplies.
TDC_Dlg_Communicate::TDC_Dlg_Communicate(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main_Map(direct_x, main_form) {
  f_sender_id = Current_Empire_Number;
  m_setup_frame();
  m_make_lists();
  // The speech file is that of the viewing empire. Set_Sender_Alliance does not load another, so a
  // message in an alliance's name still uses the viewer's file.
  if (const TEmpire* viewer = Party_Empire_Object(Party_Empire, Current_Empire_Number))
    Load_Speech_File(viewer->Get_Empire_Data().Get_AI_Speech_File(File_Name_Full));
  m_reset_params();
  // Each bitmap set loaded here is freed in the destructor. Add or remove loads and frees in
  // pairs.
  if (Display_Object) {
    Display_Object->Load_Planets_Bitmap();
    Display_Object->Load_Systems_Bitmap();
    Display_Object->Load_Tech_Areas_Bitmap();
  }
  Position_Contents();
}

TDC_Dlg_Communicate::~TDC_Dlg_Communicate() {
  // The child dialogs go first, while the bitmaps and this window's controls still exist.
  f_package_dialog.reset();
  f_elements_dialog.reset();
  f_rules_dialog.reset();
  if (Display_Object) {
    Display_Object->Free_Planets_Bitmap();
    Display_Object->Free_Systems_Bitmap();
    Display_Object->Free_Tech_Areas_Bitmap();
  }
}

void TDC_Dlg_Communicate::m_setup_frame() {
  Set_Title(Communicate_Text(1));
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Communicate_Bitmap() : "", Prefix);
  Setup_OK_Cancel_Buttons(std::string(), false, 0, Communicate_Text(2), true, 0);
  Set_Title_Bar_Help(1, Help_Group, 1, std::string(), 0);
  Set_Bottom_Button_Help(2, 1, Help_Group, 16, std::string(), 0);
  Set_Map_Help(1, Help_Group, 4, std::string(), 0);
  Set_Map_Button_Help(1, 55, 5, std::string(), 0);
  Add_Help_Area_Region(1, Help_Group, 2, std::string(), 0, 23, 45, 374, 188);
  // Each help strip lies just above a control and shares its help topic. This one runs from 46 to
  // 69, above the log entry list at 73; topic 7 runs from 435 to 458, above the tones at 462;
  // topic 8 ends at 577, above the text box at 581. Move a strip together with its control.
  Add_Help_Area_Region(1, Help_Group, 3, std::string(), 0, 397, 46, 321, 23);
  Add_Help_Area_Region(1, Help_Group, 7, std::string(), 0, 397, 435, 375, 23);
  Add_Help_Area_Region(1, Help_Group, 8, std::string(), 0, 397, 554, 375, 23);
  Add_Help_Area_Region(1, Help_Group, 5, std::string(), 0, 21, 246, 375, 23);
  Hide_Panel_Buttons_1_To_7();
  Setup_Panel_Button(Clear_Button, true, Communicate_Text(3), 1, 0, false);
  Set_Panel_Button_Help(Clear_Button, 1, Help_Group, 14, std::string(), 0);
  Setup_Panel_Button(Send_Button, true, Communicate_Text(4), 1, 0, false);
  Set_Panel_Button_Help(Send_Button, 1, Help_Group, 15, std::string(), 0);
}

void TDC_Dlg_Communicate::m_make_lists() {
  // Makes one list with the common settings. Add_Child_Control gets the raw pointer while the
  // unique_ptr goes back to the caller. Moving the unique_ptr does not move the list, so the
  // registered pointer stays valid.
  const auto list = [this](int help) {
    auto made = std::make_unique<TDC_Selection_List>(f_direct_x, f_main_form);
    made->f_transparent = true;
    made->Set_Help_Info(1, Help_Group, help, std::string(), 0);
    made->Set_Visible(true);
    Add_Child_Control(made.get());
    return made;
  };
  f_messages = list(5);
  // The value passed in is a row's running number, not its message type, so it is ignored and the
  // type is read from the key of the selected row.
  f_messages->f_on_selection_changed = [this](const std::string&, std::int32_t) {
    Message_Type_Selected(Selected_Type());
  };
  f_tones = list(7);
  // Value and key are the same number for tones, so no mapping is needed as it is for message
  // types.
  for (int tone = 1; tone <= 3; ++tone)
    f_tones->Add_Item_With_Key(Get_Message_Tone_Name(tone), std::to_string(tone), tone, tone == 2);
  f_params = list(6);
  f_params->f_on_selection_changed = [this](const std::string&, std::int32_t value) {
    Param_Selected(value);
  };
  // Planet and party rows are added with empty text and package rows with just a side number, so
  // what the player sees has to be drawn from the key here.
  f_params->f_on_draw_item_text = [this](const std::string&, std::int32_t, std::int32_t left,
                                         std::int32_t top, std::int32_t, std::int32_t, bool,
                                         const std::string& text, const std::string& key,
                                         bool) { Draw_Param_Row(left, top, text, key); };
  f_text = std::make_unique<TDC_MultiLine_EditText>(f_direct_x, f_main_form);
  f_text->Set_Help_Info(1, Help_Group, 8, std::string(), 0);
  f_text->Set_Visible(true);
  Add_Child_Control(f_text.get());
  f_text->Give_Focus();
  f_params_header = std::make_unique<TDC_Header_Bar>(f_direct_x, f_main_form);
  f_params_header->Set_Visible(true);
  Add_Child_Control(f_params_header.get());
  // The rules and treaty lists are made once and kept. They share the place of the parameter list,
  // and m_reset_params hides them until a type calls for one.
  f_rules_list = std::make_unique<TDC_Alliance_Rules_List>(f_direct_x, f_main_form);
  f_rules_list->f_transparent = true;
  f_rules_list->Set_Help_Info(1, Help_Group, 6, std::string(), 0);
  Add_Child_Control(f_rules_list.get());
  f_treaty_list = std::make_unique<TDC_Treaty_Elements_List>(f_direct_x, f_main_form);
  f_treaty_list->f_transparent = true;
  f_treaty_list->Set_Help_Info(1, Help_Group, 6, std::string(), 0);
  Add_Child_Control(f_treaty_list.get());
}

void TDC_Dlg_Communicate::Load_Speech_File(const std::string& path) {
  f_speech.Load(path);
}

// The base class places its own children first, then this window's controls follow from the new
// f_left and f_top.
void TDC_Dlg_Communicate::Position_Children() {
  TDC_Dlg_Base_Main_Map::Position_Children();
  Position_Contents();
}

void TDC_Dlg_Communicate::Position_Contents() {
  const std::string stem = "TDC_Dlg_Communicate.";
  const auto place = [&](TDisplay_Class* control, const char* name, std::int32_t x, std::int32_t y,
                         std::int32_t width, std::int32_t height) {
    // The cast gives null for a null control, so the log entry list, which exists only for a
    // reply, is skipped without a separate test.
    if (auto* list = dynamic_cast<TDC_List*>(control))
      list->Set_Name_And_Bounds(stem + name, f_left + x, f_top + y, width, height);
  };
  place(f_messages.get(), "Messages List", 24, 273, 370, 468);
  place(f_tones.get(), "Message Tone List", 400, 462, 370, 88);
  // The parameter, rules and treaty lists have identical bounds, so whoever shows one must hide
  // the others.
  place(f_params.get(), "Params List", 400, 273, 370, 158);
  place(f_rules_list.get(), "Alliance Rules List", 400, 273, 370, 158);
  place(f_treaty_list.get(), "Treaty Elements List", 400, 273, 370, 158);
  place(f_log_entries.get(), "Log Entries List", 400, 73, 319, 159);
  if (f_text)
    f_text->Set_Name_And_Bounds(stem + "Message Text Edit", f_left + 400, f_top + 581, 370, 160);
  if (f_params_header)
    f_params_header->Set_Name_And_Bounds(stem + "Params Header", f_left + 396, f_top + 245, 377,
                                         25);
}

void TDC_Dlg_Communicate::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main_Map::Enable_All_Controls(enable);
  for (TDC_List* list :
       {static_cast<TDC_List*>(f_messages.get()), static_cast<TDC_List*>(f_tones.get()),
        static_cast<TDC_List*>(f_params.get()), static_cast<TDC_List*>(f_rules_list.get()),
        static_cast<TDC_List*>(f_treaty_list.get()), static_cast<TDC_List*>(f_log_entries.get())}) {
    // The log entry list is null unless a message is being answered.
    if (!list) continue;
    list->f_hover_highlight = enable;
    list->Set_Enabled(enable);
  }
  if (f_text) f_text->Set_Enabled(enable);
  if (f_params_header) f_params_header->Set_Enabled(enable);
}

// ==== Sender and recipient ====

void TDC_Dlg_Communicate::Set_Sender_Alliance(std::int32_t alliance) {
  f_sender_kind = Party_Alliance;
  f_sender_id = alliance;
}

// Kind and id must be stored before Load_Message_Types, because Situation reads them to check for
// war and treaties.
void TDC_Dlg_Communicate::Set_Target_Empire(std::int32_t empire) {
  f_recipient_kind = Party_Empire;
  f_recipient_id = empire;
  f_recipients.Clear();
  f_recipients.Add(empire);
  Load_Message_Types();
}

// The message is addressed to the alliance, while f_recipients lists its members one by one. If
// the alliance is not found, the recipient is still stored but the member list stays empty.
void TDC_Dlg_Communicate::Set_Target_Alliance(std::int32_t alliance) {
  f_recipient_kind = Party_Alliance;
  f_recipient_id = alliance;
  f_recipients.Clear();
  if (const TAlliance_Obj* found = Party_Alliance_Object(Party_Alliance, alliance))
    for (int n = 1; n <= found->Get_Member_Count(); ++n) f_recipients.Add(found->Get_Member_Id(n));
  Load_Message_Types();
}

// The recipient list is left empty: the kind alone marks a message to everyone.
void TDC_Dlg_Communicate::Set_Target_All() {
  f_recipient_kind = Party_Other;
  f_recipient_id = 1;
  f_recipients.Clear();
  Load_Message_Types();
}

// Looks the entry up in the sender's own log, so the sender must be set first. An entry that is
// not found or carries no message leaves the window unchanged. Otherwise the type list is loaded
// again, now with the replies on top, whether or not the target was set before.
void TDC_Dlg_Communicate::Reply_To_Log_Entry(std::int32_t entry_id) {
  TEmpire_Log_Entry_List* log = Party_Event_Log(f_sender_kind, f_sender_id);
  TLog_Entry* entry = log ? log->Get_Entry_By_Id(entry_id) : nullptr;
  if (!entry || !entry->Message) return;
  // Both pointers lead into the log and are not copies, so the entry must stay in place as long as
  // this window uses it.
  f_replied_entry = entry;
  f_replied_message = &*entry->Message;
  f_log_entries = std::make_unique<TDC_Log_Entry_List>(f_direct_x, f_main_form);
  f_log_entries->f_transparent = true;
  f_log_entries->Set_Help_Info(1, Help_Group, 3, std::string(), 0);
  // The entry id is captured by value because the callback runs long after this call has returned.
  f_log_entries->f_on_button_click = [this, entry_id](const std::string&, std::int32_t,
                                                      std::int32_t value, std::int32_t) {
    Log_Entry_Clicked(entry_id, value);
  };
  f_log_entries->Set_Visible(true);
  Add_Child_Control(f_log_entries.get());
  f_log_entries->Add_Entry_Item(*entry, true, TDC_Log_Entry_List::Flag_Accept, false, true, 2);
  // The new list has no bounds until the controls are placed again.
  Position_Contents();
  Load_Message_Types();
}

void TDC_Dlg_Communicate::Log_Entry_Clicked(std::int32_t entry_id, std::int32_t link) {
  // The request uses the sender's id as an empire number. For an alliance that id would name some
  // unrelated empire, so such clicks are ignored.
  if (link != TDC_Log_Entry_List::Value_Accept || f_sender_kind != Party_Empire) return;
  TReport_Request request;
  request.Viewing_Empire = request.Owning_Empire = std::uint16_t(f_sender_id);
  request.Object_Id = entry_id;
  request.Report_Kind = 35;
  Open_Report_Frame(request);
}

TPolitical_Status* TDC_Dlg_Communicate::m_sender_status() const {
  return Party_Status(f_sender_kind, f_sender_id);
}

// Null covers both a sender without a political status and a recipient without a treaty, so one
// test is enough for callers.
const TTreaty_Elements* TDC_Dlg_Communicate::m_treaty_in_force() const {
  const TPolitical_Status* status = m_sender_status();
  return status && status->Has_Treaty(f_recipient_kind, f_recipient_id)
             ? status->Get_Treaty_Elements(f_recipient_kind, f_recipient_id)
             : nullptr;
}

// False as well when the sender is not found as an empire, so this is not the plain opposite of
// being in an alliance.
bool TDC_Dlg_Communicate::m_sender_empire_outside_alliance() const {
  const TEmpire* empire = Party_Empire_Object(f_sender_kind, f_sender_id);
  return empire && !empire->Get_Politics().Is_In_Alliance();
}

// Gathers everything that Offered_Message_Lines needs into plain values. It is computed afresh on
// each call, so the result follows changes of sender, recipient and reply. Missing game options
// count as surrender and gifts being off.
TMessage_Offer_Situation TDC_Dlg_Communicate::Situation() const {
  TMessage_Offer_Situation s;
  s.Recipient_Kind = f_recipient_kind;
  s.Sender_Exists = Party_Exists(f_sender_kind, f_sender_id);
  s.Sender_Empire_Outside_Alliance = m_sender_empire_outside_alliance();
  const TPolitical_Status* status = m_sender_status();
  s.At_War = status && status->Is_Red_State(f_recipient_kind, f_recipient_id);
  s.Treaty_In_Force = m_treaty_in_force() != nullptr;
  s.Allow_Surrender = Game_Options && Game_Options->Allow_Surrender;
  s.Allow_Gifts = Game_Options && Game_Options->Allow_Gifts;
  s.Replied_Type = f_replied_message ? f_replied_message->Kind : 0;
  return s;
}

// Rows are numbered 1, 2, 3 with headers taking no number, and the type goes into the key. When
// type 1 is answered, type 2 gets value 1 and type 1, under the next header, gets value 2.
void TDC_Dlg_Communicate::Load_Message_Types() {
  f_messages->Clear_Items();
  std::int32_t value = 0;
  for (const TOffered_Line& line : Offered_Message_Lines(Situation())) {
    if (line.Header != 0)
      f_messages->Add_Header(Communicate_Text(line.Header));
    else
      f_messages->Add_Item_With_Key(Get_Message_Kind_Name(line.Type), std::to_string(line.Type),
                                    ++value, false);
  }
}

// Turns the selected value back into a type through its key. Returns 0 when no row is selected.
std::int32_t TDC_Dlg_Communicate::Selected_Type() const {
  const std::int32_t value = f_messages->Get_Selected_Value();
  return value > 0 ? Text_To_Int_Default(f_messages->Get_Value_Key(value), 0) : 0;
}

// ==== The parameter of a type ====

void TDC_Dlg_Communicate::m_set_header(int entry, std::uint16_t icon) {
  f_params_header->Clear_Columns();
  f_params_header->Add_Column(1, icon, Communicate_Text(entry), 0, true, false, 1, Help_Group, 6,
                              std::string(), 0);
}

void TDC_Dlg_Communicate::m_set_param_button(std::int32_t number, int caption, int help) {
  Setup_Panel_Button(number, true, Communicate_Text(caption), 1, 0, false);
  Set_Panel_Button_Help(number, 1, Help_Group, help, std::string(), 0);
}

// Returns the parameter area to its neutral state. It runs before each type's set-up, which then
// switches on just what it needs; the no-selection flag, for one, would otherwise stay on after a
// package type.
void TDC_Dlg_Communicate::m_reset_params() {
  f_params_header->Clear_Columns();
  f_params->Clear_Items();
  f_params->f_no_selection_box = false;
  f_params->Set_Visible(true);
  f_row_kind = Rows_Plain;
  f_rules_list->Set_Visible(false);
  f_treaty_list->Set_Visible(false);
  f_param_mode = Mode_None;
  // Removes the buttons of the previous type, since a type without parameters sets none that would
  // replace them.
  for (std::int32_t number = First_Param_Button; number <= 11; ++number) Reset_Panel_Button(number);
}

void TDC_Dlg_Communicate::Message_Type_Selected(std::int32_t type) {
  if (type <= 0) return;
  // Finds the row of the type by walking the values from 1. They have no gaps and every row has a
  // key, so the first empty key marks the end. A type that is not offered leaves the selection
  // alone.
  for (std::int32_t value = 1;; ++value) {
    const std::string key = f_messages->Get_Value_Key(value);
    if (key.empty()) break;
    if (Text_To_Int_Default(key, 0) == type) f_messages->Set_Selected_Value(value);
  }
  m_reset_params();
  m_setup_type(type);
  // A type without parameters has set no header, so it gets the same neutral one that m_clear
  // uses.
  if (f_params_header->Get_Column_Count() == 0) m_set_header(9, 91);
  Refresh_Message_Text();
}

// Prepares the parameter for a type and sets the mode that tells the panel buttons which dialog to
// open. Types 12, 13, 18 and 25 start from the answered message and are passed over when there is
// none.
void TDC_Dlg_Communicate::m_setup_type(std::int32_t type) {
  const TPolitics_Message_Values* replied = f_replied_message;
  if (type == 5) {
    m_set_header(32, 18);
    m_fill_planets();
  } else if (type == 6 || type == 7 || ((type == 12 || type == 13) && replied)) {
    f_param_mode = Mode_Treaty;
    f_new_treaty = type == 6;
    if (type == 6) f_message.Treaty.Clear();
    if (type == 7) {
      const TTreaty_Elements* held = m_treaty_in_force();
      // Takes a copy, so editing the message does not alter the treaty in force.
      f_message.Treaty = held ? *held : TTreaty_Elements{};
    }
    if (type == 12 || type == 13) f_message.Treaty = replied->Treaty;
    Show_Treaty_Elements();
  } else if (type == 15 || (type == 18 && replied)) {
    f_param_mode = Mode_Two_Packages;
    // The sides change places because the message now goes the other way: what the other party
    // demanded becomes the sender's offer, and what it offered becomes the demand.
    f_message.Offer = type == 18 ? replied->Demand : TMessage_Package{};
    f_message.Demand = type == 18 ? replied->Offer : TMessage_Package{};
    Show_Both_Packages();
  } else if (type == 19 || type == 33) {
    f_param_mode = Mode_One_Package;
    // Type 19 works on the offer and type 33 on the demand. The flag is kept for the panel button
    // and for showing the package again.
    f_single_first = type == 19;
    (type == 19 ? f_message.Offer : f_message.Demand).Clear();
    Show_Single_Package();
  } else if (type == 22 || type == 27 || (type == 25 && replied) || (type >= 28 && type <= 30)) {
    f_param_mode = Mode_Rules;
    // Types 22 and 27 begin with no rules and 25 with those of the answered message. Types 28 to
    // 30 show the rules that the message already holds.
    if (type == 22 || type == 27) f_message.Rules.Clear();
    if (type == 25) f_message.Rules = replied->Rules;
    Show_Alliance_Rules();
  } else if (Message_Names_Party(type)) {
    m_set_header(31, 53);
    m_fill_parties();
  } else if (Message_Names_System(type)) {
    m_set_header(29, 90);
    m_fill_systems();
  }
}

// Lists the colonies of all members for an alliance, or the empire's own planets. The row text is
// empty and the key is the planet id, so Rows_Planets has to be set for the rows to be drawn as
// planets.
void TDC_Dlg_Communicate::m_fill_planets() {
  f_row_kind = Rows_Planets;
  TLongintList ids;
  if (const TAlliance_Obj* alliance = Party_Alliance_Object(f_sender_kind, f_sender_id))
    alliance->Get_Member_Colony_Ids(ids);
  else if (Space_Object_List && Party_Empire_Object(f_sender_kind, f_sender_id))
    Space_Object_List->Get_Player_Planet_IDs(std::uint16_t(f_sender_id), ids);
  for (std::int32_t n = 1; n <= ids.Count(); ++n)
    f_params->Add_Item_With_Key_And_Height(std::string(), std::to_string(ids.Get_Item(n)), n, false,
                                           Communicate_Tall_Row);
}

// Lists the parties that the message can name: those the sender has contact with, without the
// recipient. Without a political status there are no contacts to check and the list stays empty.
void TDC_Dlg_Communicate::m_fill_parties() {
  f_row_kind = Rows_Parties;
  const TPolitical_Status* status = m_sender_status();
  if (!status) return;
  std::int32_t value = 0;
  const auto add = [&](std::int32_t key) {
    f_params->Add_Item_With_Key_And_Height(std::string(), std::to_string(key), ++value, false,
                                           Communicate_Party_Row);
  };
  for (int empire = 1; Empire_List && empire <= Empire_List->Count(); ++empire) {
    const TEmpire* found = Party_Empire_Object(Party_Empire, empire);
    const bool sender = f_sender_kind == Party_Empire && f_sender_id == empire;
    const bool recipient = f_recipient_kind == Party_Empire && f_recipient_id == empire;
    // Empires in an alliance are left out here; the loop below lists alliances as parties in their
    // own right.
    if (found && !found->Get_Politics().Is_In_Alliance() && !sender && !recipient &&
        status->Has_Contact_With(Party_Empire, empire))
      add(empire);
  }
  for (int alliance = 1; Alliance_List && alliance <= Alliance_List->Count(); ++alliance) {
    const bool recipient = f_recipient_kind == Party_Alliance && f_recipient_id == alliance;
    if (Alliance_List->Get_Alliance(alliance) && !recipient &&
        status->Has_Contact_With(Party_Alliance, alliance))
      add(Alliance_Key_Base + alliance);
  }
}

void TDC_Dlg_Communicate::m_fill_systems() {
  f_row_kind = Rows_Systems;
  if (!System_List) return;
  const TAlliance_Obj* alliance = Party_Alliance_Object(f_sender_kind, f_sender_id);
  const bool empire = Party_Empire_Object(f_sender_kind, f_sender_id) != nullptr;
  std::int32_t value = 0;
  for (int id = 1; id <= System_List->Get_Count(); ++id) {
    TSystem* system = System_List->Get_System(id);
    if (!system) continue;
    // For an alliance it is enough that the alliance knows the system through its members. An
    // empire must have explored the system itself.
    const bool known = alliance ? alliance->Member_Knows_System(id)
                                : empire && system->Is_Explored_By_Player(f_sender_id);
    if (known)
      f_params->Add_Item_With_Key_And_Height(system->Name + " " + Communicate_Text(30),
                                             std::to_string(id), ++value, false,
                                             Communicate_Tall_Row);
  }
}

// Each row's key is the position in the package and its text is the side, "1" for the offer and
// "2" for the demand. The drawing code needs both, because the same position can occur on either
// side.
void TDC_Dlg_Communicate::m_add_package_rows(const TMessage_Package& package, const char* side) {
  std::int32_t value = 0;
  // Numbering goes on from the highest value in use: if that is 3, the next row gets 4. Starting
  // again at 1 would give offer and demand rows the same values.
  for (std::int32_t n = 1; n <= f_params->Get_Item_Count(); ++n)
    value = std::max(value, f_params->f_values[std::size_t(n)]);
  for (int position : Package_Positions_By_Text(package))
    f_params->Add_Item_With_Key_And_Height(side, std::to_string(position), ++value, false,
                                           Communicate_Tall_Row);
}

void TDC_Dlg_Communicate::Show_Both_Packages() {
  // Remembered so that Kill_Child_Control shows the same layout again after an edit.
  f_both_packages = true;
  f_row_kind = Rows_Packages;
  f_params->Clear_Items();
  f_params->f_no_selection_box = true;
  f_params->Add_Header(Communicate_Text(47));
  m_add_package_rows(f_message.Offer, "1");
  f_params->Add_Header(Communicate_Text(48));
  m_add_package_rows(f_message.Demand, "2");
  m_set_header(26, 112);
  // The first button edits the offer and the second the demand. Panel_Button_Clicked relies on
  // this pairing.
  m_set_param_button(First_Param_Button, 25, 11);
  m_set_param_button(Second_Param_Button, 24, 12);
}

void TDC_Dlg_Communicate::Show_Single_Package() {
  f_both_packages = false;
  f_row_kind = Rows_Packages;
  f_params->Clear_Items();
  f_params->f_no_selection_box = true;
  f_params->Add_Header(Communicate_Text(f_single_first ? 47 : 48));
  m_add_package_rows(f_single_first ? f_message.Offer : f_message.Demand,
                     f_single_first ? "1" : "2");
  m_set_header(28, 112);
  m_set_param_button(First_Param_Button, 27, 13);
}

// Also called after the elements dialog is accepted, so it must work on an area that is already
// set up, without m_reset_params before it.
void TDC_Dlg_Communicate::Show_Treaty_Elements() {
  f_treaty_list->Show_Treaty(&f_message.Treaty);
  f_treaty_list->Set_Visible(true);
  // The parameter list has the same bounds and would lie over the treaty.
  f_params->Set_Visible(false);
  m_set_header(23, 39);
  m_set_param_button(First_Param_Button, 22, 10);
}

void TDC_Dlg_Communicate::Show_Alliance_Rules() {
  f_rules_list->Show_Rules(&f_message.Rules);
  f_rules_list->Set_Visible(true);
  f_params->Set_Visible(false);
  m_set_header(34, 39);
  m_set_param_button(First_Param_Button, 33, 9);
}

void TDC_Dlg_Communicate::Param_Selected(std::int32_t value) {
  // A value of 0 or less keeps the current selection, but the message text is still rebuilt.
  if (value > 0) f_params->Set_Selected_Value(value);
  Refresh_Message_Text();
}

// ==== Buttons and pick-lists ====

void TDC_Dlg_Communicate::Panel_Button_Clicked(std::int32_t number) {
  if (number == Clear_Button) return m_clear();
  if (number == Send_Button) {
    Send_Message();
    return;
  }
  // The mode decides which dialog opens, and at most one of the four tests can hold. With
  // Mode_None the button does nothing.
  if (number == First_Param_Button) {
    if (f_param_mode == Mode_Two_Packages) Open_Package_Dialog(true);
    if (f_param_mode == Mode_One_Package) Open_Package_Dialog(f_single_first);
    if (f_param_mode == Mode_Treaty) Open_Elements_Dialog();
    if (f_param_mode == Mode_Rules) Open_Rules_Dialog();
  } else if (number == Second_Param_Button && f_param_mode == Mode_Two_Packages) {
    Open_Package_Dialog(false);
  }
}

// Empties the message and its parameter but keeps the sender, the recipients and the answered
// entry, so the offered types still fit and are not loaded again.
void TDC_Dlg_Communicate::m_clear() {
  f_message.Clear();
  f_params_header->Clear_Columns();
  m_set_header(9, 91);
  f_params->Clear_Items();
  f_params->f_no_selection_box = false;
  f_params->Set_Visible(true);
  f_row_kind = Rows_Plain;
  f_rules_list->Set_Visible(false);
  f_treaty_list->Set_Visible(false);
  // No row has the value 0, as numbering starts at 1.
  f_messages->Set_Selected_Value(0);
  f_text->Set_Text(std::string());
}

void TDC_Dlg_Communicate::Open_Package_Dialog(bool first) {
  // A dialog that is already open is kept. Replacing it would destroy a window still in use and
  // lose the player's edits.
  if (f_package_dialog) return;
  // The dialog returns a package without its side, so the side is noted here for
  // Kill_Child_Control to store the result in the right place.
  f_editing_first = first;
  f_package_dialog = std::make_unique<TDC_Dlg_Select_Package>(f_direct_x, f_main_form);
  f_package_dialog->Setup(f_sender_kind, f_sender_id, first ? f_message.Offer : f_message.Demand,
                          first, f_recipient_id, f_recipient_kind);
  Open_Modal_Child(*f_package_dialog, Package_Dialog_Name);
}

void TDC_Dlg_Communicate::Open_Elements_Dialog() {
  if (f_elements_dialog) return;
  f_elements_dialog = std::make_unique<TDC_Dlg_Select_Elements>(f_direct_x, f_main_form);
  f_elements_dialog->Setup(f_sender_kind, f_sender_id, f_new_treaty, f_message.Treaty,
                           f_recipient_id, f_recipient_kind);
  Open_Modal_Child(*f_elements_dialog, Elements_Dialog_Name);
}

void TDC_Dlg_Communicate::Open_Rules_Dialog() {
  if (f_rules_dialog) return;
  f_rules_dialog = std::make_unique<TDC_Dlg_Select_Rules>(f_direct_x, f_main_form);
  f_rules_dialog->Setup(f_message.Rules);
  Open_Modal_Child(*f_rules_dialog, Rules_Dialog_Name);
}

// Takes over the result of a closed pick-list. In each branch the result is read first and the
// dialog destroyed afterwards, since the getters need it alive. Any result other than accepted
// leaves the message as it was.
void TDC_Dlg_Communicate::Kill_Child_Control(const std::string& name) {
  TDC_Dlg_Base_Main_Map::Kill_Child_Control(name);
  if (name == Package_Dialog_Name && f_package_dialog) {
    f_package_dialog->Set_Visible(false);
    if (f_package_dialog->Result() == TDC_Dlg_Select_Package::Result_Accepted) {
      (f_editing_first ? f_message.Offer : f_message.Demand)
          .Assign(f_package_dialog->Get_Package());
      // Shows the layout from which the edit began, so a one-sided message does not gain a second
      // side.
      f_both_packages ? Show_Both_Packages() : Show_Single_Package();
      Refresh_Message_Text();
    }
    f_package_dialog.reset();
  } else if (name == Elements_Dialog_Name && f_elements_dialog) {
    f_elements_dialog->Set_Visible(false);
    if (f_elements_dialog->Result() == TDC_Dlg_Select_Terms::Result_Accepted) {
      f_message.Treaty = f_elements_dialog->Get_Elements();
      Show_Treaty_Elements();
      Refresh_Message_Text();
    }
    f_elements_dialog.reset();
  } else if (name == Rules_Dialog_Name && f_rules_dialog) {
    f_rules_dialog->Set_Visible(false);
    if (f_rules_dialog->Result() == TDC_Dlg_Select_Terms::Result_Accepted) {
      f_message.Rules = f_rules_dialog->Get_Rules();
      Show_Alliance_Rules();
      Refresh_Message_Text();
    }
    f_rules_dialog.reset();
  } else {
    // A child with another name belongs to the base class, which has already dealt with it, so the
    // controls are not restored here.
    return;
  }
  // Reached by all three dialogs, accepted or not. Without it the controls would stay as they were
  // set for the modal child.
  Restore_Controls_After_Child();
}
