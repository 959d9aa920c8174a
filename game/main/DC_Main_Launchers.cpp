// The main screen's launchers: windows opened by name from the window
// table with the one-instance rule, the start menu's queueing and the
// freeing of every window around it, and the freeing of all windows.
#include "core/Debug_Log.h"
#include "game/main/DC_Main.h"
#include "game/main/Popup_Help.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "ui/toolkit/DC_Dlg_List.h"
#include "ui/toolkit/DC_Dlg_Progress.h"

namespace {

// Opens the main screen's windows by name and owns them in f_windows, so erasing an entry without
// taking its pointer destroys the window. The launchers first look for an open instance and report
// success if there is one; otherwise Open_From_Table builds, registers and shows a new window. The
// start menu differs: it waits in the queue while a message or list is up, and frees all other
// windows before it opens. The zoom window disables the enabled windows beneath it, and
// Zoom_Closed enables them again.
constexpr const char* Start_Menu_Name = "Dlg Start Menu";

}  // namespace

// Saving and loading share one key in the map, so Open_Window finds either of them under both
// names.
std::string TDC_Main::Window_Field(const std::string& name) {
  return name == "Dlg Save Game" ? "Dlg Load Game" : name;
}

TDisplay_Class* TDC_Main::Open_Window(const std::string& name) const {
  const auto found = f_windows.find(Window_Field(name));
  return found == f_windows.end() ? nullptr : found->second.get();
}

// Hands ownership to the caller and removes the entry. The key is used as given, without
// Window_Field, so a save window has to be asked for as "Dlg Load Game".
std::unique_ptr<TDisplay_Class> TDC_Main::Take_Window(const std::string& field) {
  const auto found = f_windows.find(field);
  if (found == f_windows.end()) return nullptr;
  std::unique_ptr<TDisplay_Class> window = std::move(found->second);
  f_windows.erase(found);
  return window;
}

TDisplay_Class* TDC_Main::Open_From_Table(const std::string& name,
                                          const TDC_Main_Window_Opening& opening) {
  const TDC_Main_Window_Factory* factory = Find_Main_Window(name);
  if (!factory) {
    Write_Debug_Log_Line(1, "TDC_Main.Launch_Dlg - no window class for " + name);
    Show_Not_In_This_Version();
    return nullptr;
  }
  // Remembered for the case that the factory returns null, when the earlier busy state is put
  // back.
  const bool was_busy = f_busy;
  Set_Busy(true);
  std::unique_ptr<TDisplay_Class> window = (*factory)(f_direct_x, f_main_form);
  if (!window) {
    Set_Busy(was_busy);
    return nullptr;
  }
  // Taken before the move below empties the unique_ptr. It stays valid because the map now owns
  // the same object.
  TDisplay_Class* shown = window.get();
  f_windows[Window_Field(name)] = std::move(window);
  shown->Set_Name_Centered(name, true);
  // The opening values arrive before the window becomes visible. A window that isn't a
  // TDC_Main_Window simply gets none.
  if (auto* answers = dynamic_cast<TDC_Main_Window*>(shown)) answers->Setup_Opening(opening);
  shown->Set_Visible(true);
  Add_Child_Control(shown);
  Set_Pointer(true);
  // A tooltip of what the window now covers goes with it.
  Reset_All_Help_Recs();
  return shown;
}

void TDC_Main::Show_Not_In_This_Version() {
  Show_Message(Main_Strings_Text(Sec::DC_Main, 118), Main_Strings_Text(Sec::DC_Main, 119), 1, 1, 0);
}

// True means the window is open, was open already or, for the start menu, has been queued. During
// command line processing nothing opens.
bool TDC_Main::Launch_Dlg(const std::string& name) {
  if (Command_Line_Processing) return false;
  if (name == Start_Menu_Name) {
    if (f_dlg_message || f_dlg_list) {
      TDC_Main_Queue_Entry entry;
      entry.Kind = 2;
      entry.Title = name;
      f_queue.push_back(std::move(entry));
      return true;
    }
    if (Window_Open(name)) return true;
    // Checked before anything is freed: without a start menu in the table the call only reports
    // the missing class, and the open windows stay.
    if (!Find_Main_Window(name)) return Open_From_Table(name, {}) != nullptr;
    Free_Dialogs();
    Show_Panels(false);
    Set_Busy(true);
    Force_Busy(true, true);
    return Open_From_Table(name, {}) != nullptr;
  }
  if (Window_Open(name)) return true;
  // The set window is not opened beside the queues window; the call counts as done.
  if (name == "Dlg Construction Queue Set" && Window_Open("Dlg Construction Queues")) return true;
  return Open_From_Table(name, {}) != nullptr;
}

