// The main screen's services: message boxes and list windows with the
// opening queue, the progress windows, the busy state, the panels under
// full-screen windows, status messages, waypoints and avoided places, and
// the end of the turn with its warning.
#include "common_music/Sound_Main.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/MachineOptions.h"
#include "display/Live_Scene.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "galaxy/SpaceLst.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Panel.h"
#include "game/main/Popup_Help.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/Master_StateMachine.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "ui/toolkit/DC_Dlg_List.h"
#include "ui/toolkit/DC_Dlg_Progress.h"

namespace {

// Gives the main screen its dialogs, progress windows, busy state, panel hiding, status messages,
// waypoints and the end of the turn. One message box exists at a time in f_dlg_message; depending
// on the method, a request made while it is open is queued in f_queue or dropped. Set_Pointer and
// Set_Busy go along with the openings, and being busy disables the five panels. Request_End_Turn
// either shows a warning that lists unfinished business or calls End_Turn, which moves the master
// state machine on.
const std::string& Service_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Main, entry);
}

// Gives null when there is no list or the current number lies outside 1..Count, so callers need a
// single test.
TEmpire* Service_Current_Empire() {
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  return Empire_List->Get_Empire(Current_Empire_Number);
}

// A message waiting for the box to close.
TDC_Main_Queue_Entry Message_Entry(const std::string& title, const std::string& text,
                                   std::uint8_t kind, std::uint8_t ok_value,
                                   std::uint8_t close_value, std::int32_t tag) {
  TDC_Main_Queue_Entry entry;
  // Kind 1 marks the entry as a message. The three flags carry the box's kind, its OK value and
  // its close value, in the order Setup_Message takes them.
  entry.Kind = 1;
  entry.Title = title;
  entry.Text = text;
  entry.Flag1 = kind;
  entry.Flag2 = ok_value;
  entry.Flag3 = close_value;
  entry.Tag = tag;
  return entry;
}

}  // namespace

// ==== Messages and lists ====

void TDC_Main::Queue_Opening(TDC_Main_Queue_Entry entry) {
  f_queue.push_back(std::move(entry));
}

// Callers must first check that f_dlg_message is empty, because the assignment would destroy an
// open box. Setup_Message and then Show_Message_Box have to follow.
void TDC_Main::Create_Message_Box() {
  f_dlg_message = std::make_unique<TDC_Dlg_Message>(f_direct_x, f_main_form);
  f_dlg_message->Set_Name_Centered("Dlg Message", true);
}

void TDC_Main::Show_Message_Box() {
  f_dlg_message->Set_Layer(1);
  f_dlg_message->Set_Visible(true);
  // The child list receives a plain pointer; f_dlg_message remains the owner.
  Add_Child_Control(f_dlg_message.get());
  Reset_All_Help_Recs();
}

void TDC_Main::Show_Message(const std::string& title, const std::string& text, std::uint8_t kind,
                            std::uint8_t ok_value, std::uint8_t close_value) {
  // An open list window delays the message as well, and the entry keeps all that is needed to show
  // it later.
  if (f_dlg_message || f_dlg_list) {
    Queue_Opening(Message_Entry(title, text, kind, ok_value, close_value, 0));
    return;
  }
  Set_Pointer(true);
  Set_Busy(true);
  Create_Message_Box();
  f_dlg_message->Setup_Message(title, text, "", "", kind, ok_value, close_value, 0, false, {},
                               nullptr);
  Show_Message_Box();
}

void TDC_Main::Show_Message_With_Callback(const std::string& title, const std::string& text,
                                          std::uint8_t kind, std::int32_t tag,
                                          TDC_Dlg_Message::TAnswer_Method callback) {
  // The queued entry gets the same answers, 1 and 0, as the direct path below, so the callback
  // cannot tell whether its question had to wait.
  if (f_dlg_message) {
    // A question whose answer someone waits for is kept until the box closes.
    TDC_Main_Queue_Entry entry = Message_Entry(title, text, kind, 1, 0, tag);
    entry.Method = std::move(callback);
    Queue_Opening(std::move(entry));
    return;
  }
  Set_Pointer(true);
  Set_Busy(true);
  Create_Message_Box();
  f_dlg_message->Setup_Message(title, text, "", "", kind, 1, 0, tag, false, std::move(callback),
                               nullptr);
  Show_Message_Box();
}

