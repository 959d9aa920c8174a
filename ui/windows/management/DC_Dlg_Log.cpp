// The event log window's frame: its construction and freeing, the view and
// filter buttons, the header and its pop-up menu, the statistics panel, the
// note editor and what the window closes with.
#include "ui/windows/management/DC_Dlg_Log.h"

#include "combat_model/Combat_Log.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Options.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Dlg_Text_Edit.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_Log_Entry_List.h"
#include "ui/toolkit/DC_Popup_Menu.h"
#include "ui/windows/diplomacy/DC_Dlg_Communicate.h"
#include "ui/windows/management/DC_Dlg_Combat_Details.h"

namespace {

// Runs the event log window around its list: it builds the controls, reacts to buttons, header,
// pop-up menu and child windows, and draws the counts. The chosen view, filters and picture size
// live in the current empire's options, not in the window, so a handler stores the choice there
// first and then calls Load_List and, where needed, Setup_Filter_Buttons, which read it back.
// Child windows belong to the window through unique pointers and are freed in Kill_Child_Control
// or the destructor. Leaving for another place or window goes through m_close_with, which records
// the action for whoever reads it after closing.
const std::string& Log_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Log, n);
}

TEmpire* Log_Current_Empire() {
  return Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
}

// A filter of a view: its caption and its help entry (group 110).
struct TLog_Filter {
  // Caption is an entry of the window's own text section, read with Log_Text.
  int Caption, Help;
};
constexpr TLog_Filter Log_View_1_Filters[] = {
    {10, 102}, {11, 103}, {12, 104}, {13, 105}, {14, 106}};
constexpr TLog_Filter Log_View_2_Filters[] = {{10, 107}, {15, 108}, {16, 109},
                                              {17, 110}, {13, 111}, {14, 112}};
constexpr TLog_Filter Log_View_3_Filters[] = {{10, 113}, {18, 114}, {19, 115}};
// The archive's filters reuse the captions of the first three view buttons, 3 to 5.
constexpr TLog_Filter Log_View_4_Filters[] = {{3, 116}, {4, 117}, {5, 118}};

// Filters count from 1 and the tables from 0: view 2 with filter 3 gives {16, 109}. There is no
// range check, so callers stay within Filter_Count, which must not exceed the table lengths 5, 6,
// 3 and 3 for views 1 to 4.
const TLog_Filter& Log_Filter_Of(std::int32_t view, std::int32_t filter) {
  switch (view) {
    case 1:
      return Log_View_1_Filters[filter - 1];
    case 3:
      return Log_View_3_Filters[filter - 1];
    case 4:
      return Log_View_4_Filters[filter - 1];
    default:
      return Log_View_2_Filters[filter - 1];
  }
}

// The statistics labels under the view's own counts.
constexpr int Log_Count_Labels[5][6] = {
    {}, {10, 11, 12, 13, 14}, {10, 15, 16, 17, 13, 14}, {10, 22, 23}, {24, 25, 26}};

constexpr int Log_Filter_Help_Group = 110;
constexpr int Log_Label_Font = 30, Log_Value_Font = 32;
constexpr int Log_Note_Title = 10;  // of the message section
// The message of a combat the combat log no longer holds.
constexpr int Log_Replay_Gone_Title = 2, Log_Replay_Gone_Text = 3;

}  // namespace

// Looked up anew on each call, so the result follows Current_Empire_Number; callers check for
// nullptr.
TEmpire_Options* TDC_Dlg_Log::Options() {
  TEmpire* empire = Log_Current_Empire();
  return empire ? &empire->Get_Options() : nullptr;
}

// Slot 1 of Log_Settings holds the view. A value outside 1 to 4, or no options at all, reads as
// view 2; the stored value is not changed.
std::int32_t TDC_Dlg_Log::View() const {
  const TEmpire_Options* options = Options();
  const std::int32_t view = options ? options->Log_Settings[1] : 2;
  return view >= 1 && view <= 4 ? view : 2;
}