bool TDC_Main::Launch_Load_Save_Generic_Dlg(std::int32_t file_kind, std::int32_t empire,
                                            std::int32_t race) {
  if (Window_Open("Dlg Load Save Generic")) return true;
  // The window reads its values by position: file kind, empire, race.
  return Open_From_Table("Dlg Load Save Generic", {{file_kind, empire, race}, {}}) != nullptr;
}

bool TDC_Main::Launch_Network_Login_Dlg(bool from_game_menu) {
  return Launch_Login_Dlg(from_game_menu ? 4 : 3, 0);
}

bool TDC_Main::Launch_Login_Dlg(std::int32_t mode, std::int32_t player) {
  // A login window that is already open keeps its mode, and the new arguments are dropped.
  if (Window_Open("Dlg Login")) return true;
  if (!Open_From_Table("Dlg Login", {{mode, player}, {}})) return false;
  // Set only once the window exists, so a failed opening leaves the earlier mode in place.
  f_login_mode = mode;
  return true;
}

bool TDC_Main::Launch_Dlg_With(const std::string& name, const TDC_Main_Window_Opening& opening) {
  if (Command_Line_Processing) return false;
  return Window_Open(name) || Open_From_Table(name, opening) != nullptr;
}

bool TDC_Main::Has_Text_Entry_Dlg() const {
  // Loading and saving are both listed because a window carries the name it was opened by, not the
  // key they share in the map.
  static const char* const names[] = {
      "Dlg Load Game", "Dlg Save Game",         "Dlg Load Save Generic",  "Dlg Select Vehicle Name",
      "Dlg Message",   "Dlg Select Queue Type", "Dlg Select Colony Type", "Dlg List Edit"};
  for (const char* name : names)
    if (Has_Control_Named(name)) return true;
  return false;
}

void TDC_Main::Close_Start_Menu(const std::string& name) {
  if (name != Start_Menu_Name) return;
  // Only marks the menu; its entry in f_windows is not removed here.
  if (TDisplay_Class* menu = Open_Window(name)) menu->Set_Kill_Object(true);
}

void TDC_Main::Open_Zoom(const std::string& picture_file) {
  if (Window_Open("Dlg Zoom")) return;
  // The windows under the zoom window wait for it: neither a click nor a
  // key reaches them.
  std::vector<TDisplay_Class*> under;
  // Collected before the zoom window opens, so that window isn't in the list. Windows already
  // disabled are left out, or closing the zoom would enable them.
  for (const auto& [name, window] : f_windows)
    if (window && window->f_enabled) under.push_back(window.get());
  // If the zoom window can't open, nothing has been disabled yet.
  if (!Launch_Dlg_With("Dlg Zoom", {{}, {picture_file}})) return;
  for (TDisplay_Class* window : under) {
    window->Set_Enabled(false);
    // Names are kept rather than pointers, because a window may be freed while the zoom is open.
    // Zoom_Closed looks each one up again and skips those that are gone.
    f_waiting_for_zoom.push_back(window->f_name);
  }
}

void TDC_Main::Zoom_Closed() {
  for (const std::string& name : f_waiting_for_zoom)
    if (TDisplay_Class* window = Open_Window(name)) window->Set_Enabled(true);
  f_waiting_for_zoom.clear();
}

void TDC_Main::Free_Dialogs() {
  f_dlg_tutorial.reset();
  // The windows these names stand for are freed below, so a later window of the same name must not
  // be enabled on their account.
  f_waiting_for_zoom.clear();
  for (auto& slot : f_dlg_progress_slots) slot.reset();
  f_flow_progress = nullptr;
  f_dlg_message.reset();
  f_dlg_list.reset();
  f_dlg_selection_list.reset();
  f_dlg_selection_list_description.reset();
  f_windows.clear();
  f_login_mode = 0;
}