// Differs from the callback variant in where the answer goes: a plain procedure, kept in the
// entry's Procedure field if the question has to wait.
void TDC_Main::Show_Message_With_Procedure(const std::string& title, const std::string& text,
                                           std::uint8_t kind, std::int32_t tag,
                                           TDC_Dlg_Message::TAnswer_Procedure procedure) {
  if (f_dlg_message) {
    TDC_Main_Queue_Entry entry = Message_Entry(title, text, kind, 1, 0, tag);
    entry.Procedure = procedure;
    Queue_Opening(std::move(entry));
    return;
  }
  Set_Pointer(true);
  Set_Busy(true);
  Create_Message_Box();
  f_dlg_message->Setup_Message(title, text, "", "", kind, 1, 0, tag, false, {}, procedure);
  Show_Message_Box();
}

void TDC_Main::Show_Input_Message(const std::string& title, const std::string& text,
                                  const std::string& extra, const std::string& initial,
                                  std::uint8_t ok_value, std::uint8_t close_value, std::int32_t tag,
                                  bool masked) {
  // An input box is not queued: while another box is open the request is dropped. The panels are
  // not set busy here either.
  if (f_dlg_message) return;
  Set_Pointer(true);
  Create_Message_Box();
  f_dlg_message->Setup_Message(title, text, extra, initial, 4, ok_value, close_value, tag, masked,
                               {}, nullptr);
  Show_Message_Box();
}

void TDC_Main::Show_Simple_Input_Message(const std::string& title, const std::string& text,
                                         const std::string& extra, const std::string& initial,
                                         std::uint8_t ok_value) {
  Show_Input_Message(title, text, extra, initial, ok_value, 0, 0);
}

void TDC_Main::Show_Two_Button_Message(const std::string& title, const std::string& text,
                                       std::int32_t tag, std::uint8_t ok_value) {
  // Dropped, not queued, while a box or a list is open.
  if (f_dlg_message || f_dlg_list) return;
  Set_Pointer(true);
  Create_Message_Box();
  f_dlg_message->Setup_Message(title, text, "", "", 2, ok_value, 0, tag, false, {}, nullptr);
  Show_Message_Box();
}

void TDC_Main::Show_List(const std::string& title, const std::vector<std::string>& lines) {
  // A list is not queued either, so lines passed while another window is open are lost.
  if (f_dlg_list || f_dlg_message) return;
  Set_Pointer(true);
  Set_Busy(true);
  f_dlg_list = std::make_unique<TDC_Dlg_List>(f_direct_x, f_main_form);
  f_dlg_list->Set_Name_Centered("Dlg List", true);
  f_dlg_list->Setup_List(title, lines);
  f_dlg_list->Set_Layer(1);
  f_dlg_list->Set_Visible(true);
  Add_Child_Control(f_dlg_list.get());
}

void TDC_Main::Show_Selection_List(const std::string& title, const std::vector<std::string>& lines,
                                   std::int32_t selection_kind) {
  // The selection list has its own pointer and can open beside a message box. The test comes
  // before f_selection_kind is set, so a refused request cannot change the kind of the list
  // already open.
  if (f_dlg_selection_list) return;
  Set_Pointer(true);
  f_selection_kind = selection_kind;
  f_dlg_selection_list = std::make_unique<TDC_Dlg_Selection_List>(f_direct_x, f_main_form);
  f_dlg_selection_list->Set_Name_Centered("Dlg Selection List", true);
  f_dlg_selection_list->Setup_Selection(title, lines, selection_kind);
  f_dlg_selection_list->Set_Layer(1);
  f_dlg_selection_list->Set_Visible(true);
  Add_Child_Control(f_dlg_selection_list.get());
}

void TDC_Main::Show_Selection_List_Description(const std::string& title,
                                               const std::vector<std::string>& lines,
                                               const std::vector<std::string>& descriptions,
                                               std::int32_t selection_kind) {
  // This list has its own pointer and kind, so it can be open at the same time as the plain
  // selection list.
  if (f_dlg_selection_list_description) return;
  Set_Pointer(true);
  f_selection_description_kind = selection_kind;
  f_dlg_selection_list_description =
      std::make_unique<TDC_Dlg_Selection_List_Description>(f_direct_x, f_main_form);
  f_dlg_selection_list_description->Set_Name_Centered("Dlg Selection List Desciprtion", true);
  f_dlg_selection_list_description->Setup_Selection(title, lines, descriptions, selection_kind);
  f_dlg_selection_list_description->Set_Layer(1);
  f_dlg_selection_list_description->Set_Visible(true);
  Add_Child_Control(f_dlg_selection_list_description.get());
}