// Each view remembers its own filter in slot 1 + view, so views 1 to 4 use slots 2 to 5; view 3
// reads slot 4. A value the view does not have reads as filter 1.
std::int32_t TDC_Dlg_Log::Filter() const {
  const TEmpire_Options* options = Options();
  const std::int32_t view = View();
  const std::int32_t filter = options ? options->Log_Settings[std::size_t(1 + view)] : 1;
  return filter >= 1 && filter <= Filter_Count(view) ? filter : 1;
}

// Slot 6, after the four filter slots, holds the size from 1 to 3; anything else reads as 1.
std::int32_t TDC_Dlg_Log::Picture_Size() const {
  const TEmpire_Options* options = Options();
  const std::int32_t size = options ? options->Log_Settings[6] : 1;
  return size >= 1 && size <= 3 ? size : 1;
}

// The order of the tests decides. Kinds 30 and 31 lead to research even when the entry has a
// place; for other kinds a non-zero First_Id wins. So kind 9 gives Action_Intelligence with
// First_Id 0, but Action_None with First_Id 12, and Go_To_Selected_Entry then shows the place.
std::int32_t TDC_Dlg_Log::Go_To_Action(const TLog_Entry& entry) {
  const auto is = [&entry](std::initializer_list<int> kinds) {
    for (int kind : kinds)
      if (entry.Entry_Kind == kind) return true;
    return false;
  };
  if (is({30, 31})) return Action_Research;
  if (entry.First_Id != 0) return Action_None;
  if (is({9, 10, 50, 51})) return Action_Intelligence;
  if (is({26, 27, 29, 32, 88, 89})) return Action_Help;
  if (is({1, 7, 12, 13, 20, 45}) || (entry.Entry_Kind >= 90 && entry.Entry_Kind <= 96))
    return Action_Empires;
  return Action_None;
}

// Views 1 and 3 store the note under their own grade; any other view falls back to grade 2.
void TDC_Dlg_Log::Note_Grade_And_Category(std::int32_t view, std::uint8_t& grade,
                                          std::uint8_t& category) {
  if (view == 1) {
    grade = 1;
    category = 9;
  } else if (view == 3) {
    grade = 3;
    category = 10;
  } else {
    grade = 2;
    category = 5;
  }
}

TDC_Dlg_Log::TDC_Dlg_Log(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main_Map(direct_x, main_form),
      f_archive(std::make_unique<TEmpire_Log_Entry_List>()) {
  // The list control has to exist before Load_List can fill it, so both setup steps come first.
  m_setup_frame();
  m_setup_list();
  Load_List();
  Setup_Filter_Buttons();
}

TDC_Dlg_Log::~TDC_Dlg_Log() {
  // The scroll position is read from the list, so it must be saved before f_list is freed below.
  if (TEmpire_Options* options = Options())
    options->Log_Scroll_Position = float(f_list->f_top_index);
  f_note_editor.reset();
  f_combat_details.reset();
  f_communicate.reset();
  f_list.reset();
  f_popup.reset();
  f_header.reset();
}

void TDC_Dlg_Log::m_setup_frame() {
  Set_Title(Log_Text(1));
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Log_Bitmap() : "", Prefix);
  Setup_OK_Cancel_Buttons(std::string(), false, 0, Log_Text(2), true, 0);
  Set_Title_Bar_Help(1, Help_Group, 1, std::string(), 0);
  Set_Bottom_Button_Help(2, 1, Help_Group, 12, std::string(), 0);
  Set_Map_Help(1, 55, 3, std::string(), 0);
  Set_Map_Button_Help(1, Help_Group, 4, std::string(), 0);
  Add_Help_Area_Region(1, Help_Group, 2, std::string(), 0, 21, 43, 289, 192);
  Hide_Panel_Buttons_1_To_7();
  // View v sits on button 7 + v with caption 2 + v and help entry 4 + v: view 3 is button 10,
  // caption 5, help 7. The button of the stored view starts out checked.
  for (std::int32_t v = 1; v <= 4; ++v) {
    const std::int32_t number = First_View_Button + v - 1;
    Setup_Panel_Button(number, true, Log_Text(2 + v), 4, 1, v == View());
    Set_Panel_Button_Help(number, 1, Help_Group, 4 + v, std::string(), 0);
  }
  Setup_Panel_Button(Note_Button, true, Log_Text(7), 1, 0, false);
  Set_Panel_Button_Help(Note_Button, 1, Help_Group, 10, std::string(), 0);
  Setup_Panel_Button(Go_To_Button, true, Log_Text(8), 1, 0, false);
  Set_Panel_Button_Help(Go_To_Button, 1, Help_Group, 11, std::string(), 0);
}