// ==== Progress ====

std::string TDC_Main::Get_Progress_Name(std::int32_t slot) {
  if (slot < 1 || slot > Progress_Slots) return {};
  return "Dlg Progress " + std::to_string(slot);
}

// Takes the lowest free slot: with 1 and 3 in use the window becomes "Dlg Progress 2". The slot
// owns the window, and the result is null when all slots are taken, so callers have to test it.
TDC_Dlg_Progress* TDC_Main::Open_Progress(bool redraw_always, bool redraw_by_tens) {
  std::int32_t slot = 1;
  while (slot <= Progress_Slots && f_dlg_progress_slots[std::size_t(slot)]) ++slot;
  if (slot > Progress_Slots) return nullptr;
  Set_Pointer(false);
  auto& window = f_dlg_progress_slots[std::size_t(slot)];
  window = std::make_unique<TDC_Dlg_Progress>(f_direct_x, f_main_form);
  window->Set_Name_Centered(Get_Progress_Name(slot), false);
  window->Set_Visible(true);
  // If both switches are set, redrawing at every step wins.
  if (redraw_always)
    window->Set_Redraw_Every_Step();
  else if (redraw_by_tens)
    window->Set_Redraw_Every_10_Points();
  Add_Child_Control(window.get());
  // Hides the panels without recording it in f_panels_shown here, unlike Show_Panels.
  Apply_Panel_Visibility(false);
  return window.get();
}

// Marks the window for removal instead of deleting it, so the caller's pointer is not destroyed by
// this call and the slot stays taken for the moment. The match is by name, ignoring case.
void TDC_Main::Close_Progress(TDC_Dlg_Progress* window) {
  if (!window) return;
  for (std::int32_t slot = 1; slot <= Progress_Slots; ++slot) {
    TDC_Dlg_Progress* open = f_dlg_progress_slots[std::size_t(slot)].get();
    if (open && Lower_Case_Text(open->f_name) == Lower_Case_Text(window->f_name))
      open->Set_Kill_Object(true);
  }
  // Windows already marked do not count as open. With two running, closing one leaves the pointer
  // off, and closing the second brings it back.
  bool still_open = false;
  for (const auto& open : f_dlg_progress_slots)
    if (open && !open->f_kill_object) still_open = true;
  Set_Pointer(!still_open);
}

// ==== Busy state and panels ====

void TDC_Main::Set_Busy(bool busy) {
  f_busy = busy;
  for (int n = 1; n <= 5; ++n)
    if (TDC_Main_Panel* panel = Panel(n)) panel->Set_Enabled(!busy);
}

void TDC_Main::Force_Busy(bool force, bool value) {
  f_busy_forced = force;
  // The value counts only while forcing is on, so Force_Busy(false, true) stores false in both
  // fields.
  f_busy_forced_value = force && value;
}

void TDC_Main::Show_Panels(bool shown) {
  f_panels_shown = shown;
  Apply_Panel_Visibility(shown);
}

namespace {

// Hiding and restoring apply at exactly 1024 by 768. Both methods use this same test, so that
// pushes and pops stay paired.
bool Panel_Stack_Screen() {
  return Display_Object && Display_Object->Screen_Width() == 1024 &&
         Display_Object->Screen_Height() == 768;
}

}  // namespace

// Saves which panels were visible before hiding them, one set of flags per window. With nested
// windows the second call saves all false, so closing the inner window shows nothing and closing
// the outer one brings the panels back. Each call needs a matching Restore_Panels_After_Window.
void TDC_Main::Hide_Panels_For_Window() {
  if (!Panel_Stack_Screen()) return;
  f_full_screen_window = true;
  TDC_Main_Panel_Flags flags{};
  for (int n = 1; n <= 5; ++n) {
    TDC_Main_Panel* panel = Panel(n);
    // Has to be read before the panel is hidden in the next step, or each flag would be false.
    // Panel n is kept at index n - 1.
    flags[std::size_t(n - 1)] = panel && panel->f_visible;
    if (panel) panel->Set_Visible(false);
  }
  f_panel_stack.push_back(flags);
  f_panel_stack_top = static_cast<std::int32_t>(f_panel_stack.size());
}