// Creates the list, header and menu and registers them as child controls by raw pointer, while the
// unique_ptr members stay the owners. The callbacks capture this, so the controls must not outlive
// the window.
void TDC_Dlg_Log::m_setup_list() {
  f_list = std::make_unique<TDC_Log_Entry_List>(f_direct_x, f_main_form);
  f_list->Set_Name_And_Bounds(List_Name, f_left + List_Left, f_top + List_Top, List_Width,
                              List_Height);
  f_list->Set_Hover_Color(100, 100, 100);
  f_list->f_hover_items = true;
  f_list->f_select_items = true;
  f_list->f_transparent = true;
  f_list->Set_Help_Info(1, Help_Group, 3, std::string(), 0);
  f_list->f_on_button_click = [this](const std::string&, std::int32_t item, std::int32_t value,
                                     std::int32_t) { Entry_Button_Clicked(item, value); };
  f_list->f_on_item_double_click = [this](const std::string&, std::int32_t item, std::int32_t) {
    Entry_Double_Clicked(item);
  };
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
  f_header = std::make_unique<TDC_Header_Bar>(f_direct_x, f_main_form);
  f_header->Set_Name_And_Bounds(Header_Name, f_left + Header_Left, f_top + Header_Top, Header_Width,
                                Header_Height);
  f_header->Add_Column(1, 1, Log_Text(29), 133, false, true, 1, Log_Filter_Help_Group, 234,
                       std::string(), 0);
  f_header->Add_Column(2, 91, Log_Text(30), 621, false, false, 1, Log_Filter_Help_Group, 235,
                       std::string(), 0);
  f_header->f_on_column_click = [this](const std::string&, std::int32_t, std::int32_t id,
                                       std::uint8_t) { Header_Column_Clicked(id); };
  f_header->f_on_right_click = [this](const std::string&, std::uint8_t, std::int32_t x,
                                      std::int32_t y) { Header_Right_Clicked(x, y); };
  f_header->Set_Visible(true);
  Add_Child_Control(f_header.get());
  f_popup = std::make_unique<TDC_Popup_Menu>(f_direct_x, f_main_form);
  f_popup->f_on_choose = [this](const std::string&, std::int32_t id, std::int32_t) {
    Popup_Item_Chosen(id);
  };
  f_popup->Set_Name_At_Position(Popup_Name, f_left, f_top, false);
  f_popup->Set_Layer(1);
  Add_Child_Control(f_popup.get());
  // The menu stays hidden until Header_Right_Clicked fills and shows it.
  f_popup->Set_Visible(false);
}

// ==== Buttons ====

void TDC_Dlg_Log::Setup_Filter_Buttons() {
  // All six filter buttons, 13 to 18, are blanked first, because the previous view may have had
  // more filters. A view with three filters then shows 13 to 15 and leaves 16 to 18 hidden.
  for (std::int32_t number = First_Filter_Button; number < Note_Button; ++number)
    Setup_Panel_Button(number, false, std::string(), 1, 0, false);
  const std::int32_t view = View(), filter = Filter();
  for (std::int32_t f = 1; f <= Filter_Count(view); ++f) {
    const std::int32_t number = First_Filter_Button + f - 1;
    const TLog_Filter& look = Log_Filter_Of(view, f);
    Setup_Panel_Button(number, true, Log_Text(look.Caption), 4, 2, f == filter);
    Set_Panel_Button_Help(number, 1, Log_Filter_Help_Group, look.Help, std::string(), 0);
  }
  // The archive takes no notes, and its entries are not offered for go-to.
  Enable_Panel_Button(Note_Button, view != Archive_View);
  Enable_Panel_Button(Go_To_Button, view != Archive_View);
}

// Stores the filter for the current view only and ignores a number that view does not have. It
// does not refresh anything; the callers reload the list.
void TDC_Dlg_Log::m_set_filter(std::int32_t filter) {
  TEmpire_Options* options = Options();
  const std::int32_t view = View();
  if (!options || filter < 1 || filter > Filter_Count(view)) return;
  options->Log_Settings[std::size_t(1 + view)] = std::uint8_t(filter);
}

// Buttons are told apart by number range: 8 to 11 are views, 13 to 18 filters, then the note and
// go-to buttons. Number 12 falls in none and does nothing.
void TDC_Dlg_Log::Panel_Button_Clicked(std::int32_t number) {
  TEmpire_Options* options = Options();
  if (number >= First_View_Button && number < First_View_Button + 4) {
    if (!options) return;
    // Button 10 gives view 3. The view must be stored before the two calls below, since both work
    // from the stored settings.
    options->Log_Settings[1] = std::uint8_t(number - First_View_Button + 1);
    options->Log_Scroll_Position = 1;
    Setup_Filter_Buttons();
    Load_List();
  } else if (number >= First_Filter_Button && number < Note_Button) {
    m_set_filter(number - First_Filter_Button + 1);
    Load_List();
  } else if (number == Note_Button) {
    Open_Note_Editor();
  } else if (number == Go_To_Button) {
    Go_To_Selected_Entry();
  }
}

void TDC_Dlg_Log::Go_To_Selected_Entry() {
  const TLog_Entry* entry = Item_Entry(f_list->f_selected_item);
  if (!entry) return;
  // An action wins over a place; the place is used only when Go_To_Action returns none.
  if (const std::int32_t action = Go_To_Action(*entry); action != Action_None)
    m_close_with(action);
  else if (entry->First_Id >= 1)
    m_close_to_place(*entry);
}

void TDC_Dlg_Log::m_close_to_place(const TLog_Entry& entry) {
  // First_Id is taken as the system and Second_Id as the sector. Both are set before the reload
  // request, so that it refers to the new place.
  Current_System_Number = entry.First_Id;
  Current_Sector_Number = entry.Second_Id;
  Host().Request_Ship_List_Sector_Reload();
  m_close_with(Action_None);
}

void TDC_Dlg_Log::m_close_with(std::int32_t action) {
  // The action is recorded before Closing runs and the window is marked for removal. A caller that
  // also needs Close_Value sets it before coming here.
  Close_Action = action;
  Closing();
  Set_Kill_Object(true);
}

void TDC_Dlg_Log::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main_Map::Enable_All_Controls(enable);
  f_list->Set_Enabled(enable);
  f_header->Set_Enabled(enable);
}

void TDC_Dlg_Log::Position_Contents() {
  // The controls are null until m_setup_list has run, hence the checks. The positions repeat those
  // used there, so a change must be made in both.
  if (f_list)
    f_list->Set_Name_And_Bounds(List_Name, f_left + List_Left, f_top + List_Top, List_Width,
                                List_Height);
  if (f_popup) f_popup->Set_Name_At_Position(Popup_Name, f_left, f_top, false);
  if (f_header)
    f_header->Set_Name_And_Bounds(Header_Name, f_left + Header_Left, f_top + Header_Top,
                                  Header_Width, Header_Height);
}

// ==== The list ====