void TDC_Main::Restore_Panels_After_Window() {
  if (!Panel_Stack_Screen()) return;
  f_full_screen_window = false;
  // Taking the back of an empty vector is undefined, so a restore without a saved set ends here.
  if (f_panel_stack.empty()) return;
  const TDC_Main_Panel_Flags flags = f_panel_stack.back();
  // Panels that were already hidden before the window opened stay hidden.
  for (int n = 1; n <= 5; ++n)
    if (TDC_Main_Panel* panel = Panel(n); panel && flags[std::size_t(n - 1)])
      panel->Set_Visible(true);
  f_panel_stack.pop_back();
  f_panel_stack_top = static_cast<std::int32_t>(f_panel_stack.size());
}

// Works the pointer out from the present state: it shows when no live progress window is open, the
// mode is not 1, 2 or 15, and no command line is being processed.
void TDC_Main::Update_Mouse_Pointer() {
  bool progress = false;
  for (const auto& open : f_dlg_progress_slots)
    if (open && !open->f_kill_object) progress = true;
  const bool hidden_mode = f_display_mode == 1 || f_display_mode == 2 || f_display_mode == 15;
  Set_Pointer(!progress && !hidden_mode && !Command_Line_Processing);
}

// ==== Status messages, waypoints and avoided places ====

void TDC_Main::Add_Status_Message(const std::string& text, std::uint32_t rgb) {
  // Text and colour are kept in two vectors matched by index, so both have to grow and shrink
  // together.
  f_status_messages.push_back(text);
  // Keeps the low 24 bits: 0xFF102030 is stored as 0x102030.
  f_status_message_colors.push_back(rgb & 0xFFFFFFu);
}

void TDC_Main::Add_Waypoint(int number) {
  TEmpire* empire = Service_Current_Empire();
  // A waypoint needs a selected system and a selected sector; 0 in either means there is no place
  // to store.
  if (Current_System_Number <= 0 || Current_Sector_Number <= 0 || !empire) return;
  if (number < 1 || number > Waypoint_Count) return;
  empire->Set_Waypoint(number, Service_Text(43) + " " + std::to_string(number),
                       Current_System_Number, Current_Sector_Number);
  // The markers are built from stored data, so they have to be rebuilt after the waypoint changes.
  if (f_direct_x) Rebuild_Location_Markers(f_direct_x, f_direct_x->OutputControl);
}

void TDC_Main::Toggle_Avoided_Sector(std::int32_t system_id, std::int32_t sector) {
  TEmpire* empire = Service_Current_Empire();
  if (system_id <= 0 || sector <= 0 || !empire) return;
  // Asking for the present state first makes the call its own reverse: a second call for the same
  // sector takes the mark away again.
  if (empire->Is_Route_Avoided(system_id, sector))
    empire->Remove_Avoided_Warp_Point(system_id, sector);
  else
    empire->Add_Avoided_Warp_Point(system_id, sector);
  if (f_direct_x) Rebuild_Location_Markers(f_direct_x, f_direct_x->OutputControl);
}

void TDC_Main::Toggle_Avoided_System() {
  TEmpire* empire = Service_Current_Empire();
  if (Current_System_Number <= 0 || !empire) return;
  if (empire->Is_System_Avoided(Current_System_Number))
    empire->Remove_Avoided_System(Current_System_Number);
  else
    empire->Add_Avoided_System(Current_System_Number);
}

// ==== End of the turn ====

bool Warns_Before_Turn_Ends(const TEmpire& empire) {
  return empire.Get_Options().Warn_Before_End_Turn;
}
bool Shows_Sector_Under_Mouse(const TEmpire& empire) {
  return empire.Get_Options().Show_Sector_Location;
}
bool Shows_System_Information(const TEmpire& empire) {
  return empire.Get_Options().Show_System_Summary;
}
bool Has_View_Lock(const TEmpire& empire) {
  return empire.Get_Options().View_Locked;
}

TEnd_Turn_Counts Empire_End_Turn_Counts(TEmpire& empire) {
  TEnd_Turn_Counts counts;
  TEmpire_Research& research = empire.Get_Research();
  // The share of research points not yet assigned: 70 allocated gives 30. An empire with every
  // tech has nothing left to assign and counts as 0.
  counts.Research =
      research.Has_All_Techs(empire.Get_Race()) ? 0 : 100 - research.Get_Total_Points_Allocated();
  std::int32_t intelligence = 0;
  // Starts at 1, so entry 0 is left out of the sum; an empty allocation gives 0 and the whole 100
  // counts as unassigned.
  for (std::size_t n = 1; n < empire.Get_Intelligence().Allocation.size(); ++n)
    intelligence += empire.Get_Intelligence().Allocation[n];
  counts.Intelligence = 100 - intelligence;
  // Proposals with a response already waiting to be sent are taken off: 3 received and 1 response
  // leave 2.
  counts.Proposals = empire.Get_Event_Log().Count_Proposals_Received() -
                     empire.Get_Pending_Messages().Count_Responses();
  if (Space_Object_List)
    counts.Objects =
        Space_Object_List->Count_Objects_Awaiting_Orders(std::uint16_t(empire.Id), true);
  counts.Fleets = empire.Get_Fleets().Count_Fleets_Awaiting_Orders();
  return counts;
}