void TDC_Dlg_Log::Entry_Button_Clicked(std::int32_t item, std::int32_t value) {
  const TLog_Entry* entry = Item_Entry(item);
  if (!entry) return;
  // The button value alone is not enough: report and reply need a message entry, replay and
  // details need combat data. A button that does not fit its entry does nothing.
  const bool message =
      entry->Entry_Kind == Received_Message_Entry || entry->Entry_Kind == Sent_Message_Entry;
  if (value == TDC_Log_Entry_List::Value_Accept && message) {
    TReport_Request request;
    request.Viewing_Empire = request.Owning_Empire = std::uint16_t(Current_Empire_Number);
    request.Object_Id = entry->Entry_Id;
    request.Report_Kind = entry->Entry_Kind == Sent_Message_Entry ? 36 : 35;
    Open_Report_Frame(request);
  } else if (value == TDC_Log_Entry_List::Value_Decline && message && !entry->Answered) {
    Open_Reply(*entry);
  } else if (value == TDC_Log_Entry_List::Value_Replay && entry->Combat) {
    m_replay(*entry);
  } else if (value == TDC_Log_Entry_List::Value_Details && entry->Combat) {
    Open_Combat_Details(*entry, Item_Is_Archived(item));
  }
}

void TDC_Dlg_Log::m_replay(const TLog_Entry& entry) {
  // A combat the turns' trim has dropped from the combat log cannot be
  // watched again: the player is told so and stays in the log.
  const std::int32_t combat = entry.Combat->Get_Combat_Id();
  if (!Combat_Log_Holds_Combat(combat)) {
    Show_Message(Main_Strings_Text(Sec::Combat_Log, Log_Replay_Gone_Title),
                 Main_Strings_Text(Sec::Combat_Log, Log_Replay_Gone_Text));
    return;
  }
  // The combat number goes into Close_Value first, because m_close_with already starts the
  // closing.
  Close_Value = combat;
  m_close_with(entry.Combat->Is_Ground() ? Action_Ground_Replay : Action_Space_Replay);
}

void TDC_Dlg_Log::Open_Combat_Details(const TLog_Entry& entry, bool archived) {
  // One details window at a time; an entry without combat data opens none.
  if (f_combat_details || !entry.Combat) return;
  f_combat_details = std::make_unique<TDC_Dlg_Combat_Details>(f_direct_x, f_main_form);
  // An archived entry is passed whole, since its id is numbered apart from the live log and could
  // match a different entry there. A live entry is passed by its ids.
  if (archived)
    f_combat_details->Show_Entry(entry);
  else
    f_combat_details->Set_Log_Entry(entry.Entry_Id, entry.Combat->Get_Combat_Id());
  f_combat_details->Set_Name_Centered(Combat_Details_Name, true);
  f_combat_details->Set_Layer(1);
  f_combat_details->Set_Visible(true);
  Add_Child_Control(f_combat_details.get());
}

void TDC_Dlg_Log::Open_Reply(const TLog_Entry& entry) {
  if (f_communicate || !entry.Message) return;
  f_communicate = std::make_unique<TDC_Dlg_Communicate>(f_direct_x, f_main_form);
  // Sender kind 1 addresses the reply to an empire, kind 2 to an alliance; any other kind sets no
  // target here.
  if (entry.Message->Sender_Kind == 1) f_communicate->Set_Target_Empire(entry.Message->Sender_Id);
  if (entry.Message->Sender_Kind == 2) f_communicate->Set_Target_Alliance(entry.Message->Sender_Id);
  f_communicate->Reply_To_Log_Entry(entry.Entry_Id);
  f_communicate->Set_Name_Centered(Communicate_Name, true);
  f_communicate->Set_Visible(true);
  Add_Child_Control(f_communicate.get());
  // Kill_Child_Control undoes this when the reply window closes.
  Set_Hidden_Behind_Child(true);
}

// Unlike the go-to button, a double click only shows a place; it does not look at the actions.
void TDC_Dlg_Log::Entry_Double_Clicked(std::int32_t item) {
  const TLog_Entry* entry = Item_Entry(item);
  if (entry && entry->First_Id >= 1) m_close_to_place(*entry);
}

// ==== Header and pop-up menu ====

void TDC_Dlg_Log::Header_Column_Clicked(std::int32_t column_id) {
  TEmpire_Options* options = Options();
  if (column_id != 1 || !options) return;
  // Steps through the sizes in a ring: 1 to 2, 2 to 3, and 3 % 3 + 1 = 1 again.
  options->Log_Settings[6] = std::uint8_t(Picture_Size() % 3 + 1);
  Load_List();
}

void TDC_Dlg_Log::Header_Right_Clicked(std::int32_t x, std::int32_t y) {
  // The menu is rebuilt for each opening, so its marks show the current view and filter. The list
  // is disabled meanwhile, and Popup_Item_Chosen enables it again.
  Build_Popup_Menu();
  f_popup->Show_At(Popup_Name, x, y);
  f_popup->Set_Visible(true);
  f_list->Set_Enabled(false);
}

// The item ids are a contract with Popup_Item_Chosen: 2 to 5 are the views, 8 and up the filters,
// and 1, 6 and 7 are titles and the separator. Renumbering here means changing the decoding there.
void TDC_Dlg_Log::Build_Popup_Menu() {
  f_popup->Clear_Items();
  const std::int32_t view = View(), filter = Filter();
  f_popup->Add_Item(TDC_Popup_Menu::Kind_Title, Log_Text(27), 1, 0, 0, false);
  for (std::int32_t v = 1; v <= 4; ++v)
    f_popup->Add_Item(TDC_Popup_Menu::Kind_Radio, Log_Text(2 + v), 1 + v, 0, 1, v == view);
  f_popup->Add_Item(TDC_Popup_Menu::Kind_Separator, std::string(), 6, 0, 0, false);
  f_popup->Add_Item(TDC_Popup_Menu::Kind_Title, Log_Text(28), 7, 0, 0, false);
  for (std::int32_t f = 1; f <= Filter_Count(view); ++f)
    f_popup->Add_Item(TDC_Popup_Menu::Kind_Radio, Log_Text(Log_Filter_Of(view, f).Caption), 7 + f,
                      0, 2, f == filter);
}

void TDC_Dlg_Log::Popup_Item_Chosen(std::int32_t id) {
  f_popup->Set_Visible(false);
  TEmpire_Options* options = Options();
  if (options && id >= 2 && id <= 5) {
    options->Log_Settings[1] = std::uint8_t(id - 1);
    // The choice did not come from the panel, so the view's button is checked by hand: id 4 is
    // view 3 on button 10.
    Set_Panel_Button_Checked(First_View_Button + id - 2, true);
    Load_List();
    Setup_Filter_Buttons();
  } else if (id >= 8 && id <= 14) {
    // Id 9 is filter 2. The range up to 14 is wider than the longest filter table, and
    // m_set_filter drops what the view does not have.
    m_set_filter(id - 7);
    Load_List();
    Setup_Filter_Buttons();
  }
  // Runs for any id, so the list is enabled again even when nothing was changed.
  f_list->Set_Enabled(true);
}

// ==== The note editor ====

void TDC_Dlg_Log::Open_Note_Editor() {
  // The view is tested here as well as in the button's enabled state, so no other caller can open
  // a note in the archive.
  if (f_note_editor || View() == Archive_View) return;
  f_note_editor = std::make_unique<TDC_Dlg_Multiline_Edit>(f_direct_x, f_main_form);
  f_note_editor->Set_Title(Main_Strings_Text(Sec::DC_Dlg_Message, Log_Note_Title));
  Open_Modal_Child(*f_note_editor, Note_Editor_Name);
}

void TDC_Dlg_Log::Kill_Child_Control(const std::string& name) {
  // The base class deals with the name while the child object still exists; only then is the child
  // freed below.
  TDC_Dlg_Base_Main_Map::Kill_Child_Control(name);
  if (name == Note_Editor_Name && f_note_editor) {
    m_note_editor_closed();
  } else if (name == Combat_Details_Name && f_combat_details) {
    f_combat_details->Set_Visible(false);
    f_combat_details.reset();
  } else if (name == Communicate_Name && f_communicate) {
    Set_Hidden_Behind_Child(false);
    f_communicate->Set_Visible(false);
    // Must be read before the window is freed on the next line.
    const bool reply = f_communicate->Is_Reply();
    f_communicate.reset();
    if (!reply) return;
    // The list is about to be reloaded after a reply, so its current top line is stored first.
    if (TEmpire_Options* options = Options())
      options->Log_Scroll_Position = float(f_list->f_top_index);
    Load_List();
  }
}