// Builds the text in a fixed order: the line naming the ruler, a heading if anything is open, one
// line per open item, a blank line and the closing text. Without an empire the ruler's line and
// the blank line are left out.
std::vector<std::string> End_Turn_Warning_Lines(bool has_empire, const std::string& ruler,
                                                const TEnd_Turn_Counts& counts) {
  std::vector<std::string> lines;
  if (has_empire) lines.push_back(Replace_Placeholder(Service_Text(92), Service_Text(100), ruler));
  struct TItem {
    std::int32_t Count;
    int One, Many, Placeholder;
  };
  // Each row holds a count, the text entries for one and for many, and the entry of the
  // placeholder the number replaces. Research and intelligence use one text for both, since their
  // counts are percentages.
  const TItem items[] = {{counts.Research, 94, 94, 101},
                         {counts.Intelligence, 95, 95, 101},
                         {counts.Proposals, 97, 96, 103},
                         {counts.Objects, 99, 98, 104},
                         {counts.Fleets, 117, 116, 104}};
  // The open items are gathered first because a line's ending depends on whether it is the last
  // one shown. Counts of zero or below are skipped.
  std::vector<const TItem*> shown;
  for (const TItem& item : items)
    if (item.Count > 0) shown.push_back(&item);
  if (!shown.empty()) lines.push_back(Service_Text(93));
  for (std::size_t n = 0; n < shown.size(); ++n) {
    const TItem& item = *shown[n];
    // One waiting fleet uses entry 117, three use entry 116 with "3" put in for the placeholder.
    std::string line =
        Replace_Placeholder(Service_Text(item.Count == 1 ? item.One : item.Many),
                            Service_Text(item.Placeholder), std::to_string(item.Count));
    // The last line ends with entry 106 and the others with 105, so three items get 105, 105 and
    // 106.
    line = Replace_Placeholder(line, Service_Text(102),
                               Service_Text(n + 1 == shown.size() ? 106 : 105));
    lines.push_back(line);
  }
  if (has_empire) lines.emplace_back();
  lines.push_back(Service_Text(90));
  return lines;
}

// Without a current empire there is no option to ask for, and the turn ends with no warning.
void TDC_Main::Request_End_Turn() {
  TEmpire* empire = Service_Current_Empire();
  if (empire && Warns_Before_Turn_Ends(*empire))
    Show_End_Turn_Warning();
  else
    End_Turn(false);
}

void TDC_Main::Show_End_Turn_Warning() {
  // Create_Message_Box would replace an open box, so the warning is not shown while a box or list
  // is up.
  if (f_dlg_message || f_dlg_list) return;
  TEmpire* empire = Service_Current_Empire();
  const TEnd_Turn_Counts counts = empire ? Empire_End_Turn_Counts(*empire) : TEnd_Turn_Counts{};
  const std::vector<std::string> lines = End_Turn_Warning_Lines(
      empire != nullptr, empire ? empire->Get_Emperor_Full_Name() : std::string(), counts);
  Create_Message_Box();
  f_dlg_message->Setup_Message_Lines(Service_Text(89), lines, 2, 1, 0, 11, {}, nullptr);
  Show_Message_Box();
  Set_Pointer(true);
}

bool TDC_Main::End_Turn(bool first_turn, bool with_sound) {
  // Comes before the split below, so the log is marked as read on the first turn too.
  if (TEmpire* empire = Service_Current_Empire()) empire->Get_Event_Log().Mark_All_Read();
  if (first_turn) {
    // The first turn has its own state and returns before the sound.
    if (Master_State_Machine) Master_State_Machine->Set_State(Master_State::First_Turn);
    return true;
  }
  // The machine options' end-of-turn sound switch.
  if (with_sound && Machine_Options && Machine_Options->Option_23) Play_Sound_Effect_Once(11, 0);
  // The state changes last, once the log and the sound are dealt with; without a state machine the
  // call still returns true.
  if (Master_State_Machine) Master_State_Machine->Set_State(Master_State::Turn_Ended);
  return true;
}