void TDC_Dlg_Log::m_note_editor_closed() {
  f_note_editor->Set_Visible(false);
  // The text is copied out before the editor is freed. Anything but accept gives an empty text, so
  // cancelling and accepting an empty note both end without an entry.
  const std::string text = f_note_editor->f_pressed_button == TDC_Dlg_Multiline_Edit::Pressed_Accept
                               ? f_note_editor->Get_Text()
                               : std::string();
  f_note_editor.reset();
  // Comes before the early return, so the controls are restored even when no note is added.
  Restore_Controls_After_Child();
  TEmpire* empire = Log_Current_Empire();
  if (text.empty() || !empire) return;
  std::uint8_t grade = 2, category = 5;
  Note_Grade_And_Category(View(), grade, category);
  empire->Get_Event_Log().Add_Entry(std::uint16_t(Current_Empire_Number), 0, 0,
                                    Main_Strings_Text(Sec::DC_Dlg_Message, Log_Note_Title), text, 0,
                                    std::string(), std::string(), 0, 0, Note_Entry_Kind, grade,
                                    category);
  // The new entry changes the list and its counts, so the list is loaded again.
  Load_List();
  Setup_Filter_Buttons();
}

// ==== Drawing ====

void TDC_Dlg_Log::Draw_Contents() {
  std::int32_t system = 0;
  // The map marks the system of the entry under the mouse. With the menu open, no entry hovered or
  // an entry without a place it stays 0. It is set before the base class draws the window.
  if (!f_popup->f_visible)
    if (const TLog_Entry* entry = Item_Entry(f_list->f_hovered_report_item);
        entry && entry->First_Id > 0)
      system = entry->First_Id;
  Set_Map_Current_System(system);
  TDC_Dlg_Base_Main_Map::Draw_Contents();
  // A width of 0 for the first count is taken as a sign that the counts are not measured yet, so
  // they are loaded before the statistics are drawn.
  if (f_count_widths[1] == 0) {
    Load_List();
    Setup_Filter_Buttons();
  }
  m_draw_statistics();
}

void TDC_Dlg_Log::m_draw_statistics() {
  struct TStat_Row {
    std::int32_t Top;
    std::string Label, Value;
    std::int32_t Width;
  };
  std::vector<TStat_Row> rows = {
      {45, Main_Strings_Text(Sec::DC_Main_Status_Bar, 2), f_count_texts[0], f_count_widths[0]},
      {69, Log_Text(20), f_count_texts[1], f_count_widths[1]},
      {81, Log_Text(21), f_count_texts[2], f_count_widths[2]},
      {93, Log_Text(5), f_count_texts[3], f_count_widths[3]},
      {105, Log_Text(6), f_count_texts[4], f_count_widths[4]}};
  const int view = int(View());
  // The view's own counts follow the fixed rows, 12 pixels apart, until a label of 0 ends them.
  // View 3 has labels 10, 22 and 23, drawn at 129, 141 and 153 with counts 5, 6 and 7. Six labels
  // reach index 10, the last one in the count arrays.
  for (int n = 0; n < 6 && Log_Count_Labels[view][n] != 0; ++n)
    rows.push_back({129 + 12 * n, Log_Text(Log_Count_Labels[view][n]),
                    f_count_texts[std::size_t(5 + n)], f_count_widths[std::size_t(5 + n)]});
  for (const TStat_Row& row : rows) {
    Set_Text_Font(Log_Label_Font);
    Add_Text_To_Draw(f_left + 26, f_top + row.Top, row.Label);
    Set_Text_Font(Log_Value_Font);
    // Values are right-aligned at x 306 by their stored width: a value 30 wide starts at 276.
    Add_Text_To_Draw(f_left + 306 - row.Width, f_top + row.Top, row.Value);
  }
}
